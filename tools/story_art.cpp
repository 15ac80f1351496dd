// The story's pictures: scene backgrounds, talk panels and ending cards, in
// the packages the scene scripts load. Painted until the drawing library
// lands: flat placeholders of the right names and sizes.

#include <cstdio>

#include "engine/formats.h"
#include "tools/generators.h"

namespace vornbuild {

namespace {

vxfmt::Picture Flat(const char* name, int width, int height, uint16_t colour) {
    vxfmt::Picture picture;
    picture.name = name;
    picture.width = static_cast<uint16_t>(width);
    picture.height = static_cast<uint16_t>(height);
    picture.kind = vxfmt::PixelKind::Opaque;
    picture.pixels.assign(static_cast<size_t>(width) * height, colour);
    return picture;
}

}  // namespace

void BuildStoryArt(const BuildContext& context) {
    vxfmt::Package scenes;
    scenes.pictures.push_back(Flat("story_castle.tga", 1200, 600, 0x6B5F));
    scenes.pictures.push_back(Flat("story_forest.tga", 800, 600, 0x2C85));
    scenes.pictures.push_back(Flat("story_market.tga", 800, 600, 0xC4A8));
    scenes.pictures.push_back(Flat("story_banner.tga", 520, 150, 0xB800));
    WriteDataFile(context, "Ani/Story.Ani", vxfmt::WritePackage(scenes));

    vxfmt::Package talk;
    talk.pictures.push_back(Flat("story_panel.tga", 720, 136, 0xEF5B));
    talk.pictures.push_back(Flat("story_memo.tga", 464, 88, 0xEF5B));
    talk.pictures.push_back(Flat("story_king.tga", 200, 248, 0xA000));
    talk.pictures.push_back(Flat("story_notice.tga", 320, 260, 0xEF5B));
    WriteDataFile(context, "Ani/StoryTalk.Ani", vxfmt::WritePackage(talk));

    for (int role = 1; role <= 8; ++role) {
        char name[32], file[32];
        std::snprintf(name, sizeof name, "story_end%02d.tga", role);
        std::snprintf(file, sizeof file, "Ani/StoryEnd%02d.Ani", role);
        vxfmt::Package ending;
        ending.pictures.push_back(Flat(name, 640, 400, static_cast<uint16_t>(0x4208 * role)));
        WriteDataFile(context, file, vxfmt::WritePackage(ending));
    }
}

}  // namespace vornbuild
