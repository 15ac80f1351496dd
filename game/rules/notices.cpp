/*
 * Builds the wording of the notices as Big5 strings and returns them; showing them is left to the
 * caller. The wording is kept in UTF-8 and converted by FormatText, while names and land names
 * arrive in Big5 and are inserted byte for byte. Longer notices are joined from separately
 * formatted pieces, and the heading and line functions rely on the caller to append them in order,
 * as the monthly interest does. A line break is written as a backslash followed by n, two ordinary
 * characters that formatting leaves in the text.
 */
#include "game/rules/notices.h"

#include "game/record/game_data.h"
#include "game/rules/item_cards.h"
#include "game/rules/rules_text.h"

namespace {

// The heading is still UTF-8, so both casino notices pass it through FormatText; without arguments
// that only converts it.
const char* CasinoHeading(int32_t landType) {
    switch (landType) {
        case ltCasinoBeginner: return "初級賭場\\n";
        case ltCasinoFirst: return "一級賭場\\n";
        case ltCasinoDark: return "暗黑賭場\\n";
        default: return "";
    }
}

}  // namespace

std::string BuiltNotice(const std::string& landName, bool halfPrice, int32_t paid) {
    std::string text = FormatText("地名 : %s\\n", landName.c_str());
    // The flag only adds a line; the amount is printed as given and is not halved here.
    if (halfPrice) {
        text += FormatText("蓋屋半價\\n");
    }
    return text + FormatText("加蓋費用 : %d\\n", paid);
}

std::string SharesTradedNotice(const std::string& name, const std::string& stockName, int32_t shares, bool bought) {
    // Both wordings must take name, stock and count in this order, since one argument list serves
    // whichever the flag picks.
    return FormatText(bought ? "『 %s 』買進%s\\n『 %d 』張股票" : "『 %s 』賣出%s\\n『 %d 』張股票", name.c_str(),
                      stockName.c_str(), shares);
}

std::string LandBoughtNotice(const std::string& landName, int32_t price) {
    return FormatText("購買『 %s 』\\n", landName.c_str()) + FormatText("費用『 %d 』\\n", price);
}

std::string BankMoveNotice(const std::string& name, int32_t moved, bool withdrawn) {
    return FormatText(withdrawn ? "『 %s 』\\n提款 %d" : "『 %s 』\\n存款 %d", name.c_str(), moved);
}

std::string CardsTradedNotice(const std::string& name, int32_t cards, bool bought) {
    return FormatText(bought ? "『 %s 』\\n買進『 %d 』張卡片" : "『 %s 』\\n賣出『 %d 』張卡片", name.c_str(), cards);
}

std::string CasinoLowNotice(int32_t landType, const std::string& name, int32_t win, int32_t added, int32_t jackpot) {
    return FormatText(CasinoHeading(landType)) +
           FormatText(win >= 0 ? "『 %s 』贏得『 %d 』\\n彩金增加『 %d 』\\n目前累積彩金『 %d 』\\n"
                               : "『 %s 』輸掉『 %d 』\\n彩金增加『 %d 』\\n目前累積彩金『 %d 』\\n",
                      name.c_str(), win, added, jackpot);
}

std::string JackpotWonLine() { return FormatText("<< 彩金開出 >>"); }

std::string CasinoMidNotice(int32_t landType, const std::string& name, int32_t win) {
    return FormatText(CasinoHeading(landType)) +
           FormatText(win >= 0 ? "『 %s 』贏得『 %d 』\\n" : "『 %s 』輸掉『 %d 』\\n", name.c_str(), win);
}

std::string CardUsedLine(const std::string& name, int32_t kind) {
    // CardName is converted because a %s in the Big5 pattern needs Big5. The temporary string
    // lives until FormatText has returned.
    return FormatText("『 %s 』使用『%s』\\n", name.c_str(), platform::Utf8ToBig5(CardName(kind)).c_str());
}

std::string ForcedPurchaseNotice(const std::string& name, int32_t price) {
    return CardUsedLine(name, ckBuyLand) + FormatText("強制購買該土地及建築!\\n") + FormatText("購買金額『%d』\\n", price);
}

std::string TollNotice(const std::string& landName, int32_t toll, const std::string& ownerName,
                       const std::string& notes) {
    // landName and notes are joined on outside the pattern, so a percent sign in them stays plain
    // text; notes must already be Big5.
    return landName + FormatText("\\n付過路費『 %d 』\\n", toll) + FormatText("給『 %s 』\\n", ownerName.c_str()) +
           notes;
}

std::string SleepNotice(const std::string& name) { return FormatText("『 %s 』沉睡中!", name.c_str()); }

std::string SharesAuctionNotice(const std::string& name, int32_t value) {
    return FormatText("『 %s 』面臨倒閉\\n法院強制拍賣有價證券\\n共計『 %d 』", name.c_str(), value);
}

std::string LandAuctionNotice(const std::string& name, const std::string& landName, int32_t value) {
    return FormatText("『 %s 』面臨倒閉\\n法院強制拍賣『 %s 』\\n共計『 %d 』", name.c_str(), landName.c_str(), value);
}

std::string InterestHeading(int32_t ratePercent) {
    // The doubled percent sign prints as one because this piece has an argument and goes through
    // printf.
    return FormatText("    銀行發放利息\\n") + FormatText("利率 『 %d 』%% \\n", ratePercent);
}

std::string InterestLine(const std::string& name, int32_t interest) {
    return FormatText("『 %s 』\\n    存款增加『 %d 』\\n", name.c_str(), interest);
}

std::string TaxNotice(int32_t paid) {
    return FormatText("童話王國徵收 1/1000 的營業稅\\n繳納『 %d 』稅金", paid);
}

std::string SubsidyNotice(int32_t amount) {
    return FormatText("童話王國獎勵民間企業投資\\n贊助『 %d 』投資金", amount);
}

std::string HouseLostNotice(const std::string& landName, bool wholeHouse) {
    return FormatText(wholeHouse ? "『 %s 』房屋全毀!\\n" : "『 %s 』房屋減少一層!\\n", landName.c_str());
}

std::string DuelPrompt(const std::string& name) { return FormatText("『 %s 』請抽牌", name.c_str()); }

std::string DuelWinnerHeading(const std::string& name) { return FormatText("『 %s 』大獲全勝\\n", name.c_str()); }

std::string DuelStakeLine(const std::string& stake) { return FormatText("獲得『 %s 』\\n", stake.c_str()); }

std::string BankruptNotice(const std::string& name) {
    // Only the two literals need converting; name is Big5 already and must not be converted again.
    return platform::Utf8ToBig5("『 ") + name + platform::Utf8ToBig5(" 』破產!");
}
