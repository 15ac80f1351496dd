/*
 * Checks the role text files, both freshly made from small sources and as built under data/dat. A
 * file is 13 blocks of 80 bytes: seven for the upper text, then six for the lower. The tests split
 * it with one shared reader and compare the joined texts in Big5, the encoding the files hold. The
 * last test reads from the working directory, so the content has to be built first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/builder.h"
#include "tools/story_roles.h"

namespace {

// Reads the texts the way the settings screen does: each block up to its
// first NUL (all 80 bytes when there is none), the groups joined as they are.
struct RoleTexts {
    std::string upper;
    std::string lower;
};
RoleTexts ReadLikeTheGame(const std::vector<uint8_t>& file) {
    RoleTexts texts;
    for (int block = 0; block < 13; ++block) {
        // The reader does not check the length: the file must hold all 1040 bytes, which the tests
        // assert before they call it.
        const char* start = reinterpret_cast<const char*>(file.data()) + block * 80;
        const std::string piece(start, strnlen(start, 80));
        (block < 7 ? texts.upper : texts.lower) += piece;
    }
    return texts;
}

TEST(StoryRoles, LinesLandOneBlockEachJoinedByBackslashN) {
    // The source mixes in a comment line, a CRLF ending and a blank line, none of which may show
    // up in the texts.
    const std::vector<uint8_t> file =
        vornbuild::MakeRoleFile("# note\n[upper]\n『測試』\r\n第二行\n\n[lower]\nabc\n", "test");
    ASSERT_EQ(file.size(), 1040u);
    const RoleTexts texts = ReadLikeTheGame(file);
    EXPECT_EQ(texts.upper, vornbuild::Utf8ToBig5("『測試』\\n第二行"));
    EXPECT_EQ(texts.lower, "abc");
    // The second line starts its own block; the unused blocks are all NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 80, 6), vornbuild::Utf8ToBig5("第二行"));
    // Bytes 160 to 559 are upper blocks three to seven, which two lines of text leave unused.
    for (size_t i = 2 * 80; i < 7 * 80; ++i) {
        ASSERT_EQ(file[i], 0) << i;
    }
}

TEST(StoryRoles, RejectsSourcesThatCannotBeShown) {
    const std::string sevenLines = "[upper]\n1\n2\n3\n4\n5\n6\n7\n";
    const struct {
        const char* what;
        std::string source;
    } cases[] = {
        {"no lower text", "[upper]\na\n"},
        {"text before a section", "a\n[upper]\nb\n[lower]\nc\n"},
        {"eight upper lines", sevenLines + "8\n[lower]\nx\n"},
        {"seven lower lines", "[upper]\nx\n[lower]\n1\n2\n3\n4\n5\n6\n7\n"},
        {"too wide", "[upper]\n一二三四五六七八九十一二三四五六七八九十一二\n[lower]\nx\n"},
        {"no Big5 form", "[upper]\n\xF0\x9F\x98\x80\n[lower]\nx\n"},
    };
    // The too wide line has 22 characters, 44 bytes in Big5, so it would fit its block: the limit
    // it breaks is one of width, not of storage. The line counts fail at one more than the seven
    // upper and six lower blocks.
    for (const auto& c : cases) {
        EXPECT_THROW(vornbuild::MakeRoleFile(c.source, "test"), std::runtime_error) << c.what;
    }
    EXPECT_NO_THROW(vornbuild::MakeRoleFile(sevenLines + "[lower]\nx\n", "test"));
}

TEST(StoryRoles, BuiltFilesCarryBothTextsOfEveryCharacter) {
    const char* const names[] = {"長髮愛麗絲", "小海盜哈利", "灰姑娘仙杜拉", "小紅帽妮可",
                                 "莎拉公主",   "傑克王子",   "銀騎士約翰",   "美人魚莉莉"};
    for (int role = 0; role < 8; ++role) {
        const std::string path = "data/dat/role_0" + std::to_string(role + 1) + ".dat";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(file.size(), 1040u) << path;
        for (int block = 0; block < 13; ++block) {
            // Stricter than the reader, which also copes with a block that has no NUL.
            EXPECT_EQ(file[block * 80 + 79], 0) << path << " block " << block + 1 << " fills all 80 bytes";
        }
        const RoleTexts texts = ReadLikeTheGame(file);
        EXPECT_NE(texts.upper.find(vornbuild::Utf8ToBig5(names[role])), std::string::npos) << path;
        EXPECT_FALSE(texts.lower.empty()) << path;
    }
}

}  // namespace
