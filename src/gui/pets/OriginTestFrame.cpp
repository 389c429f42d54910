/*
 * Builds the "宝宝判别" frame: seven numeric inputs for the level, the five points and the potential,
 * a red verdict field, and 计算/重设 buttons. 计算 passes all seven texts to OriginTest and 重设 applies
 * OriginTestReset; both outcomes are written onto the frame through ApplyOutcome and send focus
 * back to the level field.
 */
#include "gui/pets/OriginTestFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/pets/GrowthRate.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

OriginTestFrame::OriginTestFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(origin_test_frame::kFrame), QStringLiteral("宝宝判别"), this);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    // 等级, the five points and 潜能, two label-field pairs to a row, then the verdict.
    constexpr std::array<const char16_t*, 7> kCaptions{u"等级", u"体质", u"法力", u"力量", u"耐力", u"敏捷", u"潜能"};
    for (int i = 0; i < 7; ++i) {
        const int maxLength = i == 0 ? 3 : 4;
        auto* f = new NumericField(ToQ(origin_test_frame::kText15.at(static_cast<std::size_t>(i))), maxLength,
                                   QString(), frame);
        FitDigits(f, maxLength);
        text15_[static_cast<std::size_t>(i)] = f;
        // Two label-field pairs per grid row: for i = 5 the row is 2 and the label takes column 2
        // with the field in column 3, while i = 6 starts row 3 at column 0.
        const int row = i / 2;
        const int column = 2 * (i % 2);
        grid->addWidget(MakeLabel(QString::fromUtf16(kCaptions[static_cast<std::size_t>(i)]), frame), row, column,
                        Qt::AlignRight);
        grid->addWidget(f, row, column + 1);
    }
    grid->addWidget(MakeLabel(QStringLiteral("结果:"), frame), 4, 0, Qt::AlignRight);
    // The verdict is the array's result element: a click selects it like an input.
    auto* verdict = MakeResultField(ToQ(origin_test_frame::kText15[7]), frame);
    SetTextColour(verdict, colours::kRed);
    // The verdict is sized to fit its longest text plus 14 pixels of margin, so that message is
    // never cut off.
    verdict->setMinimumWidth(verdict->fontMetrics().horizontalAdvance(QStringLiteral("可能是合成的宝宝!")) + 14);
    grid->addWidget(verdict, 4, 1, 1, 3);

    auto* buttons = MakeComputeResetRow(
        ToQ(origin_test_frame::kButton12), frame, [this] { onCompute(); },
        [this] {
            ApplyOutcome(OriginTestReset(), this);
            text15_[0]->focusAndSelect();
        });
    buttons->addStretch(1);
    grid->addLayout(buttons, 5, 1, 1, 3);
    // The stretch on the empty row below the buttons keeps all rows packed at the top when the
    // frame grows taller.
    grid->setRowStretch(6, 1);
    ApplyOutcome(OriginTestReset(), this);
}

void OriginTestFrame::onCompute()
{
    // The strings own the texts while OriginTest reads the views taken from them.
    std::array<std::string, 7> texts;
    std::array<std::string_view, 7> views;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = ToStd(text15_[i]->text());
        views[i] = texts[i];
    }
    ApplyOutcome(OriginTest(views), this);
    text15_[0]->focusAndSelect();
}

}  // namespace zicalc
