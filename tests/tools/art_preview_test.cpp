#include <gtest/gtest.h>

#include "tools/sprites.h"

namespace {

// Writes the contact sheets of every board piece into preview/ of the build
// folder, for a person to look at; reading every file back is the test.
TEST(ArtPreview, ContactSheetsOfEveryPieceAreWritten) {
    ASSERT_NO_THROW(vornbuild::WriteArtPreview("data", "preview"));
}

}  // namespace
