/*
 * Checks a talk script without running the game. TokenizeScript cuts it into words with line
 * numbers, and ScriptWalker plays them in order, tracking pictures, scroll offset, text lines and
 * elapsed time. Script problems are collected rather than thrown, so one pass can report many. The
 * walker asks a ContentCatalog about files; DataDirCatalog answers from a directory listing taken
 * once when it is built, plus a set of promised paths. CheckScript uses a fresh walker each time,
 * so no scene state carries over between scripts.
 */
#include "tools/story_script_check.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/formats.h"
#include "frame/line_tokens.h"
#include "tools/story_text.h"

namespace vornbuild {

// ---------------------------------------------------------------- tokenizer

std::vector<ScriptToken> TokenizeScript(const std::string& bytes) {
    std::vector<ScriptToken> tokens;
    int lineNo = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        // CR, LF and CR LF each end a line, and empty lines count too, so token line numbers match
        // the source. With a, CR, LF, b the line ends at 1 and the next starts at 3. Lines are
        // scanned one at a time, so no token runs on into the next.
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        ++lineNo;
        ScanLineTokens(std::string_view(bytes).substr(start, end - start),
                       [&tokens, lineNo](std::string token) { tokens.push_back({std::move(token), lineNo}); });
        // CR LF is one line end.
        start = end + ((end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return tokens;
}

// ------------------------------------------------------------------ catalog

std::string NormaliseGamePath(const std::string& gamePath) {
    // Data\Dat\A.DAT and data/dat/a.dat give the same key. Stored paths and lookups both go
    // through here; a key built any other way could miss.
    std::string key = gamePath;
    for (char& c : key) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

DataDirCatalog::DataDirCatalog(std::filesystem::path dataDir, std::set<std::string> promised)
    : dataDir_(std::move(dataDir)) {
    for (const std::string& path : promised) {
        promised_.insert(NormaliseGamePath(path));
    }
    std::error_code error;
    // With the error_code forms a directory that cannot be opened does not throw here; the loop is
    // skipped and files_ stays empty.
    for (auto it = std::filesystem::recursive_directory_iterator(dataDir_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file()) {
            const std::string relative = std::filesystem::relative(it->path(), dataDir_).generic_string();
            // The walk yields paths below dataDir_, while lookups carry a leading data/, so it is
            // added here. Promised paths get no prefix and have to bring it along.
            files_[NormaliseGamePath("data/" + relative)] = it->path();
        }
    }
}

std::filesystem::path DataDirCatalog::RealPath(const std::string& gamePath) const {
    const auto found = files_.find(NormaliseGamePath(gamePath));
    return found == files_.end() ? std::filesystem::path() : found->second;
}

bool DataDirCatalog::HasFile(const std::string& gamePath) const {
    // A promised file counts as present although it may not be on disk. Package needs the real
    // bytes and so returns null for one that is only promised.
    return !RealPath(gamePath).empty() || promised_.count(NormaliseGamePath(gamePath)) > 0;
}

const PictureTable* DataDirCatalog::Package(const std::string& gamePath) const {
    const std::string key = NormaliseGamePath(gamePath);
    // Failures are cached as well: a null entry means the package was tried and could not be read,
    // so it is not opened again even if the file turns up later.
    const auto cached = packages_.find(key);
    if (cached != packages_.end()) {
        return cached->second.get();
    }
    std::unique_ptr<PictureTable> table;
    const std::filesystem::path path = RealPath(gamePath);
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vxfmt::Package package;
        if (vxfmt::ReadPackage(bytes.data(), bytes.size(), package)) {
            table = std::make_unique<PictureTable>();
            for (const vxfmt::Picture& picture : package.pictures) {
                (*table)[picture.name] = {picture.width, picture.height};
            }
        }
    }
    // Taken before the move, which empties table. The pointer stays good after it, because the
    // cache then owns the same table and Package stores a key only when it was not found.
    const PictureTable* result = table.get();
    packages_[key] = std::move(table);
    return result;
}

// ------------------------------------------------------------------ checker

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kMaxPictures = 100;

// The engine raises tick flag i every 10·i milliseconds. The game's own
// pacing uses 5..10 and 12..14; a script that stays with those keeps the
// speed the rest of the game has.
double TickSeconds(int tick) { return tick * 0.010; }
// Tick 11 is left out: 10 and 12 pass, 11 does not.
bool IsPacingTick(int tick) { return (tick >= 5 && tick <= 10) || (tick >= 12 && tick <= 14); }

// Fades and the dissolve run for a fixed number of periods of tick 8 or 9.
constexpr double kFadeOut = 8 * 0.080;
constexpr double kFadeIn = 9 * 0.080;
constexpr double kFadeOut2 = 8 * 0.090;
constexpr double kFadeIn2 = 9 * 0.090;
// These constants are periods times seconds: the dissolve takes 13 * 0.080 = 1.04 s, the fades
// between 0.64 and 0.81 s.
constexpr double kDissolve = 13 * 0.080;
// A key wait without a time lasts as long as the reader takes.
constexpr double kReadingPause = 2.0;

// Argument kinds: f file, p picture name, n number.
struct CommandShape {
    const char* name;
    const char* arguments;
};
// Each letter stands for one token that must follow the name, and the walker relies on their
// number to find the next command. Names match with exact case. A command added here also needs
// its branch in Run, which passes over names it does not know.
constexpr CommandShape kCommands[] = {
    {"ReDraw", ""},      {"LoadAni", "f"},       {"PlayMovie", "f"},        {"PlaySound", "f"},
    {"PlayMusic", "f"},  {"ShowON", ""},         {"LightOFF", ""},          {"LightON", ""},
    {"LightOFF2", ""},   {"LightON2", ""},       {"End", ""},               {"Talk", ""},
    {"TalkStop", ""},    {"SetText", "nnnnnnn"}, {"ShowPicture", "pnnnnnnn"}, {"ClearShowPicture", ""},
    {"Delay", "n"},      {"WaitKeyDown", ""},    {"WaitKeyDownOrTime", "n"}, {"ShowScroll", "nnnn"},
};

const CommandShape* FindCommand(const std::string& token) {
    for (const CommandShape& shape : kCommands) {
        if (token == shape.name) {
            return &shape;
        }
    }
    return nullptr;
}

bool IsQuoted(const std::string& token) {
    // More than two characters are required, so an empty pair of quotes counts as neither a name
    // nor a text.
    return token.size() > 2 && token.front() == '"' && token.back() == '"';
}

// The game's integer rule: an optional minus and decimal digits; anything
// else reads as 0, and digits beyond 32 bits stop the game with an error.
bool ParseNumber(const std::string& token, long long& value) {
    const size_t digits = token[0] == '-' ? 1 : 0;
    // Eleven characters hold the longest valid value, -2147483648, and cannot overflow strtoll;
    // 99999999999 gets past this test and fails the range check below. An empty token reads as
    // '\0' at index 0, so digits is 0 and it is refused here.
    if (token.size() == digits || token.size() > 11 ||
        !std::all_of(token.begin() + static_cast<long>(digits), token.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = std::strtoll(token.c_str(), nullptr, 10);
    return value >= INT_MIN && value <= INT_MAX;
}

struct ShownPicture {
    std::string name;
    int x = 0, y = 0;
    PictureSize size;
};

// Keeps references to its three inputs, so they must outlive it. Its state is not reset, so one
// object serves one Walk.
class ScriptWalker {
public:
    ScriptWalker(const std::vector<ScriptToken>& tokens, const ContentCatalog& catalog, const SceneRules& rules)
        : tokens_(tokens), catalog_(catalog), rules_(rules) {}

    ScriptCheck Walk() {
        size_t pc = 0;
        bool ended = false;
        while (pc < tokens_.size()) {
            const ScriptToken& token = tokens_[pc];
            if (ended) {
                Problem(token, "comes after End and never runs");
                break;
            }
            const CommandShape* shape = FindCommand(token.text);
            if (shape == nullptr) {
                Text(token);
                ++pc;
                continue;
            }
            const size_t count = std::char_traits<char>::length(shape->arguments);
            // The last argument sits at pc + count, which must be below the size: a final End
            // (count 0) passes, a final Delay (count 1) does not. Stopping here leaves ended
            // false, so the missing End is reported as well.
            if (pc + count >= tokens_.size()) {
                Problem(token, std::string(shape->name) + " lacks arguments at the end of the script");
                break;
            }
            std::vector<long long> numbers;
            std::string quoted;
            bool shapeOk = true;
            for (size_t i = 0; i < count; ++i) {
                const ScriptToken& argument = tokens_[pc + 1 + i];
                if (FindCommand(argument.text) != nullptr) {
                    Problem(argument, std::string(shape->name) + " takes the command " + argument.text +
                                          " as an argument");
                    shapeOk = false;
                } else if (shape->arguments[i] == 'n') {
                    long long value = 0;
                    if (!ParseNumber(argument.text, value)) {
                        Problem(argument, std::string(shape->name) + " needs a number, not " + argument.text);
                        shapeOk = false;
                    }
                    numbers.push_back(value);
                } else if (!IsQuoted(argument.text)) {
                    Problem(argument, std::string(shape->name) + " needs a quoted name, not " + argument.text);
                    shapeOk = false;
                } else {
                    quoted = argument.text.substr(1, argument.text.size() - 2);
                }
            }
            // Run indexes its numbers without checks, so it may only see a complete, valid set.
            // Names are not counted among them: for ShowPicture n[0] is the token after the
            // picture name.
            if (shapeOk) {
                ended = Run(token, quoted, numbers);
            }
            // Faulty arguments are stepped over too, so they are not read again as commands or
            // stray words.
            pc += 1 + count;
        }
        if (!ended) {
            problems_.push_back("the script does not end with End: the talk would never close by itself");
        }
        if (movies_ != rules_.movies) {
            problems_.push_back("plays " + std::to_string(movies_) + " movies, the scene wants " +
                                std::to_string(rules_.movies));
        }
        // A maxSeconds of 0 sets no upper limit.
        if (seconds_ < rules_.minSeconds || (rules_.maxSeconds > 0 && seconds_ > rules_.maxSeconds)) {
            problems_.push_back("plays about " + std::to_string(static_cast<int>(seconds_)) + " s, outside " +
                                std::to_string(static_cast<int>(rules_.minSeconds)) + ".." +
                                std::to_string(static_cast<int>(rules_.maxSeconds)) + " s");
        }
        return {problems_, seconds_};
    }

private:
    void Problem(const ScriptToken& token, const std::string& what) {
        problems_.push_back("line " + std::to_string(token.line) + ": " + what);
    }

    // Returns true for End.
    bool Run(const ScriptToken& token, const std::string& quoted, const std::vector<long long>& n) {
        const std::string& command = token.text;
        if (command == "End") {
            return true;
        } else if (command == "LoadAni") {
            const PictureTable* package = catalog_.Package(quoted);
            if (package == nullptr) {
                Problem(token, "no picture package " + quoted);
            } else {
                // insert keeps an entry already there, so when two packages share a picture name,
                // the size from the one loaded first counts.
                loaded_.insert(package->begin(), package->end());
            }
        } else if (command == "PlayMusic" || command == "PlaySound" || command == "PlayMovie") {
            if (!catalog_.HasFile(quoted)) {
                Problem(token, command + " of a file the build does not make: " + quoted);
            }
            if (command == "PlayMusic" && !rules_.mayPlayMusic) {
                Problem(token, "this scene must not change the music");
            }
            // Counted even when the file is missing. The length of a movie is not added to
            // seconds_.
            movies_ += command == "PlayMovie" ? 1 : 0;
        } else if (command == "ReDraw") {
            Drawn(token);
        } else if (command == "ShowON") {
            Drawn(token);
            seconds_ += kDissolve;
        } else if (command == "LightOFF") {
            seconds_ += kFadeOut;
        } else if (command == "LightON") {
            seconds_ += kFadeIn;
        } else if (command == "LightOFF2") {
            seconds_ += kFadeOut2;
        } else if (command == "LightON2") {
            seconds_ += kFadeIn2;
        } else if (command == "Talk") {
            talking_ = true;
        } else if (command == "TalkStop") {
            talking_ = false;
        } else if (command == "SetText") {
            SetText(token, n);
        } else if (command == "ShowPicture") {
            ShowPicture(token, quoted, n);
        } else if (command == "ClearShowPicture") {
            pictures_.clear();
        } else if (command == "Delay") {
            Drawn(token);
            seconds_ += n[0] * 0.010;
        } else if (command == "WaitKeyDown") {
            Drawn(token);
            seconds_ += kReadingPause;
            // A key wait starts the count of lines afresh. Apart from the same reset in the timed
            // wait, lines_ only grows, also across SetText.
            lines_ = 0;
        } else if (command == "WaitKeyDownOrTime") {
            Drawn(token);
            seconds_ += n[0] * 0.010;
            lines_ = 0;
        } else if (command == "ShowScroll") {
            Scroll(token, n);
        }
        return false;
    }

    void SetText(const ScriptToken& token, const std::vector<long long>& n) {
        for (int i = 2; i <= 4; ++i) {
            if (n[i] < 0 || n[i] > 255) {
                Problem(token, "colour components run from 0 to 255");
            }
        }
        if (n[5] != 12 && n[5] != 24) {
            Problem(token, "text size is 12 or 24");
        }
        if (!IsPacingTick(static_cast<int>(n[6]))) {
            Problem(token, "typing tick " + std::to_string(n[6]) + " is not one the game paces by");
        }
        // Stored even when a value above was reported, so later texts are still measured; the
        // settings hold until the next SetText.
        originX_ = static_cast<int>(n[0]);
        originY_ = static_cast<int>(n[1]);
        fontSize_ = static_cast<int>(n[5]);
        typeTick_ = static_cast<int>(n[6]);
        textSet_ = true;
    }

    void ShowPicture(const ScriptToken& token, const std::string& name, const std::vector<long long>& n) {
        const auto found = loaded_.find(name);
        if (found == loaded_.end()) {
            Problem(token, "picture " + name + " is in no package the script loaded before it");
            return;
        }
        if (n[2] != 0 && n[2] != 3 && n[2] != 7) {
            Problem(token, "draw mode is 0, 3 or 7");
        }
        for (int i = 3; i <= 6; ++i) {
            if (n[i] < 0 || n[i] > 255) {
                Problem(token, "colour components run from 0 to 255");
            }
        }
        // Refusing the picture keeps the list at 100 at most. Order matters in it: Drawn takes the
        // first entry as the backdrop until ClearShowPicture.
        if (pictures_.size() == kMaxPictures) {
            Problem(token, "more than 100 pictures at once");
            return;
        }
        pictures_.push_back({name, static_cast<int>(n[0]), static_cast<int>(n[1]), found->second});
    }

    void Scroll(const ScriptToken& token, const std::vector<long long>& n) {
        const long long step = n[0], tick = n[1], dx = n[2], dy = n[3];
        if (tick < 0) {
            return;  // ends at once
        }
        if (!IsPacingTick(static_cast<int>(tick))) {
            Problem(token, "scroll tick " + std::to_string(tick) + " is not one the game paces by");
            return;
        }
        // Guards the loop below: with step 0 and a target other than 0, the offsets might never
        // get there and the check itself would hang.
        if (step <= 0 && (dx != 0 || dy != 0)) {
            Problem(token, "a scroll without a positive step never ends");
            return;
        }
        // The offset moves in a straight line, so a backdrop that covers the screen at both ends
        // also covers it in between; two checks are enough.
        Drawn(token);
        // Both axes move by the same step each tick until both have reached
        // their target magnitude, measured from 0.
        int ticks = 0;
        do {
            // Offsets continue from the last scroll and may overshoot: from 0, step 3 towards dx
            // -400 takes 134 ticks and stops at -402. A backdrop 1200 wide at x 0 then ends at 798
            // and fails the cover check, while step 4 stops at -400 and passes.
            offsetX_ += dx > 0 ? step : dx < 0 ? -step : 0;
            offsetY_ += dy > 0 ? step : dy < 0 ? -step : 0;
            ++ticks;
        } while (std::llabs(offsetX_) < std::llabs(dx) || std::llabs(offsetY_) < std::llabs(dy));
        seconds_ += ticks * TickSeconds(static_cast<int>(tick));
        Drawn(token);
    }

    void Text(const ScriptToken& token) {
        if (!talking_) {
            Problem(token, "stray word " + token.text + " (skipped while Talk is off; a misspelt command?)");
            return;
        }
        if (!IsQuoted(token.text)) {
            Problem(token, "the game would show " + token.text + " as a string error (a ';' or '//' inside a text?)");
            return;
        }
        if (!textSet_) {
            Problem(token, "a text before any SetText");
            return;
        }
        const std::string text = token.text.substr(1, token.text.size() - 2);
        const Big5Width width = MeasureBig5(text);
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            // The second byte of a Big5 character can be 0x5C, the backslash, so both bytes are
            // skipped together; a plain search for backslash and n could find false breaks.
            if (static_cast<uint8_t>(text[i]) > 0x7F) {
                ++i;
            } else if (text[i] == '\\' && text[i + 1] == 'n') {
                Problem(token, "a line break inside a typed text; give each line a text of its own");
            }
        }
        const int full = fontSize_ == 24 ? 24 : 12;
        // Single-byte characters take half the width. At size 24 from x 80, 30 two-byte characters
        // end at 800 and just fit.
        if (originX_ + width.fullWidth * full + width.halfWidth * full / 2 > kScreenWidth) {
            Problem(token, "text runs past the right edge of the screen");
        }
        // lines_ does not include this text yet. From y 500 at size 24 the lines are 25 apart: the
        // fourth ends at 500 + 75 + 24 = 599, the fifth at 624 and is reported.
        if (originY_ + lines_ * (fontSize_ + 1) + full > kScreenHeight) {
            Problem(token, "text lines pile up past the bottom of the screen");
        }
        ++lines_;
        Drawn(token);
        // One tick a character, plus one: 9 characters at tick 5 take 10 * 0.05 = 0.5 s.
        seconds_ += (width.fullWidth + width.halfWidth + 1) * TickSeconds(typeTick_);
    }

    // The scene is drawn now. With nothing painted beneath it, the first
    // picture has to cover the whole screen or old frames show through.
    void Drawn(const ScriptToken& token) {
        if (!rules_.coverScreen) {
            return;
        }
        if (pictures_.empty()) {
            Problem(token, "draws the scene with no picture beneath it");
            return;
        }
        const ShownPicture& base = pictures_.front();
        const long long left = base.x + offsetX_, top = base.y + offsetY_;
        if (left > 0 || top > 0 || left + base.size.width < kScreenWidth || top + base.size.height < kScreenHeight) {
            Problem(token, "the first picture " + base.name + " does not cover the screen here");
        }
    }

    const std::vector<ScriptToken>& tokens_;
    const ContentCatalog& catalog_;
    const SceneRules& rules_;
    std::vector<std::string> problems_;
    PictureTable loaded_;
    std::vector<ShownPicture> pictures_;
    long long offsetX_ = 0, offsetY_ = 0;
    bool talking_ = false;
    bool textSet_ = false;
    int originX_ = 0, originY_ = 0, fontSize_ = 0, typeTick_ = 0;
    int lines_ = 0;
    int movies_ = 0;
    double seconds_ = 0;
};

}  // namespace

ScriptCheck CheckScript(const std::vector<ScriptToken>& tokens, const ContentCatalog& catalog,
                        const SceneRules& rules) {
    return ScriptWalker(tokens, catalog, rules).Walk();
}

}  // namespace vornbuild
