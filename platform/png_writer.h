#pragma once
// A small PNG writer for screenshots of the headless backend. It stores the
// image uncompressed (deflate "stored" blocks), which every reader accepts
// and which needs no compression library.

#include <cstdint>
#include <string>

namespace platform {

// Writes RGB565 pixels (rows of `width`) as an 8-bit RGB PNG. Returns false
// when the size is not positive or the file cannot be written.
bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform
