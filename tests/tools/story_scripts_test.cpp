/*
 * Tests the story script tokenizer and checker on small handmade scripts, then runs both over the
 * scenes built under data. A script's bytes become tokens with line numbers, and CheckScript walks
 * these with a catalog of known files and the rules of the scene, giving a list of problems and an
 * estimated length. The handmade tests use a fake catalog and need no files; the later ones read
 * the data folder below the working directory and need the content built. The tokenizer is also
 * compared with the game's own scanner, since the checker's verdict is worth little if the two cut
 * a script differently.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "frame/tokenizer.h"
#include "tools/story_script_check.h"
#include "tools/story_scripts.h"

namespace {

using vornbuild::CheckScript;
using vornbuild::ScriptToken;
using vornbuild::TokenizeScript;

// Drops the line numbers, so that the result compares directly with the plain strings the game's
// scanner gives.
std::vector<std::string> Texts(const std::string& bytes) {
    std::vector<std::string> texts;
    for (const ScriptToken& token : TokenizeScript(bytes)) {
        texts.push_back(token.text);
    }
    return texts;
}

TEST(StoryScriptTokens, CutsLikeTheGame) {
    using Tokens = std::vector<std::string>;
    // Spaces, commas and line ends separate tokens, but a tab does not: it stays part of the word.
    // A quote starts a new token even in the middle of a word, and its closing quote ends that
    // token. A semicolon or a double slash starts a comment even inside quotes, while a single
    // slash is ordinary text. A lone carriage return is enough to end a comment.
    const struct {
        const char* input;
        Tokens expected;
    } cases[] = {
        {"SetText 100,200 255 255 255 24 6", {"SetText", "100", "200", "255", "255", "255", "24", "6"}},
        {"\"a, b c\" x", {"\"a, b c\"", "x"}},
        {"abc\"def ghi\"", {"abc", "\"def ghi\""}},
        {"\"abc\"def", {"\"abc\"", "def"}},
        {"\"\"", {"\"\""}},
        {"\"ab;cd\" x", {"\"ab"}},
        {"\"ab//cd\"", {"\"ab"}},
        {"a/b c/", {"a/b", "c/"}},
        {"x ; comment\r\ny // comment\rz", {"x", "y", "z"}},
        {"\"open\nnext", {"\"open", "next"}},
        {"\tEnd", {"\tEnd"}},
        {" ,, \n\n", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(c.input), c.expected) << c.input;
        // The checker must see exactly what the game will.
        std::vector<std::string> game;
        ScanTextTokens(c.input, game);
        EXPECT_EQ(game, c.expected) << c.input;
    }
    const std::vector<ScriptToken> lines = TokenizeScript("a\r\nb\n\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].line, 4);
}

// A catalog with one package and one sound.
class FakeCatalog : public vornbuild::ContentCatalog {
public:
    // The sizes serve the cover rule: full fits the 800 by 600 screen exactly, wide leaves 400
    // pixels to scroll, and small can never cover it.
    FakeCatalog() {
        pictures_["full"] = {800, 600};
        pictures_["wide"] = {1200, 600};
        pictures_["small"] = {100, 100};
    }
    bool HasFile(const std::string& path) const override { return path == "data\\sound\\0001.wav"; }
    const vornbuild::PictureTable* Package(const std::string& path) const override {
        // The table belongs to the catalog, so the pointer is good only as long as the catalog
        // lives.
        return path == "data\\Ani\\P.Ani" ? &pictures_ : nullptr;
    }

private:
    vornbuild::PictureTable pictures_;
};

// Most scripts below start with this, so that a package is loaded and a text style set, and the
// one mistake under test stands out. Text starts at x 80, y 470, in black, size 24, with a typing
// tick of 6.
const std::string kHead = "LoadAni \"data\\Ani\\P.Ani\"\nSetText 80 470 0 0 0 24 6\n";

std::vector<std::string> Problems(const std::string& script, vornbuild::SceneRules rules = {}) {
    // The temporary catalog lives until the end of the full expression, long enough for the check;
    // the problems returned are plain strings.
    return CheckScript(TokenizeScript(script), FakeCatalog(), rules).problems;
}

TEST(StoryScriptCheck, AcceptsASoundScriptAndEstimatesItsLength) {
    // Times in a script count in units of 10 ms, so Delay 50 is half a second and a typing tick of
    // 6 is 60 ms. The scroll covers 10 pixels in steps of 4, which takes three ticks: 4, 4 and the
    // remaining 2.
    const std::string script = kHead +
                               "ShowPicture \"wide\" 0 0 0 0 0 0 0\nReDraw\nLightON\n"
                               "Talk\n\"abcd\"\nWaitKeyDownOrTime 100\nTalkStop\n"
                               "PlaySound \"data\\sound\\0001.wav\"\nShowScroll 4 5 -10 0\nDelay 50\nEnd\n";
    const vornbuild::ScriptCheck check = CheckScript(TokenizeScript(script), FakeCatalog(), {.coverScreen = true});
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(check.problems.empty()) << check.problems.front();
    // Fade in 0.72 s, five typing ticks of 60 ms, 1 s wait, three scroll
    // ticks of 50 ms, 0.5 s delay.
    EXPECT_NEAR(check.seconds, 0.72 + 0.30 + 1.0 + 0.15 + 0.5, 1e-6);
}

TEST(StoryScriptCheck, FindsWhatWouldGoWrongInTheGame) {
    // Numbers behind the less obvious cases: ShowPicture takes a name and seven numbers, so with
    // six it swallows ReDraw. The text past the right edge has 63 characters, and from x 80 to 800
    // there are only about 11.4 pixels for each. Six lines of size 24 from y 470 need at least 144
    // pixels and would end at 614, below the 600 of the screen.
    const struct {
        const char* what;
        std::string script;
        const char* expected;  // part of the problem reported
    } cases[] = {
        {"no End", kHead, "does not end with End"},
        {"tokens after End", kHead + "End\nReDraw\n", "after End"},
        {"a missing argument shifts the next command in", kHead + "ShowPicture \"full\" 0 0 0 0 0 0\nReDraw\nEnd\n",
         "takes the command ReDraw"},
        {"arguments run past the end", "Delay", "lacks arguments"},
        {"a word where a number belongs", kHead + "Delay abc\nEnd\n", "needs a number"},
        {"a number too large for 32 bits", kHead + "Delay 3000000000\nEnd\n", "needs a number"},
        {"a lone minus", kHead + "Delay -\nEnd\n", "needs a number"},
        {"an unquoted file", kHead + "PlaySound data\\sound\\0001.wav\nEnd\n", "needs a quoted name"},
        {"a file the build does not make", kHead + "PlayMusic \"data\\music\\x.mp3\"\nEnd\n", "does not make"},
        {"a package that is missing", "LoadAni \"data\\Ani\\Q.Ani\"\nEnd\n", "no picture package"},
        {"a picture of no loaded package", "ShowPicture \"full\" 0 0 0 0 0 0 0\nEnd\n", "no package"},
        {"a picture unknown to the package", kHead + "ShowPicture \"nope\" 0 0 0 0 0 0 0\nEnd\n", "no package"},
        {"an odd draw mode", kHead + "ShowPicture \"small\" 0 0 5 0 0 0 0\nEnd\n", "draw mode"},
        {"a colour out of range", kHead + "ShowPicture \"small\" 0 0 7 300 0 0 0\nEnd\n", "colour"},
        {"a misspelt command", kHead + "Redraw\nEnd\n", "stray word Redraw"},
        {"a word while talking", kHead + "Talk\nRedraw\nEnd\n", "string error"},
        {"a semicolon cuts a text", kHead + "Talk\n\"a;b\"\nEnd\n", "string error"},
        {"an empty text", kHead + "Talk\n\"\"\nEnd\n", "string error"},
        {"a text before SetText", "Talk\n\"abc\"\nEnd\n", "before any SetText"},
        {"a text past the right edge", kHead + "Talk\n\"" + std::string(31, 'x') + "x" + std::string(31, 'x') + "\"\nEnd\n",
         "right edge"},
        {"lines past the bottom", kHead + "Talk\n\"a1\"\n\"a2\"\n\"a3\"\n\"a4\"\n\"a5\"\n\"a6\"\nEnd\n", "bottom"},
        {"a line break inside a text", kHead + "Talk\n\"a\\nb\"\nEnd\n", "line break"},
        {"a typing tick the game does not pace by", "SetText 80 470 0 0 0 24 11\nEnd\n", "typing tick"},
        {"an odd text size", "SetText 80 470 0 0 0 18 6\nEnd\n", "text size"},
        {"a scroll that never ends", kHead + "ShowScroll 0 5 10 0\nEnd\n", "never ends"},
        {"a scroll on a tick the game does not use", kHead + "ShowScroll 4 300 10 0\nEnd\n", "scroll tick"},
        {"too many pictures", kHead + [] {
             std::string many;
             // 101 pictures, one more than the limit.
             for (int i = 0; i < 101; ++i) many += "ShowPicture \"small\" 0 0 0 0 0 0 0\n";
             return many;
         }() + "End\n",
         "more than 100"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = Problems(c.script);
        // A script may break several rules at once, as the lone Delay also lacks an End, so the
        // expected problem may stand anywhere in the list.
        bool found = false;
        for (const std::string& problem : problems) {
            found = found || problem.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.what << ": wanted \"" << c.expected << "\", got "
                           << (problems.empty() ? std::string("nothing") : problems.front());
    }
}

TEST(StoryScriptCheck, SceneRulesBindMusicMoviesLengthAndCover) {
    // Each script breaks a rule that its scene sets. Delay 100 is 1 s and Delay 10000 is 100 s, on
    // either side of the 30 to 90 s allowed. The wide picture scrolled by -404 has its right edge
    // at 1200 - 404 = 796, four pixels short of the screen.
    const struct {
        const char* what;
        std::string script;
        vornbuild::SceneRules rules;
        const char* expected;
    } cases[] = {
        {"music in a month talk", kHead + "PlayMusic \"data\\sound\\0001.wav\"\nEnd\n", {.mayPlayMusic = false},
         "must not change the music"},
        {"the opening's movie missing", kHead + "End\n", {.movies = 1}, "plays 0 movies"},
        {"too short", kHead + "Delay 100\nEnd\n", {.minSeconds = 30, .maxSeconds = 90}, "outside"},
        {"too long", kHead + "Delay 10000\nEnd\n", {.minSeconds = 30, .maxSeconds = 90}, "outside"},
        {"nothing under the scene", kHead + "ReDraw\nEnd\n", {.coverScreen = true}, "no picture"},
        {"a small first picture", kHead + "ShowPicture \"small\" 0 0 0 0 0 0 0\nReDraw\nEnd\n",
         {.coverScreen = true}, "does not cover"},
        {"a scroll that uncovers the screen",
         kHead + "ShowPicture \"wide\" 0 0 0 0 0 0 0\nShowScroll 4 5 -404 0\nEnd\n", {.coverScreen = true},
         "does not cover"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = Problems(c.script, c.rules);
        bool found = false;
        for (const std::string& problem : problems) {
            found = found || problem.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.what;
    }
    // The same wide picture scrolled exactly to its edge still covers.
    EXPECT_TRUE(Problems(kHead + "ShowPicture \"wide\" 0 0 0 0 0 0 0\nShowScroll 4 5 -400 0\nEnd\n",
                         {.coverScreen = true})
                    .empty());
}

std::string ReadBuilt(const std::string& name) {
    // Binary mode keeps the line ends as they are in the file, because the tokenizer has to deal
    // with them. A file that cannot be opened gives an empty string.
    std::ifstream in("data/dat/" + name + ".txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StoryScripts, BuiltScenesPassTheirChecks) {
    // The promised media count as present here, so this test can pass before the music, sounds and
    // movie are made.
    const vornbuild::DataDirCatalog catalog("data", vornbuild::StoryPromisedMedia());
    for (const vornbuild::StoryScene& scene : vornbuild::StoryScenes()) {
        const std::string bytes = ReadBuilt(scene.name);
        ASSERT_FALSE(bytes.empty()) << scene.name;
        std::vector<std::string> game;
        // Goes through the game's own loader, from opening the file to cutting it, with the path
        // written the way the game writes it.
        LoadTextTokens("data\\dat\\" + scene.name + ".txt", &game);
        EXPECT_EQ(Texts(bytes), game) << scene.name;
        const vornbuild::ScriptCheck check = CheckScript(TokenizeScript(bytes), catalog, scene.rules);
        for (const std::string& problem : check.problems) {
            ADD_FAILURE() << scene.name << ": " << problem;
        }
        // Puts the estimated length, cut to whole seconds, into the test report; it has no effect
        // on the result.
        RecordProperty(scene.name + "_seconds", static_cast<int>(check.seconds));
    }
}

// The checks above trust the music, sounds and movie the other generators
// promise; every file a scene names has to be built.
TEST(StoryScripts, EveryMediaFileNamedIsBuilt) {
    for (const char* folder : {"data/music", "data/sound"}) {
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is not built: the content builder failed";
    }
    const vornbuild::DataDirCatalog catalog("data");
    for (const vornbuild::StoryScene& scene : vornbuild::StoryScenes()) {
        const std::vector<ScriptToken> tokens = TokenizeScript(ReadBuilt(scene.name));
        // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an
        // empty list.
        for (size_t i = 0; i + 1 < tokens.size(); ++i) {
            const std::string& command = tokens[i].text;
            if (command == "PlayMusic" || command == "PlaySound" || command == "PlayMovie") {
                const std::string& quoted = tokens[i + 1].text;
                // Cuts off the quotes around the name. This relies on the name being quoted, which
                // the checker demands of every such argument.
                EXPECT_TRUE(catalog.HasFile(quoted.substr(1, quoted.size() - 2))) << scene.name << ": " << quoted;
            }
        }
    }
}

// A screen loads its package only when a probe picture is unknown, and looks
// pictures up by name in whatever is loaded: a story picture sharing a name
// with a picture of another package would stand in for it, or hide it.
TEST(StoryScripts, StoryPictureNamesBelongToOnePackageEach) {
    const vornbuild::DataDirCatalog catalog("data");
    std::map<std::string, std::vector<std::string>> owners;  // picture name -> packages
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data")) {
        std::string extension = entry.path().extension().string();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!entry.is_regular_file() || extension != ".ani") {
            continue;
        }
        const std::string gamePath = "data/" + std::filesystem::relative(entry.path(), "data").generic_string();
        const vornbuild::PictureTable* pictures = catalog.Package(gamePath);
        ASSERT_NE(pictures, nullptr) << gamePath;
        for (const auto& [name, size] : *pictures) {
            owners[name].push_back(gamePath);
        }
    }
    int storyPictures = 0;
    for (const auto& [name, packages] : owners) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (name.rfind("story_", 0) == 0) {
            ++storyPictures;
            EXPECT_EQ(packages.size(), 1u) << name << " is in " << packages.size() << " packages";
        }
    }
    // Names are counted once however many packages hold them. The number has to change whenever a
    // story picture is added or removed, and it also catches a walk that found no packages.
    EXPECT_EQ(storyPictures, 16);
}

}  // namespace
