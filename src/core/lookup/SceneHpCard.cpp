/*
 * SceneHpCard tracks which scene label is marked and the seven lines the card shows. Show moves
 * the red mark and fills the lines from SceneHpTable through MonsterLine, and Clear empties the
 * lines and repaints the marked label blue.
 */
#include "core/lookup/SceneHpCard.h"

#include <stdexcept>

namespace zicalc {

namespace {
constexpr Rgb kTitlePurple{192, 0, 192};
}  // namespace

SceneHpCard::SceneHpCard()
{
    view_.lineColours[0] = kTitlePurple;
    for (std::size_t i = 1; i < kSceneLineCount; ++i) {
        // After the purple title, odd lines are blue and even lines magenta.
        view_.lineColours[i] = (i % 2 == 1) ? colours::kBlue : colours::kMagenta;
    }
    view_.labelColours.fill(colours::kBlue);
}

Outcome SceneHpCard::Show(std::size_t scene)
{
    // kNoScene is accepted: it empties the lines and moves the mark to the caption-less label.
    // Anything larger throws.
    if (scene > kNoScene) {
        throw std::out_of_range("scene label");
    }
    for (auto& line : view_.lines) {
        line.clear();
    }
    if (scene != selected_) {
        view_.labelColours[scene] = colours::kRed;
        view_.labelColours[selected_] = colours::kBlue;
        selected_ = scene;
    }
    if (scene == kNoScene) {
        return {};
    }
    const SceneHp& hp = SceneHpTable[scene];
    view_.lines[0] = std::string(hp.title);
    // At most six monsters fit below the title, and any further monsters are dropped.
    for (std::size_t m = 0; m < hp.monsters.size() && m + 1 < kSceneLineCount; ++m) {
        view_.lines[m + 1] = MonsterLine(hp, m);
    }
    return {};
}

Outcome SceneHpCard::Clear()
{
    for (auto& line : view_.lines) {
        line.clear();
    }
    view_.labelColours[selected_] = colours::kBlue;
    return {};
}

}  // namespace zicalc
