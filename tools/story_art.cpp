// The story's picture packages, loaded by the scene scripts themselves:
// Story.Ani (the opening's scenes), StoryTalk.Ani (talk panels, the king and
// his notice; small, since every month-end talk loads it) and one
// StoryEnd0N.Ani per character, so an ending loads only its own card.

#include <cstdio>

#include "engine/formats.h"
#include "tools/generators.h"
#include "tools/story_art.h"

namespace vornbuild {

void BuildStoryArt(const BuildContext& context) {
    vxfmt::Package scenes;
    scenes.pictures.push_back(raster::ToKeyedPicture(PaintCastleAtDawn(), "story_castle.tga"));
    scenes.pictures.push_back(raster::ToKeyedPicture(PaintForestRoad(), "story_forest.tga"));
    scenes.pictures.push_back(raster::ToKeyedPicture(PaintMarket(), "story_market.tga"));
    scenes.pictures.push_back(raster::ToAlphaPicture(PaintBanner(context.cjkFont), "story_banner.tga"));
    WriteDataFile(context, "Ani/Story.Ani", vxfmt::WritePackage(scenes));

    vxfmt::Package talk;
    talk.pictures.push_back(raster::ToAlphaPicture(PaintTalkPanel(720, 136), "story_panel.tga"));
    talk.pictures.push_back(raster::ToAlphaPicture(PaintTalkPanel(464, 118), "story_memo.tga"));
    talk.pictures.push_back(raster::ToAlphaPicture(PaintKing(), "story_king.tga"));
    talk.pictures.push_back(raster::ToAlphaPicture(PaintNotice(context.cjkFont), "story_notice.tga"));
    WriteDataFile(context, "Ani/StoryTalk.Ani", vxfmt::WritePackage(talk));

    for (int role = 1; role <= 8; ++role) {
        char name[32], file[32];
        std::snprintf(name, sizeof name, "story_end%02d.tga", role);
        std::snprintf(file, sizeof file, "Ani/StoryEnd%02d.Ani", role);
        vxfmt::Package ending;
        ending.pictures.push_back(raster::ToKeyedPicture(PaintEndingCard(role), name));
        WriteDataFile(context, file, vxfmt::WritePackage(ending));
    }
}

}  // namespace vornbuild
