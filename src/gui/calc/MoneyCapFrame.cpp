/*
 * Builds the money cap frame from a level field, a cap field and compute and reset buttons. The
 * button lambdas pass the level text to MoneyCapOutcome or apply MoneyCapReset, then refocus the
 * level field.
 */
#include "gui/calc/MoneyCapFrame.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/calc/MoneyCap.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

MoneyCapFrame::MoneyCapFrame(QWidget* parent) : QGroupBox(QStringLiteral("携带金钱"), parent)
{
    setObjectName(ToQ(money_cap_frame::kFrame));
    auto* row = new QHBoxLayout(this);
    row->addWidget(MakeLabel(QStringLiteral("角色等级："), this));
    text4_[0] = new NumericField(ToQ(money_cap_frame::kText4[0]), 3, QString(), this);
    row->addWidget(text4_[0]);
    row->addWidget(MakeLabel(QStringLiteral("级,可携带金钱上限为："), this));
    // The cap is not locked like the other results: the user may type over it (digits only), but
    // Tab and Enter pass it by.
    text4_[1] = new NumericField(ToQ(money_cap_frame::kText4[1]), 8, QString(), this);
    // ClickFocus keeps Tab and Enter from landing on the cap, while a mouse click still reaches
    // it.
    text4_[1]->setFocusPolicy(Qt::ClickFocus);
    row->addWidget(text4_[1]);
    row->addWidget(MakeLabel(QStringLiteral("两."), this));
    row->addLayout(MakeComputeResetRow(
        ToQ(money_cap_frame::kButton4), this,
        [this] {
            ApplyOutcome(MoneyCapOutcome(ToStd(text4_[0]->text())), this);
            text4_[0]->focusAndSelect();
        },
        [this] {
            ApplyOutcome(MoneyCapReset(), this);
            text4_[0]->focusAndSelect();
        },
        ToQ(MoneyCapToolTip())));
    row->addStretch(1);
    FitDigits(text4_[0], 3);
    // The cap field is sized for eight digits, up to 99,999,999.
    FitDigits(text4_[1], 8);
    // The reset runs once both fields exist, so the frame starts out the same as after 重设.
    ApplyOutcome(MoneyCapReset(), this);
}

}  // namespace zicalc
