// The map animation library (building, point and effect animations loaded
// once and referred to by number) and the animation instances playing on
// the map.

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/board_state.h"

namespace vx::board {

// Library numbers start at 1, so number n sits in slot n - 1; zero, negative and too large numbers
// give null. An entry whose load failed keeps its slot without frames and gives null too, so a
// non-null result has at least one frame.
const LibAni* FindLibAni(int32_t libNumber) {
    const auto& library = Board().library;
    if (libNumber < 1 || libNumber > static_cast<int32_t>(library.size())) return nullptr;
    const LibAni* ani = library[libNumber - 1].get();
    return ani->frames.empty() ? nullptr : ani;
}

const vxfmt::Picture* InstancePicture(const AniInstance& instance) {
    const LibAni* ani = FindLibAni(instance.libNumber);
    if (ani == nullptr) return nullptr;
    return &ani->frames[FrameAt(ani->frames, 0, ani->frames.size(), instance.ageMs)];
}

// Ages every instance by the step. One with kAniPlayOnce goes once its age reaches the run length:
// with a 300 ms run, an age of 290 plus a step of 20 removes it. It also goes when its animation
// cannot be found.
void AdvanceInstances(uint32_t elapsedMs) {
    auto& instances = Board().instances;
    for (auto it = instances.begin(); it != instances.end();) {
        AniInstance& instance = *it->second;
        instance.ageMs += elapsedMs;
        const LibAni* ani = FindLibAni(instance.libNumber);
        const bool playedOut = (instance.record.Flags & kAniPlayOnce) != 0 &&
                               (ani == nullptr || instance.ageMs >= RunLength(ani->frames, 0, ani->frames.size()));
        // erase destroys the instance and returns the next position, so `instance` must not be
        // used after this line.
        it = playedOut ? instances.erase(it) : std::next(it);
    }
}

}  // namespace vx::board

using vx::board::Board;

// Returns the new entry's number, or 0. A null path or a full library takes no number, while a
// file that cannot be read or has no frames takes one and still returns 0.
int32_t zo_LoadAni_To_Map(const char* path) {
    auto& library = Board().library;
    if (path == nullptr || static_cast<int32_t>(library.size()) >= vx::board::kMaxLibraryAnis) return 0;
    // Every load takes the next number, failed or repeated ones too, so the
    // item managers' ranges stay aligned with the order of the loads.
    auto ani = std::make_unique<vx::board::LibAni>();
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') name = p + 1;
    }
    std::strncpy(ani->record.Name, name, sizeof ani->record.Name - 1);
    std::vector<uint8_t> bytes;
    if (vx::board::ReadContentFile(path, bytes)) {
        vxfmt::Package package;
        std::string reason;
        if (!vxfmt::ReadPackage(bytes.data(), bytes.size(), package, &reason)) {
            vx::board::ReportBadFile(path, reason);
        } else if (package.pictures.empty()) {
            vx::board::ReportBadFile(path, "an animation without frames");
        } else {
            ani->frames = std::move(package.pictures);
        }
    }
    const bool loaded = !ani->frames.empty();
    // `loaded` is worked out first because the move leaves `ani` null. The size after the push is
    // the new entry's number.
    library.push_back(std::move(ani));
    return loaded ? static_cast<int32_t>(library.size()) : 0;
}

LibAniRecord* zo_Get_LibAni_Data_By_Number(int32_t libNumber) {
    const vx::board::LibAni* ani = vx::board::FindLibAni(libNumber);
    return ani == nullptr ? nullptr : &Board().library[libNumber - 1]->record;
}

int32_t zo_ADD_ANI(int32_t libNumber, int32_t x, int32_t y, int32_t flags) {
    vx::board::BoardState& board = Board();
    if (vx::board::FindLibAni(libNumber) == nullptr ||
        static_cast<int32_t>(board.instances.size()) >= vx::board::kMaxAniInstances) {
        return 0;
    }
    auto instance = std::make_unique<vx::board::AniInstance>();
    // Just the low 16 bits are kept: 0x10001 is stored as 1.
    instance->record.Flags = static_cast<uint16_t>(flags);
    instance->libNumber = libNumber;
    instance->x = x;
    instance->y = y;
    const int32_t number = board.nextInstance++;
    board.instances.emplace(number, std::move(instance));
    return number;
}

// The record belongs to the instance: the pointer dies when AdvanceInstances drops a played-out
// one or zo_Load_Map clears them all.
AniRecord* zo_Get_Ani_Data_By_Number(int32_t instanceNumber) {
    auto& instances = Board().instances;
    const auto found = instances.find(instanceNumber);
    return found == instances.end() ? nullptr : &found->second->record;
}
