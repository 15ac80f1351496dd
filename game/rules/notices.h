#pragma once
// The texts of the notices the game shows, formed from their values (Big5;
// names and land names from the record go in unchanged). Kept apart from
// the rules that show them, so that the widest values can be measured
// against the boxes they open in.

#include <cstdint>
#include <string>

// The computer's moves.
std::string BuiltNotice(const std::string& landName, bool halfPrice, int32_t paid);
std::string SharesTradedNotice(const std::string& name, const std::string& stockName, int32_t shares, bool bought);
std::string LandBoughtNotice(const std::string& landName, int32_t price);
std::string BankMoveNotice(const std::string& name, int32_t moved, bool withdrawn);
std::string CardsTradedNotice(const std::string& name, int32_t cards, bool bought);
// The heading and result of a visit to the beginners' casino, before the
// jackpot line that a won jackpot adds.
std::string CasinoLowNotice(int32_t landType, const std::string& name, int32_t win, int32_t added, int32_t jackpot);
std::string JackpotWonLine();
std::string CasinoMidNotice(int32_t landType, const std::string& name, int32_t win);

// The first line of a card's notice: `name` used the card of `kind`.
std::string CardUsedLine(const std::string& name, int32_t kind);
// The buy-land card, used by `name`.
std::string ForcedPurchaseNotice(const std::string& name, int32_t price);

// A toll paid for `landName` to `ownerName`; notes are the toll's reasons.
std::string TollNotice(const std::string& landName, int32_t toll, const std::string& ownerName,
                       const std::string& notes);
std::string SleepNotice(const std::string& name);

// Court auctions of a bankrupt seat.
std::string SharesAuctionNotice(const std::string& name, int32_t value);
std::string LandAuctionNotice(const std::string& name, const std::string& landName, int32_t value);

// The monthly interest: a heading, then a line for every seat paid.
std::string InterestHeading(int32_t ratePercent);
std::string InterestLine(const std::string& name, int32_t interest);
std::string TaxNotice(int32_t paid);
std::string SubsidyNotice(int32_t amount);

// A chance card that takes a floor, or the whole house.
std::string HouseLostNotice(const std::string& landName, bool wholeHouse);

// The card duel: the prompt to draw, the winner's heading and a line for
// every stake taken.
std::string DuelPrompt(const std::string& name);
std::string DuelWinnerHeading(const std::string& name);
std::string DuelStakeLine(const std::string& stake);

std::string BankruptNotice(const std::string& name);
