#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/app/Rgb.h"
#include "core/pets/PetSimulation.h"

namespace zicalc {

// ---- The plan code: a plan as one line of text to paste into a chat ----

inline constexpr std::string_view kPetPlanCodePrefix = "ZJ1-";
inline constexpr std::uint8_t kPetPlanCodeVersion = 1;

// Why a text gives no plan; each has its message (PetPlanCodeMessage).
enum class PetPlanCodeError {
    NotACode,    // no "ZJ…-" followed by code characters
    Version,     // a version this program does not read
    Checksum,    // the check bytes do not match: mistyped or cut short
    Format,      // checks out but is not laid out as a code is (cut fields, bytes left over, overlong numbers)
    OutOfRange,  // a value the simulator would not accept
};

// "方案码无效：…", saying which of the above it is.
std::string PetPlanCodeMessage(PetPlanCodeError error);

struct DecodedPetPlan final {
    PetPlan plan;
    std::string code;  // the code as found, in its canonical form: EncodePetPlan(plan) gives it again
};

// The code of a valid plan: the prefix, then base32 of the version byte, the fields as varints and
// the check bytes. Nothing for a plan that fails PetPlanValid. The same plan always gives the same
// code.
std::optional<std::string> EncodePetPlan(const PetPlan& plan);

// Finds a code in `text` (blanks, line breaks or a chat prefix around it, blanks inside, any case)
// and reads it; the plan passes PetPlanValid.
std::variant<DecodedPetPlan, PetPlanCodeError> DecodePetPlan(std::string_view text);

// No valid plan's code is longer. A plan as players make one (a pet as the game shows it, points
// confirmed) takes about 55 to 67 characters; the bound covers every state the simulator can
// reach, placed points, shares and what a 读取 leaves included.
std::size_t MaxPetPlanCodeLength();

// ---- Comparison of two plans ----

inline constexpr std::size_t kPetFigureCount = 8;
// 气血, 魔法, 攻击, 防御, 速度, 灵力, 成长率, 剩余潜能
extern const std::array<std::string_view, kPetFigureCount> kPetFigureNames;

enum class PetFigureVerdict { Worse, Equal, Better };

// One figure of both plans. Higher is better for every figure, remaining potential included (more
// left to place). The difference is right − left and the verdict is the right plan's.
struct PetFigureRow final {
    std::string_view name;
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::string leftText;
    std::string rightText;
    std::string differenceText;  // "+12", "-3", "0"; the growth as "+0.012"
    PetFigureVerdict verdict = PetFigureVerdict::Equal;
};

// The colour of a difference: green better, red worse, black equal.
Rgb PetFigureColour(PetFigureVerdict verdict);

// A plan's figures as the simulator shows them once the plan's placed points are confirmed (加点):
// the six derived values, the growth in thousandths and the remaining potential. Nothing for an
// invalid plan.
std::optional<std::array<std::int64_t, kPetFigureCount>> PetPlanFigures(const PetPlan& plan);

// Both plans' figures side by side; nothing if either plan is invalid.
std::optional<std::array<PetFigureRow, kPetFigureCount>> ComparePetPlans(const PetPlan& left, const PetPlan& right);

// ---- Aptitudes from the encyclopedia ----

struct CatalogueAptitudes final {
    // 攻击, 防御, 体力, 法力, 速度, 躲闪资质 as the fields Text5(0 … 5) take them; empty where the
    // table has no number.
    std::array<std::string, kPetAptitudeCount> texts;
    std::vector<std::size_t> missing;  // the indices left empty
    bool fromBaseKind = false;         // a 变异 kind: the table lists only its ordinary form
};

// One aptitude text of the encyclopedia as a number 确定 accepts: "1320" and "1500+" (at least 1500)
// read as the number; anything else ("暂无", a number beyond the field) as nothing.
std::optional<std::int32_t> CatalogueAptitudeValue(std::string_view text, bool zeroAllowed);

// The aptitudes of a 名称 entry from the encyclopedia; "1500+" reads as 1500. Nothing for a name
// the encyclopedia does not list (the 泡泡 and 超级 kinds).
std::optional<CatalogueAptitudes> CatalogueAptitudesFor(std::string_view simulatorName);

}  // namespace zicalc
