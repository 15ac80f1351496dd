// Figures on the map: loading figure files, creating and deleting figures,
// walking them towards the targets the game writes, and drawing a figure
// away from the map.

#include <cmath>

#include "engine/board_state.h"
#include "engine/life.h"
#include "platform/platform.h"

namespace vx::board {

namespace {

constexpr uint16_t kSleepingPose = 5;
constexpr uint8_t kFacingViewer = 5;

// Keypad digit of a direction on the screen (y grows downwards).
uint8_t FacingOf(int32_t dx, int32_t dy) {
    // atan2 divided by 45 degrees gives -4..4, and adding 8 before the modulo keeps the index from
    // going negative. Straight up, dx 0 and dy -10, gives -2, index 6, digit 8. Due left may come
    // out as 4 or -4, and both end at index 4, digit 4.
    static constexpr uint8_t kBySector[8] = {6, 3, 2, 1, 4, 7, 8, 9};  // from 0 degrees, clockwise
    const double sector = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) / (M_PI / 4);
    const int index = (static_cast<int>(std::lround(sector)) + 8) % 8;
    return kBySector[index];
}

// 5 passes although FacingOf never yields it: it is the pose turned to the viewer, not a direction
// of travel.
bool IsFacing(int32_t value) { return value >= 1 && value <= 9; }

// Compares with the latched target, not with Desc, so a target newly written by the game counts
// only once LatchTarget has taken it over.
bool Standing(const ManRecord& man) { return man.X == man.DestX && man.Y == man.DestY; }

// The man, sequence and frame a figure made from `desc` shows; null when its
// man file is not loaded.
const vxfmt::Picture* PoseFrame(const T_LanManDesc& desc, uint8_t facing, bool walking, uint32_t walkMs,
                                uint32_t standMs) {
    // Without a loaded sleep man the figure falls back to its ordinary man, and may then walk as
    // well.
    const bool asleep = desc.Pose == kSleepingPose && Man(desc.SleepManNumber) != nullptr;
    const vxfmt::ManFile* man = Man(asleep ? desc.SleepManNumber : desc.ManNumber);
    if (man == nullptr) return nullptr;
    const vxfmt::ManPose pose = walking && !asleep ? vxfmt::ManPose::Walk : vxfmt::ManPose::Stand;
    const vxfmt::ManSequence* sequence = man->Find(facing, pose);
    if (sequence == nullptr) return nullptr;
    const auto& pictures = man->frames.pictures;
    // A standing sequence whose first frame has delay 0 is a still picture and skips FrameAt. The
    // index is within the frames because ReadMan refuses sequences that reach past them.
    const bool still = pose == vxfmt::ManPose::Stand && pictures[sequence->first].delayMs == 0;
    const size_t frame = still ? sequence->first
                               : FrameAt(pictures, sequence->first, sequence->count,
                                         pose == vxfmt::ManPose::Walk ? walkMs : standMs);
    return &pictures[frame];
}

}  // namespace

// Man numbers start at 1, so number 1 is mans[0]. Zero, negative and too large numbers give null.
// The board keeps ownership.
const vxfmt::ManFile* Man(int32_t manNumber) {
    const auto& mans = Board().mans;
    if (manNumber < 1 || manNumber > static_cast<int32_t>(mans.size())) return nullptr;
    return mans[manNumber - 1].get();
}

Figure* FindFigure(int32_t figureNumber) {
    auto& figures = Board().figures;
    const auto found = figures.find(figureNumber);
    return found == figures.end() ? nullptr : found->second.get();
}

// Starts a new leg when Desc holds another target than the one being walked to; with the same
// target it changes nothing, so it can be called repeatedly. The leg begins where the figure is
// now, even in mid-walk, and walkMs runs on so that the walk animation does not jump.
void LatchTarget(Figure& figure) {
    ManRecord& man = figure.man;
    const T_LanManDesc& desc = figure.record.Desc;
    if (desc.X == man.DestX && desc.Y == man.DestY) return;
    man.DestX = desc.X;
    man.DestY = desc.Y;
    figure.startX = man.X;
    figure.startY = man.Y;
    figure.travelled = 0;
}

// Places the figure by its share of the straight line from the start, not by adding small steps,
// so rounding never piles up. From (0, 0) to (300, 400) the length is 500; at Speed 100, after
// 1000 ms, travelled is 100, along is 0.2 and the figure is at (60, 80).
void AdvanceFigure(Figure& figure, uint32_t elapsedMs) {
    ManRecord& man = figure.man;
    if (Standing(man)) {
        // The next walk then begins at the start of its animation.
        figure.walkMs = 0;
        return;
    }
    // Measured from the start of the leg, not from the current position, so the facing stays
    // steady during the walk.
    const int32_t dx = man.DestX - figure.startX;
    const int32_t dy = man.DestY - figure.startY;
    man.Facing = FacingOf(dx, dy);
    figure.walkMs += elapsedMs;
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    figure.travelled += figure.record.Desc.Speed * (elapsedMs / 1000.0);
    // Speed 0 would never arrive and stall the turn: such a figure jumps.
    if (figure.record.Desc.Speed == 0 || figure.travelled >= length) {
        man.X = man.DestX;  // exactly, so the game sees it stand still
        man.Y = man.DestY;
        return;
    }
    const double along = figure.travelled / length;
    man.X = figure.startX + static_cast<int32_t>(std::lround(dx * along));
    man.Y = figure.startY + static_cast<int32_t>(std::lround(dy * along));
}

// Walking frames follow the figure's own walkMs, standing frames the board clock. Null when the
// man file is not loaded.
const vxfmt::Picture* FigurePicture(const Figure& figure) {
    return PoseFrame(figure.record.Desc, figure.man.Facing, !Standing(figure.man), figure.walkMs, Board().clockMs);
}

}  // namespace vx::board

using vx::board::Board;

// Returns the new man's number, which is its place in the list counted from 1, or 0 on failure. A
// full list is refused before the file is read, and only content that does not parse is reported
// here.
int32_t zo_Load_Man_To_Map(const char* path) {
    auto& mans = Board().mans;
    std::vector<uint8_t> bytes;
    if (static_cast<int32_t>(mans.size()) >= vx::board::kMaxMans || !vx::board::ReadContentFile(path, bytes)) {
        return 0;
    }
    auto man = std::make_unique<vxfmt::ManFile>();
    std::string reason;
    if (!vxfmt::ReadMan(bytes.data(), bytes.size(), *man, &reason)) {
        vx::board::ReportBadFile(path, reason);
        return 0;
    }
    mans.push_back(std::move(man));
    return static_cast<int32_t>(mans.size());
}

int32_t zo_Add_Lan_Man(const T_LanManDesc* desc) {
    vx::board::BoardState& board = Board();
    if (desc == nullptr || static_cast<int32_t>(board.figures.size()) >= vx::board::kMaxFigures) return 0;
    // Counts upwards apart from the size of the map, so deleting a figure does not free its number
    // for the next one.
    const int32_t number = board.nextFigure++;
    auto figure = std::make_unique<vx::board::Figure>();
    figure->record.Desc = *desc;
    figure->record.ManNumber = number;  // each figure has a man record of its own, same number
    // Position, target and start are all equal, so the figure stands until the game writes another
    // target into its Desc.
    figure->man.X = figure->man.DestX = figure->startX = desc->X;
    figure->man.Y = figure->man.DestY = figure->startY = desc->Y;
    figure->man.Facing = vx::board::IsFacing(desc->Facing) ? static_cast<uint8_t>(desc->Facing) : 2;
    board.figures.emplace(number, std::move(figure));
    return number;
}

// Destroys the figure, so record pointers handed out for it are dead afterwards. An unknown number
// does nothing.
void zo_Del_Lan_Man(int32_t figureNumber) { Board().figures.erase(figureNumber); }

void zo_Del_All_Lan_Man() { Board().figures.clear(); }

// Points into the living figure: a target the game writes into Desc here is what LatchTarget later
// compares.
FigureRecord* zo_Get_Lan_Man_Data_By_Number(int32_t figureNumber) {
    vx::board::Figure* figure = vx::board::FindFigure(figureNumber);
    return figure == nullptr ? nullptr : &figure->record;
}

// The number is a figure's, not that of a man file as Man() takes it; zo_Add_Lan_Man gives both
// records the same one. Latching comes before the return so that a game which has just written a
// target sees X and DestX differ, not a figure still standing at its old goal.
ManRecord* zo_Get_Man_Data_By_Number(int32_t manNumber) {
    vx::board::Figure* figure = vx::board::FindFigure(manNumber);
    if (figure == nullptr) return nullptr;
    vx::board::LatchTarget(*figure);
    return &figure->man;
}

void zo_Set_Lan_Man_Focus(int32_t figureNumber) {
    vx::board::BoardState& board = Board();
    if (vx::board::FindFigure(figureNumber) == nullptr) return;
    // Another figure's turn: the view is on it at the next draw, not some way
    // across the board, so its player sees it when the dice are offered.
    if (figureNumber != board.focus) board.snapView = true;
    board.focus = figureNumber;
}

int32_t zo_Show_Lan_Man_Without_Map(const T_LanManDesc* desc, uint16_t* dst, uint8_t /*flags*/,
                                    int32_t /*reserved1*/, int32_t /*reserved2*/, void* /*work52*/,
                                    int32_t mouseX, int32_t mouseY, uint32_t highlight) {
    if (desc == nullptr || dst == nullptr) return 0;
    const uint8_t facing = vx::board::IsFacing(desc->Facing) ? static_cast<uint8_t>(desc->Facing)
                                                             : vx::board::kFacingViewer;
    // Uses the platform's clock because this figure does not belong to the board; it is shown
    // standing or asleep, never walking.
    const vxfmt::Picture* picture = vx::board::PoseFrame(*desc, facing, false, 0, platform::GetTickCount());
    if (picture == nullptr) return 0;
    const int32_t left = desc->X + picture->ownX;
    const int32_t top = desc->Y + picture->ownY;
    // Tests the whole rectangle, transparent pixels included. The right and bottom edges are
    // outside: left 100 and width 40 cover 100..139.
    const bool over = mouseX >= left && mouseX < left + picture->width && mouseY >= top &&
                      mouseY < top + picture->height;
    const vx::ScreenSetup& setup = vx::Screen();
    // dst carries no size of its own, so it must be as large as the screen given to zo_Init, with
    // rows packed at two bytes per pixel.
    const vx::BufferView screen{dst, setup.width, setup.height, setup.width * 2};
    constexpr int32_t kKeyed = 0, kTinted = 7;
    vx::DrawPicture(screen, *picture, left, top, highlight, over && highlight != 0 ? kTinted : kKeyed, 0);
    return over ? 1 : 0;
}
