#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"
#include "core/clock/ClockCalibration.h"

namespace zicalc {

// The control names of the time adjustment window Form21.
namespace form21 {
inline constexpr std::string_view kWindow = "Form21";
inline constexpr std::array<std::string_view, 3> kText1{"Text1(0)", "Text1(1)", "Text1(2)"};  // 时, 分, 秒
inline constexpr std::array<std::string_view, 3> kLabel2{"Label2(0)", "Label2(1)", "Label2(2)"};
inline constexpr std::array<std::string_view, 2> kLabel1{"Label1(0)", "Label1(1)"};
inline constexpr std::array<std::string_view, 6> kDcButton1{"dcButton1(0)", "dcButton1(1)", "dcButton1(2)",
                                                            "dcButton1(3)", "dcButton1(4)", "dcButton1(5)"};
inline constexpr std::array<std::string_view, 2> kDcButton2{"dcButton2(0)", "dcButton2(1)"};  // 修改, 退出
}  // namespace form21

inline constexpr std::string_view kAdjustedTitle = "修改";
inline constexpr std::string_view kAdjustedMessage = "时间修改完毕！";

// The six +/- buttons of the adjustment window, in control order.
enum class AdjustStep { HourUp, HourDown, MinuteUp, MinuteDown, SecondUp, SecondDown };

// The adjustment window: the calibration's time of day as read from setting.ini, moved step by
// step and written back with the phase, date and weekday left as they were read.
class TimeAdjust final {
public:
    explicit TimeAdjust(std::filesystem::path settingFile);

    // Reads the file; without a usable calibration every field shows "00".
    void Load();
    Outcome Step(AdjustStep step);
    // The +/- button `index` in control order: hour +, hour −, minute +, minute −, second +,
    // second −.
    Outcome Press(int index);

    // Text1(0)-Text1(2): hours, minutes, seconds, two digits each.
    std::array<std::string, 3> texts() const;

    // 修改: rewrites the file with the new time and says so; without a calibration to keep,
    // writes nothing.
    Outcome Save();
    // Whether the last 修改 rewrote the file, so the clock may be started again.
    bool saved() const { return saved_; }

private:
    std::filesystem::path settingFile_;
    std::optional<CalibrationFields> stored_;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    bool saved_ = false;
};

}  // namespace zicalc
