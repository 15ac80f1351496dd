#pragma once
// The scene scripts the game plays and what each must satisfy.

#include <set>
#include <string>
#include <vector>

#include "tools/story_script_check.h"

namespace vornbuild {

struct StoryScene {
    std::string name;  // file name without ".txt", under data/dat
    SceneRules rules;
};

std::vector<StoryScene> StoryScenes();

// Music, sounds and the movie the scripts may name that other generators make.
std::set<std::string> StoryPromisedMedia();

}  // namespace vornbuild
