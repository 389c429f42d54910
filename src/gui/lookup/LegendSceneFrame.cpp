/*
 * Builds a frame that pairs a level combo with one result field. Choosing a level passes the
 * combo's text to LegendLevelChosen, and ApplyOutcome applies the result with no render callback.
 * The frame keeps no model; all it holds is its two widgets.
 */
#include "gui/lookup/LegendSceneFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/lookup/LegendSceneBands.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

LegendSceneFrame::LegendSceneFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(legend_scene_frame::kFrame), QStringLiteral("人物传说场景"), this);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    // [level] 级人物可以传说的地点有
    auto* row = new QHBoxLayout();
    row->setSpacing(4);
    combo3_ = new QComboBox(frame);
    combo3_->setObjectName(ToQ(legend_scene_frame::kCombo3));
    combo3_->setEditable(false);
    combo3_->setMaxVisibleItems(20);
    for (int level = kLegendMinLevel; level <= kLegendMaxLevel; ++level) {
        combo3_->addItem(QString::number(level));
    }
    // With index -1 no level is current, and showChosenLevel does nothing until the user picks
    // one.
    combo3_->setCurrentIndex(-1);  // nothing chosen until the user picks a level
    row->addWidget(combo3_);
    row->addWidget(MakeNamedLabel(ToQ(legend_scene_frame::kLabel6), QStringLiteral("级人物可以传说的地点有"), frame));
    row->addStretch(1);
    layout->addLayout(row);

    text22_ = MakeResultField(ToQ(legend_scene_frame::kText22), frame);
    layout->addWidget(text22_);

    // Mouse, arrow keys and typed digits all end in one of these.
    connect(combo3_, &QComboBox::activated, this, &LegendSceneFrame::showChosenLevel);
    // A second pick of the current item fires only activated, while a keyboard change fires only
    // currentIndexChanged. A mouse pick of a new item fires both, so the lookup runs twice.
    connect(combo3_, &QComboBox::currentIndexChanged, this, &LegendSceneFrame::showChosenLevel);
}

void LegendSceneFrame::showChosenLevel()
{
    if (combo3_->currentIndex() < 0) {
        return;
    }
    // The combo text is the level number as it was added in the constructor's loop.
    ApplyOutcome(LegendLevelChosen(ToStd(combo3_->currentText())), this);
}

}  // namespace zicalc
