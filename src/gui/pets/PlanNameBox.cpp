/*
 * Asks for the name of a pet plan in a small modal dialog that holds one line, prefilled with a
 * suggestion, and 确定/取消 buttons. AskPlanName opens the dialog through OpenModal and takes the name
 * only when the dialog is accepted.
 */
#include "gui/pets/PlanNameBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

PlanNameBox::PlanNameBox(const QString& suggestion, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlanNameBox"));
    setWindowTitle(QStringLiteral("存为方案"));
    setFont(DefaultFont());
    // Keeps this dialog in reach the same way as every other modal box of the program.
    KeepModalInReach(this);

    auto* layout = new QVBoxLayout(this);
    // A fixed size constraint makes the dialog exactly as large as its contents, so the player
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = MakeNamedLabel(QStringLiteral("Label1"), QStringLiteral("方案名称："), this);
    field_ = new QLineEdit(suggestion, this);
    field_->setObjectName(QStringLiteral("Text1"));
    field_->setAccessibleName(QStringLiteral("方案名称"));
    // The field is at least 24 widths of "M" wide.
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    // The suggestion is selected, so typing replaces it at once.
    field_->selectAll();
    label->setBuddy(field_);
    layout->addWidget(label);
    layout->addWidget(field_);

    auto* ok = new DcButton(QStringLiteral("Button1"), QStringLiteral("确定"), 0, this);
    auto* cancel = new DcButton(QStringLiteral("Button2"), QStringLiteral("取消"), 1, this);
    ok->setDefault(true);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &DcButton::clicked, this, &QDialog::accept);
    connect(cancel, &DcButton::clicked, this, &QDialog::reject);
    // Enter in the field accepts the dialog just as 确定 does.
    connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);
    field_->setFocus();
}

QString PlanNameBox::name() const
{
    return field_->text();
}

std::optional<QString> AskPlanName(const QString& suggestion, QWidget* parent)
{
    auto* box = new PlanNameBox(suggestion, parent);
    // The box is gone once answered: the name is taken as it is accepted.
    auto name = std::make_shared<std::optional<QString>>();
    QObject::connect(box, &QDialog::accepted, box, [box, name] { *name = box->name(); });
    OpenModal(box);
    return *name;
}

}  // namespace zicalc
