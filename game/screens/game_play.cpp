/*
 * Paints the board and its HUD from the game record and then lets the rules advance by one tick.
 * DrawHud fixes the layering: map, lookup of the sprite under the mouse, figure labels, frame
 * pictures, buttons, player panel, tooltip. Run and DrawAsBackground share it, and Frozen tells
 * the two apart. PlacedLabels and BoardBand feed both the painting and OpenAreaAt, so the area
 * reported as open agrees with what is drawn. OpenGamePlay installs the board's links, builds the
 * screen, registers it and only then fades.
 */
#include "game/screens/game_play.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "frame/ground_obj.h"
#include "frame/global_data.h"
#include "frame/quit_flag.h"
#include "frame/screen_protocol.h"
#include "frame/text.h"
#include "frame/vx_graphics.h"
#include "frame/vx_map.h"
#include "game/pauses/board_background.h"
#include "game/pauses/move_steps.h"
#include "game/record/game_state.h"
#include "game/screens/text_places.h"
#include "game/screens/screen_pictures.h"
#include "platform/errors.h"
#include "platform/text_encoding.h"

T_GamePlay* GamePlay = nullptr;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kPortraitsMedium = 8;  // PicTable index of role 0's medium portrait
constexpr int kNameChars = 20;       // T_PlayerData::Name

// Packages the board needs, each known by one of its pictures. Without its
// frame and buttons the board cannot be played.
struct PackageProbe {
    const char* probe;
    const char* package;
    bool required;
};
constexpr PackageProbe kPackages[] = {
    {"遊戲主畫面01.tga", "data\\Ani\\GamePlay.Ani", true},
    {"small_color_ground001.tga", "data\\Ani\\Small_color_ground.Ani", false},
    {"說明框.tga", "data\\Ani\\More.Ani", false},
};

constexpr const char* kFrameNames[] = {"遊戲主畫面01.tga", "遊戲主畫面01_1.tga",
                                       "遊戲主畫面02.tga", "遊戲主畫面02_01.tga",
                                       "遊戲主畫面02_02.tga"};
// Offsets of the frame pictures, added to their own placement.
constexpr int kFrameOffsetX[] = {0, 0, 0, -100, -50};

// Fills the number into a picture name: "small_color_ground%03d.tga" with 3 gives
// small_color_ground003.tga. The buffer holds 63 bytes of UTF-8, in which each Chinese character
// takes three.
std::string Numbered(const char* utf8Pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, utf8Pattern, n);
    return name;
}

// Every text the board shows, in Big5.
struct BoardTexts {
    // This and the next suffix close the bracket that ComputerLabelText opens before the seat
    // number.
    std::string computerSuffix = platform::Utf8ToBig5("P電腦)");
    std::string handedOverSuffix = platform::Utf8ToBig5("P託管中)");
    std::string computerName = platform::Utf8ToBig5("(電腦)");
    std::string days = platform::Utf8ToBig5("天");
    std::string place = platform::Utf8ToBig5("地名 : ");
    std::string priceIndex = platform::Utf8ToBig5("物價指數 : ");
    std::string nameOpen = platform::Utf8ToBig5("＜");
    // The line ends in these texts are a backslash and an n, two characters, not a newline byte.
    std::string nameClose = platform::Utf8ToBig5("＞\\n");
    std::string goldLot = platform::Utf8ToBig5("『 黃金地段 』\\n");
    std::string lot = platform::Utf8ToBig5("『 一般地段 』\\n");
    // Indexed by Level - 1, so the order must follow the building kinds from bkOffice to bkMall.
    std::array<std::string, 4> buildings = {
        platform::Utf8ToBig5("『 辦公大樓 』\\n"), platform::Utf8ToBig5("『 五星級飯店 』\\n"),
        platform::Utf8ToBig5("『 百貨公司 』\\n"), platform::Utf8ToBig5("『 購物中心 』\\n")};
    std::array<std::string, 3> floors = {platform::Utf8ToBig5("『 １層樓房 』\\n"),
                                         platform::Utf8ToBig5("『 ２層樓房 』\\n"),
                                         platform::Utf8ToBig5("『 ３層樓房 』\\n")};
    std::string owner = platform::Utf8ToBig5("地主: ");
};

// The conversions to Big5 run once, on the first call; later calls return the same object.
const BoardTexts& Texts() {
    static const BoardTexts texts;
    return texts;
}

// A name field up to its first NUL, never past its end.
std::string FieldText(const char* field, size_t size) { return {field, strnlen(field, size)}; }

// Bounded by the array size as well as by PlayerCount, so a count above kSeatCount cannot lead
// past the seat arrays.
bool ValidSeatIndex(const T_GameData& game, int seat) {
    return seat >= 0 && seat < std::min<int>(game.PlayerCount, kSeatCount);
}

// The current seat as a 0-based index, or -1 when the record names none.
int CurrentSeat(const T_GameData& game) {
    const int cur = game.CurPlayerNo - 1;
    return ValidSeatIndex(game, cur) ? cur : -1;
}

// Static, so that the reference handed out by LandOfGround stays valid after the call.
const T_LandData& EmptyLand() {
    static const T_LandData empty{};
    return empty;
}

int LandCountOf(const T_GameData& game) { return std::clamp(game.LandCount, 0, kMaxLands); }

// Label colours by seat.
uint32_t SeatColour(int seat) {
    switch (seat) {
        case 0: return zo_ARGB(0, 255, 247, 92);
        case 1: return zo_ARGB(0, 255, 97, 112);
        case 2: return zo_ARGB(0, 117, 215, 255);
        default: return zo_ARGB(0, 179, 252, 119);
    }
}

void DrawPic(PicRef pic, int32_t x, int32_t y, int32_t mode = 0, uint32_t colour = 0) {
    if (GameMain != nullptr) {
        GameMain->DrawPic(pic, x, y, mode, static_cast<int32_t>(colour));
    }
}

void DrawNumber(int32_t value, int32_t x, int32_t y) {
    if (GameMain != nullptr) {
        GameMain->DrawNumber(value, x, y);
    }
}

// Role 2 gives PicTable[10]. A role outside 0..kRoleCount - 1 gives null instead of some other
// picture from the table.
PicRef Portrait(const T_PlayerData& player) {
    if (GameMain == nullptr || player.Role < 0 || player.Role >= kRoleCount) {
        return nullptr;
    }
    return GameMain->PicTable[kPortraitsMedium + player.Role];
}

void ShowText24(const std::string& text, int32_t x, int32_t y) {
    if (TextObj != nullptr) {
        TextObj->ShowText24(text, x, y, kWhite);
    }
}

void ShowText18(const std::string& text, int32_t x, int32_t y, uint32_t colour = kWhite) {
    if (TextObj != nullptr) {
        TextObj->ShowText18(text, x, y, static_cast<int32_t>(colour));
    }
}

void Call(void (*routine)()) {
    if (routine != nullptr) {
        routine();
    }
}

}  // namespace

// ---- texts ----

std::string ComputerLabelText(const T_GameData& game, int seat) {
    const BoardTexts& texts = Texts();
    // Two flags are involved: PlacedLabels picks seats by Players[].Computer, while ComputerSeat
    // here only chooses the wording. Index 1 with ComputerSeat 1 reads as the name followed by
    // "(2P電腦)".
    const bool setUpComputer = game.Status[seat].ComputerSeat == 1;
    return FieldText(game.Players[seat].Name, kNameChars) + "(" + std::to_string(seat + 1) +
           (setUpComputer ? texts.computerSuffix : texts.handedOverSuffix);
}

// Linear search in which the first match wins. The reference points into the record passed in, so
// it shows later changes to that land.
const T_LandData& LandOfGround(const T_GameData& game, int32_t groundNo) {
    const int count = LandCountOf(game);
    for (int k = 0; k < count; ++k) {
        if (game.Lands[k].GroundNo == groundNo) {
            return game.Lands[k];
        }
    }
    // A building no land owns reads as an empty land. The record has no room
    // behind a full list of lands, so this must not be Lands[LandCount].
    return EmptyLand();
}

std::string LandTooltipText(const T_GameData& game, const T_LandData& land) {
    const BoardTexts& texts = Texts();
    std::string text =
        texts.nameOpen + FieldText(land.LandName, sizeof land.LandName) + texts.nameClose;
    if (land.LandType == ltGoldLot) {
        text += texts.goldLot;
        if (land.Level >= bkOffice && land.Level <= bkMall) {
            text += texts.buildings[land.Level - 1];
        }
    } else if (land.LandType == ltLot) {
        text += texts.lot;
        // A level outside the range adds no building line, so an undeveloped lot shows only its
        // name and kind.
        if (land.Level >= 1 && land.Level <= 3) {
            text += texts.floors[land.Level - 1];
        }
    }
    // Owner counts seats from 1, hence the - 1 below; 0 means no owner and leaves the line out.
    if (land.Owner > 0 && land.Owner <= kSeatCount) {
        text += texts.owner + FieldText(game.Players[land.Owner - 1].Name, kNameChars) + " \\n";
    }
    return text;
}

// ---- the screen ----

T_GamePlay::T_GamePlay() {
    // The packages come before the lookups below, because ScreenPicture finds pictures by name.
    for (const PackageProbe& entry : kPackages) {
        if (entry.required) {
            RequirePackage(entry.probe, entry.package);
        } else {
            LoadPackageUnlessKnown(entry.probe, entry.package);
        }
    }
    for (size_t k = 0; k < framePics_.size(); ++k) {
        framePics_[k] = ScreenPicture(kFrameNames[k]);
    }
    for (int k = 0; k < kHudButtons; ++k) {
        buttonPics_[k] = ScreenPicture(Numbered("遊戲主畫面_bottom_%02d.tga", k + 1));
        litButtonPics_[k] = ScreenPicture(Numbered("遊戲主畫面_bottom_亮_%02d.tga", k + 1));
    }
    for (int k = 0; k < kMonths; ++k) {
        monthPics_[k] = ScreenPicture(Numbered("遊戲主畫面_月份%02d.tga", k + 1));
    }
    tooltipFrame_ = ScreenPicture("說明框.tga");
    for (int k = 0; k < kSeatCount; ++k) {
        seatColourPics_[k] = ScreenPicture(Numbered("small_color_ground%03d.tga", k + 1));
    }
}

T_GamePlay::~T_GamePlay() {
    // Only the registered board clears the global; one destroyed before AddScreen leaves it alone.
    if (GamePlay == this) {
        GamePlay = nullptr;
    }
}

void T_GamePlay::Run() {
    if (QuitFlag != 0) {
        return;
    }
    DrawHud();
    // Comes last and touches no member afterwards. It also runs in the frame in which a button
    // click cut DrawHud short.
    Call(GamePlayLinks.GameTick);
}

void T_GamePlay::DrawAsBackground() {
    if (GamePlay == nullptr) {
        return;
    }
    // Must be set before DrawHud, which would otherwise run the buttons, and be cleared afterwards
    // so the next Run has them again.
    Frozen = 0xFF;
    DrawWithInputHidden([this] { DrawHud(); });
    Frozen = 0;
}

void T_GamePlay::DrawMoneyAndFace() {
    // Same picture and offset as entry 3 of kFrameOffsetX, so the window lands where the HUD draws
    // it. The cash below also uses the HUD's position, but the portrait goes to the top instead of
    // y 448.
    DrawPic(framePics_[3], -100, 0);
    const int cur = CurrentSeat(GameData);
    if (cur < 0) {
        return;
    }
    DrawNumber(GameData.Players[cur].Cash, 404, 26);
    DrawPic(Portrait(GameData.Players[cur]), -32, 0);
}

void T_GamePlay::DrawHud() {
    ShowMap(GData.BackBuffer, GData.ScreenW, GData.ScreenH, GData.MapViewX, GData.MapViewY);

    // The number found at the mouse is resolved to a ground node here; DrawTooltip later matches
    // the node's Id with a land's GroundNo. Without a ground manager there is no tooltip.
    const int32_t sprite =
        GetPointLAN2Number(GData.MouseX, GData.MouseY, zo_ARGB(125, 255, 255, 0));
    const TZoLinkNode* hover = Ground_Manage != nullptr ? Ground_Manage->GetByManNumber(sprite)
                                                        : nullptr;

    DrawLabels();
    for (size_t k = 0; k < framePics_.size(); ++k) {
        DrawPic(framePics_[k], kFrameOffsetX[k], 0);
    }
    // Frozen is tested first, so a background repaint never reaches PicButton. After a click
    // another screen may be open, and the panel and tooltip are left out.
    if (Frozen == 0 && RunButtons()) {
        return;
    }

    DrawPlayerPanel(CurrentSeat(GameData));
    DrawTooltip(hover);
}

// Collects label texts and seat numbers in two parallel lists, places the labels together, then
// joins the lists again by index. That needs PlaceBoardLabels to keep the number and order of the
// labels.
std::vector<T_GamePlay::SeatLabel> T_GamePlay::PlacedLabels(int32_t viewX, int32_t viewY) const {
    std::vector<BoardLabel> labels;
    std::vector<int> seats;
    for (int seat = 0; seat < std::min<int>(GameData.PlayerCount, kSeatCount); ++seat) {
        const T_PlayerData& player = GameData.Players[seat];
        // Computer is 1 for seats handed over to the computer too, so they get a label as well;
        // bankrupt seats get none.
        if (player.Computer != 1 || GameData.Status[seat].Bankrupt != 0) {
            continue;
        }
        const FigureRecord* figure = GetLanManData(player.LanMan);
        if (figure == nullptr) {
            continue;
        }
        // The label rides over the figure where it stands now; the figure
        // record's own point is where it walks to.
        const ManRecord* man = GetManData(figure->ManNumber);
        const int32_t figureX = (man != nullptr ? man->X : figure->Desc.X) - viewX;
        const int32_t figureY = (man != nullptr ? man->Y : figure->Desc.Y) - viewY;
        // A figure out of view keeps its label out of view too; the others
        // are moved into view below.
        if (figureX < 0 || figureX >= GData.ScreenW || figureY < 0 || figureY >= GData.ScreenH) {
            continue;
        }
        std::string text = ComputerLabelText(GameData, seat);
        // Longer texts start further left, 3 pixels for each byte beyond two: 12 bytes start 30
        // pixels left of the figure. The size is made signed before the subtraction.
        const int32_t x = figureX - 3 * (static_cast<int32_t>(text.size()) - 2);
        const int32_t y = figureY - 72;
        labels.push_back({std::move(text), x, y});
        seats.push_back(seat);
    }
    PlaceBoardLabels(labels, BoardBand());
    std::vector<SeatLabel> placed;
    for (size_t k = 0; k < labels.size(); ++k) {
        placed.push_back({std::move(labels[k]), seats[k]});
    }
    return placed;
}

void T_GamePlay::DrawLabels() {
    if (TextObj == nullptr) {
        return;
    }
    for (const SeatLabel& label : PlacedLabels(GData.MapViewX, GData.MapViewY)) {
        TextObj->ShowText12Border(label.Label.Text, label.Label.X, label.Label.Y,
                                  static_cast<int32_t>(SeatColour(label.Seat)), 0);
    }
}

// Takes the view as a parameter, so a caller can ask about a view other than the current one; the
// boxes are those of the labels DrawLabels would paint there.
BoardOpenArea T_GamePlay::OpenAreaAt(int32_t viewX, int32_t viewY) const {
    BoardOpenArea area{BoardBand(), {}};
    for (const SeatLabel& label : PlacedLabels(viewX, viewY)) {
        area.Labels.push_back(BoardLabelBox(label.Label));
    }
    return area;
}

LabelBounds T_GamePlay::BoardBand() const {
    // The frame pictures in the upper half make the top bar, the others the
    // bottom one; a label between them is never drawn under the HUD.
    LabelBounds bounds{0, 0, GData.ScreenW, GData.ScreenH};
    for (PicRef pic : framePics_) {
        if (pic == nullptr) {
            continue;
        }
        // With a 600 pixel screen, a picture at y 0 and 60 high moves Top to 60, and one at y 520
        // moves Bottom to 520. One starting exactly at 300 counts as bottom. The offsets in
        // kFrameOffsetX shift only x and do not matter here.
        if (pic->OwnY < GData.ScreenH / 2) {
            bounds.Top = std::max(bounds.Top, pic->OwnY + pic->Height);
        } else {
            bounds.Bottom = std::min(bounds.Bottom, pic->OwnY);
        }
    }
    return bounds;
}

bool T_GamePlay::RunButtons() {
    if (GameMain == nullptr) {
        return false;
    }
    // The order must match the numbers of the button pictures: entry 0 belongs to picture 01.
    // Filled on every call, so links installed after the board was built still count.
    void (*const opens[kHudButtons])() = {GamePlayLinks.OpenStock, GamePlayLinks.OpenPlayerInfo,
                                          GamePlayLinks.OpenSmallMAP, ControllerLinks.OpenOption,
                                          GamePlayLinks.OpenMyCard};
    for (int k = 0; k < kHudButtons; ++k) {
        // The first click ends the loop, so at most one screen opens per frame and the buttons
        // after it are not handled. A click on a button without an installed routine still counts
        // as a click.
        if (GameMain->PicButton(litButtonPics_[k], buttonPics_[k], 0, 0) == kButtonClicked) {
            Call(opens[k]);
            return true;
        }
    }
    return false;
}

void T_GamePlay::DrawPlayerPanel(int cur) {
    const uint32_t shade = zo_ARGB(35, 0, 0, 0);
    if (cur >= 0) {
        DrawPic(Portrait(GameData.Players[cur]), -32, 448);
        DrawPic(seatColourPics_[cur], 200, 520, 7, shade);
    }
    // The month comes straight from the record and serves as an index, so one outside 1..12 draws
    // no picture.
    if (GameData.Month >= 1 && GameData.Month <= kMonths) {
        DrawPic(monthPics_[GameData.Month - 1], 0, 0, 7, shade);
    }

    char line[64];
    std::snprintf(line, sizeof line, "%u/%d/%d", static_cast<unsigned>(GameData.Year),
                  GameData.Month, GameData.Day);
    ShowText24(line, 124, 28);
    ShowText24(std::to_string(GameData.DayCount) + Texts().days, 256, 28);
    // Without a current seat the date and day count are still shown; everything below needs a seat
    // to index with.
    if (cur < 0) {
        return;
    }

    const T_PlayerData& player = GameData.Players[cur];
    const T_PlayerStatus& status = GameData.Status[cur];
    const T_PlayerMove& move = GameData.Moves[cur];
    std::string name = FieldText(player.Name, kNameChars);
    if (status.ComputerSeat == 1) {
        name += Texts().computerName;
    }
    ShowText18(name, 256, 524);
    // Tile is a 0-based land index. One outside the list falls back to the empty land, which
    // leaves the place name blank.
    const T_LandData& place =
        move.Tile >= 0 && move.Tile < LandCountOf(GameData) ? GameData.Lands[move.Tile] : EmptyLand();
    ShowText18(Texts().place + FieldText(place.LandName, sizeof place.LandName), 256, 544);
    std::snprintf(line, sizeof line, "%.2f", static_cast<double>(GameData.PriceIndex));
    ShowText18(Texts().priceIndex + line, 256, 564);

    DrawNumber(player.Cash, 404, 26);
    DrawNumber(player.Deposit, 614, 26);

    // Runs under other screens too: there the mouse is hidden, so the marker
    // shows but no roll can happen.
    if (status.SleepTurns == 0 && status.Blocked1 == 0 && status.Blocked2 == 0 &&
        status.Asleep == 0 && move.Steps == 0 && WaitDice != 0 && player.Computer == 0) {
        // A seat handed over to the computer does not get here, since its Computer flag is not 0.
        DoMoveSteps();
    }
}

void T_GamePlay::DrawTooltip(const TZoLinkNode* hover) {
    // A mouse coordinate of 0 counts as no mouse, so the outermost left column and top row show no
    // tooltip either.
    if (hover == nullptr || hover->Id <= 0 || GData.IdleFlag == 0 || GData.MouseX == 0 ||
        GData.MouseY == 0 || tooltipFrame_ == nullptr) {
        return;
    }
    const TooltipPlace at = FrameAtMouse(tooltipFrame_->Width, tooltipFrame_->Height, GData.MouseX, GData.MouseY,
                                         GData.ScreenW, GData.ScreenH);
    DrawPic(tooltipFrame_, at.X, at.Y);
    // A node whose Id no land carries yields the empty land, so the box then shows a pair of name
    // brackets with nothing between them.
    const T_LandData& land = LandOfGround(GameData, hover->Id);
    ShowText18(LandTooltipText(GameData, land), at.X + 8, at.Y + 8, zo_ARGB(255, 49, 81, 156));
}

// ---- opening ----

void OpenGamePlay() {
    if (GamePlay != nullptr || UI_Manage == nullptr) {
        return;
    }
    // The modules beneath the board learn of it here: until a board has been
    // opened there is nothing to paint and no board to find.
    DrawBoardAsBackground = &DrawGamePlayAsBackground;
    // Looks at GamePlay on each call, because the link outlives the board; without one the whole
    // screen is open and there are no labels.
    BoardOpenAreaAt = [](int32_t viewX, int32_t viewY) {
        return GamePlay != nullptr ? GamePlay->OpenAreaAt(viewX, viewY)
                                   : BoardOpenArea{{0, 0, GData.ScreenW, GData.ScreenH}, {}};
    };
    ControllerLinks.BoardScreenExists = [] { return GamePlay != nullptr; };
    // Declared outside the try so that it survives until AddScreen. If the constructor throws,
    // GamePlay is still null and a later call can try again.
    std::unique_ptr<T_GamePlay> board;
    try {
        board = std::make_unique<T_GamePlay>();
    } catch (const platform::InOutError& error) {
        // A board without its HUD cannot be played: as for a board whose map
        // cannot be read, the player sees why and goes back to the title.
        platform::ReportRuntimeError(error);
        // The screens are cleared before the title opens, so that nothing of the failed game stays
        // beneath it.
        UI_Manage->Clear();
        if (ControllerLinks.OpenMainMenu != nullptr) {
            ControllerLinks.OpenMainMenu();
        }
        return;
    }
    AddScreen(GamePlay, std::move(board));
    FadeToTopScreen();
}

void DrawGamePlayAsBackground() {
    if (GamePlay != nullptr) {
        GamePlay->DrawAsBackground();
    }
}
