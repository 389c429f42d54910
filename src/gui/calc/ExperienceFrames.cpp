/*
 * Builds two stacked calculator frames: one turns a level range into the experience it needs, the
 * other turns an experience amount and a starting level into the level reached and the experience
 * left over. Each frame's inputs are NumericFields kept in text1_ or text2_, while its result
 * fields are made here and never stored. Every button handler reads the inputs as std::string and
 * hands them to a core calculation. It passes the returned Outcome to ApplyOutcome with this
 * widget, then puts the cursor back in the frame's first input with its text selected.
 */
#include "gui/calc/ExperienceFrames.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/calc/Experience.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

ExperienceFrames::ExperienceFrames(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the two frames line up with the edges of whatever page holds this widget.
    layout->setContentsMargins(0, 0, 0, 0);

    // 由 [start] 级升到 [target] 级共需经验 [result] 点.  计算 重设
    {
        auto* frame = MakeFrame(ToQ(experience_frames::kFrame3[0]), QStringLiteral("等级->经验"), this);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(MakeLabel(QStringLiteral("由"), frame));
        text1_[0] = new NumericField(ToQ(experience_frames::kText1[0]), 3, QString(), frame);
        row->addWidget(text1_[0]);
        row->addWidget(MakeLabel(QStringLiteral("级升到"), frame));
        text1_[1] = new NumericField(ToQ(experience_frames::kText1[1]), 3, QString(), frame);
        row->addWidget(text1_[1]);
        row->addWidget(MakeLabel(QStringLiteral("级共需经验"), frame));
        row->addWidget(MakeResultField(ToQ(experience_frames::kText1[2]), frame, 10));
        row->addWidget(MakeLabel(QStringLiteral("点."), frame));
        row->addLayout(MakeComputeResetRow(
            ToQ(experience_frames::kButton1), frame, [this] { onCompute1(); }, [this] { onReset1(); },
            ToQ(LevelToExperienceToolTip())));
        row->addStretch(1);
        // FitDigits runs once the row is filled and sizes each level field for three digits, so
        // levels up to 999.
        FitDigits(text1_[0], 3);
        FitDigits(text1_[1], 3);
        layout->addWidget(frame);
    }

    // 经验 [exp] 点可由 [start] 级直接升到 [reached] 级,剩余经验 [left] 点.  计算 重设
    {
        auto* frame = MakeFrame(ToQ(experience_frames::kFrame3[1]), QStringLiteral("经验->等级"), this);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(MakeLabel(QStringLiteral("经验"), frame));
        text2_[0] = new NumericField(ToQ(experience_frames::kText2[0]), 9, QString(), frame);
        row->addWidget(text2_[0]);
        row->addWidget(MakeLabel(QStringLiteral("点可由"), frame));
        text2_[1] = new NumericField(ToQ(experience_frames::kText2[1]), 3, QString(), frame);
        row->addWidget(text2_[1]);
        row->addWidget(MakeLabel(QStringLiteral("级直接升到"), frame));
        row->addWidget(MakeResultField(ToQ(experience_frames::kText2[2]), frame, 3));
        row->addWidget(MakeLabel(QStringLiteral("级,剩余经验"), frame));
        row->addWidget(MakeResultField(ToQ(experience_frames::kText2[3]), frame, 9));
        row->addWidget(MakeLabel(QStringLiteral("点."), frame));
        row->addLayout(MakeComputeResetRow(
            ToQ(experience_frames::kButton2), frame, [this] { onCompute2(); }, [this] { onReset2(); },
            ToQ(ExperienceToLevelToolTip())));
        row->addStretch(1);
        // The experience input is sized for nine digits, up to 999,999,999; the start level stays
        // at three.
        FitDigits(text2_[0], 9);
        FitDigits(text2_[1], 3);
        layout->addWidget(frame);
    }

    // Both resets run only after every field of both frames exists, because the Outcomes are
    // applied to fields found under this widget.
    ApplyOutcome(LevelToExperienceReset(), this);
    ApplyOutcome(ExperienceToLevelReset(), this);
}

void ExperienceFrames::onCompute1()
{
    // The text goes over unchecked, empty or not; whatever LevelToExperience makes of it is shown
    // through ApplyOutcome.
    ApplyOutcome(LevelToExperience(ToStd(text1_[0]->text()), ToStd(text1_[1]->text())), this);
    // Focus goes back to the start level after either button, so a new range can be typed straight
    // away.
    text1_[0]->focusAndSelect();
}

void ExperienceFrames::onReset1()
{
    ApplyOutcome(LevelToExperienceReset(), this);
    text1_[0]->focusAndSelect();
}

void ExperienceFrames::onCompute2()
{
    ApplyOutcome(ExperienceToLevel(ToStd(text2_[0]->text()), ToStd(text2_[1]->text())), this);
    text2_[0]->focusAndSelect();
}

void ExperienceFrames::onReset2()
{
    ApplyOutcome(ExperienceToLevelReset(), this);
    text2_[0]->focusAndSelect();
}

}  // namespace zicalc
