#pragma once
// Checks a scene script the way the game will play it: the same tokenizer,
// the twenty commands with their arguments, the files and pictures it names,
// the text that must fit the screen, and a playing-time estimate. Every
// mistake here would otherwise only show when the scene plays (a shifted
// argument list, a picture silently missing, a talk that never ends).

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vornbuild {

struct ScriptToken {
    std::string text;  // bytes as the game sees them; quoted texts keep their quotation marks
    int line = 0;      // 1-based source line, for messages
};

// The game's tokenizer: blanks and commas separate words, a quotation mark
// starts a quoted text that runs to the next one on the same line, and a
// semicolon or two slashes end the line even inside quotes.
std::vector<ScriptToken> TokenizeScript(const std::string& bytes);

struct PictureSize {
    int width = 0;
    int height = 0;
};
using PictureTable = std::map<std::string, PictureSize>;  // Big5 name -> size

// What the built data directory holds, looked up by game path
// ("data\Ani\Story.Ani", any case).
class ContentCatalog {
public:
    virtual ~ContentCatalog() = default;
    virtual bool HasFile(const std::string& gamePath) const = 0;
    // The pictures of a package, or null when the path is no readable package.
    virtual const PictureTable* Package(const std::string& gamePath) const = 0;
};

// A catalog over a data directory on disk. `promised` lists game paths that
// another generator makes and that may not be there yet.
class DataDirCatalog : public ContentCatalog {
public:
    explicit DataDirCatalog(std::filesystem::path dataDir, std::set<std::string> promised = {});
    bool HasFile(const std::string& gamePath) const override;
    const PictureTable* Package(const std::string& gamePath) const override;

private:
    std::filesystem::path RealPath(const std::string& gamePath) const;  // empty when missing

    std::filesystem::path dataDir_;
    std::set<std::string> promised_;                          // normalised keys
    std::map<std::string, std::filesystem::path> files_;      // normalised key -> file
    mutable std::map<std::string, std::unique_ptr<PictureTable>> packages_;
};

// "data\Ani\X.Ani" -> "data/ani/x.ani": the key under which two spellings of
// one game path meet.
std::string NormaliseGamePath(const std::string& gamePath);

struct SceneRules {
    bool coverScreen = false;   // nothing is painted under the scene, so its first picture must fill the screen
    bool mayPlayMusic = true;   // month talks must leave the board music alone
    int movies = 0;             // PlayMovie commands the scene must hold
    double minSeconds = 0;
    double maxSeconds = 0;      // 0: no bound
};

struct ScriptCheck {
    std::vector<std::string> problems;
    double seconds = 0;  // playing time when every wait runs out, movies not counted
};

ScriptCheck CheckScript(const std::vector<ScriptToken>& tokens, const ContentCatalog& catalog,
                        const SceneRules& rules);

}  // namespace vornbuild
