#pragma once

#include <array>
#include <string_view>

namespace zicalc::exam {

// The controls of the 科举 pages that core names in its outcomes; the pages give their controls
// these names, so the two cannot drift apart.

// The pages of the 科举 category, which take each other's place.
inline constexpr std::string_view kBrowserPage = "Frame2(5)";
inline constexpr std::string_view kAddPage = "Frame2(9)";
inline constexpr std::string_view kModifyPage = "Frame2(10)";

// The browser page: the search field.
inline constexpr std::string_view kSearchField = "Text17";

// The mock exam page Frame2(8): 开始, 停止, 放弃 and 答题 with the three tokens.
inline constexpr std::array<std::string_view, 3> kControlButtons{"Button18(0)", "Button18(1)", "Button18(2)"};
inline constexpr std::array<std::string_view, 4> kActionButtons{"Button19(0)", "Button19(1)", "Button19(2)",
                                                                "Button19(3)"};
inline constexpr std::string_view kStartButton = kControlButtons[0];
inline constexpr std::string_view kStopButton = kControlButtons[1];
inline constexpr std::string_view kAnswerButton = kActionButtons[0];

// The add page Frame2(9) and the modify page Frame2(10): the category list and the five question
// fields (question, correct answer, wrong answers 1-3).
inline constexpr std::string_view kAddCategory = "Combo5";
inline constexpr std::array<std::string_view, 5> kAddFields{"Text18(0)", "Text18(1)", "Text18(2)", "Text18(3)",
                                                            "Text18(4)"};
inline constexpr std::string_view kModifyCategory = "Combo6";
inline constexpr std::array<std::string_view, 5> kModifyFields{"Text26(0)", "Text26(1)", "Text26(2)", "Text26(3)",
                                                               "Text26(4)"};

// The mini query window Form8: the search field, 识屏 (read the question off the screen), 选区
// (choose where on the screen), the layer 选区 puts over the screen, and the status line: what a
// reading says, or that the questions shown are the closest ones, or that none is close
// (MiniView::status).
inline constexpr std::string_view kMiniSearchField = "Text1";
inline constexpr std::string_view kMiniCaptureButton = "Button4";
inline constexpr std::string_view kMiniRegionButton = "Button5";
inline constexpr std::string_view kRegionOverlay = "RegionOverlay";
inline constexpr std::string_view kMiniStatusLabel = "Label2";

}  // namespace zicalc::exam
