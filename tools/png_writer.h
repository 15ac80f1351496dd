#pragma once
// A tiny PNG encoder for preview sheets: 8-bit RGBA, stored (uncompressed)
// deflate blocks, so it needs no compression library.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vornbuild {

// `rgba` holds width*height*4 bytes, rows top first.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
// Encodes and writes a file, creating its folder. Throws on failure.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vornbuild
