/*
 * Checks how zo_LoadAni_To_UI brings the pictures of a package into the table that the by-name
 * lookup searches. A test writes its package with Write, loads it by a backslash path and looks
 * the pictures up by name. The result counts the pictures newly added, so a repeated load gives 0
 * just as a failed one does. The fixture does not empty the table, so the tests keep to file names
 * and picture prefixes of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/picture_store.h"
#include "engine/vx.h"

namespace {

// Packages are written under the build folder (the tests' current
// directory) and loaded the way the game names them: backslashes, any case.
class AniLoader : public testing::Test {
protected:
    static void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories("enginecore_test");
        // Truncating replaces a longer file that an earlier run may have left.
        std::ofstream out("enginecore_test/" + file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static vxfmt::Package TwoPictures(const std::string& prefix) {
        vxfmt::Package package;
        for (int i = 0; i < 2; ++i) {
            vxfmt::Picture picture;
            picture.name = prefix + std::to_string(i) + ".TGA";
            picture.width = 1;
            picture.height = 1;
            picture.pixels = {0x1234};
            package.pictures.push_back(picture);
        }
        return package;
    }
};

TEST_F(AniLoader, LoadsEveryPictureOnceByGamePath) {
    Write("Loads.Ani", vxfmt::WritePackage(TwoPictures("loads_")));
    EXPECT_EQ(zo_LoadAni_To_UI("ENGINECORE_TEST\\loads.ani", 0, 0), 2);
    PictureRecord* first = zo_Get_UI_Data_By_Filename("loads_0.tga");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(zo_Get_UI_Data_By_Filename("loads_1.tga"), nullptr);
    // Kept so that the last check can show that the second load gave no picture the next number.
    const int32_t last = zo_Get_UI_Data_By_Filename("loads_1.tga")->Number;

    testing::internal::CaptureStderr();
    EXPECT_EQ(zo_LoadAni_To_UI("enginecore_test\\Loads.Ani", 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a second load is no duplicate";
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("loads_0.tga"), first);
    EXPECT_EQ(vx::PictureByNumber(last + 1), nullptr);
}

TEST_F(AniLoader, MissingPackageIsSilent) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(zo_LoadAni_To_UI("enginecore_test\\NoSuch.Ani", 0, 0), 0);
    EXPECT_EQ(zo_LoadAni_To_UI(nullptr, 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AniLoader, MalformedPackageIsRejectedWholeWithOneLine) {
    std::vector<uint8_t> bytes = vxfmt::WritePackage(TwoPictures("broken_"));
    bytes.pop_back();  // the second picture is cut short; the first is whole
    Write("Broken.Ani", bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zo_LoadAni_To_UI("enginecore_test\\Broken.Ani", 0, 0), 0);
    // The second try fails as well but must add no line: the count of 1 below covers both calls.
    EXPECT_EQ(zo_LoadAni_To_UI("enginecore_test\\Broken.Ani", 0, 0), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Broken.Ani"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // The first picture could be read, so its absence shows that nothing is added before the whole
    // package has passed.
    EXPECT_EQ(zo_Get_UI_Data_By_Filename("broken_0.TGA"), nullptr);
}

}  // namespace
