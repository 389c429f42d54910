/*
 * Builds the add or the modify question form on one grid: a category list, a read-only id, one
 * QuestionField per question field with its caption and a red required mark, a read-only preview,
 * a status line and a centred row of buttons. Every field gets the same quoteToggle reference, so
 * all of them share one flag. render pushes a page model's state into the widgets, and category
 * and fields read the player's input back. Each field's previewText goes to setPreview, so the
 * preview follows the field last entered or edited. A button click comes out as buttonClicked with
 * the button's index.
 */
#include "gui/exam/QuestionEditPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/exam/ExamControls.h"
#include "gui/exam/QuestionField.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/GbkLineEdit.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

QuestionEditPage::QuestionEditPage(Kind kind, bool& quoteToggle, QWidget* parent)
    : PageFrame(kind == Kind::Add ? 9 : 10, parent)
{
    const bool add = kind == Kind::Add;
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    int row = 0;

    grid->addWidget(MakeLabel(add ? QStringLiteral("题目类型:") : QStringLiteral("修改类型:"), this), row, 0);
    combo_ = new QComboBox(this);
    combo_->setObjectName(ToQ(add ? exam::kAddCategory : exam::kModifyCategory));
    for (std::string_view c : kQuestionCategories) {
        combo_->addItem(ToQ(c));
    }
    grid->addWidget(combo_, row, 1, Qt::AlignLeft);
    ++row;

    grid->addWidget(MakeLabel(QStringLiteral("试题编号:"), this), row, 0);
    id_ = new QLineEdit(this);
    id_->setObjectName(add ? QStringLiteral("Text23") : QStringLiteral("Text25"));
    id_->setReadOnly(true);
    // The id is only ever set by render, and tabbing skips it.
    id_->setFocusPolicy(Qt::NoFocus);
    FitDigits(id_, 6);
    grid->addWidget(id_, row, 1, Qt::AlignLeft);
    ++row;

    // The two empty captions leave column 0 blank on the last field rows, but every field row
    // still gets the required mark in column 2.
    const std::array<QString, kQuestionFieldCount> captions{
        add ? QStringLiteral("添加题目:") : QStringLiteral("修改题目:"), QStringLiteral("正确答案:"),
        QStringLiteral("错误答案:"), QString(), QString()};
    const auto& fieldNames = add ? exam::kAddFields : exam::kModifyFields;
    for (std::size_t i = 0; i < kQuestionFieldCount; ++i) {
        if (!captions[i].isEmpty()) {
            grid->addWidget(MakeLabel(captions[i], this), row, 0);
        }
        // The QuestionField object is parented to this page, and its line edit is what goes into
        // the grid.
        auto* field = new QuestionField(ToQ(fieldNames[i]), quoteToggle, this);
        fields_[i] = field;
        grid->addWidget(field->edit(), row, 1);
        grid->addWidget(MakeLabel(QStringLiteral("(必填)"), this, colours::kRed), row, 2);
        connect(field, &QuestionField::previewText, this, &QuestionEditPage::setPreview);
        ++row;
    }

    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName(add ? QStringLiteral("Text29") : QStringLiteral("Text30"));
    preview_->setReadOnly(true);
    preview_->setFocusPolicy(Qt::NoFocus);
    // The box is two text lines high plus 12 pixels: a line spacing of 16 gives 44.
    preview_->setFixedHeight(preview_->fontMetrics().lineSpacing() * 2 + 12);
    SetTextColour(preview_, colours::kBlue);
    grid->addWidget(preview_, row, 0, 1, 3);
    ++row;

    status_ = new QLabel(this);
    status_->setObjectName(add ? QStringLiteral("Label19") : QStringLiteral("Label20"));
    SetTextColour(status_, colours::kRed);
    grid->addWidget(status_, row, 0, 1, 3);
    ++row;

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    // The null entry ends the loop below, so the add page gets three buttons and the modify page
    // four. Each button's index i becomes both its object-name suffix, such as Button22(1), and
    // the value it reports.
    const std::array<const char16_t*, 4> addCaptions{u"添加", u"清空", u"退出", nullptr};
    const std::array<const char16_t*, 4> modifyCaptions{u"修改", u"删除", u"退出", u"取消"};
    const auto& names = add ? addCaptions : modifyCaptions;
    buttons->addStretch(1);
    for (int i = 0; i < 4 && names[static_cast<std::size_t>(i)] != nullptr; ++i) {
        auto* b = new DcButton((add ? QStringLiteral("Button22(%1)") : QStringLiteral("Button23(%1)")).arg(i),
                               QString::fromUtf16(names[static_cast<std::size_t>(i)]), i, this);
        b->setMinimumWidth(64);
        connect(b, &DcButton::clickedIndex, this, &QuestionEditPage::buttonClicked);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, row, 0, 1, 3);
    // Column 1 takes the spare width for the fields, and the empty row after the buttons takes the
    // spare height, which keeps the form at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 1, 1);
}

void QuestionEditPage::render(const std::string& category, const std::string& id, const QuestionFields& fields,
                              const std::string& status)
{
    // A category that is not one of the ten (a hand-edited file) is shown as written, as an extra
    // entry that lasts while this record is open.
    while (combo_->count() > static_cast<int>(kQuestionCategories.size())) {
        combo_->removeItem(combo_->count() - 1);
    }
    const QString wanted = ToQ(category);
    // findText matches exactly and case-sensitively, so a category that differs only in case also
    // becomes an extra entry.
    int at = combo_->findText(wanted);
    if (at < 0) {
        combo_->addItem(wanted);
        at = combo_->count() - 1;
    }
    combo_->setCurrentIndex(at);
    id_->setText(ToQ(id));
    for (std::size_t i = 0; i < kQuestionFieldCount; ++i) {
        // setProgramText also records the text as accepted, so later edits are judged only by what
        // they add to it.
        fields_[i]->setProgramText(ToQ(fields[i]));
    }
    status_->setText(ToQ(status));
}

std::string QuestionEditPage::category() const
{
    // This may be the extra entry that render added for an unknown category.
    return ToStd(combo_->currentText());
}

QuestionFields QuestionEditPage::fields() const
{
    QuestionFields out;
    for (std::size_t i = 0; i < kQuestionFieldCount; ++i) {
        // The text is read straight from the edits, in the same order as the captions and field
        // names.
        out[i] = ToStd(fields_[i]->text());
    }
    return out;
}

void QuestionEditPage::setPreview(const QString& text)
{
    preview_->setPlainText(text);
}

}  // namespace zicalc
