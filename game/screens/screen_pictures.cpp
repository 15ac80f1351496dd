#include "game/screens/screen_pictures.h"

#include "frame/vx_graphics.h"
#include "platform/errors.h"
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
        (void)platform::ReadFilePrefix(package, 1);  // the file error of its own when missing or unreadable
        throw platform::InOutError("Invalid picture package", package);
    }
}
