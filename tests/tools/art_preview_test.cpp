#include <gtest/gtest.h>

#include "tools/sprites.h"

namespace {

// Writes the contact sheets of every board piece into preview/ of the build
// folder, for a person to look at.
TEST(ArtPictures, ContactSheetsOfEveryPieceAreWritten) {
    ASSERT_NO_THROW(vornbuild::WriteArtPreview("data", "preview"));
}

}  // namespace
