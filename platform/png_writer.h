#pragma once
// A small PNG writer for screenshots of the headless backend and the content
// builder's preview sheets. It stores the
// image uncompressed (deflate "stored" blocks), which every reader accepts
// and which needs no compression library.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes RGB565 pixels (rows of `width`) as an 8-bit RGB PNG. Returns false
// when the size is not positive or the file cannot be written.
bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height);

// The bytes of an 8-bit RGBA PNG of `rgba` (width*height*4 bytes, rows top
// first); empty when the data does not match the size.
std::vector<uint8_t> EncodePngRgba(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace platform
