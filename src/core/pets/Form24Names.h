#pragma once

#include <array>
#include <string_view>

#include "core/pets/PetPlan.h"

// The control names of the plan comparison window, opened from the pet simulator.
namespace zicalc::form24 {

inline constexpr std::string_view kWindow = "Form24";
inline constexpr std::string_view kCaption = "方案对比";
// The two plans compared: Combo1(0) the left one (the current state or a saved plan), Combo1(1)
// the right one.
inline constexpr std::array<std::string_view, 2> kCombo1{"Combo1(0)", "Combo1(1)"};
// The captions of the figures, one row each (kPetFigureNames).
inline constexpr std::array<std::string_view, kPetFigureCount> kLabel1{
    "Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)", "Label1(6)", "Label1(7)"};
// The left plan's figures, the right plan's and the difference (right − left), coloured.
inline constexpr std::array<std::string_view, kPetFigureCount> kText1{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                                                      "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)"};
inline constexpr std::array<std::string_view, kPetFigureCount> kText2{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)",
                                                                      "Text2(4)", "Text2(5)", "Text2(6)", "Text2(7)"};
inline constexpr std::array<std::string_view, kPetFigureCount> kText3{"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)",
                                                                      "Text3(4)", "Text3(5)", "Text3(6)", "Text3(7)"};
// The column heads over them: "方案一" side, "方案二" side, "差值".
inline constexpr std::array<std::string_view, 3> kLabel2{"Label2(0)", "Label2(1)", "Label2(2)"};
inline constexpr std::string_view kCommand1 = "Command1";  // "关闭"
// The entry of Combo1(0) that stands for the simulator's current state.
inline constexpr std::string_view kCurrentStateEntry = "当前状态";

}  // namespace zicalc::form24
