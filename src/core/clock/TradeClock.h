#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Clock.h"
#include "core/app/Outcome.h"
#include "core/app/Rgb.h"
#include "core/clock/GameTime.h"

namespace zicalc {

// The control names of the trade clock window Form20.
namespace form20 {
inline constexpr std::string_view kWindow = "Form20";
inline constexpr std::array<std::string_view, 12> kDcButton1{
    "dcButton1(0)", "dcButton1(1)", "dcButton1(2)", "dcButton1(3)", "dcButton1(4)",  "dcButton1(5)",
    "dcButton1(6)", "dcButton1(7)", "dcButton1(8)", "dcButton1(9)", "dcButton1(10)", "dcButton1(11)"};
inline constexpr std::array<std::string_view, 2> kDcButton2{"dcButton2(0)", "dcButton2(1)"};  // 启动, 停止
inline constexpr std::array<std::string_view, 2> kDcButton3{"dcButton3(0)", "dcButton3(1)"};  // adjust, help
inline constexpr std::string_view kDcButton4 = "dcButton4";
inline constexpr std::array<std::string_view, 2> kLabel1{"Label1(0)", "Label1(1)"};  // the bar, its filled part
inline constexpr std::array<std::string_view, 2> kLabel2{"Label2(0)", "Label2(1)"};
inline constexpr std::string_view kLabel3 = "Label3";
inline constexpr std::array<std::string_view, 5> kLabel4{"Label4(0)", "Label4(1)", "Label4(2)", "Label4(3)",
                                                         "Label4(4)"};
inline constexpr std::array<std::string_view, 3> kLabel5{"Label5(0)", "Label5(1)", "Label5(2)"};
inline constexpr std::string_view kLabel6 = "Label6";
inline constexpr std::string_view kFrame1 = "Frame1";
inline constexpr std::string_view kTimer1 = "Timer1";
inline constexpr std::string_view kTimer2 = "Timer2";
}  // namespace form20

inline constexpr std::string_view kReminderTitle = "提醒";
inline constexpr std::string_view kFirstRunMessage = "第一次运行,请先手动对时！";
inline constexpr std::string_view kMaintenanceMessage = "ride于星期二8点整系统维护了,请重新手动对时！";
inline constexpr std::string_view kRunningWarning = "走动中不能对时！请先停止!";
inline constexpr std::string_view kSettingSaveFailedMessage = "保存setting.ini失败！";
inline constexpr std::string_view kPricesClosedCaption = "∨各地可买入价∨";
inline constexpr std::string_view kPricesOpenCaption = "∧各地可买入价∧";
inline constexpr int kCollapsedHeightTwips = 3700;
inline constexpr int kExpandedHeightTwips = 4830;

// Everything the clock window shows, control by control.
struct TradeClockView final {
    std::string caption;                              // the window caption: the time of day
    std::array<std::string, 2> period;                // Label2(0) the current period, Label2(1) the next
    std::string countdown = "00:00";                  // Label6
    int progressTwips = 0;                            // width of Label1(1)
    DialPoint redHand = RedHandEnd(0);                // end of Line2(0)
    DialPoint blueHand = BlueHandEnd(0);              // end of Line2(1)
    bool running = false;                             // Timer1
    bool startEnabled = true;                         // dcButton2(0)
    bool stopEnabled = false;                         // dcButton2(1)
    bool pricesShown = false;                         // Frame1
    std::string pricesCaption{kPricesClosedCaption};  // dcButton4
    int heightTwips = kCollapsedHeightTwips;
    int selectedCity = 0;
    std::array<Rgb, 5> cityColours{};       // Label4(0)-Label4(4)
    std::array<std::string, 3> cityPrices;  // Label5(0)-Label5(2)
};

// The trade-run clock: the game phase from a calibration stored in setting.ini, stepped once per
// real second while it runs. Each step computes the phase from the calibration and the time now,
// so a stalled timer or a suspended machine never leaves the dial behind.
class TradeClock final {
public:
    TradeClock(const Clock& clock, std::filesystem::path settingFile);

    // Opening the window: the calibration from the file, or the reminder why there is none.
    Outcome Open();
    // Timer1 and Timer2, every 100 ms; each acts once per second of the minute.
    void Tick();
    void CaptionTick();

    // 时辰 button i: calibrates to the start of that 时辰 now and stores it.
    Outcome PressShichen(int index);
    // 启动: the phase from the file as it stands, without the maintenance check.
    Outcome PressStart();
    // 停止
    Outcome PressStop();
    // The adjustment window may open only while the clock stands.
    bool CanAdjust() const { return !view_.running; }
    // After the adjustment window stored a new time.
    void EnableStart() { view_.startEnabled = true; }
    Outcome TogglePrices();
    Outcome SelectCity(int index);
    void Close() { view_.running = false; }

    const TradeClockView& view() const { return view_; }
    int phase() const { return phase_; }
    int secondTicks() const { return secondTicks_; }

private:
    // Runs the clock from a calibration (the phase it set, at that second of the real day).
    void RunFrom(int calibrationPhase, int calibrationSecondOfDay, const LocalMoment& now);
    void ShowPhase();
    void Start();
    void StopDisabled();
    void ShowCity(int index);

    const Clock& clock_;
    std::filesystem::path settingFile_;
    int phase_ = 0;
    int calibrationPhase_ = 0;
    int calibrationSecondOfDay_ = 0;
    int secondTicks_ = 0;
    int lastSecond_ = 0;
    int captionLastSecond_ = 0;
    TradeClockView view_;
};

}  // namespace zicalc
