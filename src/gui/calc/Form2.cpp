/*
 * Builds a modal dialog with kDetailRows skill rows, a totals row and a centred row of compute,
 * reset and close buttons. Each skill row has a checkbox, a from level, a to level and two
 * unstored result fields. The checkboxes and input fields are kept in check1_, text1_ and text2_,
 * all indexed by row. compute gathers every row's text and tick into a DetailInput, runs
 * DetailedSkillCost and applies the Outcome to the dialog, while reset applies DetailedSkillReset.
 */
#include "gui/calc/Form2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

Form2::Form2(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQ(form2::kWindow));
    setWindowTitle(QStringLiteral("门派技能详细计算"));
    KeepModalInReach(this);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    // [技能i由] [from] 级升到 [to] 级要经验 [exp] 点,金钱 [money] 两.
    for (int i = 0; i < kDetailRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // Captions count from one: row 0 reads 技能1由 and row 1 reads 技能2由.
        check1_[r] = new QCheckBox(QStringLiteral("技能%1由").arg(i + 1), this);
        check1_[r]->setObjectName(ToQ(form2::kCheck1[r]));
        SetTextColour(check1_[r], colours::kBlue);
        text1_[r] = new NumericField(ToQ(form2::kText1[r]), 3, QString(), this);
        text2_[r] = new NumericField(ToQ(form2::kText2[r]), 3, QString(), this);
        FitDigits(text1_[r], 3);
        FitDigits(text2_[r], 3);
        // Each row uses nine grid columns: checkbox, from, label, to, label, experience, label,
        // money, label.
        grid->addWidget(check1_[r], i, 0);
        grid->addWidget(text1_[r], i, 1);
        grid->addWidget(MakeLabel(QStringLiteral("级升到"), this), i, 2);
        grid->addWidget(text2_[r], i, 3);
        grid->addWidget(MakeLabel(QStringLiteral("级要经验"), this), i, 4);
        grid->addWidget(MakeResultField(ToQ(form2::kText3[r]), this, 9), i, 5);
        grid->addWidget(MakeLabel(QStringLiteral("点,金钱"), this), i, 6);
        grid->addWidget(MakeResultField(ToQ(form2::kText4[r]), this, 9), i, 7);
        grid->addWidget(MakeLabel(QStringLiteral("两."), this), i, 8);
    }
    layout->addLayout(grid);

    // [count] 项技能共消耗经验 [exp] 点,金钱 [money] 两.
    auto* totals = new QHBoxLayout();
    // The skill count result is one digit wide.
    totals->addWidget(MakeResultField(ToQ(form2::kText7), this, 1));
    totals->addWidget(MakeLabel(QStringLiteral("项技能共消耗经验"), this));
    totals->addWidget(MakeResultField(ToQ(form2::kText5), this, 10));
    totals->addWidget(MakeLabel(QStringLiteral("点,金钱"), this));
    totals->addWidget(MakeResultField(ToQ(form2::kText6), this, 10));
    totals->addWidget(MakeLabel(QStringLiteral("两."), this));
    totals->addStretch(1);
    layout->addLayout(totals);

    // 计算 重设 关闭, under the rows they act on.
    auto* buttons = MakeComputeResetRow(
        ToQ(form2::kButton1), this, [this] { compute(); }, [this] { reset(); });
    // Index 2 follows the compute and reset buttons; clickedIndex carries it, but close takes no
    // argument and ignores it.
    auto* close = new DcButton(ToQ(form2::kClose), QStringLiteral("关闭"), 2, this);
    connect(close, &DcButton::clickedIndex, this, &Form2::close);
    buttons->addWidget(close);
    // findChildren returns every DcButton child of the dialog made so far, which includes the
    // close button.
    for (auto* b : findChildren<DcButton*>()) {
        // Enter in a field moves on; it must never press a button by itself.
        b->setAutoDefault(false);
    }
    // A stretch on each side centres the buttons under the grid.
    buttons->insertStretch(0, 1);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The defaults go in only after every named field exists.
    ApplyOutcome(DetailedSkillReset(), this);
}

void Form2::compute()
{
    DetailInput in;
    // The converted text is held in from and to, which stay alive for the whole computation,
    // including the call to DetailedSkillCost.
    std::array<std::string, kDetailRows> from;
    std::array<std::string, kDetailRows> to;
    for (std::size_t i = 0; i < kDetailRows; ++i) {
        from[i] = ToStd(text1_[i]->text());
        to[i] = ToStd(text2_[i]->text());
        in.from[i] = from[i];
        in.to[i] = to[i];
        // Unchecked rows are read too; their text goes into in along with a false tick.
        in.checked[i] = check1_[i]->isChecked();
    }
    const Outcome out = DetailedSkillCost(in);
    ApplyOutcome(out, this);
    // An empty field stops everything, the focus included.
    if (out.HasUpdates()) {
        // Focus goes back to the first row's from level.
        text1_[0]->focusAndSelect();
    }
}

void Form2::reset()
{
    ApplyOutcome(DetailedSkillReset(), this);
    text1_[0]->focusAndSelect();
}

}  // namespace zicalc
