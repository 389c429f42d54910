/*
 * The dialog lays out three two-digit fields for hours, minutes and seconds, each with its unit
 * caption above and a plus and a minus button below, and passes every press to a TimeAdjust model
 * loaded from the setting file. One PressRepeater serves all six buttons and reports the pressed
 * button's index, so the model's Press alone decides which field moves and which way. Every
 * outcome goes through ApplyOutcome, whose callback redraws the fields from the model's texts.
 * Saving raises adjusted only when the model reports the save as done.
 */
#include "gui/clock/Form21.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/PressRepeater.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

Form21::Form21(const std::filesystem::path& settingFile, QWidget* parent) : QDialog(parent), model_(settingFile)
{
    setObjectName(ToQ(form21::kWindow));
    setWindowTitle(QStringLiteral("     手动调时"));
    KeepModalInReach(this);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    // One repeater for the six buttons: holding one steps its field every 70 ms.
    auto* repeater = new PressRepeater(this);
    connect(repeater, &PressRepeater::step, this, [this](int index) { apply(model_.Press(index)); });
    const std::array<QString, 3> units{QStringLiteral("时"), QStringLiteral("分"), QStringLiteral("秒")};
    for (int i = 0; i < 3; ++i) {
        auto* field = MakeResultField(ToQ(form21::kText1[static_cast<std::size_t>(i)]), this, 2);
        field->setText(QStringLiteral("00"));
        field->setAlignment(Qt::AlignCenter);
        fields_[static_cast<std::size_t>(i)] = field;
        auto* unit =
            MakeNamedLabel(ToQ(form21::kLabel2[static_cast<std::size_t>(i)]), units[static_cast<std::size_t>(i)], this);
        // Each unit takes two grid columns, 3*i and 3*i+1, and the colon sits in 3*i+2; the
        // seconds occupy columns 6 and 7, which is why the button row below spans 8 columns.
        grid->addWidget(unit, 0, 3 * i, 1, 2, Qt::AlignCenter);
        grid->addWidget(field, 1, 3 * i, 1, 2, Qt::AlignCenter);
        if (i < 2) {
            grid->addWidget(
                MakeNamedLabel(ToQ(form21::kLabel1[static_cast<std::size_t>(i)]), QStringLiteral(":"), this), 1,
                3 * i + 2, Qt::AlignCenter);
        }
        for (int j = 0; j < 2; ++j) {
            // Even indexes are plus and odd ones minus: the minutes' minus button is 2*1+1 = 3,
            // the number the repeater hands to Press.
            const int index = 2 * i + j;
            auto* button = new DcButton(ToQ(form21::kDcButton1[static_cast<std::size_t>(index)]),
                                        j == 0 ? QStringLiteral("+") : QStringLiteral("-"), index, this);
            button->setFixedWidth(24);
            grid->addWidget(button, 2, 3 * i + j);
            repeater->attach(button);
        }
    }
    auto* save = new DcButton(ToQ(form21::kDcButton2[0]), QStringLiteral("修改"), 0, this);
    auto* quit = new DcButton(ToQ(form21::kDcButton2[1]), QStringLiteral("退出"), 1, this);
    auto* row = new QHBoxLayout;
    row->addWidget(save);
    row->addWidget(quit);
    grid->addLayout(row, 3, 0, 1, 8);
    // The dialog's size follows the layout's size hint and cannot be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(save, &DcButton::clicked, this, [this] {
        const Outcome outcome = model_.Save();
        // The signal goes out before the outcome is applied, so listeners already see the new file
        // when any message is shown.
        if (model_.saved()) {
            emit adjusted();
        }
        apply(outcome);
    });
    connect(quit, &DcButton::clicked, this, &QDialog::close);

    // Loading before the first render replaces the "00" placeholders set above with the file's
    // time.
    model_.Load();
    render();
}

void Form21::apply(const Outcome& outcome)
{
    ApplyOutcome(outcome, this, [this] { render(); });
}

void Form21::render()
{
    // The texts are read by the same index as fields_: hours, minutes, seconds.
    const auto texts = model_.texts();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setText(ToQ(texts[i]));
    }
}

}  // namespace zicalc
