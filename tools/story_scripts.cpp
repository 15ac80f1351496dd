// The scene scripts: content/story/scripts/*.txt (UTF-8) become the Big5
// files under data/dat that the talk screen plays. Each is checked before it
// is written, against the data this build has made so far.

#include <cstdio>
#include <stdexcept>

#include "tools/generators.h"
#include "tools/story_scripts.h"
#include "tools/story_text.h"

namespace vornbuild {

std::set<std::string> StoryPromisedMedia() {
    // Made by the music, sound and movie generators; they may run after us.
    std::set<std::string> files = {"data\\music\\START.mp3", "data\\music\\Ending.mp3", "data\\music\\Lose.mp3",
                                   "data\\movie\\opening.mov"};
    // The sound effects the game itself plays, so they always exist.
    for (const int n : {1,  2,  3,  5,  6,  7,  8,  9,  13, 19, 20, 23, 24, 25, 28, 29, 30,
                        31, 33, 36, 37, 38, 41, 43, 44, 45, 46, 47, 48, 49, 50, 52, 54, 55}) {
        char path[32];
        std::snprintf(path, sizeof path, "data\\sound\\%04d.wav", n);
        files.insert(path);
    }
    return files;
}

std::vector<StoryScene> StoryScenes() {
    // Story scenes run half a minute to a minute and a half. The month-end
    // talks play every month over the ranking and cannot be skipped with
    // Escape (it opens the options there), so they stay brief.
    const SceneRules opening{.coverScreen = true, .mayPlayMusic = true, .movies = 1, .minSeconds = 30, .maxSeconds = 90};
    const SceneRules story{.coverScreen = false, .mayPlayMusic = true, .movies = 0, .minSeconds = 30, .maxSeconds = 90};
    const SceneRules monthly{.coverScreen = false, .mayPlayMusic = false, .movies = 0, .minSeconds = 5, .maxSeconds = 20};
    std::vector<StoryScene> scenes = {{"start01", opening}, {"stroy01", story}};
    char name[32];
    for (int role = 1; role <= 8; ++role) {
        std::snprintf(name, sizeof name, "endstroy%02d", role);
        scenes.push_back({name, story});
    }
    for (int talk = 1; talk <= 4; ++talk) {
        std::snprintf(name, sizeof name, "monthtalk%02d", talk);
        scenes.push_back({name, monthly});
    }
    return scenes;
}

void BuildStoryScripts(const BuildContext& context) {
    const DataDirCatalog catalog(context.outDir, StoryPromisedMedia());
    std::string report;
    for (const StoryScene& scene : StoryScenes()) {
        const std::filesystem::path source = context.contentDir / "story" / "scripts" / (scene.name + ".txt");
        std::string big5;
        int lineNo = 0;
        for (const std::string& line : SplitLines(ReadSourceText(source))) {
            ++lineNo;
            try {
                big5 += Utf8ToBig5(line) + "\r\n";
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(source.filename().string() + ":" + std::to_string(lineNo) + ": " +
                                         error.what());
            }
        }
        const ScriptCheck check = CheckScript(TokenizeScript(big5), catalog, scene.rules);
        for (const std::string& problem : check.problems) {
            report += scene.name + ".txt: " + problem + "\n";
        }
        WriteDataFile(context, "dat/" + scene.name + ".txt", std::vector<uint8_t>(big5.begin(), big5.end()));
    }
    if (!report.empty()) {
        throw std::runtime_error("scene scripts with faults:\n" + report);
    }
}

}  // namespace vornbuild
