/*
 * Turns a board map into bytes and back: a fixed header, the ground pixels low byte first, then an
 * optional scenery package. The reader checks the header's ranges first, because the pixel count
 * computed from them decides where the scenery begins. Ground and scenery together must account
 * for every byte after the header.
 */
#include "engine/map_format.h"

#include "engine/byte_io.h"

namespace vxfmt {

namespace {

constexpr char kMagic[5] = "VMAP";
constexpr uint16_t kVersion = 1;
// Magic 4, version 2, a spare word 2, four grid fields 8 and the scenery size 4.
constexpr size_t kHeaderSize = 20;


}  // namespace

// Empty scenery is written as size 0, which ReadMap takes as none. The ground must hold Width() x
// Height() pixels, or ReadMap refuses the result.
std::vector<uint8_t> WriteMap(const MapFile& map) {
    const std::vector<uint8_t> scenery =
        map.scenery.pictures.empty() ? std::vector<uint8_t>{} : WritePackage(map.scenery);
    ByteWriter out;
    out.Bytes(kMagic, 4);
    out.U16(kVersion);
    out.U16(0);
    out.U16(map.blocksAcross);
    out.U16(map.blocksDown);
    out.U16(map.blockWidth);
    out.U16(map.blockHeight);
    out.U32(static_cast<uint32_t>(scenery.size()));
    out.Out().reserve(kHeaderSize + map.ground.size() * 2 + scenery.size());
    for (const uint16_t pixel : map.ground) out.U16(pixel);
    out.Bytes(scenery.data(), scenery.size());
    return std::move(out.Out());
}

bool ReadMap(const uint8_t* data, size_t size, MapFile& out, std::string* error) {
    ByteReader in(data, size);
    uint16_t version = 0, zero = 0;
    MapFile map;
    uint32_t sceneryBytes = 0;
    if (!in.Magic(kMagic)) return Fail(error, "not a map file (magic)");
    if (!in.U16(version) || version != kVersion || !in.U16(zero)) return Fail(error, "unknown map version");
    if (!in.U16(map.blocksAcross) || !in.U16(map.blocksDown) || !in.U16(map.blockWidth) ||
        !in.U16(map.blockHeight) || !in.U32(sceneryBytes)) {
        return Fail(error, "map header cut short");
    }
    if (map.blocksAcross < 1 || map.blocksAcross > kMaxMapBlocks || map.blocksDown < 1 ||
        map.blocksDown > kMaxMapBlocks) {
        return Fail(error, "block count out of range");
    }
    if (map.blockWidth < 1 || map.blockWidth > kMaxMapBlockSide || map.blockHeight < 1 ||
        map.blockHeight > kMaxMapBlockSide) {
        return Fail(error, "block size out of range");
    }
    const size_t pixelCount = static_cast<size_t>(map.Width()) * static_cast<size_t>(map.Height());
    // Halving what is left avoids doubling pixelCount and keeps the subtraction from wrapping. For
    // 2 pixels and 10 scenery bytes, 14 bytes must remain: 14 - 4 = 10.
    if (in.Left() / 2 < pixelCount || in.Left() - pixelCount * 2 != sceneryBytes) {
        return Fail(error, "ground or scenery size does not match the file");
    }
    map.ground.resize(pixelCount);
    const uint8_t* pixels = in.Here();
    for (size_t i = 0; i < pixelCount; ++i) {
        map.ground[i] = static_cast<uint16_t>(pixels[2 * i] | pixels[2 * i + 1] << 8);
    }
    in.Skip(pixelCount * 2);
    if (sceneryBytes > 0) {
        std::string reason;
        if (!ReadPackage(in.Here(), sceneryBytes, map.scenery, &reason)) {
            return Fail(error, "scenery: " + reason);
        }
    }
    // Assigned last, so a refused file leaves `out` as it was.
    out = std::move(map);
    return true;
}

}  // namespace vxfmt
