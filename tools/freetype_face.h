#pragma once
// FreeType for the content builder's painters.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vornbuild {

// One FreeType library and face, owned together so each font can be rendered
// on its own thread.
class FreeTypeFace {
public:
    FreeTypeFace(const std::filesystem::path& path, int pixelSize) {
        if (FT_Init_FreeType(&library_) != 0) {
            throw std::runtime_error("FreeType does not start");
        }
        // A font collection's faces differ in their character shapes; the
        // game's texts are Traditional Chinese, so take that face when the
        // collection has one (the third face of the usual Debian collection).
        if (FT_New_Face(library_, path.c_str(), kTraditionalFace, &face_) != 0 &&
            FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot open the font " + path.string());
        }
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            FT_Done_Face(face_);
            FT_Done_FreeType(library_);
            throw std::runtime_error("the font " + path.string() + " has no size " + std::to_string(pixelSize));
        }
    }
    ~FreeTypeFace() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Face get() const { return face_; }

private:
    static constexpr FT_Long kTraditionalFace = 2;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace vornbuild
