/*
 * Holds the interface packages against a handwritten table of the picture names the game looks up.
 * The table is written in UTF-8 while the packages store Big5, so each name is converted before it
 * is compared. Besides being present, a probe name must belong to one package alone, since finding
 * it is what tells the game that the package is already loaded. The last two tests check sizes and
 * offsets that the drawing code takes for granted.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/ui_screen.h"

namespace {

using uitest::LoadPackage;

// Builds a run of names with both ends included and the number padded with zeros to the given
// width: 1 to 3 with width 4 gives 0001, 0002 and 0003.
std::vector<std::string> Numbered(const std::string& before, int first, int last, const std::string& after,
                                  int width) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        std::string number = std::to_string(i);
        // The padding is worked out in int and held at 0, because a number longer than the width
        // would otherwise turn into a huge unsigned count.
        number.insert(0, static_cast<size_t>(std::max(0, width - static_cast<int>(number.size()))), '0');
        names.push_back(before + number + after);
    }
    return names;
}

const std::vector<std::string> kCards = {"漲停卡", "跌停卡", "擲點卡", "冬眠卡", "均富卡", "停留卡",
                                         "陷害卡", "購地卡", "賭場卡(白)", "賭場卡(綠)", "賭場卡(黑)", "賭場卡(紅)"};

// The probes are kept apart from the other names because they must also be unique across all the
// packages listed.
struct PackageNames {
    std::string file;
    std::vector<std::string> probes;  // looked up to decide whether to load the package
    std::vector<std::string> names;   // every other name the game looks up in it
};

// What the game looks up, package by package.
std::vector<PackageNames> Expected() {
    std::vector<PackageNames> all;
    all.push_back({"More.Ani", {"Quit2_001.TGA", "版權信箱.TGA", "說明框.tga", "圓柱.tga", "小地圖01.tga"},
                   {"Quit2_002.TGA", "Quit2_003.TGA", "Quit2_004.TGA", "VornTop.tga", "小地圖02.tga"}});
    PackageNames role{"Role.Ani", {"人物(大)_001.TGA"}, {}};
    for (const char* size : {"大", "中", "小"}) {
        // The run for the large figures includes the probe 001 again. That does no harm, as names
        // are only looked up, never counted.
        for (const std::string& name : Numbered(std::string("人物(") + size + ")_", 1, 8, ".TGA", 3)) role.names.push_back(name);
    }
    all.push_back(role);
    all.push_back({"BackGround.Ani", {"背景01.jpg"}, {"背景02.jpg"}});
    all.push_back({"MsgBox.Ani", {"OK_01.tga", "talkbox_01.tga", "talkbox_ok_01.tga"},
                   {"OK_02.tga", "OK_03.tga", "talkbox_ok_02.tga", "talkbox_ok_03.tga", "talkbox_no_01.tga",
                    "talkbox_no_02.tga", "talkbox_no_03.tga"}});
    all.push_back({"MsgBox2.Ani", {"talkbox_02.tga"}, {}});
    all.push_back({"MsgBox3.Ani", {"talkbox_03.tga"}, {}});
    PackageNames cards{"MyCard.Ani", {"文字_漲停卡.TGA"}, {}};
    for (const std::string& card : kCards) {
        // A card has two pictures, its face ending in .tga and its caption in .TGA. The case
        // matters, because the names are compared exactly.
        cards.names.push_back(card + ".tga");
        cards.names.push_back("文字_" + card + ".TGA");
    }
    all.push_back(cards);
    all.push_back({"Number.Ani", {"0.TGA"}, Numbered("", 0, 9, ".TGA", 1)});
    all.push_back({"MouseClick.Ani", {"滑鼠0001.tga"}, Numbered("滑鼠", 1, 3, ".tga", 4)});
    all.push_back({"Gamble_03.Ani", {"暗黑賭場_03_1.TGA"}, {"暗黑賭場_03_2.TGA"}});
    all.push_back({"SelectSteps.Ani", {"dice01.TGA"}, Numbered("dice", 1, 6, ".TGA", 2)});
    PackageNames hud{"GamePlay.Ani", {"遊戲主畫面01.tga"},
                     {"遊戲主畫面01_1.tga", "遊戲主畫面02.tga", "遊戲主畫面02_01.tga", "遊戲主畫面02_02.tga"}};
    for (const auto& list : {Numbered("遊戲主畫面_bottom_", 1, 5, ".tga", 2), Numbered("遊戲主畫面_bottom_亮_", 1, 5, ".tga", 2),
                             Numbered("遊戲主畫面_月份", 1, 12, ".tga", 2)}) {
        hud.names.insert(hud.names.end(), list.begin(), list.end());
    }
    all.push_back(hud);
    all.push_back({"Small_color_ground.Ani", {"small_color_ground001.tga"}, Numbered("small_color_ground", 1, 4, ".tga", 3)});
    return all;
}

// A set drops repeated names, so a result smaller than the package's picture count means that some
// name occurs twice.
std::set<std::string> NamesIn(const vxfmt::Package& package) {
    std::set<std::string> names;
    for (const vxfmt::Picture& picture : package.pictures) names.insert(picture.name);
    return names;
}

TEST(UiPackages, EveryPackageReadsBackAndHoldsEveryNameTheGameLooksUp) {
    for (const PackageNames& expected : Expected()) {
        SCOPED_TRACE(expected.file);
        bool ok = false;
        std::string error;
        const vxfmt::Package package = LoadPackage(expected.file, &ok, &error);
        // Stops the whole test at the first package that cannot be read, since the checks after it
        // would only repeat that failure for every name.
        ASSERT_TRUE(ok) << error;
        const std::set<std::string> names = NamesIn(package);
        EXPECT_EQ(names.size(), package.pictures.size()) << "a name appears twice";
        for (const auto* list : {&expected.probes, &expected.names}) {
            for (const std::string& name : *list) {
                EXPECT_TRUE(names.count(vornbuild::Utf8ToBig5(name))) << name;
            }
        }
    }
}

TEST(UiPackages, EachProbeLivesInItsOwnPackageOnly) {
    // A probe found elsewhere would stop its package from ever loading.
    std::map<std::string, std::string> home;  // Big5 name -> package
    const std::vector<PackageNames> expected = Expected();
    for (const PackageNames& package : expected) {
        for (const std::string& name : NamesIn(LoadPackage(package.file))) {
            // emplace leaves an existing entry alone, so where points to the first package that
            // held the name and fresh is false for a second one. Repeats within one package do not
            // show here, because NamesIn has already merged them.
            const auto [where, fresh] = home.emplace(name, package.file);
            EXPECT_TRUE(fresh) << "a picture is in both " << where->second << " and " << package.file;
        }
    }
    for (const PackageNames& package : expected) {
        for (const std::string& probe : package.probes) {
            // Looking up a probe that no package holds inserts an empty string, which then fails
            // the comparison instead of crashing.
            EXPECT_EQ(home[vornbuild::Utf8ToBig5(probe)], package.file) << probe;
        }
    }
}

TEST(UiPackages, DigitsFitTheirSixteenPixelStepAndShareOnePlace) {
    const vxfmt::Package digits = LoadPackage("Number.Ani");
    // Must stay an ASSERT: the loop compares each digit with pictures[0], which has to exist.
    ASSERT_EQ(digits.pictures.size(), 10u);
    for (const vxfmt::Picture& digit : digits.pictures) {
        SCOPED_TRACE(digit.name);
        // The offset counts towards the step: a digit drawn 2 pixels in may be at most 14 wide, or
        // it would run into the next one.
        EXPECT_LE(digit.ownX + digit.width, 16);
        EXPECT_GE(digit.ownX, 0);
        EXPECT_EQ(digit.ownX, digits.pictures[0].ownX);
        EXPECT_EQ(digit.ownY, digits.pictures[0].ownY);
        EXPECT_LE(digit.height, 30);
    }
}

// The screens draw a backdrop first, at 0, 0, so a smaller or see-through one would leave earlier
// contents showing.
TEST(UiPackages, BackdropsAreOpaqueFullScreens) {
    for (const vxfmt::Picture& picture : LoadPackage("BackGround.Ani").pictures) {
        EXPECT_EQ(picture.kind, vxfmt::PixelKind::Opaque);
        EXPECT_EQ(picture.width, 800);
        EXPECT_EQ(picture.height, 600);
    }
}

}  // namespace
