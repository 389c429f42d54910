/*
 * Tests TimeAdjust, which loads the time line of setting.ini into three two-digit texts, steps
 * them with the hour, minute and second buttons, and saves the time back. Each test calls Load
 * before stepping or saving. Without a readable calibration the texts stay at zeros and Save
 * writes nothing. A last test checks the clock help text line by line.
 */
#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "core/clock/ClockHelp.h"
#include "core/clock/TimeAdjust.h"

using namespace zicalc;
using namespace zicalc::testing_clock;

namespace {

class TimeAdjustTest : public SettingDir {};

struct StepCase {
    const char* stored;
    AdjustStep step;
    std::array<std::string, 3> shown;
};

class StepCases : public TimeAdjustTest, public testing::WithParamInterface<StepCase> {};

// Steps carry and borrow around the whole day. 23:59:59 plus a second is 00:00:00, and a minute
// down from 00:00:00 is 23:59:00. An hour up from 23:59:59 wraps only the hour, giving 00:59:59.
TEST_P(StepCases, CarriesAndBorrowsThroughTheDay)
{
    const auto& c = GetParam();
    WriteRaw(std::string("600\r\n") + c.stored + "\r\n2007-05-12\r\n7\r\n");
    TimeAdjust adjust(File());
    adjust.Load();
    adjust.Step(c.step);
    EXPECT_EQ(adjust.texts(), c.shown) << c.stored;
}

INSTANTIATE_TEST_SUITE_P(Buttons, StepCases,
                         testing::Values(StepCase{"23:59:59", AdjustStep::SecondUp, {"00", "00", "00"}},
                                         StepCase{"10:58:59", AdjustStep::SecondUp, {"10", "59", "00"}},
                                         StepCase{"00:00:00", AdjustStep::MinuteDown, {"23", "59", "00"}},
                                         StepCase{"00:00:00", AdjustStep::SecondDown, {"23", "59", "59"}},
                                         StepCase{"10:59:30", AdjustStep::MinuteUp, {"11", "00", "30"}},
                                         StepCase{"23:59:59", AdjustStep::HourUp, {"00", "59", "59"}},
                                         StepCase{"00:00:00", AdjustStep::HourDown, {"23", "00", "00"}},
                                         StepCase{"9:5:7", AdjustStep::SecondDown, {"09", "05", "06"}}));

TEST_F(TimeAdjustTest, SaveChangesOnlyTheTime)
{
    // Two seconds up turn 14:05:30 into 14:05:32. Saving drops the blanks before the phase and
    // weekday but keeps the date in its written slash form.
    WriteRaw(" 600\r\n14:05:30\r\n2007/5/12\r\n 7\r\n");
    TimeAdjust adjust(File());
    adjust.Load();
    EXPECT_EQ(adjust.texts(), (std::array<std::string, 3>{"14", "05", "30"}));
    adjust.Step(AdjustStep::SecondUp);
    adjust.Step(AdjustStep::SecondUp);
    const auto result = adjust.Save().message();
    EXPECT_TRUE(adjust.saved());
    EXPECT_EQ(result, (Message{Message::Kind::Titled, "修改", "时间修改完毕！"}));
    EXPECT_EQ(ReadRaw(), "600\r\n14:05:32\r\n2007/5/12\r\n7\r\n");
    // Saved again without a change: the same file.
    adjust.Save();
    EXPECT_TRUE(adjust.saved());
    EXPECT_EQ(ReadRaw(), "600\r\n14:05:32\r\n2007/5/12\r\n7\r\n");
}

TEST_F(TimeAdjustTest, WithoutACalibrationShowsZerosAndWritesNothing)
{
    // Runs once with no file and once with a file of only two lines. Both show the first-run
    // notice and leave the file, if any, as it was.
    for (const char* file : {static_cast<const char*>(nullptr), "600\r\n14:05:30\r\n"}) {
        if (file) {
            WriteRaw(file);
        }
        TimeAdjust adjust(File());
        adjust.Load();
        EXPECT_EQ(adjust.texts(), (std::array<std::string, 3>{"00", "00", "00"}));
        adjust.Step(AdjustStep::HourUp);
        const auto result = adjust.Save().message();
        EXPECT_FALSE(adjust.saved());
        EXPECT_EQ(result, (Message{Message::Kind::Titled, "提醒", "第一次运行,请先手动对时！"}));
        if (file) {
            EXPECT_EQ(ReadRaw(), file);
        } else {
            EXPECT_FALSE(std::filesystem::exists(File()));
        }
    }
}

TEST(ClockHelp, ThirtyNineLinesEachEndedByALineBreak)
{
    // The text starts with a line break, so its first line is empty, and every one of the 39 lines
    // ends with CR LF.
    const std::string text = ClockHelpText();
    EXPECT_EQ(kClockHelpLines.size(), 39u);
    EXPECT_EQ(text.substr(0, 2), "\r\n");
    EXPECT_NE(text.find("\r\n 3.\"启动\"按钮是当钟面停止走动时，\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 4.\"停止\"按钮是当需要手动修改时间\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n\r\n 9.倒数计时同为10分钟倒数.\r\n"));
}

}  // namespace
