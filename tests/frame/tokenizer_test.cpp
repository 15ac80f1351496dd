/*
 * Checks the script tokenizer: ScanTextTokens splits text into tokens, LoadTextTokens does the
 * same for a file, and IsIntString and StrToIntOrZero deal with tokens that hold numbers. Blanks
 * and commas separate, quotes group, and a comment mark cuts the rest of the line even inside a
 * quotation. The file tests write their input to a temporary folder, and the table tests need no
 * files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/tokenizer.h"
#include "platform/errors.h"

namespace {

using Tokens = std::vector<std::string>;

Tokens Scan(const std::string& text) {
    Tokens tokens;
    ScanTextTokens(text, tokens);
    return tokens;
}

TEST(ScanTextTokens, CasesTable) {
    // Comment marks win over quotes: in "a;b" c the semicolon drops b, the closing quote and c,
    // which leaves one token, the opening quote and a.
    const struct {
        const char* name;
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"blanks and commas separate", "SetText 100,200 255 255 255 24 6",
         {"SetText", "100", "200", "255", "255", "255", "24", "6"}},
        {"runs of separators count once", " a ,, b  ,c, ", {"a", "b", "c"}},
        {"tabs are ordinary bytes", "a\tb c", {"a\tb", "c"}},
        {"quoted text is one token with its marks", "Say \"a b, c\" end", {"Say", "\"a b, c\"", "end"}},
        {"a quote ends the pending token", "abc\"def ghi\"", {"abc", "\"def ghi\""}},
        {"a closing quote ends the token", "\"abc\"def", {"\"abc\"", "def"}},
        {"two quotes are a token", "\"\"", {"\"\""}},
        {"semicolon starts a comment", "a b;c d", {"a", "b"}},
        {"two slashes start a comment", "a b//c d", {"a", "b"}},
        {"comment cuts a quotation", "\"a;b\" c", {"\"a"}},
        {"slashes cut a quotation", "\"a//b\"", {"\"a"}},
        {"a single slash is a byte", "a/b c/", {"a/b", "c/"}},
        {"an open quotation ends with its line", "\"abc def\nx", {"\"abc def", "x"}},
        {"lines end at CR, LF and CRLF", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"slashes on two lines are no comment", "a/\n/b", {"a/", "/b"}},
        {"blank and comment lines add nothing", "\n\n; note\n  \n// x\nz", {"z"}},
        {"big5 bytes pass whole", "\xA4\x40\xA5\x5C \"\xB3\x5C\"", {"\xA4\x40\xA5\x5C", "\"\xB3\x5C\""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scan(c.text), c.tokens) << c.name;
    }
}

class LoadTextTokensTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vorn_tokens_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dir_ / name;
        // Binary mode keeps CRLF as given, and the temporary stream is closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path dir_;
};

TEST_F(LoadTextTokensTest, ReplacesTheListWithTheFilesTokens) {
    const std::string path = Write("script.txt", "Delay 10\r\nSetText \"hi there\"");
    Tokens tokens = {"old"};
    LoadTextTokens(path, &tokens);
    EXPECT_EQ(tokens, (Tokens{"Delay", "10", "SetText", "\"hi there\""}));
}

TEST_F(LoadTextTokensTest, MissingFileClearsTheListAndThrows) {
    Tokens tokens = {"old"};
    // The old tokens go even though the open fails, so a caller that catches the error does not go
    // on with the previous file's tokens.
    EXPECT_THROW(LoadTextTokens((dir_ / "missing.txt").string(), &tokens), platform::FileOpenError);
    EXPECT_TRUE(tokens.empty());
}

TEST_F(LoadTextTokensTest, NullListReadsNothing) {
    // The file does not exist either, so no exception means the null list is noticed before the
    // file is opened.
    EXPECT_NO_THROW(LoadTextTokens((dir_ / "missing.txt").string(), nullptr));
}

TEST(IsIntString, AcceptsDigitsWithALeadingMinusOnly) {
    // A lone minus passes although it is no number; StrToIntOrZero then throws for it.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"-7", true}, {"007", true}, {"-", true},  {"0", true},   {"+7", false},
                 {" 7", false}, {"7-", false}, {"", false}, {"1a", false}, {"--1", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsIntString(c.text), c.accepted) << '"' << c.text << '"';
    }
}

TEST(StrToIntOrZero, ValuesAndRejects) {
    // Text that IsIntString rejects gives 0, so 0 can mean a bad token as well as a real zero.
    // Leading zeros do not count against the size.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"abc", 0},         {"", 0},           {"12", 12},
                 {"-3", -3},         {"007", 7},        {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN}, {"000000000000042", 42}, {" 5", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(StrToIntOrZero(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StrToIntOrZero, AcceptedTextsThatAreNoNumberThrow) {
    // Just past both ends of int32_t, and a value too large even for 64 bits: these throw instead
    // of wrapping or giving 0.
    for (const char* text : {"-", "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(StrToIntOrZero(text), platform::ConvertError) << text;
    }
}

}  // namespace
