#include "tools/builder.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace vornbuild {

void WriteDataFile(const BuildContext& context, const std::string& relativePath,
                   const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = context.outDir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string Utf8ToBig5(const std::string& utf8) {
    iconv_t cd = iconv_open("BIG5", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv has no UTF-8 to BIG5 conversion");
    }
    std::string in = utf8;
    std::string out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) {
        throw std::runtime_error("text has no Big5 form: " + utf8);
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace vornbuild
