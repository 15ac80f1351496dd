/*
 * Feeds short layout texts to the parser and checks the entries it returns, or the place named in
 * the error it throws. The file name is passed in only for the messages, so no file is needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/ui_layout.h"

namespace {

TEST(UiLayoutFile, ReadsLinesQuotedNamesAndArguments) {
    // Covers a trailing comment, a blank line, a quoted name with spaces, a negative position and
    // a quoted argument value. The fields run name, x, y, width, height, kind, look, then any
    // key=value arguments.
    const ui::Layout layout = ui::ParseLayout(
        "package Stock.Ani  # comment\n"
        "\n"
        "\"請選擇交易方式 01.TGA\" -24 64 96 40 keyed banner text=\"a b\" size=3\n"
        "背景01.jpg 0 0 800 600 opaque backdrop\n",
        "test.txt");
    EXPECT_EQ(layout.package, "Stock.Ani");
    ASSERT_EQ(layout.entries.size(), 2u);
    const ui::LayoutEntry& first = layout.entries[0];
    EXPECT_EQ(first.name, "請選擇交易方式 01.TGA");
    EXPECT_EQ(first.ownX, -24);
    EXPECT_EQ(first.ownY, 64);
    EXPECT_EQ(first.kind, vxfmt::PixelKind::ColourKeyed);
    EXPECT_EQ(first.Text("text"), "a b");
    EXPECT_EQ(first.Number("size"), 3);
    // An argument that is not given yields the fallback passed in.
    EXPECT_EQ(first.Number("missing", 7), 7);
    EXPECT_EQ(layout.entries[1].kind, vxfmt::PixelKind::Opaque);
}

TEST(UiLayoutFile, RejectsMalformedLinesNamingWhere) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"package A.Ani\nx.tga 0 0 10 10 alpha\n", "bad.txt:2"},            // no look
        {"package A.Ani\nx.tga 0 0 0 10 alpha look\n", "bad.txt:2"},        // empty size
        {"package A.Ani\nx.tga 0 0 10 10 shiny look\n", "bad.txt:2"},       // unknown kind
        {"package A.Ani\nx.tga 0 zero 10 10 alpha look\n", "bad.txt:2"},    // not a number
        {"package A.Ani\nx.tga 0 0 10 10 alpha look loose\n", "bad.txt:2"}, // argument without =
        {"\"x.tga 0 0 10 10 alpha look\n", "bad.txt:1"},                     // open quote
        {"x.tga 0 0 10 10 alpha look\n", "no package"},
    };
    // Line numbers count from 1. A layout without a package line is reported for the whole text,
    // so that case looks for words instead of a line.
    for (const auto& c : cases) {
        try {
            ui::ParseLayout(c.text, "bad.txt");
            // Reached only when nothing was thrown; without it, an accepted bad line would pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
