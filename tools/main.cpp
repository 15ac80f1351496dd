// vornbuild: makes data/ from content/.
//   vornbuild --content DIR --out DIR [--font FILE] [--only NAME]

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/generators.h"

namespace {

// Ties the name that --only matches to the function it selects; the same name labels the error
// line when that function throws.
struct Generator {
    const char* name;
    void (*run)(const vornbuild::BuildContext&);
};

// Runs from top to bottom, so position matters: story_art must stay ahead of story_scripts, which
// check against its output, and building_choice must stay after buildings.
constexpr Generator kGenerators[] = {
    {"fonts", vornbuild::BuildFonts},
    {"boards", vornbuild::BuildBoards},
    {"sounds", vornbuild::BuildSounds},
    {"music", vornbuild::BuildMusic},
    {"movies", vornbuild::BuildMovies},
    {"buildings", vornbuild::BuildBuildingSprites},
    {"points", vornbuild::BuildPointSprites},
    {"effects", vornbuild::BuildDiceEffects},
    {"leaves", vornbuild::BuildWeatherLeaves},
    {"figures", vornbuild::BuildFigures},
    {"ui", vornbuild::BuildUiPackages},
    {"story_roles", vornbuild::BuildStoryRoles},
    {"story_art", vornbuild::BuildStoryArt},
    {"story_scripts", vornbuild::BuildStoryScripts},
    {"building_choice", vornbuild::BuildBuildingChoice},
};

}  // namespace

int main(int argc, char** argv) {
    vornbuild::BuildContext context;
    context.cjkFont = vornbuild::kDefaultCjkFont;
    std::string only;
    // Flags and values are consumed in pairs, and the bound keeps argv[i + 1] a real argument:
    // with argc 5, i takes 1 and 3. A repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--content") {
            context.contentDir = argv[i + 1];
        } else if (flag == "--out") {
            context.outDir = argv[i + 1];
        } else if (flag == "--font") {
            context.cjkFont = argv[i + 1];
        } else if (flag == "--only") {
            only = argv[i + 1];
        } else {
            std::fprintf(stderr, "vornbuild: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Only the font has a default, so both directories must be given. Command line errors return
    // 2, generator failures 1.
    if (context.contentDir.empty() || context.outDir.empty()) {
        std::fprintf(stderr, "usage: vornbuild --content DIR --out DIR [--font FILE] [--only NAME]\n");
        return 2;
    }
    for (const Generator& generator : kGenerators) {
        // An empty name selects the whole table.
        if (!only.empty() && only != generator.name) {
            continue;
        }
        // The first exception ends the run, so later generators never start after a failed one.
        try {
            generator.run(context);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vornbuild: %s: %s\n", generator.name, error.what());
            return 1;
        }
    }
    return 0;
}
