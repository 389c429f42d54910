#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"
#include "core/app/Rgb.h"
#include "core/lookup/SceneHpTable.h"

namespace zicalc {

// Index of the caption-less scene label that stands for "no scene selected".
inline constexpr std::size_t kNoScene = kSceneCount;
inline constexpr std::size_t kSceneLineCount = 7;  // the title and up to six monsters

// The control names of the scene HP window Form5.
namespace form5 {
inline constexpr std::string_view kWindow = "Form5";
inline constexpr std::string_view kLabel1 = "Label1";
inline constexpr std::array<std::string_view, 48> kLabel2{
    "Label2(0)",  "Label2(1)",  "Label2(2)",  "Label2(3)",  "Label2(4)",  "Label2(5)",  "Label2(6)",
    "Label2(7)",  "Label2(8)",  "Label2(9)",  "Label2(10)", "Label2(11)", "Label2(12)", "Label2(13)",
    "Label2(14)", "Label2(15)", "Label2(16)", "Label2(17)", "Label2(18)", "Label2(19)", "Label2(20)",
    "Label2(21)", "Label2(22)", "Label2(23)", "Label2(24)", "Label2(25)", "Label2(26)", "Label2(27)",
    "Label2(28)", "Label2(29)", "Label2(30)", "Label2(31)", "Label2(32)", "Label2(33)", "Label2(34)",
    "Label2(35)", "Label2(36)", "Label2(37)", "Label2(38)", "Label2(39)", "Label2(40)", "Label2(41)",
    "Label2(42)", "Label2(43)", "Label2(44)", "Label2(45)", "Label2(46)", "Label2(47)"};  // Label2(kNoScene) is the
                                                                                          // caption-less one
inline constexpr std::array<std::string_view, 7> kText2{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)",
                                                        "Text2(4)", "Text2(5)", "Text2(6)"};
inline constexpr std::string_view kCommand1 = "Command1";  // 关闭
inline constexpr std::string_view kCommand2 = "Command2";  // 清空
}  // namespace form5

// What the HP card shows: its seven lines with their colours and the colour of every scene label.
struct SceneHpCardView final {
    std::array<std::string, kSceneLineCount> lines;
    std::array<Rgb, kSceneLineCount> lineColours;
    std::array<Rgb, kSceneCount + 1> labelColours;
};

// The state of the scene HP card: which scene label is marked and the lines it shows.
class SceneHpCard final {
public:
    SceneHpCard();

    // A click on scene label k (0 … 47): mark it, then show its title and monster lines.
    Outcome Show(std::size_t scene);
    // Empty every line and paint the marked label blue again; the mark itself stays where it is,
    // so clicking the same label again does not paint it red.
    Outcome Clear();

    std::size_t SelectedScene() const { return selected_; }
    const SceneHpCardView& view() const { return view_; }

private:
    std::size_t selected_ = kNoScene;
    SceneHpCardView view_;
};

}  // namespace zicalc
