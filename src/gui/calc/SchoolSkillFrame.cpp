/*
 * Builds the school skill frame: a from and a to level, an experience and a money result, a red
 * named label, and a row of buttons that all report their index to onButton3. Indices below
 * kSchoolSkillResetButton are the multiplier buttons, kSchoolSkillDetailButton opens Form2, and
 * kSchoolSkillResetButton is the reset. onButton3 sends every index except the detail one to
 * SchoolSkillButton with the two level texts and applies the Outcome.
 */
#include "gui/calc/SchoolSkillFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/calc/SkillCost.h"
#include "gui/calc/Form2.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

SchoolSkillFrame::SchoolSkillFrame(QWidget* parent) : QGroupBox(QStringLiteral("门派技能"), parent)
{
    setObjectName(ToQ(school_skill_frame::kFrame));
    auto* layout = new QVBoxLayout(this);

    // 技能从 [from] 级升到 [to] 级共消耗经验 [exp] 点,金钱 [money] 两 (X1项)
    auto* row = new QHBoxLayout();
    row->addWidget(MakeLabel(QStringLiteral("技能从"), this));
    text3_[0] = new NumericField(ToQ(school_skill_frame::kText3[0]), 3, QString(), this);
    row->addWidget(text3_[0]);
    row->addWidget(MakeLabel(QStringLiteral("级升到"), this));
    text3_[1] = new NumericField(ToQ(school_skill_frame::kText3[1]), 3, QString(), this);
    row->addWidget(text3_[1]);
    row->addWidget(MakeLabel(QStringLiteral("级共消耗经验"), this));
    row->addWidget(MakeResultField(ToQ(school_skill_frame::kText3[2]), this, 10));
    row->addWidget(MakeLabel(QStringLiteral("点,金钱"), this));
    row->addWidget(MakeResultField(ToQ(school_skill_frame::kText3[3]), this, 9));
    row->addWidget(MakeLabel(QStringLiteral("两"), this));
    row->addWidget(MakeNamedLabel(ToQ(school_skill_frame::kLabel24), QString(), this, colours::kRed));
    row->addStretch(1);
    layout->addLayout(row);
    FitDigits(text3_[0], 3);
    FitDigits(text3_[1], 3);

    auto* buttons = new QHBoxLayout();
    // add takes each button's name from kButton3 at its index; at throws if the index is past the
    // end of that table.
    const auto add = [this, buttons](int index, const QString& caption) {
        auto* b =
            new DcButton(ToQ(school_skill_frame::kButton3.at(static_cast<std::size_t>(index))), caption, index, this);
        connect(b, &DcButton::clickedIndex, this, &SchoolSkillFrame::onButton3);
        buttons->addWidget(b);
        return b;
    };
    for (int k = 0; k < kSchoolSkillResetButton; ++k) {
        // Index 0 is captioned 计算(X1), index 1 (X2) and index 2 (X3).
        auto* b = add(k, k == 0 ? QStringLiteral("计算(X1)") : QStringLiteral("(X%1)").arg(k + 1));
        b->setToolTip(ToQ(SchoolSkillToolTip()));
    }
    // Only the multiplier buttons get the tooltip; the detail and reset buttons have none.
    add(kSchoolSkillDetailButton, QStringLiteral("详细计算"));
    add(kSchoolSkillResetButton, QStringLiteral("重设"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    ApplyOutcome(SchoolSkillDefaults(), this);
}

void SchoolSkillFrame::onButton3(int index)
{
    if (index == kSchoolSkillDetailButton) {
        // Always a fresh window with its defaults; the main window waits while it is open.
        OpenModal(new Form2(window()));
        return;
    }
    // The reset index also goes through SchoolSkillButton along with both level texts.
    ApplyOutcome(SchoolSkillButton(index, ToStd(text3_[0]->text()), ToStd(text3_[1]->text())), this);
    text3_[0]->focusAndSelect();
}

}  // namespace zicalc
