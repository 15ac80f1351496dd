/*
 * Builds the text and file-name tables that rules and screens share. Each getter holds its table
 * in a local static, so the first call builds it and later calls return a reference to the same
 * one, valid until the program ends. The role names, card helps and chance texts pass through
 * Utf8ToBig5; the file names do not.
 */
#include "game/record/game_tables.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/text_encoding.h"

namespace {

// Keeps the order, so an index means the same before and after. Callers name N themselves, because
// a braced list gives nothing to deduce it from; a list shorter than N would end in null pointers.
template <size_t N>
std::array<std::string, N> ToBig5(const std::array<const char*, N>& utf8) {
    std::array<std::string, N> big5;
    std::transform(utf8.begin(), utf8.end(), big5.begin(),
                   [](const char* text) { return platform::Utf8ToBig5(text); });
    return big5;
}

}  // namespace

const std::array<RoleName, kRoleCount>& RoleNames() {
    static const std::array<RoleName, kRoleCount> names = [] {
        constexpr std::array<const char*, kRoleCount> kUtf8 = {
            "長髮愛麗絲", "小海盜哈利", "灰姑娘仙杜拉", "小紅帽妮可",
            "莎拉公主",   "傑克王子",   "銀騎士約翰",   "美人魚莉莉",
        };
        // Zero-filled, so the bytes behind a copied name are already its NUL padding.
        std::array<RoleName, kRoleCount> padded{};
        for (size_t role = 0; role < padded.size(); ++role) {
            const std::string big5 = platform::Utf8ToBig5(kUtf8[role]);
            // At most 19 of the 20 bytes may be used, since the last must stay NUL. A Chinese
            // character takes two bytes in Big5, so a name of six characters fills 12 and leaves 8
            // NULs.
            if (big5.size() >= padded[role].size()) {
                throw std::logic_error("role name too long for the record: " + std::string(kUtf8[role]));
            }
            std::copy(big5.begin(), big5.end(), padded[role].begin());
        }
        return padded;
    }();
    return names;
}

const std::array<std::string, kCardSlots>& CardHelpText() {
    // The order must follow T_CardKind, with ckLimitUp (1) at index 0. The raw strings keep a
    // backslash and an n as two characters, which is the line break mark; an ordinary literal
    // would hold a newline byte instead.
    static const std::array<std::string, kCardSlots> texts = ToBig5<kCardSlots>({
        R"(漲停卡使用後，可讓所有股票飆漲)",                     // ckLimitUp
        R"(跌停卡使用後，可讓所有股票狂跌)",                     // ckLimitDown
        R"(擲點卡使用後，可自己決定前進步數(1~6))",              // ckDice
        R"(冬眠卡使用後，可讓所有人睡著 5 回合)",                // ckHibernate
        R"(均富卡使用後，可讓所有人的現金平分)",                 // ckEqualWealth
        R"(停留卡使用後，可讓玩家原地停留 1 回合)",              // ckStay
        R"(陷害卡使用後，可讓一位玩家遭受到災難)",               // ckFrameUp
        R"(購地卡使用後，玩家可讓依照市值購買該\n土地及建物)",   // ckBuyLand
        R"(白色賭場卡使用後，可讓玩家進入初級賭場)",             // ckCasinoWhite
        R"(綠色賭場卡使用後，可讓所有玩家進入\n一級賭場)",       // ckCasinoGreen
        R"(黑色賭場卡使用後，可讓所有玩家進入\n暗黑賭場)",       // ckCasinoBlack
        R"(紅色賭場卡使用後，可讓所有玩家進入\n終極賭場)",       // ckCasinoRed
    });
    return texts;
}

const std::array<std::string, kChanceDestinyCards + 1>& ChanceDestinyText() {
    // The empty first entry lets a card number serve as the index. A text inserted in the middle
    // would renumber those after it and move the two that hold a %d.
    static const std::array<std::string, kChanceDestinyCards + 1> texts = ToBig5<kChanceDestinyCards + 1>({
        "",
        R"(被睡美人的瞌睡蟲傳染，呼呼大睡3天。\n（原地暫停3次）)",  // 1
        R"(童話建設公司週年慶 , 蓋房子3回合內半價。)",               // 2
        R"(七個小矮人幫忙蓋房子。\n（3回合內 × 2層))",               // 3
        R"(青蛙王子送你 1 張卡片。)",                                // 4
        R"(陪小紅帽一起去搶劫大野狼，得到2張卡片)",                  // 5
        R"(慘遭美人魚詐騙集團設計，遺失身上所有卡片)",               // 6
        R"(今天是你長尾巴的好日子\n獲得每人 1000 生日禮金)",         // 7
        R"(穿上國王的新衣壓馬路\n被檢舉當街裸奔，罰款 %d)",          // 8
        R"(請灰姑娘喝下午茶，花費 2000)",                            // 9
        R"(被豌豆公主倒會，賣掉一層房子還債)",                       // 10
        R"(遇到大野狼，被吹倒一棟樓房)",                             // 11
        R"(愛說謊的小木偶放假消息，股市崩盤狂跌)",                   // 12
        R"(壞皇后英英美代子炒股票，股市長紅大漲)",                   // 13
        R"(田橋仔土撥鼠大炒房地產\n5 回合內過路租金 2 倍)",          // 14
        R"(有藍鬍子伯爵當靠山\n5 回合內不用付過路租金)",             // 15
        R"(幫助賣火柴的小女孩，得到酬勞 2000)",                      // 16
        R"(被虎克船長勒索，交保護費 %d)",                            // 17
        R"(年終大放送，物價指數下跌 3%)",                            // 18
        R"(童話王國通貨大膨脹，物價指數上升 5%)",                    // 19
        R"(中童話樂透彩獎金 5000)",                                  // 20
    });
    return texts;
}

const std::array<std::string, kSaveSlots + 1>& SaveSlotFile() {
    // Entry 0 only fills the place, so slot 1 is index 1.
    static const std::array<std::string, kSaveSlots + 1> names = {
        "", R"(C:\\vornsave1)", R"(C:\\vornsave2)", R"(C:\\vornsave3)"};
    return names;
}

const std::array<std::string, kSoundCount + 1>& SoundFile() {
    static const std::array<std::string, kSoundCount + 1> names = [] {
        std::array<std::string, kSoundCount + 1> files;
        for (int n = 1; n <= kSoundCount; ++n) {
            char name[32];
            // Four digits with leading zeros: 7 gives 0007.wav. The whole path is 19 characters,
            // well within the buffer.
            std::snprintf(name, sizeof name, R"(data\sound\%04d.wav)", n);
            files[static_cast<size_t>(n)] = name;
        }
        return files;
    }();
    return names;
}
