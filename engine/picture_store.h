#pragma once
// The picture store inside the engine: every picture of every package loaded
// with zo_LoadAni_To_UI, by number and by name. Records never move, so the
// game can keep pointers to them for the whole process.

#include <cstdint>
#include <string>

#include "engine/formats.h"

namespace vx {

// The decoded picture behind a picture number, or null for 0 and unknown numbers.
const vxfmt::Picture* PictureByNumber(int32_t number);

// Gives each picture of the package a number and a record. A name the store
// already holds (ASCII case ignored) keeps its first picture; the newcomer is
// dropped with a warning naming `source`.
void AddPictures(vxfmt::Package&& package, const std::string& source);

// Packages already read (or rejected), by resolved path, so that loading the
// same package again adds nothing.
bool PackageKnown(const std::string& resolvedPath);
void RememberPackage(const std::string& resolvedPath);

// Drops every picture and record (zo_Free).
void ReleasePictures();

}  // namespace vx
