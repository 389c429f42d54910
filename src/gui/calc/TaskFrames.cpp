/*
 * Lays out one page's three task calculators in a grid: the guild task frame top left, the school
 * task frame top right, and the task chain frame across the row below. Each frame has three-digit
 * inputs, unstored result fields, and a compute and reset row. The row's lambdas read the inputs
 * as text, apply the core Outcome to this widget and put the cursor back in the frame's first
 * input. The school frame also has two captionless checkboxes whose clicks apply their own
 * Outcomes at once. At the end of construction each frame is given its starting Outcome.
 */
#include "gui/calc/TaskFrames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/calc/TaskRewards.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// Results hold up to eight digits.
constexpr int kResultDigits = 8;

// Every task input is a three-digit NumericField, so levels and ring numbers go up to 999.
NumericField* MakeInput(const QString& name, QWidget* parent)
{
    auto* field = new NumericField(name, 3, QString(), parent);
    FitDigits(field, 3);
    return field;
}

QCheckBox* MakeCheck(const QString& name, QWidget* parent)
{
    // The box is made without a caption; any text it shows has to come from elsewhere, such as the
    // Outcomes applied to this widget.
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

// Caption and result row: label, field, unit label.
void AddResultRow(QGridLayout* grid, int row, const QString& label, QWidget* field, const QString& unit,
                  QWidget* parent)
{
    // The caption is right-aligned in column 0 so captions of different lengths end beside their
    // fields; the field sits in column 1 and the unit in column 2.
    grid->addWidget(MakeLabel(label, parent), row, 0, Qt::AlignRight);
    grid->addWidget(field, row, 1);
    grid->addWidget(MakeLabel(unit, parent), row, 2);
}

}  // namespace

TaskFrames::TaskFrames(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // 等级 [L] 级,完成一轮 / 青龙得经验 [..] 点. / 玄武得经验 [..] 点.  计算 重设
    {
        auto* frame = MakeFrame(ToQ(task_frames::kFrame5[0]), QStringLiteral("帮派任务"), this);
        auto* grid = new QGridLayout(frame);
        text7_ = MakeInput(ToQ(task_frames::kText7[0]), frame);
        // The input row reuses AddResultRow, with the level field in the result position.
        AddResultRow(grid, 0, QStringLiteral("等级"), text7_, QStringLiteral("级,完成一轮"), frame);
        AddResultRow(grid, 1, QStringLiteral("青龙得经验"),
                     MakeResultField(ToQ(task_frames::kText7[1]), frame, kResultDigits), QStringLiteral("点."), frame);
        AddResultRow(grid, 2, QStringLiteral("玄武得经验"),
                     MakeResultField(ToQ(task_frames::kText7[2]), frame, kResultDigits), QStringLiteral("点."), frame);
        auto* buttons = MakeComputeResetRow(
            ToQ(task_frames::kButton7), frame,
            [this] {
                ApplyOutcome(GuildTasks(ToStd(text7_->text())), this);
                text7_->focusAndSelect();
            },
            [this] {
                ApplyOutcome(GuildTasksReset(), this);
                text7_->focusAndSelect();
            },
            ToQ(GuildTasksToolTip()));
        buttons->addStretch(1);
        // The buttons go in row 3 and span the three columns above.
        grid->addLayout(buttons, 3, 0, 1, 3);
        // Column 3 is empty and takes the spare width, keeping columns 0 to 2 packed at the left.
        grid->setColumnStretch(3, 1);
        layout->addWidget(frame, 0, 0);
    }

    // 等级 [L] 完成师门获得 / 经验 [..] 点, / 金钱 [..] 两. with 双倍 and 两轮, 计算 重设.
    {
        auto* frame = MakeFrame(ToQ(task_frames::kFrame5[1]), QStringLiteral("门派任务"), this);
        auto* grid = new QGridLayout(frame);
        text9_ = MakeInput(ToQ(task_frames::kText9[0]), frame);
        AddResultRow(grid, 0, QStringLiteral("等级"), text9_, QStringLiteral("完成师门获得"), frame);
        AddResultRow(grid, 1, QStringLiteral("经验"),
                     MakeResultField(ToQ(task_frames::kText9[1]), frame, kResultDigits), QStringLiteral("点,"), frame);
        AddResultRow(grid, 2, QStringLiteral("金钱"),
                     MakeResultField(ToQ(task_frames::kText9[2]), frame, kResultDigits), QStringLiteral("两."), frame);
        check1_ = MakeCheck(ToQ(task_frames::kCheck1), frame);
        check3_ = MakeCheck(ToQ(task_frames::kCheck3), frame);
        auto* buttons = MakeComputeResetRow(
            ToQ(task_frames::kButton9), frame,
            [this] {
                // Both ticks are read here, at the moment 计算 is pressed.
                ApplyOutcome(SchoolTask(ToStd(text9_->text()), check1_->isChecked(), check3_->isChecked()), this);
                text9_->focusAndSelect();
            },
            [this] {
                ApplyOutcome(SchoolTaskReset(), this);
                text9_->focusAndSelect();
            });
        // The two checkboxes go in front of the compute and reset buttons, at positions 0 and 1.
        buttons->insertWidget(0, check1_);
        buttons->insertWidget(1, check3_);
        buttons->addStretch(1);
        grid->addLayout(buttons, 3, 0, 1, 3);
        grid->setColumnStretch(3, 1);
        // Only the caption follows the user's click; the results wait for the next 计算.
        connect(check1_, &QCheckBox::clicked, this,
                [this](bool ticked) { ApplyOutcome(DoubleRewardClicked(ticked), this); });
        // Like check1_, check3_ reacts through clicked, which Qt emits for user clicks but not for
        // setChecked, so an Outcome that sets either box does not call back here.
        connect(check3_, &QCheckBox::clicked, this,
                [this](bool ticked) { ApplyOutcome(TwoRoundsClicked(ticked), this); });
        layout->addWidget(frame, 0, 1);
    }

    // 等级 [L] 级从第 [c1] 环跑到第 [c2] 环,共可获 / 得经验 [..] 点.  计算 重设, and the note.
    {
        auto* frame = MakeFrame(ToQ(task_frames::kFrame5[2]), QStringLiteral("任务链"), this);
        auto* rows = new QVBoxLayout(frame);
        auto* inputs = new QHBoxLayout();
        inputs->addWidget(MakeLabel(QStringLiteral("等级"), frame));
        text8_[0] = MakeInput(ToQ(task_frames::kText8[0]), frame);
        inputs->addWidget(text8_[0]);
        inputs->addWidget(MakeLabel(QStringLiteral("级从第"), frame));
        text8_[1] = MakeInput(ToQ(task_frames::kText8[1]), frame);
        inputs->addWidget(text8_[1]);
        inputs->addWidget(MakeLabel(QStringLiteral("环跑到第"), frame));
        text8_[2] = MakeInput(ToQ(task_frames::kText8[2]), frame);
        inputs->addWidget(text8_[2]);
        inputs->addWidget(MakeLabel(QStringLiteral("环,共可获"), frame));
        inputs->addStretch(1);
        rows->addLayout(inputs);

        auto* result = new QHBoxLayout();
        result->addWidget(MakeLabel(QStringLiteral("得经验"), frame));
        result->addWidget(MakeResultField(ToQ(task_frames::kText8[3]), frame, kResultDigits));
        result->addWidget(MakeLabel(QStringLiteral("点."), frame));
        result->addLayout(MakeComputeResetRow(
            ToQ(task_frames::kButton8), frame,
            [this] {
                // The three texts are passed in order: level, first ring, last ring.
                ApplyOutcome(TaskChain(ToStd(text8_[0]->text()), ToStd(text8_[1]->text()), ToStd(text8_[2]->text())),
                             this);
                text8_[0]->focusAndSelect();
            },
            [this] {
                ApplyOutcome(TaskChainReset(), this);
                text8_[0]->focusAndSelect();
            },
            ToQ(TaskChainToolTip())));
        result->addStretch(1);
        rows->addLayout(result);

        auto* note =
            MakeLabel(QStringLiteral("(如要查询当前环的经验,只要两环的输入项相同即可.)"), frame, colours::kRed);
        note->setWordWrap(true);
        rows->addWidget(note);
        // Row 1, spanning both columns, puts the chain frame under the two task frames.
        layout->addWidget(frame, 1, 0, 1, 2);
    }

    // The guild and chain frames start from their reset Outcomes, and the school frame from
    // SchoolTaskDefaults.
    ApplyOutcome(GuildTasksReset(), this);
    ApplyOutcome(SchoolTaskDefaults(), this);
    ApplyOutcome(TaskChainReset(), this);
}

}  // namespace zicalc
