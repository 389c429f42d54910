#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"

namespace zicalc {

// The control names of the frame "门派技能".
namespace school_skill_frame {
inline constexpr std::string_view kFrame = "Frame3(2)";
inline constexpr std::array<std::string_view, 4> kText3{"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)"};
inline constexpr std::string_view kLabel24 = "Label24";
inline constexpr std::array<std::string_view, 9> kButton3{"Button3(0)", "Button3(1)", "Button3(2)",
                                                          "Button3(3)", "Button3(4)", "Button3(5)",
                                                          "Button3(6)", "Button3(7)", "Button3(8)"};
}  // namespace school_skill_frame

// The control names of the detailed skill window Form2.
namespace form2 {
inline constexpr std::string_view kWindow = "Form2";
inline constexpr std::array<std::string_view, 7> kCheck1{"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)",
                                                         "Check1(4)", "Check1(5)", "Check1(6)"};
inline constexpr std::array<std::string_view, 7> kText1{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                                        "Text1(4)", "Text1(5)", "Text1(6)"};
inline constexpr std::array<std::string_view, 7> kText2{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)",
                                                        "Text2(4)", "Text2(5)", "Text2(6)"};
inline constexpr std::array<std::string_view, 7> kText3{"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)",
                                                        "Text3(4)", "Text3(5)", "Text3(6)"};
inline constexpr std::array<std::string_view, 7> kText4{"Text4(0)", "Text4(1)", "Text4(2)", "Text4(3)",
                                                        "Text4(4)", "Text4(5)", "Text4(6)"};
inline constexpr std::string_view kText5 = "Text5";
inline constexpr std::string_view kText6 = "Text6";
inline constexpr std::string_view kText7 = "Text7";
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kClose = "Button1(2)";
}  // namespace form2

inline constexpr int kMaxSchoolSkillLevel = 160;
inline constexpr int kDetailRows = 7;

// What one level of a school skill costs.
struct SkillCostRow final {
    std::int32_t experience;
    std::int32_t money;
};

// Cost of raising a school skill from level i to i + 1, for i = 0 … 159.
extern const std::array<SkillCostRow, kMaxSchoolSkillLevel> SkillCostTable;

// Sum of the table rows from … to − 1 (zero when from >= to); both levels within 0 … 160.
SkillCostRow SkillCostBetween(int from, int to);

// The frame "门派技能", Button3(k) with k = 0 … 6: the cost of `multiplier` (1 … 7) skills over
// the same level range. Experience Text3(2), money Text3(3) and the red label Label24 out.
Outcome SchoolSkillCost(std::string_view fromLevel, std::string_view toLevel, int multiplier);

// Its "重设" Button3(7): results black, Label24 hidden, "0" in all four fields.
Outcome SchoolSkillReset();

// Button3(0 … 6) compute for 1 … 7 skills; Button3(7) resets; Button3(8) "详细计算" opens Form2.
inline constexpr int kSchoolSkillResetButton = 7;
inline constexpr int kSchoolSkillDetailButton = 8;
// The tooltip of Button3(0 … 6).
std::string SchoolSkillToolTip();
// Button3(index) but the detail button: a cost or the reset.
Outcome SchoolSkillButton(int index, std::string_view fromLevel, std::string_view toLevel);

// The frame at start-up: as after "重设", with Label24 captioned "(X1项)".
Outcome SchoolSkillDefaults();

// Form2's "计算" over its seven rows.
struct DetailInput final {
    std::array<std::string_view, kDetailRows> from{};
    std::array<std::string_view, kDetailRows> to{};
    std::array<bool, kDetailRows> checked{};
};

// Form2's "计算": the rows' check boxes Check1(i) are set as the rows are met, before the warning;
// the costs Text3(i), Text4(i), the totals Text5, Text6 and the count Text7 once it is closed. An
// empty field changes nothing.
Outcome DetailedSkillCost(const DetailInput& input);

// Form2's "重设", also the window's state when it opens.
Outcome DetailedSkillReset();

}  // namespace zicalc
