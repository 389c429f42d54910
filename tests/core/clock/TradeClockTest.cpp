/*
 * Tests TradeClock, the in-game trade clock, driven by a FakeClock and a setting.ini in a fresh
 * folder. Open reads the calibration and either starts the clock or returns a notice saying why
 * not. Each Tick then moves the phase to where the elapsed real seconds put it. The view gives
 * period names, countdown, hands, progress bar and button states. Start, Stop and the 时辰 buttons
 * change whether it runs, a 时辰 press also writing a new calibration, while the price panel and
 * city tabs change only the view.
 */
#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "core/clock/TradeClock.h"

using namespace zicalc;
using namespace zicalc::testing_clock;

namespace {

// A clock calibrated with 辰 on Saturday 12 May 2007 at 14:05:30.
constexpr const char* kSaturdayFile = "600\r\n14:05:30\r\n2007-05-12\r\n7\r\n";

class TradeClockTest : public SettingDir {
protected:
    // Replaces any earlier model, so a second Make in one test acts like reopening the window at
    // the clock's new time.
    TradeClock& Make(LocalMoment now)
    {
        clock_.Set(now);
        model_.emplace(clock_, File());
        return *model_;
    }
    // One real second later, and the timer's next tick.
    void Second(int seconds = 1)
    {
        // With more than one second, time moves on several seconds before a single Tick, as when
        // the timer has stalled.
        clock_.AdvanceSeconds(seconds);
        model_->Tick();
    }
    const TradeClockView& View() const { return model_->view(); }

    FakeClock clock_;
    // Empty until Make, so View and Second are only for use after it.
    std::optional<TradeClock> model_;
};

struct OpenCase {
    const char* what;
    const char* file;  // nullptr: no setting.ini
    LocalMoment now;
    const char* message;  // nullptr: the clock runs
};

class OpenCases : public TradeClockTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCases, RunsOnlyOnAValidCalibration)
{
    const auto& c = GetParam();
    if (c.file) {
        WriteRaw(c.file);
    }
    const std::string before = c.file ? ReadRaw() : std::string();
    // Whatever the outcome, opening leaves the countdown at 00:00 and never writes the file. A
    // refusal leaves the clock stopped with both Start and Stop greyed out.
    const auto notice = Make(c.now).Open().message();
    if (c.message) {
        ASSERT_TRUE(notice) << c.what;
        EXPECT_EQ(notice->kind, Message::Kind::Titled);
        EXPECT_EQ(notice->title, "提醒");
        EXPECT_EQ(notice->text, c.message) << c.what;
        EXPECT_FALSE(View().running);
        EXPECT_FALSE(View().startEnabled);
        EXPECT_FALSE(View().stopEnabled);
    } else {
        EXPECT_FALSE(notice) << c.what;
        EXPECT_TRUE(View().running);
        EXPECT_FALSE(View().startEnabled);
        EXPECT_TRUE(View().stopEnabled);
    }
    EXPECT_EQ(View().countdown, "00:00");
    if (c.file) {
        EXPECT_EQ(ReadRaw(), before) << "opening never writes";
    }
}

// kFirstRun is only for a missing file. kMaintenance is for a calibration the Tuesday maintenance
// has passed, which seven days always include.
constexpr const char* kFirstRun = "第一次运行,请先手动对时！";
constexpr const char* kMaintenance = "ride于星期二8点整系统维护了,请重新手动对时！";

// Short files, bad fields, a byte order mark before the phase and a byte that is not valid GBK all
// give this damage notice, not the first-run one.
constexpr const char* kDamaged =
    "对时文件setting.ini已损坏，无法使用；下次按时辰按钮对时会写入新的对时，请先手动对时！";
// kFuture is for a calibration later than now: At(kSat, 14, 0, 0) is five and a half minutes
// before the stored 14:05:30.
constexpr const char* kFuture = "setting.ini中的对时时间比现在还晚（电脑的时钟可能被往回调过），请重新手动对时！";

// A file that is there but damaged is no first run; a calibration later than now is no maintenance.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenCases,
    testing::Values(OpenCase{"valid until the maintenance", kSaturdayFile, At(kMon, 9, 0, 0), nullptr},
                    OpenCase{"no file", nullptr, At(kMon, 9, 0, 0), kFirstRun},
                    OpenCase{"short file", "600\r\n14:05:30\r\n2007-05-12\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"negative phase", "-5\r\n14:05:30\r\n2007-05-12\r\n7\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"phase 1800", "1800\r\n14:05:30\r\n2007-05-12\r\n7\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"bad date", "600\r\n14:05:30\r\n2007-05-32\r\n7\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"bad time", "600\r\n14:65:30\r\n2007-05-12\r\n7\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"a byte order mark",
                             "\xEF\xBB\xBF"
                             "600\r\n14:05:30\r\n2007-05-12\r\n7\r\n",
                             At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"bytes that are not GBK", "600\r\n14:05:30\r\n\x80\r\n7\r\n", At(kMon, 9, 0, 0), kDamaged},
                    OpenCase{"maintenance passed", kSaturdayFile, At(kWed, 9, 0, 0), kMaintenance},
                    OpenCase{"seven days on", kSaturdayFile, At(kNextSat, 14, 5, 30), kMaintenance},
                    OpenCase{"calibrated in the future", kSaturdayFile, At(kSat, 14, 0, 0), kFuture}));

TEST_F(TradeClockTest, StartOnADamagedFileSaysSo)
{
    WriteRaw("600\r\n14:05:30\r\n");
    auto& model = Make(At(kMon, 9, 0, 0));
    model.Open();
    // Start reads the file again, so a damaged file refuses it with the same notice Open gave.
    const auto notice = model.PressStart().message();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, kDamaged);
}

// setting.ini without write bits is the player's; a 时辰 press says so in our words and writes
// nothing. A failure of the system is said in Chinese, with where, never its English.
TEST_F(TradeClockTest, ShichenOnAReadOnlyFileIsRefusedInOurWords)
{
    WriteRaw(kSaturdayFile);
    // With only the owner's read bit left the save must fail. The notice carries its own read-only
    // wording and the file stays as it was.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    auto& model = Make(At(kMon, 9, 0, 0));
    model.Open();
    model.PressStop();
    const auto notice = model.PressShichen(4).message();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "保存setting.ini失败！\n对时文件setting.ini是只读的，不能保存！");
    EXPECT_EQ(ReadRaw(), kSaturdayFile);
}

TEST_F(TradeClockTest, ReopenedTheSameDayFollowsTheGame)
{
    WriteRaw(kSaturdayFile);
    TradeClock& clock = Make(At(kSat, 14, 20, 0));
    ASSERT_FALSE(clock.Open().message());
    // 14:20:00 is 870 seconds after the 14:05:30 calibration, so the phase is 600 + 870 = 1470,
    // inside the last period, which runs 1200 to 1799.
    EXPECT_EQ(clock.phase(), 1470);
    EXPECT_EQ(View().period, (std::array<std::string, 2>{"申", "子"}));
    // The countdown, the hands and the bar wait for the first step.
    EXPECT_EQ(View().countdown, "00:00");
    EXPECT_EQ(View().progressTwips, 0);
    EXPECT_EQ(View().blueHand, BlueHandEnd(0));
    clock.Tick();
    EXPECT_EQ(View().countdown, "00:00") << "no step within the same second";
    Second();
    // After one second the phase is 1471 and the period ends at 1800, leaving 329 seconds, 05:29.
    // The bar gains 3 twips per unit into the period: 3 × (1471 − 1200).
    EXPECT_EQ(View().countdown, "05:29");
    EXPECT_EQ(clock.phase(), 1471);
    EXPECT_EQ(View().progressTwips, 3 * 271);
    EXPECT_EQ(View().redHand, RedHandEnd(1));
    EXPECT_EQ(View().blueHand, BlueHandEnd(1471));
}

TEST_F(TradeClockTest, PeriodTurnsAtItsFirstSecondAndTheCountdownStartsOver)
{
    WriteRaw(kSaturdayFile);
    TradeClock& clock = Make(At(kMon, 14, 5, 29));
    ASSERT_FALSE(clock.Open().message());
    // Monday 14:05:29 is one second short of 172800 seconds after the calibration. That is a
    // multiple of 1800, so the phase is 600 − 1 = 599.
    EXPECT_EQ(clock.phase(), 599);
    EXPECT_EQ(View().period, (std::array<std::string, 2>{"子", "辰"}));
    Second();
    EXPECT_EQ(clock.phase(), 600);
    EXPECT_EQ(View().period, (std::array<std::string, 2>{"辰", "申"}));
    // On a period's first second the countdown and bar read zero. One second later the countdown
    // is 09:59, a 600-unit period less one.
    EXPECT_EQ(View().countdown, "00:00");
    EXPECT_EQ(View().progressTwips, 0);
    Second();
    EXPECT_EQ(View().countdown, "09:59");
    EXPECT_EQ(View().progressTwips, 3);
}

TEST_F(TradeClockTest, WrapsAtTheEndOfTheGameDayAndOfTheSecondCounter)
{
    WriteRaw("1798\r\n10:00:00\r\n2007-05-12\r\n7\r\n");
    TradeClock& clock = Make(At(kSat, 10, 0, 0));
    ASSERT_FALSE(clock.Open().message());
    // The phase counts modulo 1800, so 1798 goes to 1799 and then to 0. secondTicks counts modulo
    // 60: after 60 seconds it is 0 again, and the phase is (1798 + 60) mod 1800 = 58.
    Second();
    EXPECT_EQ(clock.phase(), 1799);
    Second();
    EXPECT_EQ(clock.phase(), 0);
    EXPECT_EQ(View().period, (std::array<std::string, 2>{"子", "辰"}));
    // Seconds 3 to 58, making 58 with the two above.
    for (int i = 2; i < 58; ++i) {
        Second();
    }
    EXPECT_EQ(clock.secondTicks(), 58);
    Second();
    EXPECT_EQ(clock.secondTicks(), 59);
    Second();
    EXPECT_EQ(clock.secondTicks(), 0);
    EXPECT_EQ(clock.phase(), 58);
}

TEST_F(TradeClockTest, AStalledTimerCatchesUp)
{
    WriteRaw(kSaturdayFile);
    TradeClock& clock = Make(At(kSat, 14, 20, 0));
    ASSERT_FALSE(clock.Open().message());
    Second();
    EXPECT_EQ(View().countdown, "05:29");
    // Five seconds pass before one Tick, which catches up all of them at once: phase 1476,
    // countdown 05:24, secondTicks 6.
    Second(5);
    EXPECT_EQ(clock.phase(), 1476);
    EXPECT_EQ(View().countdown, "05:24");
    EXPECT_EQ(clock.secondTicks(), 6);
    EXPECT_EQ(View().redHand, RedHandEnd(6));
}

TEST_F(TradeClockTest, StopFreezesTheDialAndTheCountdown)
{
    WriteRaw(kSaturdayFile);
    TradeClock& clock = Make(At(kSat, 14, 20, 0));
    ASSERT_FALSE(clock.Open().message());
    Second();
    // Adjusting is allowed only while stopped.
    EXPECT_FALSE(clock.CanAdjust());
    clock.PressStop();
    EXPECT_FALSE(View().running);
    EXPECT_TRUE(View().startEnabled);
    EXPECT_FALSE(View().stopEnabled);
    EXPECT_TRUE(clock.CanAdjust());
    // Ticks after Stop change nothing shown, and the phase stays at 1471 while real time goes on.
    const TradeClockView frozen = View();
    Second(3);
    EXPECT_EQ(View().countdown, frozen.countdown);
    EXPECT_EQ(View().redHand, frozen.redHand);
    EXPECT_EQ(View().progressTwips, frozen.progressTwips);
    EXPECT_EQ(clock.phase(), 1471);
}

TEST_F(TradeClockTest, StartReadsTheFileAgainWithoutTheMaintenanceCheck)
{
    WriteRaw(kSaturdayFile);
    // By Wednesday the maintenance has passed, so Open refuses, yet Start takes the same file.
    // Four days are 345600 seconds, a multiple of 1800, so the phase equals Saturday's at 14:20,
    // 1470.
    TradeClock& clock = Make(At(kWed, 14, 20, 0));
    ASSERT_TRUE(clock.Open().message());
    EXPECT_FALSE(clock.PressStart().message());
    EXPECT_TRUE(View().running);
    EXPECT_FALSE(View().startEnabled);
    EXPECT_TRUE(View().stopEnabled);
    EXPECT_EQ(clock.phase(), 1470);

    clock.PressStop();
    // With the file gone, Start gives the first-run notice and greys out both buttons again.
    std::filesystem::remove(File());
    const auto notice = clock.PressStart().message();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "提醒");
    EXPECT_EQ(notice->text, kFirstRun);
    EXPECT_FALSE(View().running);
    EXPECT_FALSE(View().startEnabled);
    EXPECT_FALSE(View().stopEnabled);
}

TEST_F(TradeClockTest, ShichenWhileRunningWarnsAndWritesNothing)
{
    WriteRaw(kSaturdayFile);
    TradeClock& clock = Make(At(kSat, 14, 20, 0));
    ASSERT_FALSE(clock.Open().message());
    // A press while running is a Warning rather than a Titled notice, and it changes neither the
    // file nor the phase.
    const auto notice = clock.PressShichen(0).message();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Message::Kind::Warning);
    EXPECT_EQ(notice->text, "走动中不能对时！请先停止!");
    EXPECT_EQ(ReadRaw(), kSaturdayFile);
    EXPECT_EQ(clock.phase(), 1470);
    EXPECT_TRUE(View().running);
}

struct ShichenCase {
    int index;
    const char* period;
    const char* next;
    const char* firstStep;  // the countdown one second after the press
};

class ShichenCases : public TradeClockTest, public testing::WithParamInterface<ShichenCase> {};

TEST_P(ShichenCases, CalibratesStoresAndStarts)
{
    const auto& c = GetParam();
    // Tuesday 15 May 2007 is written as weekday 3. Each 时辰 index is 150 units of phase in 600-unit
    // periods, so index 1 leaves 600 − 151 = 449 seconds, 07:29, after the first second.
    TradeClock& clock = Make(At(kTue, 9, 3, 7));
    ASSERT_TRUE(clock.Open().message());  // no file yet
    EXPECT_FALSE(clock.PressShichen(c.index).message());
    EXPECT_EQ(ReadRaw(), std::to_string(150 * c.index) + "\r\n09:03:07\r\n2007-05-15\r\n3\r\n");
    EXPECT_EQ(clock.phase(), 150 * c.index);
    EXPECT_EQ(View().period, (std::array<std::string, 2>{c.period, c.next}));
    EXPECT_EQ(View().countdown, "00:00");
    EXPECT_TRUE(View().running);
    EXPECT_FALSE(View().startEnabled);
    EXPECT_TRUE(View().stopEnabled);
    Second();
    EXPECT_EQ(View().countdown, c.firstStep);

    // Reopened later the same day, the stored calibration carries on.
    TradeClock& reopened = Make(At(kTue, 9, 3, 8));
    EXPECT_FALSE(reopened.Open().message());
    EXPECT_EQ(reopened.phase(), 150 * c.index + 1);
}

INSTANTIATE_TEST_SUITE_P(Dial, ShichenCases,
                         testing::Values(ShichenCase{0, "子", "辰", "09:59"}, ShichenCase{1, "子", "辰", "07:29"},
                                         ShichenCase{2, "子", "辰", "04:59"}, ShichenCase{3, "子", "辰", "02:29"},
                                         ShichenCase{4, "辰", "申", "09:59"}, ShichenCase{7, "辰", "申", "02:29"},
                                         ShichenCase{8, "申", "子", "09:59"}, ShichenCase{11, "申", "子", "02:29"}));

TEST_F(TradeClockTest, ShichenThatCannotBeStoredLeavesTheClockStanding)
{
    FakeClock clock(At(kSat, 10, 0, 0));
    // The folder in the path does not exist, so the save cannot make its temporary file. The
    // notice names that folder, the phase stays 0, and the clock is left stopped but startable.
    TradeClock model(clock, dir_ / "missing-folder" / "setting.ini");
    ASSERT_TRUE(model.Open().message());
    const auto notice = model.PressShichen(4).message();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Message::Kind::Titled);
    EXPECT_EQ(notice->text, "保存setting.ini失败！\n无法在文件夹“" + PathText(dir_ / "missing-folder") +
                                "”中创建临时文件（文件或文件夹不存在）");
    EXPECT_FALSE(model.view().running);
    EXPECT_EQ(model.phase(), 0);
    // Standing as after 停止, not greyed out for good.
    EXPECT_TRUE(model.view().startEnabled);
    EXPECT_FALSE(model.view().stopEnabled);
}

TEST_F(TradeClockTest, PricePanelAndCityTabs)
{
    // The panel starts folded at 3700 twips and unfolds to 4830. The selected city tab is drawn
    // red, the others blue, and its prices fill the three lines. Choosing the selected city again
    // keeps it selected.
    TradeClock& clock = Make(At(kSat, 10, 0, 0));
    EXPECT_FALSE(View().pricesShown);
    EXPECT_EQ(View().heightTwips, 3700);
    EXPECT_EQ(View().selectedCity, 0);
    EXPECT_EQ(View().cityPrices,
              (std::array<std::string, 3>{"首饰  <= 4300  可进", "纸钱  <= 3000  可进", "夜明珠<= 8000  可进"}));
    EXPECT_EQ(View().cityColours[0], (Rgb{255, 0, 0}));
    EXPECT_EQ(View().cityColours[4], (Rgb{0, 0, 255}));

    clock.TogglePrices();
    EXPECT_TRUE(View().pricesShown);
    EXPECT_EQ(View().pricesCaption, "∧各地可买入价∧");
    EXPECT_EQ(View().heightTwips, 4830);
    clock.TogglePrices();
    EXPECT_FALSE(View().pricesShown);
    EXPECT_EQ(View().pricesCaption, "∨各地可买入价∨");
    EXPECT_EQ(View().heightTwips, 3700);

    clock.SelectCity(1);
    EXPECT_EQ(View().selectedCity, 1);
    EXPECT_EQ(View().cityColours[0], (Rgb{0, 0, 255}));
    EXPECT_EQ(View().cityColours[1], (Rgb{255, 0, 0}));
    EXPECT_EQ(View().cityPrices[1], "酒    <= 3500  可进");
    clock.SelectCity(1);
    EXPECT_EQ(View().cityColours[1], (Rgb{255, 0, 0}));
    EXPECT_EQ(View().cityPrices[2], "蜡烛  <= 1800  可进");
    clock.SelectCity(3);
    EXPECT_EQ(View().cityPrices[2], "符    <= 5000  可进");
    EXPECT_EQ(View().cityColours[1], (Rgb{0, 0, 255}));
}

TEST_F(TradeClockTest, CaptionShowsTheTimeOfDayEachSecond)
{
    // The caption shows the clock's time of day, not the game phase, and needs no setting.ini;
    // CaptionTick refreshes it from the clock.
    TradeClock& clock = Make(At(kSat, 9, 5, 7));
    EXPECT_EQ(View().caption, "09:05:07");
    clock_.Set(At(kSat, 9, 5, 8));
    clock.CaptionTick();
    EXPECT_EQ(View().caption, "09:05:08");
}

}  // namespace
