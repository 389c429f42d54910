/*
 * Drives the trade clock's dial from the calibration in setting.ini and keeps everything shown in
 * view_, which the window reads. Open, PressStart and PressShichen each end in RunFrom when they
 * have a calibration; RunFrom sets the anchor phase and second of day and marks the clock running.
 * Otherwise the clock stands, stopped by StopDisabled or left stopped after a reminder. Tick and
 * CaptionTick may be called more often than once a second, because each acts only when the second
 * of now changes. Tick recomputes the phase from the anchor each time rather than counting, so the
 * dial keeps to the calibration.
 */
#include "core/clock/TradeClock.h"

#include <utility>

#include "core/clock/CityPrices.h"
#include "core/clock/ClockCalibration.h"

namespace zicalc {

namespace {

Outcome Reminder(std::string text)
{
    return Outcome().Tell(std::string(kReminderTitle), std::move(text));
}

}  // namespace

TradeClock::TradeClock(const Clock& clock, std::filesystem::path settingFile)
    : clock_(clock), settingFile_(std::move(settingFile))
{
    // Until a calibration runs, the labels show the first period and the caption shows the current
    // time; captionLastSecond_ makes the first CaptionTick wait for the next second.
    const TradePeriod& first = kTradePeriods[0];
    view_.period = {std::string(first.name), std::string(first.next)};
    const LocalMoment now = clock_.Now();
    view_.caption = TimeOfDayText(now.hour, now.minute, now.second);
    captionLastSecond_ = now.second;
    ShowCity(0);
}

Outcome TradeClock::Open()
{
    const SettingFileRead read = ReadSettingFile(settingFile_);
    const LocalMoment now = clock_.Now();
    const CalibrationState state = StateOfCalibration(read, now, true);
    // Missing, Void, Future and Damaged all stop the dial with both buttons greyed; Missing and
    // Void get the clock's own messages, the others get CalibrationStateMessage.
    if (state != CalibrationState::Valid) {
        StopDisabled();
        return Reminder(state == CalibrationState::Missing ? std::string(kFirstRunMessage)
                        : state == CalibrationState::Void  ? std::string(kMaintenanceMessage)
                                                           : CalibrationStateMessage(state, read));
    }
    RunFrom(read.calibration->phase, read.calibration->SecondOfDay(), now);
    return {};
}

void TradeClock::RunFrom(int calibrationPhase, int calibrationSecondOfDay, const LocalMoment& now)
{
    calibrationPhase_ = calibrationPhase;
    calibrationSecondOfDay_ = calibrationSecondOfDay;
    phase_ = ComputePhase(calibrationPhase_, calibrationSecondOfDay_, now.SecondsSinceMidnight());
    ShowPhase();
    Start();
}

void TradeClock::Tick()
{
    if (!view_.running) {
        return;
    }
    const LocalMoment now = clock_.Now();
    if (now.second == lastSecond_) {
        return;
    }
    lastSecond_ = now.second;
    const int phase = ComputePhase(calibrationPhase_, calibrationSecondOfDay_, now.SecondsSinceMidnight());
    // Normally one second has passed; after a stall the hands catch up by as many.
    const int elapsed = ((phase - phase_) % kGameDaySeconds + kGameDaySeconds) % kGameDaySeconds;
    // secondTicks_ counts stepped seconds for the red hand on its own, wrapping every 60.
    secondTicks_ = (secondTicks_ + elapsed) % 60;
    phase_ = phase;

    view_.redHand = RedHandEnd(secondTicks_);
    view_.blueHand = BlueHandEnd(phase_);
    const TradePeriod& period = PeriodOf(phase_);
    view_.period = {std::string(period.name), std::string(period.next)};
    // The bar grows three twips for each second into the current period.
    view_.progressTwips = 3 * (phase_ % kTradePeriodSeconds);
    const int left = CountdownSeconds(phase_);
    view_.countdown = CountdownText(left / 60, left % 60);
}

void TradeClock::CaptionTick()
{
    const LocalMoment now = clock_.Now();
    if (now.second == captionLastSecond_) {
        return;
    }
    captionLastSecond_ = now.second;
    view_.caption = TimeOfDayText(now.hour, now.minute, now.second);
}

Outcome TradeClock::PressShichen(int index)
{
    // A running clock cannot be recalibrated; 停止 must come first.
    if (view_.running) {
        return Outcome().Warn(std::string(kRunningWarning));
    }
    const LocalMoment now = clock_.Now();
    // Button i puts the dial at kShichenSeconds · i at this very second; the file is written
    // first, so 启动 and later runs find the same calibration.
    const int phase = kShichenSeconds * index;
    const FileStatus saved = WriteSettingFile(settingFile_, FreshCalibration(phase, now));
    if (!saved.ok()) {
        // The dial keeps standing: a calibration that is not in the file would be lost at 启动.
        // It stands as after 停止, though, never with both buttons greyed: 启动 runs from what
        // the file holds, if it holds anything.
        view_.startEnabled = true;
        view_.stopEnabled = false;
        return Reminder(std::string(kSettingSaveFailedMessage) + "\n" + saved.error);
    }
    RunFrom(phase, now.SecondsSinceMidnight(), now);
    return {};
}

Outcome TradeClock::PressStart()
{
    const SettingFileRead read = ReadSettingFile(settingFile_);
    // Unlike Open, PressStart checks neither maintenance nor a future calibration: any readable
    // calibration runs.
    if (!read.calibration) {
        StopDisabled();
        return Reminder(read.exists ? CalibrationStateMessage(CalibrationState::Damaged, read)
                                    : std::string(kFirstRunMessage));
    }
    const LocalMoment now = clock_.Now();
    RunFrom(read.calibration->phase, read.calibration->SecondOfDay(), now);
    return {};
}

Outcome TradeClock::PressStop()
{
    view_.running = false;
    view_.startEnabled = true;
    view_.stopEnabled = false;
    return {};
}

Outcome TradeClock::TogglePrices()
{
    // The caption text itself holds the state: any caption other than the closed one collapses the
    // panel.
    if (view_.pricesCaption == kPricesClosedCaption) {
        view_.pricesShown = true;
        view_.pricesCaption = std::string(kPricesOpenCaption);
        view_.heightTwips = kExpandedHeightTwips;
    } else {
        view_.pricesShown = false;
        view_.pricesCaption = std::string(kPricesClosedCaption);
        view_.heightTwips = kCollapsedHeightTwips;
    }
    return {};
}

Outcome TradeClock::SelectCity(int index)
{
    // Choosing the selected city again, or an index with no price row, changes nothing.
    if (index != view_.selectedCity && index >= 0 && index < static_cast<int>(kCityBuyingPrices.size())) {
        ShowCity(index);
    }
    return {};
}

// The period labels follow at once; the countdown, the hands and the bar wait for the next step.
void TradeClock::ShowPhase()
{
    const TradePeriod& period = PeriodOf(phase_);
    view_.period = {std::string(period.name), std::string(period.next)};
}

// The first step comes when the second turns, so that every step stands for a whole second.
void TradeClock::Start()
{
    view_.running = true;
    view_.startEnabled = false;
    view_.stopEnabled = true;
    lastSecond_ = clock_.Now().second;
}

void TradeClock::StopDisabled()
{
    view_.running = false;
    view_.startEnabled = false;
    view_.stopEnabled = false;
}

void TradeClock::ShowCity(int index)
{
    view_.selectedCity = index;
    // index must name a row of kCityBuyingPrices; the chosen city turns red and all others blue.
    for (std::size_t i = 0; i < view_.cityColours.size(); ++i) {
        view_.cityColours[i] = static_cast<int>(i) == index ? colours::kRed : colours::kBlue;
    }
    const auto& row = kCityBuyingPrices[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < view_.cityPrices.size(); ++i) {
        view_.cityPrices[i] = std::string(row.lines[i]);
    }
}

}  // namespace zicalc
