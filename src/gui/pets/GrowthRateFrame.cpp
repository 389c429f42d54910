/*
 * Builds the "成长率计算" frame: a level input, two source rows of three inputs each (HP and mana), and
 * three indexed buttons that all report to one slot. Each button press reads every input as text,
 * hands the texts and the button's index to GrowthRateButton, and writes the returned outcome back
 * onto this widget's children through ApplyOutcome. The frame starts in the state that
 * GrowthRateReset returns.
 */
#include "gui/pets/GrowthRateFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/pets/GrowthRate.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

GrowthRateFrame::GrowthRateFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(growth_rate_frame::kFrame), QStringLiteral("成长率计算"), this);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    const auto field = [frame](int i) {
        // The level input takes at most three digits and every other input four.
        const int maxLength = i == 0 ? 3 : 4;
        auto* f = new NumericField(ToQ(growth_rate_frame::kText13.at(static_cast<std::size_t>(i))), maxLength,
                                   QString(), frame);
        FitDigits(f, maxLength);
        return f;
    };
    const auto result = [frame](int i) {
        auto* r = MakeResultField(ToQ(growth_rate_frame::kText14.at(static_cast<std::size_t>(i))), frame, 8);
        SetTextColour(r, colours::kRed);
        return r;
    };
    // Every button reports its own index to onButton11: 0 and 1 are the 计算 of the HP and mana
    // rows, 2 is 重设.
    const auto button = [this, frame](int i, const QString& caption) {
        auto* b = new DcButton(ToQ(growth_rate_frame::kButton11.at(static_cast<std::size_t>(i))), caption, i, frame);
        connect(b, &DcButton::clickedIndex, this, &GrowthRateFrame::onButton11);
        return b;
    };
    const auto row = [layout] {
        auto* r = new QHBoxLayout();
        layout->addLayout(r);
        return r;
    };

    // 等级 [lv]  重设 / 成长率(新) [new] (旧) [old]
    auto* levelRow = row();
    levelRow->addWidget(MakeLabel(QStringLiteral("等级"), frame));
    text13_[0] = field(0);
    levelRow->addWidget(text13_[0]);
    levelRow->addStretch(1);
    auto* resultRow = row();
    resultRow->addWidget(MakeLabel(QStringLiteral("成长率(新)"), frame));
    resultRow->addWidget(result(0));
    resultRow->addWidget(MakeLabel(QStringLiteral("(旧)"), frame));
    resultRow->addWidget(result(1));
    resultRow->addStretch(1);

    // A heading over the three inputs of each source, its 计算 right after them. The widgets are
    // made in tab order (inputs before their button; 重设 last); the layouts place them.
    const std::array<std::array<const char16_t*, 4>, 2> sources{{
        {u"根据气血计算:", u"气血:", u"体质:", u"体力资质:"},
        {u"根据魔法计算", u"魔法:", u"法力:", u"法力资质:"},
    }};
    for (int r = 0; r < 2; ++r) {
        const auto& texts = sources[static_cast<std::size_t>(r)];
        auto* heading = row();
        heading->addWidget(MakeLabel(QString::fromUtf16(texts[0]), frame));
        auto* inputs = row();
        for (int k = 0; k < 3; ++k) {
            // Inputs are numbered continuously after the level: for r = 1 and k = 2 this gives 1 +
            // 3 + 2 = 6, the last mana input, so the array holds level, three HP inputs, then
            // three mana inputs.
            const auto i = static_cast<std::size_t>(1 + 3 * r + k);
            inputs->addWidget(MakeLabel(QString::fromUtf16(texts[static_cast<std::size_t>(k + 1)]), frame));
            text13_[i] = field(static_cast<int>(i));
            inputs->addWidget(text13_[i]);
        }
        inputs->addWidget(button(r, QStringLiteral("计算")));
        inputs->addStretch(1);
        heading->addStretch(1);
    }
    // Position 2 in the level row is after its label and field and ahead of the stretch, so 重设
    // sits right beside the level input.
    levelRow->insertWidget(2, button(2, QStringLiteral("重设")));
    layout->addStretch(1);
    ApplyOutcome(GrowthRateReset(), this);
}

void GrowthRateFrame::onButton11(int index)
{
    // The strings own the texts so the views in `inputs` stay valid for the whole GrowthRateButton
    // call; the views must not outlive `texts`.
    std::array<std::string, kGrowthInputs> texts;
    std::array<std::string_view, kGrowthInputs> inputs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = ToStd(text13_[i]->text());
        inputs[i] = texts[i];
    }
    ApplyOutcome(GrowthRateButton(index, inputs), this);
    // Focus goes back to the level field after every button, with its text selected for retyping.
    text13_[0]->focusAndSelect();
}

}  // namespace zicalc
