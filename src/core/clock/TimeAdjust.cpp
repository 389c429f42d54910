/*
 * Holds the adjustment window's hour, minute and second, taken from the calibration in
 * setting.ini, and writes them back as that calibration's new time of day. Load must come first:
 * it fills both the three counters and stored_, the fields as read, and Save refuses to write
 * while stored_ is empty. Step and Press move the counters with carries. Save replaces only the
 * time line and keeps the phase, date and weekday.
 */
#include "core/clock/TimeAdjust.h"

#include <utility>

#include "core/app/Numeric.h"
#include "core/clock/GameTime.h"
#include "core/clock/TradeClock.h"

namespace zicalc {

namespace {

// Only leading spaces and tabs go; an all-blank text becomes empty.
std::string WithoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

TimeAdjust::TimeAdjust(std::filesystem::path settingFile) : settingFile_(std::move(settingFile)) {}

void TimeAdjust::Load()
{
    // Everything is cleared first, so a missing or damaged file leaves 00:00:00 and no fields to
    // save.
    stored_.reset();
    hour_ = minute_ = second_ = 0;
    const SettingFileRead read = ReadSettingFile(settingFile_);
    if (!read.calibration) {
        return;
    }
    stored_ = read.fields;
    hour_ = read.calibration->hour;
    minute_ = read.calibration->minute;
    second_ = read.calibration->second;
}

Outcome TimeAdjust::Step(AdjustStep step)
{
    const auto minuteUp = [this] {
        // Minutes carry into hours, but hours wrap without a date: 23:59 plus one minute is 00:00.
        if (++minute_ > 59) {
            minute_ = 0;
            hour_ = (hour_ + 1) % 24;
        }
    };
    const auto minuteDown = [this] {
        if (--minute_ < 0) {
            minute_ = 59;
            // Adding 23 modulo 24 steps back without a negative remainder: hour 0 becomes 23.
            hour_ = (hour_ + 23) % 24;
        }
    };
    switch (step) {
        case AdjustStep::HourUp:
            hour_ = (hour_ + 1) % 24;
            break;
        case AdjustStep::HourDown:
            hour_ = (hour_ + 23) % 24;
            break;
        case AdjustStep::MinuteUp:
            minuteUp();
            break;
        case AdjustStep::MinuteDown:
            minuteDown();
            break;
        case AdjustStep::SecondUp:
            // Seconds carry through minutes into hours: 23:59:59 plus one is 00:00:00, and
            // 00:00:00 minus one is 23:59:59.
            if (++second_ > 59) {
                second_ = 0;
                minuteUp();
            }
            break;
        case AdjustStep::SecondDown:
            if (--second_ < 0) {
                second_ = 59;
                minuteDown();
            }
            break;
    }
    return {};
}

Outcome TimeAdjust::Press(int index)
{
    static constexpr std::array<AdjustStep, 6> kSteps{AdjustStep::HourUp,   AdjustStep::HourDown,
                                                      AdjustStep::MinuteUp, AdjustStep::MinuteDown,
                                                      AdjustStep::SecondUp, AdjustStep::SecondDown};
    // An index outside the six buttons does nothing.
    if (index < 0 || index >= static_cast<int>(kSteps.size())) {
        return {};
    }
    return Step(kSteps[static_cast<std::size_t>(index)]);
}

std::array<std::string, 3> TimeAdjust::texts() const
{
    return {TwoDigits(hour_), TwoDigits(minute_), TwoDigits(second_)};
}

Outcome TimeAdjust::Save()
{
    saved_ = false;
    // Without a calibration there is no phase or date to keep; writing empty lines would only
    // leave a file the clock cannot read.
    if (!stored_) {
        return Outcome().Tell(std::string(kReminderTitle), std::string(kFirstRunMessage));
    }
    CalibrationFields fields = *stored_;
    // Phase and weekday lose their leading blanks; the date is written exactly as read.
    fields.phase = WithoutLeadingBlanks(fields.phase);
    fields.time = TimeOfDayText(hour_, minute_, second_);
    fields.weekday = WithoutLeadingBlanks(fields.weekday);
    const FileStatus status = WriteSettingFile(settingFile_, fields);
    if (!status.ok()) {
        return Outcome().Tell(std::string(kReminderTitle),
                              std::string(kSettingSaveFailedMessage) + "\n" + status.error);
    }
    // The kept time changes only after a successful write, so a failed 修改 leaves stored_ unchanged
    // and saved() false.
    stored_->time = fields.time;
    saved_ = true;
    return Outcome().Tell(std::string(kAdjustedTitle), std::string(kAdjustedMessage));
}

}  // namespace zicalc
