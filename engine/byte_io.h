#pragma once
// Little-endian reading and writing for the board's file formats. The reader
// never reads past its end: every Take* fails (returns false) instead.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vxfmt {

class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    std::vector<uint8_t>& Out() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Left() const { return size_ - pos_; }
    const uint8_t* Here() const { return data_ + pos_; }

    bool U16(uint16_t& out) {
        if (Left() < 2) return false;
        out = static_cast<uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool U32(uint32_t& out) {
        uint16_t low = 0, high = 0;
        if (Left() < 4 || !U16(low) || !U16(high)) return false;
        out = low | static_cast<uint32_t>(high) << 16;
        return true;
    }
    bool Skip(size_t count) {
        if (Left() < count) return false;
        pos_ += count;
        return true;
    }
    bool Magic(const char (&magic)[5]) {
        if (Left() < 4 || std::memcmp(Here(), magic, 4) != 0) return false;
        pos_ += 4;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace vxfmt
