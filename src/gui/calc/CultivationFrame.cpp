/*
 * Builds the 角色修炼 frame. Two radio buttons choose the cultivation type, and three numeric fields
 * take the current level, current experience and target level. Result fields at kText6 indices 3
 * to 7 show the experience, money, contribution, materials and character level needed. Compute
 * turns both buttons' states into a money factor and passes it, with the three inputs, to
 * CultivationCost. Reset applies CultivationReset, and ApplyOutcome spreads either outcome over
 * the frame's named widgets.
 */
#include "gui/calc/CultivationFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/calc/Cultivation.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

CultivationFrame::CultivationFrame(QWidget* parent) : QGroupBox(QStringLiteral("角色修炼"), parent)
{
    setObjectName(ToQ(cultivation_frame::kFrame));
    auto* layout = new QVBoxLayout(this);

    auto* types = new QHBoxLayout();
    option2_[0] = new QRadioButton(QStringLiteral("物理攻击/法术攻击/猎术"), this);
    option2_[1] = new QRadioButton(QStringLiteral("物理防御/法术防御"), this);
    for (int i = 0; i < 2; ++i) {
        option2_[i]->setObjectName(ToQ(cultivation_frame::kOption2[static_cast<std::size_t>(i)]));
        SetTextColour(option2_[i], colours::kBlue);
        types->addWidget(option2_[i]);
    }
    types->addStretch(1);
    layout->addLayout(types);

    // Indices below 3 become stored NumericFields sized to `digits`. Indices 3 and above are
    // result fields that are not kept and are reached by name. kText6.at throws on an index past
    // its end.
    const auto field = [this](int i, int digits) -> QLineEdit* {
        const QString name = ToQ(cultivation_frame::kText6.at(static_cast<std::size_t>(i)));
        if (i >= 3) {
            return MakeResultField(name, this, digits);
        }
        text6_[i] = new NumericField(name, digits, QString(), this);
        FitDigits(text6_[i], digits);
        return text6_[i];
    };

    // 目前修炼 [a] 级,目前经验 [e] 点,目标修炼 [b] 级,需要经验 [need] ,需要金钱
    auto* first = new QHBoxLayout();
    first->addWidget(MakeLabel(QStringLiteral("目前修炼"), this));
    // field(0..2) must run here, before any button click, because the compute lambda reads
    // text6_[0..2] directly.
    first->addWidget(field(0, 2));
    first->addWidget(MakeLabel(QStringLiteral("级,目前经验"), this));
    first->addWidget(field(1, 4));
    first->addWidget(MakeLabel(QStringLiteral("点,目标修炼"), this));
    first->addWidget(field(2, 2));
    first->addWidget(MakeLabel(QStringLiteral("级,需要经验"), this));
    first->addWidget(field(3, 5));
    first->addWidget(MakeLabel(QStringLiteral(",需要金钱"), this));
    first->addStretch(1);
    layout->addLayout(first);

    // [money] 万,至少要有帮贡(不消耗) [contribution] ,消耗资材 [materials] ,角色最低要求 [level] 级.
    auto* second = new QHBoxLayout();
    // The money result (index 4) opens the second row, so its caption 万 follows it.
    second->addWidget(field(4, 5));
    second->addWidget(MakeLabel(QStringLiteral("万,至少要有帮贡(不消耗)"), this));
    second->addWidget(field(5, 4));
    second->addWidget(MakeLabel(QStringLiteral(",消耗资材"), this));
    second->addWidget(field(6, 5));
    second->addWidget(MakeLabel(QStringLiteral(",角色最低要求"), this));
    second->addWidget(field(7, 3));
    second->addWidget(MakeLabel(QStringLiteral("级."), this));
    second->addStretch(1);
    layout->addLayout(second);

    auto* third = new QHBoxLayout();
    third->addWidget(MakeLabel(ToQ(CultivationLimitCaption()), this, colours::kRed));
    third->addLayout(MakeComputeResetRow(
        ToQ(cultivation_frame::kButton6), this,
        [this] {
            // Both states are passed, so CultivationMoneyFactor also sees the case where neither
            // type is checked.
            const int factor = CultivationMoneyFactor(option2_[0]->isChecked(), option2_[1]->isChecked());
            ApplyOutcome(
                CultivationCost(ToStd(text6_[0]->text()), ToStd(text6_[1]->text()), ToStd(text6_[2]->text()), factor),
                this);
            // Returning focus to the current-level field lets a new calculation start by typing.
            text6_[0]->focusAndSelect();
        },
        [this] {
            ApplyOutcome(CultivationReset(), this);
            text6_[0]->focusAndSelect();
        },
        ToQ(CultivationToolTip())));
    third->addStretch(1);
    layout->addLayout(third);

    // The defaults are applied last, after every named field and label exists for ApplyOutcome to
    // find.
    ApplyOutcome(CultivationDefaults(), this);
    // The type is read when computing; choosing one only sends the user back to the first field.
    for (auto* o : option2_) {
        // clicked, unlike toggled, fires only on a user's click, even on the type already chosen.
        // Check changes made from code never move the focus.
        connect(o, &QRadioButton::clicked, this, [this] { text6_[0]->focusAndSelect(); });
    }
}

}  // namespace zicalc
