/*
 * Turns eight readable UTF-8 texts into fixed-size Big5 files for the game's character screen.
 * BuildStoryRoles reads each source and hands it to MakeRoleFile, which parses and checks it with
 * ParseRoleSource and then lays the lines out with PutBlocks. An error in a source leaves
 * BuildStoryRoles at once, before that source's file is written and before later ones are read.
 */
#include "tools/story_roles.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "tools/generators.h"
#include "tools/story_text.h"

namespace vornbuild {

namespace {

struct RoleSource {
    std::vector<std::string> upper;  // Big5 display lines
    std::vector<std::string> lower;
};

RoleSource ParseRoleSource(const std::string& utf8Source, const std::string& sourceName) {
    RoleSource role;
    // Null until the first heading, which is how text above it is caught. A heading that comes
    // twice goes on filling the same list.
    std::vector<std::string>* section = nullptr;
    int lineNo = 0;
    for (const std::string& line : SplitLines(utf8Source)) {
        ++lineNo;
        const std::string where = sourceName + ":" + std::to_string(lineNo) + ": ";
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line == "[upper]") {
            section = &role.upper;
        } else if (line == "[lower]") {
            section = &role.lower;
        } else if (section == nullptr) {
            throw std::runtime_error(where + "text before [upper] or [lower]");
        } else {
            std::string big5;
            try {
                big5 = Utf8ToBig5(line);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(where + error.what());
            }
            // The limit of 378 pixels is 21 two-byte characters; 20 of them and two single-byte
            // ones make 380 and are refused.
            const Big5Width width = MeasureBig5(big5);
            // ShowText18: 18 pixels a two-byte character, 10 a single-byte one.
            if (width.fullWidth * 18 + width.halfWidth * 10 > kRoleLineMaxPixels) {
                throw std::runtime_error(where + "line too wide for the character screen");
            }
            section->push_back(std::move(big5));
        }
    }
    if (role.upper.empty() || role.lower.empty()) {
        throw std::runtime_error(sourceName + ": needs both an [upper] and a [lower] text");
    }
    if (role.upper.size() > kRoleUpperBlocks) {
        throw std::runtime_error(sourceName + ": the upper text has more than 7 lines");
    }
    if (role.lower.size() > kRoleLowerBlocks) {
        throw std::runtime_error(sourceName + ": the lower text has more than 6 lines");
    }
    return role;
}

void PutBlocks(const std::vector<std::string>& lines, uint8_t* firstBlock, const std::string& sourceName) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string block = lines[i];
        if (i + 1 < lines.size()) {
            block += "\\n";
        }
        // Keep room for the NUL that ends the block's text.
        if (block.size() >= kRoleBlockBytes) {
            // The number is the line's place within its section, not its place in the source file.
            throw std::runtime_error(sourceName + ": line " + std::to_string(i + 1) + " does not fit its block");
        }
        uint8_t* out = firstBlock + i * kRoleBlockBytes;
        std::copy(block.begin(), block.end(), out);
    }
}

}  // namespace

std::vector<uint8_t> MakeRoleFile(const std::string& utf8Source, const std::string& sourceName) {
    const RoleSource role = ParseRoleSource(utf8Source, sourceName);
    // The zero fill matters: PutBlocks copies text only, so these zeros end each block's text and
    // make up the unused blocks. The lower text starts at 7 * 80 = 560 even when the upper one has
    // fewer lines.
    std::vector<uint8_t> bytes(kRoleFileBytes, 0);
    PutBlocks(role.upper, bytes.data(), sourceName);
    PutBlocks(role.lower, bytes.data() + kRoleUpperBlocks * kRoleBlockBytes, sourceName);
    return bytes;
}

void BuildStoryRoles(const BuildContext& context) {
    for (int number = 1; number <= 8; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "role_%02d", number);
        const std::filesystem::path source = context.contentDir / "story" / "roles" / (std::string(name) + ".txt");
        WriteDataFile(context, std::string("dat/") + name + ".dat",
                      MakeRoleFile(ReadSourceText(source), source.filename().string()));
    }
}

}  // namespace vornbuild
