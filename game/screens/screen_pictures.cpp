/*
 * Finds pictures by UTF-8 name and loads packages on demand; one probe picture stands for its
 * whole package, so a package whose probe is already in the store is not loaded again.
 */
#include "game/screens/screen_pictures.h"

#include "frame/vx_graphics.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

PictureRecord* ScreenPicture(const std::string& utf8Name) {
    return zo_Get_UI_Data_By_Filename(platform::Utf8ToBig5(utf8Name).c_str());
}

void LoadPackageUnlessKnown(const std::string& utf8Probe, const char* package) {
    if (ScreenPicture(utf8Probe) == nullptr) {
        LoadAniToUI(package);
    }
}

void RequirePackage(const std::string& utf8Probe, const char* package) {
    LoadPackageUnlessKnown(utf8Probe, package);
    if (ScreenPicture(utf8Probe) == nullptr) {
        platform::FailUnusableFile(package, "Invalid picture package");
    }
}
