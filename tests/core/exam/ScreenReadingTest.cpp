/*
 * Tests the helpers for reading questions off the screen: clipping a dragged region to a 1280 by
 * 800 screen, keying a screen, and folding recognised text into one search line.
 */
#include <gtest/gtest.h>

#include "core/exam/ScreenReading.h"

namespace zicalc {
namespace {

TEST(ScreenReading, RegionIsClippedToItsScreen)
{
    struct Case {
        ScreenRect region;
        std::optional<ScreenRect> want;
    };
    const Case cases[] = {
        {{10, 20, 300, 40}, ScreenRect{10, 20, 300, 40}},      // inside
        {{-50, 700, 300, 200}, ScreenRect{0, 700, 250, 100}},  // off the left and the bottom
        {{1200, -10, 200, 50}, ScreenRect{1200, 0, 80, 40}},   // off the right and the top
        {{1300, 100, 200, 50}, std::nullopt},                  // wholly off
        {{1276, 100, 200, 50}, std::nullopt},                  // a sliver left: too small to read
        {{10, 10, 0, 0}, std::nullopt},                        // a click
        {{10, 10, 300, 5}, std::nullopt},                      // a flat drag
        {{2147483000, 0, 2000, 50}, std::nullopt},             // no overflow past the int range
    };
    for (const Case& c : cases) {
        // Example: {-50, 700, 300, 200} loses 50 on the left, leaving width 250 from x 0, and is
        // cut at the bottom edge 800, leaving height 100.
        EXPECT_EQ(ClipRegionToScreen(c.region, 1280, 800), c.want) << c.region.x << "," << c.region.y;
    }
    EXPECT_TRUE(IsUsableRegion({0, 0, kMinRegionSide, kMinRegionSide}));
    EXPECT_FALSE(IsUsableRegion({0, 0, kMinRegionSide - 1, 100}));
}

TEST(ScreenReading, ScreenKeyTellsScreensApart)
{
    EXPECT_EQ(ScreenRegionKey("HDMI-1", {0, 0, 1920, 1080}), "HDMI-1_1920x1080_0_0");
    // The key joins name, size and origin with underscores; spaces and slashes in the name become
    // underscores, and a negative coordinate gets an m.
    EXPECT_EQ(ScreenRegionKey("DP 2/a", {-1280, 0, 1280, 1024}), "DP_2_a_1280x1024_m1280_0");
    EXPECT_EQ(ScreenRegionKey("", {0, 0, 800, 600}), "screen_800x600_0_0");
    EXPECT_NE(ScreenRegionKey("HDMI-1", {0, 0, 1920, 1080}), ScreenRegionKey("HDMI-1", {0, 0, 2560, 1440}));
}

TEST(ScreenReading, RecognisedTextBecomesOneSearchLine)
{
    struct Case {
        const char* read;
        const char* want;
    };
    const Case cases[] = {
        {"长 安 城 有 几 个 门 ？", "长安城有几个门？"},
        {"长安城有\n几个门？\n", "长安城有几个门？"},
        {"  Abc  里的 长安\t在哪里 (东西) ?", "Abc里的长安在哪里(东西)?"},
        {"Hello   world\n2 3", "Hello world 2 3"},
        {"\n \n", ""},
    };
    for (const Case& c : cases) {
        // Blanks touching Chinese text or punctuation are dropped, while a blank run between Latin
        // words or digits stays as one space.
        EXPECT_EQ(CleanRecognisedText(c.read), c.want) << c.read;
    }
}

}  // namespace
}  // namespace zicalc
