#pragma once
// The screens look their pictures up by names written in UTF-8 (the picture
// store holds Big5 names) and load a package only when the store does not
// know its probe picture yet.

#include <string>

#include "engine/vx.h"

// The picture of that name, or null when no loaded package holds it. The
// record is the store's own: a screen may write its own offsets.
PictureRecord* ScreenPicture(const std::string& utf8Name);

// Loads `package` (a game path) unless the store already knows `utf8Probe`.
void LoadPackageUnlessKnown(const std::string& utf8Probe, const char* package);

// As LoadPackageUnlessKnown, for a package the screen cannot work without:
// when the store still lacks `utf8Probe` afterwards, throws
// platform::InOutError naming the package ("File not found" when it is
// missing, "Invalid picture package" when it was refused).
void RequirePackage(const std::string& utf8Probe, const char* package);
