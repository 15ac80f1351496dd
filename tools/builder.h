#pragma once
// The content builder's shared context. Each generator turns one set of
// sources under content/ into files under data/.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vornbuild {

// The Chinese TrueType font the Debian package fonts-arphic-uming installs.
inline constexpr const char* kDefaultCjkFont = "/usr/share/fonts/truetype/arphic/uming.ttc";

struct BuildContext {
    std::filesystem::path contentDir;  // the repository's content/
    std::filesystem::path outDir;      // the build's data/
    std::filesystem::path cjkFont;     // TrueType font the bitmap fonts come from
};

// Writes bytes to outDir/relativePath, creating folders. Throws on failure.
void WriteDataFile(const BuildContext& context, const std::string& relativePath,
                   const std::vector<uint8_t>& bytes);

// UTF-8 to Big5 (throws std::runtime_error naming the text when a character
// has no Big5 code).
std::string Utf8ToBig5(const std::string& utf8);

}  // namespace vornbuild
