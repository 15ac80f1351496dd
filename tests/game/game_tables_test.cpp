#include <gtest/gtest.h>

#include <string>

#include "game/record/game_tables.h"
#include "game/save_slots.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

namespace {

// Splits a Big5 text into its characters, so that a trail byte 0x5C is never
// taken for a backslash.
std::vector<std::string> Characters(const std::string& big5) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < big5.size();) {
        const size_t length = platform::IsBig5LeadByte(static_cast<unsigned char>(big5[i])) ? 2 : 1;
        characters.push_back(big5.substr(i, length));
        i += length;
    }
    return characters;
}

int LineBreaks(const std::string& big5) {
    const std::vector<std::string> characters = Characters(big5);
    int breaks = 0;
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        breaks += characters[i] == "\\" && characters[i + 1] == "n" ? 1 : 0;
    }
    return breaks;
}

TEST(GameTables, RoleNamesAreNulPaddedBig5) {
    const char* expected[] = {"長髮愛麗絲", "小海盜哈利", "灰姑娘仙杜拉", "小紅帽妮可",
                              "莎拉公主",   "傑克王子",   "銀騎士約翰",   "美人魚莉莉"};
    for (int role = 0; role < kRoleCount; ++role) {
        const RoleName& name = RoleNames()[role];
        const std::string text(name.data());
        EXPECT_EQ(platform::Big5ToUtf8(text), expected[role]);
        for (size_t i = text.size(); i < name.size(); ++i) {
            EXPECT_EQ(name[i], '\0');
        }
    }
}

TEST(GameTables, CardTextsKeepTheirLineBreaksAndAmounts) {
    // Kinds 8, 10, 11 and 12 break their help text into two lines.
    for (int kind = 1; kind <= kCardSlots; ++kind) {
        const bool twoLines = kind == 8 || kind >= 10;
        EXPECT_EQ(LineBreaks(CardHelpText()[kind - 1]), twoLines ? 1 : 0) << "kind " << kind;
    }
    EXPECT_EQ(platform::Big5ToUtf8(CardHelpText()[2]), "擲點卡使用後，可自己決定前進步數(1~6)");
    // Only cards 8 and 17 are formatted with an amount.
    for (int card = 1; card <= kChanceDestinyCards; ++card) {
        const bool formatted = ChanceDestinyText()[card].find("%d") != std::string::npos;
        EXPECT_EQ(formatted, card == 8 || card == 17) << "card " << card;
    }
    EXPECT_EQ(LineBreaks(ChanceDestinyText()[1]), 1);
    EXPECT_EQ(platform::Big5ToUtf8(ChanceDestinyText()[20]), "中童話樂透彩獎金 5000");
}

TEST(GameTables, EverySoundTheGamePlaysIsBuilt) {
    for (int n = 1; n <= kSoundCount; ++n) {
        EXPECT_TRUE(platform::FileExists(SoundFile()[n])) << SoundFile()[n];
    }
}

// The slots keep the names saved games already have, each a file of its own
// in the save folder.
TEST(GameTables, EachSaveSlotIsAFileOfItsOwnInTheSaveFolder) {
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        EXPECT_EQ(SaveSlotPath(slot), platform::SaveDirectory() + "/vornsave" + std::to_string(slot));
    }
}

}  // namespace
