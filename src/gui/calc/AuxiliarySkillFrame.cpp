/*
 * Builds the 帮派 page's auxiliary skill frame. Two radio buttons pick the way (guild or NPC), and
 * two three-digit fields take the from and to levels. The results and captions are named widgets
 * that ApplyOutcome fills from core's outcomes. Compute passes the chosen way and both texts to
 * AuxiliarySkillCost, reset applies AuxiliarySkillReset, and choosing a way applies
 * AuxiliaryWayChosen. Each of them ends by putting focus back in the first field.
 */
#include "gui/calc/AuxiliarySkillFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/calc/AuxiliarySkills.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

AuxiliarySkillFrame::AuxiliarySkillFrame(QWidget* parent) : QGroupBox(QStringLiteral("辅助技能"), parent)
{
    setObjectName(ToQ(auxiliary_skill_frame::kFrame));
    auto* layout = new QVBoxLayout(this);

    auto* ways = new QHBoxLayout();
    for (int i = 0; i < 2; ++i) {
        option1_[i] = new QRadioButton(i == 0 ? QStringLiteral("在帮派学习") : QStringLiteral("向NPC学习"), this);
        option1_[i]->setObjectName(ToQ(auxiliary_skill_frame::kOption1[static_cast<std::size_t>(i)]));
        SetTextColour(option1_[i], colours::kBlue);
        ways->addWidget(option1_[i]);
    }
    ways->addStretch(1);
    layout->addLayout(ways);

    // 技能从 [from] 级升到 [to] 级共消耗经验 [exp] 点,金钱 [money] 两,
    auto* first = new QHBoxLayout();
    first->addWidget(MakeLabel(QStringLiteral("技能从"), this));
    text5_[0] = new NumericField(ToQ(auxiliary_skill_frame::kText5[0]), 3, QString(), this);
    first->addWidget(text5_[0]);
    first->addWidget(MakeLabel(QStringLiteral("级升到"), this));
    text5_[1] = new NumericField(ToQ(auxiliary_skill_frame::kText5[1]), 3, QString(), this);
    first->addWidget(text5_[1]);
    first->addWidget(MakeLabel(QStringLiteral("级共消耗经验"), this));
    first->addWidget(MakeResultField(ToQ(auxiliary_skill_frame::kText5[2]), this, 9));
    first->addWidget(MakeLabel(QStringLiteral("点,金钱"), this));
    first->addWidget(MakeResultField(ToQ(auxiliary_skill_frame::kText5[3]), this, 8));
    first->addWidget(MakeLabel(QStringLiteral("两,"), this));
    first->addStretch(1);
    layout->addLayout(first);
    FitDigits(text5_[0], 3);
    FitDigits(text5_[1], 3);

    // 消耗帮贡 [used] 点, 至少要有帮贡 [needed] 点(技能上限150级).  计算 重设
    // The captions are the way's (from core); the labels only hold them.
    auto* second = new QHBoxLayout();
    // These labels start empty. Their text comes only from the outcomes applied at 541 and 546.
    second->addWidget(MakeNamedLabel(ToQ(auxiliary_skill_frame::kLabel2[0]), QString(), this));
    second->addWidget(MakeResultField(ToQ(auxiliary_skill_frame::kText5[4]), this, 5));
    second->addWidget(MakeNamedLabel(ToQ(auxiliary_skill_frame::kLabel2[1]), QString(), this));
    second->addWidget(MakeNamedLabel(ToQ(auxiliary_skill_frame::kLabel2[2]), QString(), this));
    second->addWidget(MakeResultField(ToQ(auxiliary_skill_frame::kText5[5]), this, 5));
    second->addWidget(MakeNamedLabel(ToQ(auxiliary_skill_frame::kLabel2[3]), QString(), this));
    second->addLayout(MakeComputeResetRow(
        ToQ(auxiliary_skill_frame::kButton5), this,
        [this] {
            // Only the first button is read. Any state where it is unchecked, including none
            // checked, is treated as NPC.
            const AuxiliaryWay way = option1_[0]->isChecked() ? AuxiliaryWay::Guild : AuxiliaryWay::Npc;
            ApplyOutcome(AuxiliarySkillCost(way, ToStd(text5_[0]->text()), ToStd(text5_[1]->text())), this);
            // Focus and selection return to the from field, so the next level can be typed
            // straight over the old one.
            text5_[0]->focusAndSelect();
        },
        [this] {
            ApplyOutcome(AuxiliarySkillReset(), this);
            text5_[0]->focusAndSelect();
        },
        ToQ(AuxiliarySkillToolTip())));
    second->addStretch(1);
    layout->addLayout(second);

    // This runs before the toggled handlers are connected, so anything it changes at construction
    // fires no handler and is applied once.
    ApplyOutcome(AuxiliaryWayChosen(AuxiliaryWay::Guild), this);
    for (int i = 0; i < 2; ++i) {
        // A change of way only; clicking the way already chosen keeps what is typed.
        connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                ApplyOutcome(AuxiliaryWayChosen(i == 0 ? AuxiliaryWay::Guild : AuxiliaryWay::Npc), this);
                text5_[0]->focusAndSelect();
            }
        });
    }
}

}  // namespace zicalc
