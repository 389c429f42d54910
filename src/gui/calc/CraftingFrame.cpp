/*
 * Builds the 其它 page's crafting frame. A non-editable combo lists CraftingLevels, and four red
 * named labels show the proficiency, stamina, money and strengthening stones needed. Choosing a
 * level passes the combo's text and index to CraftingNeeds, and ApplyOutcome spreads the result
 * over the frame. The defaults are applied once, after every named widget exists.
 */
#include "gui/calc/CraftingFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/calc/Crafting.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

CraftingFrame::CraftingFrame(QWidget* parent) : QGroupBox(QStringLiteral("打造裁缝炼金熟练度"), parent)
{
    setObjectName(ToQ(crafting_frame::kFrame));
    auto* layout = new QVBoxLayout(this);

    combo4_ = new QComboBox(this);
    combo4_->setObjectName(ToQ(crafting_frame::kCombo4));
    combo4_->setEditable(false);
    for (const std::int16_t level : CraftingLevels) {
        combo4_->addItem(QString::number(level));
    }
    // activated fires only on a user's choice, including choosing the same level again. It does
    // not fire when the index is changed from code.
    connect(combo4_, &QComboBox::activated, this, &CraftingFrame::onLevelChosen);

    std::array<QLabel*, 4> label16{};
    for (std::size_t i = 0; i < label16.size(); ++i) {
        label16[i] = MakeNamedLabel(ToQ(crafting_frame::kLabel16[i]), QString(), this, colours::kRed);
    }

    // [level] 级打造(裁缝/炼金)所需 / 熟练度最低 [p] 点,需要体力 [s] / 点,消耗金钱 [m] 两,强化则 /
    // 需要强化石 [n] 块.
    const auto line = [this, layout](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout();
        for (QWidget* w : widgets) {
            row->addWidget(w);
        }
        row->addStretch(1);
        layout->addLayout(row);
    };
    line({combo4_, MakeLabel(QStringLiteral("级打造(裁缝/炼金)所需"), this)});
    line({MakeLabel(QStringLiteral("熟练度最低"), this), label16[0], MakeLabel(QStringLiteral("点,需要体力"), this),
          label16[1]});
    line({MakeLabel(QStringLiteral("点,消耗金钱"), this), label16[2], MakeLabel(QStringLiteral("两,强化则"), this)});
    auto* button16 = new DcButton(ToQ(crafting_frame::kButton16), QStringLiteral("属性列表"), 0, this);
    // clickedIndex carries the button's index (0 here). Connecting it to an argument-free signal
    // drops that index.
    connect(button16, &DcButton::clickedIndex, this, &CraftingFrame::attributeListRequested);
    line({MakeLabel(QStringLiteral("需要强化石"), this), label16[3], MakeLabel(QStringLiteral("块."), this), button16});
    layout->addStretch(1);
    ApplyOutcome(CraftingDefaults(), this);
}

void CraftingFrame::onLevelChosen()
{
    // Both the text and the index are passed. currentIndex is -1 only when the combo holds no
    // items.
    ApplyOutcome(CraftingNeeds(ToStd(combo4_->currentText()), combo4_->currentIndex()), this);
}

}  // namespace zicalc
