// zo_LoadAni_To_UI: reading a picture package file into the picture store.

#include <cstdio>

#include "engine/picture_store.h"
#include "engine/vx.h"
#include "platform/errors.h"
#include "platform/files.h"

int32_t zo_LoadAni_To_UI(const char* package, int32_t /*reserved1*/, int32_t /*reserved2*/) {
    if (!package) return 0;
    const std::string path = platform::ResolvePath(package);
    if (vx::PackageKnown(path)) return 0;
    // Screens probe for a picture and load its package when it is unknown;
    // a package the build did not make is simply absent.
    if (!platform::FileExists(package)) return 0;

    vx::RememberPackage(path);  // a broken package is reported once, not on every probe
    std::vector<uint8_t> bytes;
    try {
        bytes = platform::ReadWholeFile(package);
    } catch (const platform::InOutError& error) {
        std::fprintf(stderr, "picture package %s: %s\n", package, error.what());
        return 0;
    }
    vxfmt::Package contents;
    std::string reason;
    if (!vxfmt::ReadPackage(bytes.data(), bytes.size(), contents, &reason)) {
        std::fprintf(stderr, "picture package %s rejected: %s\n", package, reason.c_str());
        return 0;
    }
    const auto count = static_cast<int32_t>(contents.pictures.size());
    vx::AddPictures(std::move(contents), package);
    return count;
}
