/*
 * Wraps the platform's PNG encoder for the tools: its empty result becomes an exception, and the
 * bytes can go straight to a file.
 */
#include "tools/png_writer.h"

#include <fstream>
#include <stdexcept>

#include "platform/png_writer.h"

namespace vornbuild {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png = platform::EncodePngRgba(width, height, rgba);
    if (png.empty()) {
        throw std::invalid_argument("EncodePng: pixel data does not match the size");
    }
    return png;
}

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Encoding comes first, so a size mismatch throws before an existing file is truncated.
    const std::vector<uint8_t> png = EncodePng(width, height, rgba);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Also catches a failed open, because writing to such a stream does nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace vornbuild
