// Every text the game writes stays inside the panel it is written on: each
// fixed text and each formatted message, at its widest real values (the
// longest name, the longest land and company names of both boards, the
// largest numbers the rules produce), drawn with the built fonts at the
// place the game draws it. A notice's text comes from the routine that forms
// it for the game (game/rules/notices.h), so a message that grows in the
// game grows here; message boxes are opened through the routines the game
// calls, so their place and picture are the real ones.
//
// A text's ink is found by drawing it alone on an empty canvas larger than
// the screen, so ink that would be clipped at the screen's edge still counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/vx.h"
#include "frame/global_data.h"
#include "frame/text.h"
#include "frame/ui_manage.h"
#include "game/boxes/msg_box.h"
#include "game/boxes/msg_box2.h"
#include "game/boxes/msg_box3.h"
#include "game/pauses/board_background.h"
#include "game/record/game_state.h"
#include "game/record/game_tables.h"
#include "game/record/record_limits.h"
#include "game/rules/computer_players.h"
#include "game/rules/item_cards.h"
#include "game/rules/land_rules.h"
#include "game/rules/notices.h"
#include "game/rules/rules_text.h"
#include "game/rules/stock_market_model.h"
#include "game/screens/chance_destiny.h"
#include "game/screens/gamble_01.h"
#include "game/screens/gamble_02.h"
#include "game/screens/load_game.h"
#include "game/screens/game_play.h"
#include "game/screens/new_game_role.h"
#include "game/screens/new_game_set.h"
#include "game/screens/save_game.h"
#include "game/screens/screen_pictures.h"
#include "game/screens/select_building.h"
#include "game/screens/slot_screen.h"
#include "game/screens/stock_sheet.h"
#include "game/screens/text_places.h"
#include "game/support/game_fixture.h"
#include "platform/text_encoding.h"

namespace {

// Pictures: digits drawn by a screen's own routine, `paint` in Written.
enum class Font { Text12, Border12, Text18, Text24, Pictures };

// Right and bottom excluded.
struct Area {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool Holds(const Area& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom;
    }
    bool Overlaps(const Area& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

std::ostream& operator<<(std::ostream& out, const Area& a) {
    return out << "x " << a.left << ".." << a.right << ", y " << a.top << ".." << a.bottom;
}

// The picture a text is written on, where its panel is a dark (or light)
// part painted into a larger picture: every ink pixel must fall on it.
struct Ground {
    const char* picture;
    const char* package;
    int32_t x, y;  // where the game draws the picture
    bool dark;     // white text on a dark panel, else dark text on a light one
};

// One text as the game writes it.
struct Written {
    Written(std::string what_, std::string text_, Font font_, int32_t x_, int32_t y_, Area panel_,
            std::optional<Area> keepClear_ = std::nullopt)
        : what(std::move(what_)), text(std::move(text_)), font(font_), x(x_), y(y_), panel(panel_),
          keepClear(keepClear_) {}
    Written(std::string what_, std::string text_, Font font_, int32_t x_, int32_t y_, Area panel_, Ground ground_)
        : Written(std::move(what_), std::move(text_), font_, x_, y_, panel_) {
        ground = ground_;
    }

    std::string what;
    std::string text;  // Big5
    Font font;
    int32_t x, y;
    Area panel;
    std::optional<Area> keepClear;  // something drawn over the panel that the text must not run under
    std::optional<Ground> ground;
    std::function<void(int32_t x, int32_t y)> paint;  // draws a Font::Pictures text at (x, y)
};

constexpr Area kScreen{0, 0, 800, 600};
// Where the board shows between the HUD's top and bottom bars.
constexpr Area kBoardBand{0, 66, 800, 440};
const char* const kLongestName = "灰姑娘仙杜拉";

std::string Big5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

// ---- ink ----

struct Ink {
    Area box;                    // around every ink pixel
    int32_t underKeepClear = 0;  // ink pixels inside the written text's keepClear area
    std::vector<std::pair<int32_t, int32_t>> dots;  // every ink pixel, when the text has a ground
};

std::optional<Ink> InkOf(const Written& w) {
    constexpr int32_t kMargin = 400;
    constexpr uint16_t kPaper = 0x5A6B;
    const int32_t width = GData.ScreenW + 2 * kMargin, height = GData.ScreenH + 2 * kMargin;
    std::vector<uint16_t> canvas(static_cast<size_t>(width) * height, kPaper);
    const GLOBAL_DATA saved = GData;
    GData.BackBuffer = canvas.data();
    GData.ScreenW = width;
    GData.ScreenH = height;
    switch (w.font) {
        case Font::Text12: TextObj->ShowText12(w.text, w.x + kMargin, w.y + kMargin, 0xFFFFFF); break;
        case Font::Border12: TextObj->ShowText12Border(w.text, w.x + kMargin, w.y + kMargin, 0xFFFFFF, 0); break;
        case Font::Text18: TextObj->ShowText18(w.text, w.x + kMargin, w.y + kMargin, 0xFFFFFF); break;
        case Font::Text24: TextObj->ShowText24(w.text, w.x + kMargin, w.y + kMargin, 0xFFFFFF); break;
        case Font::Pictures: w.paint(w.x + kMargin, w.y + kMargin); break;
    }
    GData.BackBuffer = saved.BackBuffer;
    GData.ScreenW = saved.ScreenW;
    GData.ScreenH = saved.ScreenH;
    std::optional<Ink> ink;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (canvas[static_cast<size_t>(y) * width + x] == kPaper) {
                continue;
            }
            const Area dot{x - kMargin, y - kMargin, x - kMargin + 1, y - kMargin + 1};
            if (!ink) {
                ink.emplace();
                ink->box = dot;
            } else {
                const Area& box = ink->box;
                ink->box = Area{std::min(box.left, dot.left), std::min(box.top, dot.top), std::max(box.right, dot.right),
                                std::max(box.bottom, dot.bottom)};
            }
            if (w.keepClear && w.keepClear->Overlaps(dot)) {
                ++ink->underKeepClear;
            }
            if (w.ground) {
                ink->dots.emplace_back(dot.left, dot.top);
            }
        }
    }
    return ink;
}

// ---- panels ----

const PictureRecord& Picture(const char* probe, const char* package) {
    LoadPackageUnlessKnown(probe, package);
    const PictureRecord* picture = ScreenPicture(probe);
    if (picture == nullptr) {
        ADD_FAILURE() << probe << " is not in " << package;
        static const PictureRecord none{};
        return none;
    }
    return *picture;
}

// A picture drawn at (x, y), less `inset` on every side.
Area PictureArea(const PictureRecord& picture, int32_t x, int32_t y, int32_t inset) {
    const int32_t left = x + picture.OwnX, top = y + picture.OwnY;
    return {left + inset, top + inset, left + picture.Width - inset, top + picture.Height - inset};
}

// Inside the wooden frame of a message box's picture (16 px of frame; the
// panel stops 4 px short of the picture's right edge and 5 px of its foot,
// where its shadow falls).
Area BoxInside(const PictureRecord* box, int32_t x, int32_t y) {
    if (box == nullptr) {
        return {};
    }
    constexpr int32_t kFrame = 16;
    const int32_t left = x + box->OwnX, top = y + box->OwnY;
    return {left + kFrame, top + kFrame, left + box->Width - 4 - kFrame, top + box->Height - 5 - kFrame};
}

// The message boxes that `show` opens, each with its text where the box
// writes it.
std::vector<Written> BoxesOpenedBy(const std::string& what, const std::function<void()>& show) {
    UI_Manage->Clear();
    show();
    std::vector<Written> written;
    for (T_MsgBoxBase* box : gametest::ScreenObjectsOf<T_MsgBoxBase>()) {
        written.push_back({what, box->Text, Font::Text18, box->X + 24, box->Y + 24, BoxInside(box->BoxPic, box->X, box->Y)});
    }
    UI_Manage->Clear();
    if (written.empty()) {
        ADD_FAILURE() << what << ": no message box opened";
    }
    return written;
}

int32_t Brightness(uint16_t pixel) {
    const int32_t r = (pixel >> 11) << 3, g = ((pixel >> 5) & 63) << 2, b = (pixel & 31) << 3;
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// The ink pixels that do not fall on the ground's panel (or off the screen).
int32_t InkOffTheGround(const Ink& ink, const Ground& ground) {
    const PictureRecord& picture = Picture(ground.picture, ground.package);
    // Where the picture is transparent the screen stays the opposite of the
    // panel, so ink there counts as off it.
    std::fill_n(GData.BackBuffer, size_t{800} * 600, ground.dark ? uint16_t{0xFFFF} : uint16_t{0});
    GameMain->DrawPic(&picture, ground.x, ground.y, 0, 0);
    constexpr int32_t kDarkBelow = 96, kLightAbove = 150;
    int32_t off = 0;
    for (const auto& [x, y] : ink.dots) {
        if (x < 0 || y < 0 || x >= GData.ScreenW || y >= GData.ScreenH) {
            ++off;
            continue;
        }
        const int32_t light = Brightness(GData.BackBuffer[static_cast<size_t>(y) * GData.ScreenW + x]);
        off += ground.dark ? (light >= kDarkBelow ? 1 : 0) : (light <= kLightAbove ? 1 : 0);
    }
    return off;
}

// ---- the widest real values ----

std::string NameOfSeat(int seat) { return FieldText(GameData.Players[seat].Name); }

// The index of the land of `types` (of any type when none are given) whose
// name is widest.
int32_t WidestNamedLand(std::initializer_list<int32_t> types) {
    int32_t best = -1;
    for (int32_t k = 0; k < GameData.LandCount; ++k) {
        const T_LandData& land = GameData.Lands[k];
        if (types.size() > 0 && std::find(types.begin(), types.end(), land.LandType) == types.end()) {
            continue;
        }
        if (best < 0 || TText::Width18(FieldText(land.LandName)) > TText::Width18(FieldText(GameData.Lands[best].LandName))) {
            best = k;
        }
    }
    return best;
}

std::string WidestLandName() { return FieldText(GameData.Lands[WidestNamedLand({ltGoldLot, ltLot})].LandName); }

std::string WidestStockName() {
    std::string widest;
    for (int k = 0; k < kTradedStocks; ++k) {
        const std::string name = FieldText(GameData.Players[0].Holdings[k].StockName);
        if (TText::Width18(name) > TText::Width18(widest)) {
            widest = name;
        }
    }
    return widest;
}

// The largest amounts the rules make: cash, deposits, the jackpot and the
// shares held in one company all stop at the money bound; a deposit may
// also fall to the bound below zero.
constexpr int32_t kBigMoney = kMoneyLimit;
constexpr int32_t kBigShares = kMoneyLimit;
const std::string kLowestDeposit = std::to_string(-kMoneyLimit);

// The value of the most shares the rules let a seat hold, every company at
// its highest price, as the stock sheet writes it.
std::string LargestShareValue() {
    const T_GameData kept = GameData;
    T_PlayerData holder = GameData.Players[0];
    for (int k = 0; k < kTradedStocks; ++k) {
        holder.Holdings[k].Shares = kBigShares;
        GameData.StockStates[k].Price = static_cast<float>(GameData.Stocks[k].MaxPrice);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(ShareSumOf(holder)));
    GameData = kept;
    return text;
}

// A sheet text in its place and font.
Written OnSheet(std::string what, const std::string& text, const SheetText& at, Area panel,
                std::optional<Ground> ground = std::nullopt) {
    Written w(std::move(what), text, at.Small ? Font::Text12 : Font::Text18, at.X, at.Y, panel);
    w.ground = ground;
    return w;
}

class TextFitTest : public gametest::BuiltBoardTest {
protected:
    void SetUp() override {
        BuiltBoardTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ReadRoleTexts();
        StartOnBoard(1);
    }

    // A four-seat game on `map`, every seat named after the longest name,
    // seat 1 current and the computer's, rich in cash and deposit.
    void StartOnBoard(uint8_t map) {
        gametest::NewGame setup;
        setup.mapNo = map;
        setup.seats = {{2, true}, {0, true}, {1, true}, {3, false}};
        gametest::PrepareNewGame(setup);
        controller_->StartGame(0);
        for (int seat = 0; seat < GameData.PlayerCount; ++seat) {
            T_PlayerData& player = GameData.Players[seat];
            std::memset(player.Name, 0, sizeof player.Name);
            const std::string name = Big5(kLongestName);
            std::memcpy(player.Name, name.data(), std::min(name.size(), sizeof player.Name));
            player.Cash = kBigMoney;
            player.Deposit = kBigMoney;
        }
        GameData.CurPlayerNo = 1;
        GameData.PriceIndex = 9.99F;
        GameData.Jackpot = kBigMoney;
    }

    void Check(const Written& w) {
        SCOPED_TRACE(w.what);
        const std::optional<Ink> ink = InkOf(w);
        ASSERT_TRUE(ink.has_value()) << "nothing drawn: " << platform::Big5ToUtf8(w.text);
        EXPECT_TRUE(w.panel.Holds(ink->box)) << platform::Big5ToUtf8(w.text) << "\n  ink " << ink->box << "\n  panel "
                                              << w.panel;
        if (w.keepClear) {
            EXPECT_EQ(ink->underKeepClear, 0)
                << platform::Big5ToUtf8(w.text) << "\n  ink " << ink->box << "\n  runs under " << *w.keepClear;
        }
        if (w.ground) {
            EXPECT_EQ(InkOffTheGround(*ink, *w.ground), 0)
                << platform::Big5ToUtf8(w.text) << "\n  ink " << ink->box << "\n  leaves the panel painted in "
                << w.ground->picture;
        }
    }

    // Checks the texts `texts` gives on both boards.
    void CheckOnBothBoards(const std::function<std::vector<Written>()>& texts) {
        for (const uint8_t map : {1, 2}) {
            SCOPED_TRACE("board " + std::to_string(map));
            if (map != 1) {
                StartOnBoard(map);
            }
            for (const Written& w : texts()) {
                Check(w);
            }
        }
    }
};

std::vector<Written> operator+(std::vector<Written> a, const std::vector<Written>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- message boxes, their texts formed by the game's own routines ----

// The buy and build questions of every plot.
std::vector<Written> BuyAndBuildQuestions() {
    std::vector<Written> all;
    for (int32_t k = 0; k < GameData.LandCount; ++k) {
        T_LandData& land = GameData.Lands[k];
        if (land.LandType != ltGoldLot && land.LandType != ltLot) {
            continue;
        }
        const std::string what = "questions on " + platform::Big5ToUtf8(FieldText(land.LandName));
        const T_LandData kept = land;
        land.Owner = 0;
        all = all + BoxesOpenedBy(what, [&] { AskBuyOrBuild(k, land.LandType); });
        land.Owner = 1;
        land.Level = 0;
        GameData.Status[0].HalfPriceDays = 3;
        GameData.Status[0].ExtraFloorDays = 3;
        all = all + BoxesOpenedBy(what, [&] { AskBuyOrBuild(k, land.LandType); });
        GameData.Status[0].HalfPriceDays = 0;
        GameData.Status[0].ExtraFloorDays = 0;
        land = kept;
    }
    return all;
}

// A timed notice over the board, as the rules show it.
std::vector<Written> Notice(const std::string& what, const std::string& text) {
    return BoxesOpenedBy(what, [&] { ShowMsgBoxTime(text, MsgBoxTime, 0, 0, BoardBackground()); });
}

// The computer's notices, at the widest names and the largest amounts.
// The beginners' casino pays at most 3980 and takes at most 1000; the
// first-class casino pays at most 7000 and takes 3000.
std::vector<Written> ComputerNotices() {
    const std::string name = NameOfSeat(0);
    const std::string landName = WidestLandName();
    std::vector<Written> all;
    for (const bool halfPrice : {false, true}) {
        all = all + Notice("computer builds", BuiltNotice(landName, halfPrice, kBigMoney));
    }
    for (const bool bought : {false, true}) {
        all = all + Notice("computer trades shares", SharesTradedNotice(name, WidestStockName(), kBigShares, bought));
        all = all + Notice("computer at the bank", BankMoveNotice(name, kBigMoney, bought));
        all = all + Notice("computer at the shop", CardsTradedNotice(name, kBigShares, bought));
    }
    all = all + Notice("computer buys a land", LandBoughtNotice(landName, kBigMoney));
    for (const int32_t win : {3980, -1000}) {
        all = all + BoxesOpenedBy("computer at the beginners' casino", [&] {
                  ShowMsgBox3Time(CasinoLowNotice(ltCasinoBeginner, name, win, 1299, kBigMoney) + JackpotWonLine(),
                                  MsgBoxTime, BoardBackground());
              });
    }
    for (const int32_t win : {7000, -3000}) {
        for (const int32_t casino : {ltCasinoFirst, ltCasinoDark}) {
            all = all + Notice("computer at the first-class casino", CasinoMidNotice(casino, name, win));
        }
    }
    all = all + BoxesOpenedBy("the computer's casino visit", [] { ComputerCasinoLow(0, ltCasinoBeginner); });
    all = all + BoxesOpenedBy("the computer's casino visit", [] { ComputerCasinoMid(0, ltCasinoFirst); });
    for (const uint8_t kind : {ckLimitUp, ckLimitDown, ckHibernate, ckEqualWealth}) {
        all = all + BoxesOpenedBy("card used by the computer", [&] { UseItemCard(0, kind, 0); });
    }
    all = all + Notice("buy-land card", ForcedPurchaseNotice(name, kBigMoney));
    return all;
}

// Refusals and questions that say the same whoever is playing.
std::vector<Written> FixedNotices() {
    const T_UI_Event board = BoardBackground();
    std::vector<Written> all;
    for (const char* refusal : {"   不能購買此地!", "   現金不足!"}) {
        all = all + Notice("buy-land card refused", Big5(refusal));
    }
    for (const char* notice : {"免付過路費", "地主沉睡中 , 免付過路費", "現金不足!", "銀行停止兌換現金", "股市休市"}) {
        all = all + BoxesOpenedBy("toll and stop notices", [&] { ShowMsgBox(Big5(notice), board); });
    }
    for (const char* question : {"要進入銀行嗎? ", "要進入卡片商店嗎? ", "要進入股市嗎? ", "確定要結束遊戲 , 回到主選單",
                                 "確定要離開遊戲?"}) {
        all = all + BoxesOpenedBy("questions", [&] { ShowMsgBoxOKNO(Big5(question), T_UI_Event([] {}), {}, board); });
    }
    for (const char* notice : {"存檔失敗", "存檔完畢"}) {
        all = all + BoxesOpenedBy("saving", [&] { ShowMsgBoxTime(Big5(notice), MsgBoxTime, -1, -1, {}); });
    }
    // Every reason a save fails.
    for (const std::string& reason :
         {SlotDamageText(SlotFileDamage::Directory), WriteFailureText(platform::WriteFailure::NoSpace),
          WriteFailureText(platform::WriteFailure::ReadOnly), WriteFailureText(platform::WriteFailure::Denied),
          WriteFailureText(platform::WriteFailure::Other)}) {
        all = all + BoxesOpenedBy("failed save", [&] { ShowMsgBox(Big5("存檔失敗") + "\\n(" + reason + ")", {}); });
    }
    // Every reason a slot's file cannot be read.
    for (const SlotFileDamage damage :
         {SlotFileDamage::Short, SlotFileDamage::Unreadable, SlotFileDamage::Directory, SlotFileDamage::NotAFile,
          SlotFileDamage::DanglingLink, SlotFileDamage::ReadFailed}) {
        all = all + BoxesOpenedBy("damaged slot", [&] { ShowMsgBox3(RefusedSlotText(3, SlotDamageText(damage)), {}); });
    }
    all = all + BoxesOpenedBy("refused load", [&] { ShowMsgBox3(RefusedSlotText(3, BrokenRecordText()), {}); });
    return all;
}

// The toll of the golden-area plot with the widest name, in each of its
// buildings, when its owner holds every plot and a mall on every golden one
// and the toll is doubled: every note the toll can carry that goes together.
std::vector<Written> TollNotices() {
    const std::string name = NameOfSeat(0);
    const int32_t plot = WidestNamedLand({ltGoldLot});
    std::vector<Written> all;
    if (plot < 0) {
        ADD_FAILURE() << "no golden-area plot on the board";
        return all;
    }
    const T_GameData kept = GameData;
    for (int32_t k = 0; k < GameData.LandCount; ++k) {
        T_LandData& land = GameData.Lands[k];
        if (land.LandType == ltGoldLot || land.LandType == ltLot) {
            land.Owner = 1;
            land.Level = land.LandType == ltGoldLot ? bkMall : 3;
        }
    }
    GameData.Status[0].DoubleTollDays = 3;
    for (const int32_t building : {bkOffice, bkHotel, bkDeptStore, bkMall}) {
        GameData.Lands[plot].Level = building;
        const TollBill bill = ComputeToll(plot);
        all = all + BoxesOpenedBy("toll notice", [&] {
                  ShowMsgBox3Time(TollNotice(FieldText(GameData.Lands[plot].LandName), kBigMoney, name, bill.Notes),
                                  MsgBoxTime, BoardBackground());
              });
    }
    GameData = kept;
    return all;
}

// What the turn, the month, a bankruptcy and the card duel announce.
std::vector<Written> TurnAndMonthNotices() {
    const std::string name = NameOfSeat(0);
    const std::string landName = WidestLandName();
    std::vector<Written> all = Notice("asleep", SleepNotice(name));
    all = all + Notice("auction of shares", SharesAuctionNotice(name, kBigMoney));
    all = all + BoxesOpenedBy("auction of a land", [&] {
              ShowMsgBox3Time(LandAuctionNotice(name, landName, kBigMoney), MsgBoxTime, BoardBackground());
          });
    // Interest for four seats at the highest rate.
    all = all + BoxesOpenedBy("interest", [&] {
              std::string text = InterestHeading(14);
              for (int seat = 0; seat < 4; ++seat) {
                  text += InterestLine(name, kBigMoney);
              }
              ShowMsgBox2Time(text, MsgBoxTime, BoardBackground());
          });
    all = all + Notice("tax", TaxNotice(kBigMoney));
    all = all + Notice("subsidy", SubsidyNotice(kBigMoney));
    for (const bool wholeHouse : {false, true}) {
        all = all + Notice("house lost", HouseLostNotice(landName, wholeHouse));
    }
    // The card duel's result: the winner takes a stake from each of the
    // three others, the widest land or the largest money.
    all = all + BoxesOpenedBy("duel result", [&] {
              const std::string text = DuelWinnerHeading(name) + DuelStakeLine(landName) +
                                       DuelStakeLine(std::to_string(kBigMoney)) + DuelStakeLine(landName);
              ShowMsgBoxTime(text, MsgBoxTime * 2, 0, 196, {});
          });
    return all;
}

// ---- texts written straight on screens ----

// The chance and destiny cards, the card shop and the album.
std::vector<Written> CardScreens() {
    std::vector<Written> all;
    // Chance and destiny cards, with the click marker beside the text.
    const PictureRecord& card = Picture("chance01.tga", R"(data\Ani\ChanceDestiny.Ani)");
    const PictureRecord& marker = Picture("滑鼠0001.tga", R"(data\Ani\MouseClick.Ani)");
    const Area cardBand{208 + card.OwnX + 14, 112 + 280, 208 + card.OwnX + card.Width - 14, 112 + 346};
    for (uint8_t c = 1; c <= 20; ++c) {
        all.push_back({"chance card " + std::to_string(c), ChanceDestinyCardText(c, 0), Font::Text18, 232, 406, cardBand,
                       PictureArea(marker, 546, 408, 0)});
    }

    // The card shop: the chosen card's price and help on the dark pocket;
    // the own list's prices.
    const Ground shopPanel{"商店_02.TGA", R"(data\Ani\Store.Ani)", 288, 64, true};
    const PictureRecord& buy = Picture("商店_buy_02.TGA", R"(data\Ani\Store.Ani)");
    for (int32_t k = 1; k <= 12; ++k) {
        all.push_back({"shop help of card " + std::to_string(k), CardHelpText()[static_cast<size_t>(k - 1)],
                       Font::Text18, 330, 370, kScreen, shopPanel});
    }
    const Area pocket{316 + 4, 318 + 4, 708 - 4, 430 - 4};
    all.push_back({"shop buy price", "20979", Font::Text18, 465, 336, pocket, PictureArea(buy, 288, 64, 0)});
    all.push_back({"shop sell price", "1999", Font::Text18, 156, 178 + 25 * 7, Area{14, 152, 250, 440}});

    // The album's help panel.
    for (int32_t k = 1; k <= 12; ++k) {
        all.push_back({"album help of card " + std::to_string(k), CardHelpText()[static_cast<size_t>(k - 1)],
                       Font::Text18, 322, 322, Area{314, 314, 704, 414},
                       Ground{"地圖.tga", R"(data\Ani\MapInfo.Ani)", 0, 0, false}});
    }
    return all;
}

// The stock sheet, the bank and the trading keypad.
std::vector<Written> StockAndBankScreens() {
    std::vector<Written> all;
    const std::string stockName = WidestStockName();
    // The stock sheet: each column in its own cell (the gold rules between
    // the columns stand 3 px before each next column).
    const int32_t columns[] = {326, 426, 512, 598, 684, 778 + 3};
    const std::string cells[] = {stockName, "999.99", "-10.00", "-327.68"};
    const Ground sheet{"股市_01.TGA", R"(data\Ani\Stock.Ani)", 304, 0, true};
    const int32_t top = 104 + 24 * 11;
    auto cell = [&](int c) { return Area{columns[c] - 5 + (c == 0 ? 0 : 3), top, columns[c + 1] - 3, top + 23}; };
    for (int c = 0; c < 4; ++c) {
        all.push_back({"stock column " + std::to_string(c), cells[c], Font::Text18, columns[c], 108 + 24 * 11,
                       cell(c), sheet});
    }
    for (const int32_t shares : {99999999, 999999999, kBigShares}) {
        const std::string text = std::to_string(shares);
        all.push_back(OnSheet("stock shares", text, SharesCell(text, 11), cell(4), sheet));
    }
    const Area sheetValues{550, 8, 790, 74};
    for (const std::string& deposit : {std::to_string(2147483647), kLowestDeposit}) {
        all.push_back(OnSheet("stock deposit", deposit, SheetValueCell(deposit, 16), sheetValues));
    }
    const std::string shareValue = LargestShareValue();
    all.push_back(OnSheet("stock share value", shareValue, SheetValueCell(shareValue, 48), sheetValues));
    all.push_back({"stock index", Big5("加權指數:\\n    11999.88"), Font::Text18, 319, 407, Area{312, 402, 488, 454}});

    const Ground bank{"銀行_01.tga", R"(data\Ani\Bank.Ani)", 256, 100, true};
    all.push_back({"bank cash", Big5("現金 : 2147483647"), Font::Text18, 300, 228, Area{292, 216, 528, 288}, bank});
    for (const std::string& deposit : {std::to_string(2147483647), kLowestDeposit}) {
        all.push_back({"bank deposit", Big5("存款 : ") + deposit, Font::Text18, 300, 256, Area{292, 216, 528, 288}, bank});
    }
    for (const char* mode : {"存款", "取款"}) {
        all.push_back({"bank mode", Big5(mode), Font::Text18, 300, 320, Area{292, 310, 528, 382}, bank});
    }
    all.push_back({"bank amount", "2147483647", Font::Text18, 300, 350, Area{292, 310, 528, 382}, bank});
    all.push_back({"keypad amount", "2147483647", Font::Text18, 64, 142, Area{40, 134, 266, 170}});
    return all;
}

// The board's HUD, its tooltips and labels, the target choice and the
// monthly ranking.
std::vector<Written> BoardScreen() {
    std::vector<Written> all;
    const std::string name = NameOfSeat(0);
    // The board's HUD lines and its tooltip.
    all.push_back({"HUD date", "1003/12/28", Font::Text24, 124, 28, Area{124, 28, 244, 52}});
    all.push_back({"HUD day count", "9999" + Big5("天"), Font::Text24, 256, 28, Area{256, 28, 340, 52}});
    all.push_back({"HUD name", name + Big5("(電腦)"), Font::Text18, 256, 524, Area{256, 524, 500, 542}});
    const std::string anyLandName = FieldText(GameData.Lands[WidestNamedLand({})].LandName);
    all.push_back({"HUD place", Big5("地名 : ") + anyLandName, Font::Text18, 256, 544, Area{256, 544, 520, 562}});
    all.push_back({"HUD price index", Big5("物價指數 : 99.99"), Font::Text18, 256, 564, Area{256, 564, 500, 582}});
    const PictureRecord& frame = Picture("說明框.tga", R"(data\Ani\More.Ani)");
    T_LandData widest = GameData.Lands[WidestNamedLand({})];
    widest.LandType = ltGoldLot;
    widest.Level = bkHotel;
    widest.Owner = 1;
    for (const auto& mouse : {std::pair{799, 599}, std::pair{400, 300}}) {
        const TooltipPlace at = FrameAtMouse(frame.Width, frame.Height, mouse.first, mouse.second, 800, 600);
        all.push_back({"land tooltip", LandTooltipText(GameData, widest), Font::Text18, at.X + 8, at.Y + 8,
                       PictureArea(frame, at.X, at.Y, 4)});
    }
    for (int32_t kind = 1; kind <= 4; ++kind) {
        const TooltipPlace at = FrameAtMouse(frame.Width, frame.Height, 799, 599, 800, 600);
        all.push_back({"building help", BuildingHelpText(kind), Font::Text18, at.X + 8, at.Y + 8,
                       PictureArea(frame, at.X, at.Y, 4)});
    }

    // Labels over four computer figures on one land in the top right
    // corner, kept between the HUD's bars (y 66..440), and the seat hint at
    // the mouse in the bottom right corner.
    std::vector<BoardLabel> labels;
    for (int seat = 0; seat < 4; ++seat) {
        GameData.Status[seat].ComputerSeat = static_cast<uint8_t>(seat % 2);
        labels.push_back({ComputerLabelText(GameData, seat), 790, -60});
    }
    PlaceBoardLabels(labels, LabelBounds{kBoardBand.left, kBoardBand.top, kBoardBand.right, kBoardBand.bottom});
    for (const BoardLabel& label : labels) {
        all.push_back({"figure label", label.Text, Font::Border12, label.X, label.Y, kBoardBand});
    }
    const TooltipPlace hint = TooltipAtMouse(SeatTileHint(), 799, 599, 800, 600);
    all.push_back({"seat hint", SeatTileHint(), Font::Border12, hint.X, hint.Y, kScreen});

    const PictureRecord& smallBox = Picture("talkbox_01.tga", R"(data\Ani\MsgBox.Ani)");
    all.push_back({"target choice", Big5("請選擇使用對象!"), Font::Text18, 282, 323, BoxInside(&smallBox, 256, 224)});
    all.push_back({"bankruptcy", BankruptNotice(name), Font::Text18, 282, 323,
                   BoxInside(&smallBox, 256, 224)});
    // The monthly ranking's totals over the four figures on the podium: on
    // the screen and clear of each other.
    const std::pair<int32_t, int32_t> podium[] = {{447, 315}, {350, 337}, {543, 365}, {634, 388}};
    for (size_t place = 0; place < 4; ++place) {
        const auto [x, y] = podium[place];
        const auto [nextX, nextY] = podium[(place + 1) % 4];
        for (const std::string& total : {std::to_string(2147483647), kLowestDeposit}) {
            all.push_back({"ranking total", total, Font::Border12, x - 16, y - 64, kScreen,
                           Area{nextX - 16 - 1, nextY - 64 - 1, nextX - 16 + TText::Width12(total) + 1,
                                nextY - 64 + 13}});
        }
    }
    return all;
}

// The character screen, the settings, the save slots and the player
// information.
std::vector<Written> SetUpAndInformationScreens() {
    std::vector<Written> all;
    for (int role = 0; role < kRoleCount; ++role) {
        const Ground panel{"新遊戲_08.tga", R"(data\Ani\NewGame.Ani)", 0, 0, true};
        all.push_back({"character text", RoleUpperText[static_cast<size_t>(role)], Font::Text18, 32, 32,
                       Area{28, 28, 412, 348}, panel});
        all.push_back({"character text", RoleLowerText[static_cast<size_t>(role)], Font::Text18, 32, 200,
                       Area{28, 28, 412, 348}, panel});
    }
    // The seat labels over the character screen's seat tiles, on the seats'
    // bar (x 176..592, y 462..576).
    const PictureRecord& seatMarker = Picture("新遊戲_07.tga", R"(data\Ani\NewGame.Ani)");
    for (int seat = 0; seat < 4; ++seat) {
        const Area bar{176, 462, 592, 576};
        for (const char* who : {"電腦", "玩家"}) {
            all.push_back({"seat label", Big5(who), Font::Text24, seatMarker.OwnX + 68 + 80 * seat, seatMarker.OwnY - 4,
                           bar});
        }
        all.push_back({"seat number", std::to_string(seat + 1) + "P", Font::Border12, seatMarker.OwnX + 62 + 80 * seat,
                       seatMarker.OwnY + 26, bar});
    }
    // The settings' values, right of their labels and left of the cycle
    // buttons (x 550) on the rows at y 188, 256 and 321.
    all.push_back({"settings seats", "4", Font::Text18, 298, 205, Area{290, 192, 550, 234}});
    for (const char* board : {"魔幻森林", "荒蕪大陸"}) {
        all.push_back({"settings board", Big5(board), Font::Text18, 298, 273, Area{290, 260, 550, 302}});
    }
    for (const std::string& days : {Big5("不限制時間"), "1200" + Big5("天")}) {
        all.push_back({"settings days", days, Font::Text18, 298, 337, Area{290, 325, 550, 367}});
    }

    // The save slots: year and date left of the board thumbnail (x 243).
    for (const int32_t slotY : {121, 239, 357}) {
        all.push_back({"slot year", "1003", Font::Text24, 168, slotY + 23, Area{154, slotY, 243, slotY + 118}});
        all.push_back({"slot date", "12/28", Font::Text24, 164, slotY + 55, Area{154, slotY, 243, slotY + 118}});
    }
    // A damaged slot's mark, in the board thumbnail's place left of the
    // first portrait frame (x 333).
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const int32_t slotY = 121 + 118 * (slot - 1);
        for (const DamagedSlotMarkLine& line : DamagedSlotMark(slot)) {
            all.push_back({"damaged slot mark", line.text, Font::Text24, line.x, line.y,
                           Area{243, slotY, 333, slotY + 118}});
        }
    }

    // Player information: five rows of values in four columns 152 px apart.
    for (int column = 0; column < 4; ++column) {
        const int32_t x = 178 + 152 * column;
        for (int row = 0; row < 5; ++row) {
            for (const std::string& value : {std::to_string(2147483647), kLowestDeposit}) {
                all.push_back({"player information", value, Font::Text18, x, 320 + 32 * row,
                               Area{x, 312, std::min(x + 150, 764), 480},
                               Ground{"玩家資訊_01.tga", R"(data\Ani\MapInfo.Ani)", 0, 0, false}});
            }
        }
    }
    return all;
}

// The slot machine, the dice table and the card duel.
std::vector<Written> CasinoScreens() {
    std::vector<Written> all;
    const std::string name = NameOfSeat(0);
    const std::string landName = WidestLandName();
    // The slot machine's numbers in its digit pictures, each on its dark
    // panel of the machine: seven digits, then the largest each can show.
    // The money and the win are shown in bet units.
    const auto slot = std::make_shared<T_Gamble_01>();
    struct SlotNumber {
        const char* what;
        NumberPlace at;
        Area panel;
        int32_t largest;
    };
    const SlotNumber slotNumbers[] = {
        {"slot money", SlotMoneyPlace, Area{276, 22, 452, 58}, kBigMoney / kMoneyPerUnit},
        {"slot win", SlotWinPlace, Area{584, 22, 760, 58}, kBigMoney / kMoneyPerUnit},
        {"slot jackpot", SlotJackpotPlace, Area{426, 222, 602, 262}, kBigMoney},
    };
    for (const SlotNumber& number : slotNumbers) {
        for (const int32_t value : {9999999, 99999999, number.largest}) {
            Written w(number.what, std::to_string(value), Font::Pictures, number.at.x, number.at.y, number.panel,
                      Ground{"吃角子老虎_01.TGA", R"(data\Ani\Gamble_01.Ani)", 272, 80, true});
            w.paint = [slot, value](int32_t x, int32_t y) { slot->DrawNumber(value, x, y, 0); };
            all.push_back(std::move(w));
        }
    }

    // The dice table: each seat's cash left of its portrait; each field's
    // odds inside the field.
    for (int seat = 0; seat < 4; ++seat) {
        const int32_t top = 144 * seat;
        for (const int32_t cash : {999999999, kBigMoney}) {
            const std::string text = std::to_string(cash);
            all.push_back({"dice table cash", text, Font::Text24, SeatCashX(text), 56 + top,
                           Area{0, top + 50, 148, top + 84}});
        }
    }
    for (int field = 1; field <= kGambleFields; ++field) {
        const T_GambleField& f = TableFields[static_cast<size_t>(field)];
        all.push_back({"dice table odds", "x" + std::to_string(TableOdds[static_cast<size_t>(field)]), Font::Text18,
                       f.LabelX, f.LabelY, Area{f.X, f.Y, f.X + f.W, f.Y + f.H}});
    }

    // The card duel: names and stakes on the name plates, the prompt on the
    // felt between the hands.
    for (const auto& plate : {std::pair{32, 176}, std::pair{608, 176}, std::pair{32, 400}, std::pair{608, 400}}) {
        const Area onPlate{plate.first + 4, plate.second + 4, plate.first + 160 - 4, plate.second + 72 - 4};
        all.push_back({"duel name", name, Font::Text18, plate.first + 16, plate.second + 8, onPlate});
        all.push_back({"duel stake", landName, Font::Text18, plate.first + 16, plate.second + 48, onPlate});
        all.push_back({"duel stake", std::to_string(kBigMoney), Font::Text18, plate.first + 16, plate.second + 48,
                       onPlate});
    }
    all.push_back({"duel prompt", DuelPrompt(name), Font::Text18, 232, 262,
                   Area{224, 236, 576, 324}});
    return all;
}

TEST_F(TextFitTest, BuyAndBuildQuestions) { CheckOnBothBoards(BuyAndBuildQuestions); }

TEST_F(TextFitTest, ComputerNotices) { CheckOnBothBoards(ComputerNotices); }

TEST_F(TextFitTest, FixedNoticesAndTolls) { CheckOnBothBoards([] { return FixedNotices() + TollNotices(); }); }

TEST_F(TextFitTest, TurnMonthAndDuelNotices) { CheckOnBothBoards(TurnAndMonthNotices); }

TEST_F(TextFitTest, CardScreens) { CheckOnBothBoards(CardScreens); }

TEST_F(TextFitTest, StockAndBankScreens) { CheckOnBothBoards(StockAndBankScreens); }

TEST_F(TextFitTest, BoardScreen) { CheckOnBothBoards(BoardScreen); }

TEST_F(TextFitTest, SetUpAndInformationScreens) { CheckOnBothBoards(SetUpAndInformationScreens); }

TEST_F(TextFitTest, CasinoScreens) { CheckOnBothBoards(CasinoScreens); }

TEST(FloatingTexts, LabelsOfFiguresOnOneLandStackAndStayOnTheScreen) {
    struct Case {
        const char* what;
        int32_t x, y;
    };
    const Case cases[] = {{"middle", 380, 300}, {"top left", -40, -70}, {"bottom right", 790, 590}, {"under the top bar", 300, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BoardLabel> labels;
        for (int seat = 1; seat <= 4; ++seat) {
            labels.push_back({Big5(kLongestName) + "(" + std::to_string(seat) + Big5("P託管中)"), c.x, c.y});
        }
        PlaceBoardLabels(labels, LabelBounds{kBoardBand.left, kBoardBand.top, kBoardBand.right, kBoardBand.bottom});
        for (size_t a = 0; a < labels.size(); ++a) {
            const int32_t width = TText::Width12(labels[a].Text);
            EXPECT_GE(labels[a].X, 1);
            EXPECT_GE(labels[a].Y, 66 + 1);
            EXPECT_LE(labels[a].X + width + 1, 800);
            EXPECT_LE(labels[a].Y + 12 + 1, 440);
            for (size_t b = 0; b < a; ++b) {
                EXPECT_GE(std::abs(labels[a].Y - labels[b].Y), 14) << "labels " << a << " and " << b << " overlap";
            }
        }
    }
    // A label alone in the open stays where the board puts it.
    std::vector<BoardLabel> one = {{"abc", 200, 150}};
    PlaceBoardLabels(one, LabelBounds{kBoardBand.left, kBoardBand.top, kBoardBand.right, kBoardBand.bottom});
    EXPECT_EQ(one[0].X, 200);
    EXPECT_EQ(one[0].Y, 150);
}

}  // namespace
