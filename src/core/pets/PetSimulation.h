#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"
#include "core/app/Rgb.h"

namespace zicalc {

inline constexpr std::size_t kPetPointCount = 5;       // 体质, 法力, 力量, 耐力, 敏捷
inline constexpr std::size_t kPetAptitudeCount = 6;    // 攻击, 防御, 体力, 法力, 速度, 躲闪资质
inline constexpr std::size_t kPetStatCount = 6;        // 气血, 魔法, 攻击, 防御, 速度, 灵力
inline constexpr std::size_t kPetShareFieldCount = 6;  // five shares and the unassigned part
inline constexpr std::int32_t kSimulatorMaxLevel = 160;
// The largest numbers the input fields hold: five digits of 气血, four of the others.
inline constexpr std::int32_t kSimulatorMaxHp = 99999;
inline constexpr std::int32_t kSimulatorMaxInput = 9999;

// The steps of the simulator's buttons: a left click (or each repeat of a held left button) and a
// right click.
inline constexpr std::int32_t kLevelStep = 1;
inline constexpr std::int32_t kLevelRightStep = 10;
inline constexpr std::int32_t kPointStep = 1;
inline constexpr std::int32_t kPointRightStep = 50;
inline constexpr std::int32_t kShareStepTenths = 1;
inline constexpr std::int32_t kShareRightStepTenths = 5;

// Background of every locked field of the simulator (light green).
inline constexpr Rgb kSimulatorLockedBackground{192, 255, 192};

using PetPoints = std::array<std::int32_t, kPetPointCount>;
using PetAptitudes = std::array<std::int32_t, kPetAptitudeCount>;
// Derived values are 64-bit: a strong pet's 气血 runs far past 16 bits, and nothing may wrap.
using PetStats = std::array<std::int64_t, kPetStatCount>;

// A growth rate in whole thousandths (1200 = "1.200"): the formulas use it as shown.
struct PetGrowth final {
    std::int64_t newScale = 0;
    std::int64_t oldScale = 0;
    friend bool operator==(const PetGrowth&, const PetGrowth&) = default;
};

// The growth on both scales from the HP the player copied, truncated to thousandths.
PetGrowth StartGrowth(std::int32_t level, std::int32_t hp, std::int32_t aptitudeHp, std::int32_t constitution);

// 气血, 魔法, 攻击, 防御, 速度, 灵力 from the level, the growth (thousandths), the aptitudes and the points.
PetStats DerivedStats(std::int32_t level, std::int64_t growth, const PetAptitudes& aptitudes, const PetPoints& points);

// "怀疑假图", "可能宝宝" or "野生/合成" from the old-scale growth and what was entered.
std::string_view OriginVerdict(std::int64_t oldGrowth, std::int32_t level, std::int32_t potential,
                               const PetPoints& points);

// What the player has typed when pressing 确定: the level of Combo1 and the texts of the fields.
struct PetEntry final {
    std::int32_t level = 0;                                // Combo1
    std::string hp;                                        // Text3(0)
    std::array<std::string, kPetPointCount> points;        // Text4(0 … 4)
    std::string potential;                                 // Text1(0)
    std::array<std::string, kPetAptitudeCount> aptitudes;  // Text5(0 … 5)
};

// Everything the window shows of a simulation, one text per control.
struct PetSimulationView final {
    std::string level;                                     // Combo1
    std::array<std::string, kPetStatCount> stats;          // Text3(0 … 5); Text3(0) is also the HP input
    std::array<std::string, kPetPointCount> points;        // Text4(0 … 4)
    std::string available;                                 // Text1(0), also the potential input
    std::string remaining;                                 // Text1(1)
    std::array<std::string, kPetShareFieldCount> shares;   // Text6(0 … 4), Text6(5) the unassigned part
    std::array<std::string, kPetAptitudeCount> aptitudes;  // Text5(0 … 5)
    std::string growthNew;                                 // Text2(0)
    std::string growthOld;                                 // Text2(1)
    std::string status;                                    // Text7
    bool inputsLocked = false;                             // Combo1 and the input fields: locked and green while active
    bool startEnabled = true;                              // Command1 确定
    bool activeEnabled = false;  // Command2 重设, Command3 取消, Command4(0) 保存, Command8 加点
    bool loadEnabled = false;    // Command4(1) 读取
    friend bool operator==(const PetSimulationView&, const PetSimulationView&) = default;
};

// What the six derived values were last computed from.
enum class PetStatsBasis : std::uint8_t {
    Baseline,  // the confirmed points at the current level: after 加点, a level step or 取消
    Start,     // as 确定 showed them: the HP as entered, the rest from the start points
    Points,    // other points: a 读取 of a state saved with points not yet confirmed
};

// Everything 确定 started from and the allocation made since: enough to show the same state again.
// The growth is not kept: it follows from the start values as at 确定.
struct PetPlan final {
    std::int32_t kind = 0;  // the entry of Combo2, an index into SimulatorPetNames()
    // What 确定 started from.
    std::int32_t startLevel = 0;
    std::int32_t hp = 0;
    PetPoints startPoints{};
    std::int32_t startPotential = 0;
    PetAptitudes aptitudes{};
    // The allocation since.
    std::int32_t level = 0;
    PetPoints baseline{};        // the points as last confirmed
    PetPoints points{};          // the points shown, with those placed but not yet confirmed
    std::int32_t available = 0;  // Text1(0)
    std::int32_t remaining = 0;  // Text1(1)
    PetPoints shareTenths{};     // Text6(0 … 4); the unassigned part is what is left of 5
    std::array<bool, kPetShareFieldCount> sharesOneDecimal{};  // "0.0" rather than plain
    PetStatsBasis statsBasis = PetStatsBasis::Start;
    PetPoints statsPoints{};  // the points the derived values come from, for PetStatsBasis::Points only
    friend bool operator==(const PetPlan&, const PetPlan&) = default;
};

// Whether a plan could come from the simulator: its start values pass the checks of 确定, its kind
// is on the 名称 list and its allocation is one the simulator's steps can reach (nothing placed below
// the baseline, no potential or share below zero, the values well inside 32 bits).
bool PetPlanValid(const PetPlan& plan);

// Which mouse button pressed a step button: the left one steps by the small step (and repeats
// while held), the right one by the large step.
enum class PetPress { Left, Right };

// The tooltips of the step buttons, from their steps.
std::string LevelButtonToolTip(bool up);  // Command7(1) up, Command7(0) down
std::string PointButtonToolTip(bool up);  // Command5(0 … 4) up, Command5(5 … 9) down
std::string ShareButtonToolTip(bool up);  // Command6(0 … 4) up, Command6(5 … 9) down

// The pet attribute simulator: a pet copied from the game, its growth and origin verdict, and the
// player's plan of levels and points. Every operation but Start does nothing until a start has
// succeeded; a refused operation changes nothing at all. The view is what the window shows; an
// operation's outcome adds the warning and where the focus goes.
class PetSimulation final {
public:
    PetSimulation() = default;

    bool active() const { return active_; }
    PetSimulationView view() const;
    // The six derived values as numbers, as view() shows them once active.
    const PetStats& stats() const { return stats_; }

    // 确定
    Outcome Start(const PetEntry& entry);
    // "+1", "-1", right-button "+10", "-10".
    Outcome StepLevel(std::int32_t delta);
    bool CanStepLevel(std::int32_t delta) const;
    // "+" / "-" of a point row by 1 or 50.
    Outcome RaisePoint(std::size_t i, std::int32_t n);
    Outcome LowerPoint(std::size_t i, std::int32_t n);
    // "+" / "-" of a share row by 1 or 5 tenths.
    Outcome RaiseShare(std::size_t i, std::int32_t tenths);
    Outcome LowerShare(std::size_t i, std::int32_t tenths);
    // "%"
    Outcome ApplyShares();
    // A click on a point field: everything not yet placed goes there.
    Outcome TakeAllRemaining(std::size_t i);
    // A click on a share field: the unassigned part goes there; on the unassigned field itself,
    // the shares start over.
    Outcome TakeAllShare(std::size_t i);
    // A click on the potential: the points placed since the last confirm come back.
    Outcome UndoPlacing();
    Outcome Confirm();  // 加点
    Outcome Refund();   // 取消
    Outcome Reset();    // 重设
    Outcome Save();     // 保存
    Outcome Load();     // 读取

    // The current state as a plan with the given 名称 entry; nothing while inactive, or for a state
    // no plan can hold (an index off the list, values beyond 32 bits).
    std::optional<PetPlan> TakePlan(std::int32_t kind) const;
    // Makes the plan the simulation, as if 确定 had started it and its steps had followed: active,
    // the status the start would give, and no saved state (读取 needs a new 保存). A plan that
    // fails PetPlanValid is refused with a warning and changes nothing.
    Outcome RestorePlan(const PetPlan& plan);

    // The step buttons by their index in the window: Command7(1) raises the level, Command7(0)
    // lowers it; Command5(0 … 4) raise a point and Command5(5 … 9) lower it; Command6(0 … 4)
    // raise a share, Command6(5 … 9) lower it, and a left click on Command6(10) applies the shares.
    Outcome PressLevel(int index, PetPress press);
    bool CanPressLevel(int index, PetPress press) const;
    Outcome PressPoint(int index, PetPress press);
    Outcome PressShare(int index, PetPress press);

private:
    // How a share text is written: "0.0" after a step or a load, plain ("0", "5", "2.5") after a
    // reset or a take-all.
    enum class ShareForm { Plain, OneDecimal };

    struct StartSnapshot final {
        std::int32_t level = 0;
        PetPoints points{};
        std::int32_t potential = 0;
        PetStats stats{};
    };

    struct SaveSlot final {
        std::int32_t level = 0;
        PetStats stats{};
        std::array<std::int32_t, kPetShareFieldCount> shares{};
        PetPoints points{};
        std::int32_t available = 0;
        std::int32_t remaining = 0;
        bool statsAtStart = true;
        PetPoints statsPoints{};
    };

    void ResetShares();
    void Recompute();

    bool active_ = false;
    std::int32_t level_ = 0;
    std::optional<PetGrowth> growth_;
    std::string growthNewText_ = "0";
    std::string growthOldText_ = "0";
    PetAptitudes aptitudes_{};
    PetPoints points_{};
    PetPoints baseline_{};  // BaselinePoints: a point comes back only while above it
    std::int32_t available_ = 0;
    std::int32_t remaining_ = 0;
    // PotentialShares in tenths, so that ten steps of 0.1 are exactly 1; [5] is the unassigned part.
    std::array<std::int32_t, kPetShareFieldCount> shares_{0, 0, 0, 0, 0, 50};
    std::array<ShareForm, kPetShareFieldCount> shareForms_{};
    PetStats stats_{};
    // Where stats_ came from, so that a plan can show them again: the start's values (the HP as
    // entered), or the formulas at the current level from these points.
    bool statsAtStart_ = true;
    PetPoints statsPoints_{};
    std::optional<StartSnapshot> snapshot_;
    std::optional<SaveSlot> saveSlot_;
    std::string status_ = "计算待定";
    // While inactive the input fields show what was typed (or what a reset put back).
    PetEntry entered_;
};

// The 121 names of the simulator's 名称 list, in order.
const std::array<std::string, 121>& SimulatorPetNames();

}  // namespace zicalc
