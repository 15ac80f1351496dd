// Picture records, lookups by name and number, drawing and hit-testing by number.

#include "engine/picture_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/draw.h"
#include "engine/vx.h"

namespace vx {
namespace {

// Keeping the record and the decoded pixels in one entry lets a single index serve both the name
// lookup and the lookup by number.
struct StoredPicture {
    PictureRecord record{};
    vxfmt::Picture picture;
};

// Pictures are only appended, or dropped all together, so a picture's number stays its index plus
// one and the indexes held in byName stay right.
struct Store {
    std::deque<StoredPicture> pictures;  // a deque never moves what it holds
    std::unordered_map<std::string, size_t> byName;  // folded name -> index
    std::unordered_set<std::string> packages;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The lookup key of a name: ASCII letters folded to lower case. The second
// byte of a Big5 character is left alone: A4 41 and A4 61 are different
// characters, not two cases of one.
std::string FoldName(const char* name) {
    std::string key;
    for (const auto* p = reinterpret_cast<const uint8_t*>(name); *p != 0; ++p) {
        if (*p > 0x7F) {
            key += static_cast<char>(*p);
            // A lead byte that ends the string is kept by itself. Without this break the two steps
            // of p would pass the terminator and the loop would read beyond the string.
            if (p[1] == 0) break;
            ++p;
            key += static_cast<char>(*p);
        } else {
            key += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p);
        }
    }
    return key;
}

PictureRecord* FindByName(const char* name) {
    if (!name) return nullptr;
    Store& store = TheStore();
    const auto it = store.byName.find(FoldName(name));
    return it == store.byName.end() ? nullptr : &store.pictures[it->second].record;
}

}  // namespace

const vxfmt::Picture* PictureByNumber(int32_t number) {
    const Store& store = TheStore();
    // Numbers start at 1: with three pictures loaded, 3 gives index 2, while 0 and 4 give null.
    if (number < 1 || static_cast<size_t>(number) > store.pictures.size()) return nullptr;
    return &store.pictures[static_cast<size_t>(number) - 1].picture;
}

void AddPictures(vxfmt::Package&& package, const std::string& source) {
    Store& store = TheStore();
    for (vxfmt::Picture& picture : package.pictures) {
        std::string key = FoldName(picture.name.c_str());
        // Names accepted earlier in this same package count too, because each one is entered in
        // byName before the next picture is looked at.
        if (store.byName.count(key) != 0) {
            std::fprintf(stderr, "picture store: \"%s\" in %s is already loaded; keeping the first\n",
                         picture.name.c_str(), source.c_str());
            continue;
        }
        StoredPicture& stored = store.pictures.emplace_back();
        const size_t index = store.pictures.size() - 1;
        PictureRecord& record = stored.record;
        record.Number = static_cast<int32_t>(index + 1);
        record.Width = picture.width;
        record.Height = picture.height;
        // At most sizeof(Name) - 1 bytes are copied into a record that starts out zeroed, so the
        // name stays terminated. A longer name is cut in the record only; the lookup key keeps its
        // full length.
        std::memcpy(record.Name, picture.name.data(), std::min(picture.name.size(), sizeof(record.Name) - 1));
        record.OwnX = picture.ownX;
        record.OwnY = picture.ownY;
        // The move comes last because the size, name and offsets above are still read from the
        // package's picture.
        stored.picture = std::move(picture);
        store.byName.emplace(std::move(key), index);
    }
}

bool PackageKnown(const std::string& resolvedPath) { return TheStore().packages.count(resolvedPath) != 0; }

void RememberPackage(const std::string& resolvedPath) { TheStore().packages.insert(resolvedPath); }

// Every record and picture pointer handed out so far is dead after this, and the next AddPictures
// numbers from 1 again.
void ReleasePictures() {
    Store& store = TheStore();
    store.byName.clear();
    store.packages.clear();
    store.pictures.clear();
}

}  // namespace vx

PictureRecord* zo_Get_UI_Data_By_Filename(const char* name) { return vx::FindByName(name); }

PictureRecord* zo_Get_Picture_Data_By_Filename(const char* name) { return vx::FindByName(name); }

// Draws from the decoded picture, not from the PictureRecord, so a change the game makes to a
// record does not alter what is drawn.
void zo_Show_Picture_By_Number(int32_t width, int32_t height, uint16_t* dst, int32_t number, int32_t x, int32_t y,
                               uint32_t colour, int32_t mode, uint8_t alpha) {
    const vxfmt::Picture* picture = vx::PictureByNumber(number);
    if (!picture || !dst) return;
    // The pitch is in bytes and the rows are taken as tightly packed 16-bit pixels: a width of 800
    // gives 1600.
    vx::DrawPicture(vx::BufferView{dst, width, height, width * 2}, *picture, x, y, colour, mode, alpha);
}

uint16_t zo_Touch_Picture_By_Number(int32_t number, int32_t x, int32_t y, int32_t mouseX, int32_t mouseY) {
    const vxfmt::Picture* picture = vx::PictureByNumber(number);
    if (!picture) return 0;
    // The subtraction is done in 64 bits so that extreme coordinates cannot overflow. Only the
    // rectangle counts, not the pixels in it: a picture 10 wide at x 100 is hit from 100 to 109.
    const int64_t dx = int64_t{mouseX} - x;
    const int64_t dy = int64_t{mouseY} - y;
    return dx >= 0 && dy >= 0 && dx < picture->width && dy < picture->height ? 1 : 0;
}
