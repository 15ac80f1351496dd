/*
 * Saves generated bytes below the output folder and hands text conversion on to the platform
 * layer.
 */
#include "tools/builder.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>

#include "platform/text_encoding.h"

namespace vornbuild {

void WriteDataFile(const BuildContext& context, const std::string& relativePath,
                   const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = context.outDir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps newline bytes as they are on every platform, and truncating drops the tail
    // of a longer earlier file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string Utf8ToBig5(const std::string& utf8) { return platform::Utf8ToBig5(utf8); }

}  // namespace vornbuild
