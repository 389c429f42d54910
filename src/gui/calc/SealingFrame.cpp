/*
 * Builds the monster-sealing frame: a level field, a 确定 button, a 领双 checkbox, and one small frame
 * for each entry of SealingAreas, each with an unstored experience and money field. onButton10 is
 * the only place the inputs are read. It passes the level text and the tick to SealingRewards and
 * applies the Outcome, so ticking 领双 alone changes nothing shown until 确定 is pressed.
 */
#include "gui/calc/SealingFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/calc/MonsterSealing.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// The area frames wrap after four per grid row.
constexpr int kAreaColumns = 4;
// Area results are five digits wide, up to 99,999.
constexpr int kResultDigits = 5;

}  // namespace

SealingFrame::SealingFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(sealing_frame::kFrame), QStringLiteral("封妖任务"), this);
    outer->addWidget(frame);
    auto* rows = new QVBoxLayout(frame);

    auto* input = new QHBoxLayout();
    input->addWidget(MakeLabel(QStringLiteral("等级"), frame));
    text12_ = new NumericField(ToQ(sealing_frame::kText12), 3, QString(), frame);
    FitDigits(text12_, 3);
    input->addWidget(text12_);
    auto* confirm = new DcButton(ToQ(sealing_frame::kButton10), QStringLiteral("确定"), 0, frame);
    input->addWidget(confirm);
    check2_ = new QCheckBox(QStringLiteral("领双"), frame);
    check2_->setObjectName(ToQ(sealing_frame::kCheck2));
    input->addWidget(check2_);
    input->addStretch(1);
    rows->addLayout(input);

    auto* areas = new QGridLayout();
    for (std::size_t k = 0; k < SealingAreas.size(); ++k) {
        const int i = static_cast<int>(k);
        auto* area = MakeFrame(ToQ(sealing_frame::kFrame6.at(k)), ToQ(SealingAreas[k].caption), frame);
        auto* grid = new QGridLayout(area);
        grid->addWidget(MakeLabel(QStringLiteral("经验"), area), 0, 0);
        grid->addWidget(MakeResultField(ToQ(SealingExperienceField(k)), area, kResultDigits), 0, 1);
        grid->addWidget(MakeLabel(QStringLiteral("金钱"), area), 1, 0);
        grid->addWidget(MakeResultField(ToQ(SealingMoneyField(k)), area, kResultDigits), 1, 1);
        // Area k goes to row k / 4, column k % 4; for example k = 5 lands in row 1, column 1.
        areas->addWidget(area, i / kAreaColumns, i % kAreaColumns);
    }
    rows->addLayout(areas);

    // clickedIndex carries the button's index 0, which onButton10, taking no argument, drops.
    connect(confirm, &DcButton::clickedIndex, this, &SealingFrame::onButton10);
    ApplyOutcome(SealingDefaults(), this);
}

void SealingFrame::onButton10()
{
    ApplyOutcome(SealingRewards(ToStd(text12_->text()), check2_->isChecked()), this);
    text12_->focusAndSelect();
}

}  // namespace zicalc
