/*
 * Turns pixels into a complete PNG in memory and, for RGB565 input, writes it to a file. Both
 * entry points lay the picture out as rows of 8-bit samples, each led by a filter byte, and hand
 * them to EncodeScanlines, which wraps them in a zlib stream and frames that as chunks. Adler-32
 * covers the raw rows inside the stream, CRC-32 each chunk around it.
 */
#include "platform/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

namespace {

using Bytes = std::vector<uint8_t>;

// The table, built on the first call, holds the remainder for each byte value, so the loop below
// takes a byte at a time. The inversions on entry and exit cancel between calls: passing an
// earlier result as crc continues it over more data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

uint32_t Adler32(const Bytes& data) {
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    for (const uint8_t byte : data) {
        // Reducing at every byte keeps both sums below 65521, so b fits the upper half of the
        // result. The single byte 1 gives a = 2 and b = 2, hence 0x00020002; no data gives 1.
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void PutBigEndian32(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    PutBigEndian32(out, static_cast<uint32_t>(data.size()));
    // An index, not a pointer, since the inserts may move the buffer. The CRC starts here: it
    // covers type and data but not the length before them.
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian32(out, Crc32(out.data() + typeStart, 4 + data.size()));
}

// One filter byte (none) before each row, then the row as R, G, B bytes.
Bytes Scanlines(const uint16_t* pixels, int width, int height) {
    Bytes raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint16_t p = pixels[static_cast<size_t>(y) * width + x];
            const uint8_t r = (p >> 11) & 0x1F;
            const uint8_t g = (p >> 5) & 0x3F;
            const uint8_t b = p & 0x1F;
            // Repeat the top bits into the low ones so white stays 255.
            raw.push_back(static_cast<uint8_t>((r << 3) | (r >> 2)));
            // Green has six bits, so two are filled from its top: 32 becomes 128 + 2 = 130.
            raw.push_back(static_cast<uint8_t>((g << 2) | (g >> 4)));
            raw.push_back(static_cast<uint8_t>((b << 3) | (b >> 2)));
        }
    }
    return raw;
}

Bytes ZlibStored(const Bytes& raw) {
    constexpr size_t kMaxBlock = 65535;
    Bytes out = {0x78, 0x01};
    size_t offset = 0;
    // The body runs once even for empty input, as the stream needs a final block. 70000 bytes make
    // a block of 65535 with flag 0, then one of 4465 with flag 1.
    do {
        const size_t length = std::min(kMaxBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, then its complement; the cap on a block keeps it within
        // 16 bits. The checksum after the blocks is high byte first.
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<ptrdiff_t>(offset),
                   raw.begin() + static_cast<ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    PutBigEndian32(out, Adler32(raw));
    return out;
}

// The whole PNG file for filtered scanlines of the given colour type
// (2 = RGB, 6 = RGBA, 8 bits each).
Bytes EncodeScanlines(const Bytes& scanlines, int width, int height, uint8_t colourType) {
    Bytes header;
    PutBigEndian32(header, static_cast<uint32_t>(width));
    PutBigEndian32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, colourType, 0, 0, 0});  // deflate, no filter, no interlace

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(scanlines));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace

std::vector<uint8_t> EncodePngRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    // The product is taken in size_t, so large sizes do not overflow int. A 2 by 2 picture must
    // bring exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        return {};
    }
    Bytes raw;
    raw.reserve(rgba.size() + static_cast<size_t>(height));
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgba.begin() + static_cast<ptrdiff_t>(y * rowBytes);
        raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(rowBytes));
    }
    return EncodeScanlines(raw, width, height, 6);
}

bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    const Bytes png = EncodeScanlines(Scanlines(pixels, width, height), width, height, 2);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    // Flushing here brings out errors on bytes still buffered; the close that follows has its
    // result dropped.
    return std::fwrite(png.data(), 1, png.size(), file.get()) == png.size() && std::fflush(file.get()) == 0;
}

}  // namespace platform
