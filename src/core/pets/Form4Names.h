/*
 * Names of the pet simulator window's controls, kept as constants so that its model and the window
 * address the same controls by the same strings. Each array stands for a control array, and its
 * element k is the control with index (k), so indexing by the control's own index yields its name.
 * The lower group covers the named-plan controls beside the confirm row.
 */
#pragma once

#include <array>
#include <string_view>

// The control names of the pet simulator window, shared by its model and the window.
namespace zicalc::form4 {

inline constexpr std::string_view kWindow = "Form4";
inline constexpr std::string_view kFrame1 = "Frame1";
inline constexpr std::string_view kPicture1 = "Picture1";
inline constexpr std::string_view kPicture2 = "Picture2";
inline constexpr std::string_view kCombo1 = "Combo1";  // 等级
inline constexpr std::string_view kCombo2 = "Combo2";  // 名称
inline constexpr std::string_view kCommand1 = "Command1";
inline constexpr std::string_view kCommand2 = "Command2";
inline constexpr std::string_view kCommand3 = "Command3";
inline constexpr std::string_view kCommand8 = "Command8";
// Two buttons, with array indices 0 and 1 matching Command4(0) and Command4(1).
inline constexpr std::array<std::string_view, 2> kCommand4{"Command4(0)", "Command4(1)"};
// Two buttons, with array indices 0 and 1 matching Command7(0) and Command7(1).
inline constexpr std::array<std::string_view, 2> kCommand7{"Command7(0)", "Command7(1)"};
// Ten buttons, Command5(0) to Command5(9). Any index of 10 or more is outside the array.
inline constexpr std::array<std::string_view, 10> kCommand5{"Command5(0)", "Command5(1)", "Command5(2)", "Command5(3)",
                                                            "Command5(4)", "Command5(5)", "Command5(6)", "Command5(7)",
                                                            "Command5(8)", "Command5(9)"};
// Eleven buttons, one more than Command5, from Command6(0) to Command6(10).
inline constexpr std::array<std::string_view, 11> kCommand6{"Command6(0)", "Command6(1)", "Command6(2)", "Command6(3)",
                                                            "Command6(4)", "Command6(5)", "Command6(6)", "Command6(7)",
                                                            "Command6(8)", "Command6(9)", "Command6(10)"};
inline constexpr std::array<std::string_view, 2> kText1{"Text1(0)", "Text1(1)"};  // available, remaining
inline constexpr std::array<std::string_view, 2> kText2{"Text2(0)", "Text2(1)"};  // growth new, old
// Six fields, Text3(0) to Text3(5), the same count as Text5 and Text6.
inline constexpr std::array<std::string_view, 6> kText3{"Text3(0)", "Text3(1)", "Text3(2)",
                                                        "Text3(3)", "Text3(4)", "Text3(5)"};
// Five fields, Text4(0) to Text4(4), one fewer than Text3, Text5 and Text6.
inline constexpr std::array<std::string_view, 5> kText4{"Text4(0)", "Text4(1)", "Text4(2)", "Text4(3)", "Text4(4)"};
inline constexpr std::array<std::string_view, 6> kText5{"Text5(0)", "Text5(1)", "Text5(2)",
                                                        "Text5(3)", "Text5(4)", "Text5(5)"};
inline constexpr std::array<std::string_view, 6> kText6{"Text6(0)", "Text6(1)", "Text6(2)",
                                                        "Text6(3)", "Text6(4)", "Text6(5)"};
inline constexpr std::string_view kText7 = "Text7";
inline constexpr std::string_view kTimer1 = "Timer1";
inline constexpr std::string_view kTimer2 = "Timer2";
// Twenty labels, Label1(0) to Label1(19), the largest control array in this window.
inline constexpr std::array<std::string_view, 20> kLabel1{
    "Label1(0)",  "Label1(1)",  "Label1(2)",  "Label1(3)",  "Label1(4)",  "Label1(5)",  "Label1(6)",
    "Label1(7)",  "Label1(8)",  "Label1(9)",  "Label1(10)", "Label1(11)", "Label1(12)", "Label1(13)",
    "Label1(14)", "Label1(15)", "Label1(16)", "Label1(17)", "Label1(18)", "Label1(19)"};
inline constexpr std::string_view kLabel2 = "Label2";
// Three labels, Label3(0) to Label3(2).
inline constexpr std::array<std::string_view, 3> kLabel3{"Label3(0)", "Label3(1)", "Label3(2)"};

// The named plans, beside 确定's row.
inline constexpr std::string_view kCombo3 = "Combo3";        // "方案": the saved plans by name
inline constexpr std::string_view kCommand9 = "Command9";    // "存为方案…"
inline constexpr std::string_view kCommand10 = "Command10";  // "删除方案"
inline constexpr std::string_view kCommand11 = "Command11";  // "对比", opens Form24
inline constexpr std::string_view kCommand12 = "Command12";  // "复制方案码"
inline constexpr std::string_view kCommand13 = "Command13";  // "粘贴方案码"
inline constexpr std::string_view kCommand14 = "Command14";  // "填入资质", beside Combo2

}  // namespace zicalc::form4
