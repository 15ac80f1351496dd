#pragma once
// Little-endian reading and writing for the content formats (picture
// packages, fonts, maps, figures, movies). The reader never reads past its
// end: every read fails (returns false, or null for Take) instead, so a lying
// length can never reach past the data.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

    size_t Offset() const { return pos_; }
    size_t Left() const { return size_ - pos_; }
    const uint8_t* Here() const { return data_ + pos_; }

    bool U8(uint8_t& out) {
        if (Left() < 1) return false;
        out = data_[pos_++];
        return true;
    }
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
    bool I32(int32_t& out) {
        uint32_t value = 0;
        if (!U32(value)) return false;
        out = static_cast<int32_t>(value);
        return true;
    }
    // The next `count` bytes, or null when fewer are left.
    const uint8_t* Take(size_t count) {
        if (Left() < count) return nullptr;
        const uint8_t* p = Here();
        pos_ += count;
        return p;
    }
    bool Skip(size_t count) { return Take(count) != nullptr; }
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

// The readers' way out: stores the reason where the caller asked for it and
// gives false.
inline bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace vxfmt
