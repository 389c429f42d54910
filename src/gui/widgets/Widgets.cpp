/*
 * Factory helpers build labels, read-only result fields, the compute/reset button row and group
 * frames, each with the given object name or colour. The one-line result field is a read-only line
 * edit that only a click can focus. The focusing click selects the whole text, and the selection
 * is made again after the mouse press and release. Enter moves the focus on to the next control.
 * The multi-line result is a read-only plain text edit whose height is set in text lines.
 */
#include "gui/widgets/Widgets.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

#include "gui/widgets/DcButton.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

// Read-only, reached by a click only; the click selects the whole result so it can be copied.
class ResultField final : public QLineEdit {
public:
    explicit ResultField(QWidget* parent) : QLineEdit(parent)
    {
        setReadOnly(true);
        setFocusPolicy(Qt::ClickFocus);
        // A result is whatever the calculator computed: never cut it to an input length.
        setMaxLength(32767);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Enter leaves the field for the next control instead of doing nothing in a read-only
            // edit.
            focusNextChild();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    // Reselecting after press and release is armed only for mouse focus; focus given by code just
    // keeps the selectAll made here.
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        selectAll();
        // A click places the cursor on press and may change the selection on release; select again then.
        selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QLineEdit::mousePressEvent(event);
        if (selectOnRelease_) {
            selectAll();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (selectOnRelease_) {
            selectAll();
            // Disarmed after the focusing click, so later clicks inside the focused field place
            // the cursor and select as usual.
            selectOnRelease_ = false;
        }
    }

private:
    bool selectOnRelease_ = false;
};

}  // namespace

QLabel* MakeLabel(const QString& text, QWidget* parent, Rgb colour)
{
    auto* label = new QLabel(text, parent);
    SetTextColour(label, colour);
    return label;
}

QLabel* MakeNamedLabel(const QString& objectName, const QString& text, QWidget* parent, Rgb colour)
{
    auto* label = MakeLabel(text, parent, colour);
    label->setObjectName(objectName);
    return label;
}

// A digit count of 0 or less leaves the width free. Any focus choice other than Never keeps the
// click-only focus.
QLineEdit* MakeResultField(const QString& objectName, QWidget* parent, int digits, ResultFocus focus)
{
    auto* field = new ResultField(parent);
    field->setObjectName(objectName);
    if (focus == ResultFocus::Never) {
        field->setFocusPolicy(Qt::NoFocus);
    }
    if (digits > 0) {
        FitDigits(field, digits);
    }
    return field;
}

QPlainTextEdit* MakeResultField(const QString& objectName, QWidget* parent, Lines lines, ResultFocus focus)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(focus == ResultFocus::Never ? Qt::NoFocus : Qt::ClickFocus);
    // Height is the line spacing times the line count plus 10 pixels; with a 16-pixel spacing and
    // 3 lines that is 58.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines.count + 10);
    return box;
}

QHBoxLayout* MakeComputeResetRow(const QString& array, QWidget* parent, std::function<void()> compute,
                                 std::function<void()> reset, const QString& computeToolTip)
{
    auto* row = new QHBoxLayout();
    // The two buttons are named after `array` with "(0)" and "(1)", for example "Cmd(0)" and
    // "Cmd(1)".
    auto* computeButton = new DcButton(array + QStringLiteral("(0)"), QStringLiteral("计算"), 0, parent);
    auto* resetButton = new DcButton(array + QStringLiteral("(1)"), QStringLiteral("重设"), 1, parent);
    if (!computeToolTip.isEmpty()) {
        computeButton->setToolTip(computeToolTip);
    }
    // The index carried by clickedIndex is ignored. Because the connection's context is `parent`,
    // the callbacks go away together with it.
    QObject::connect(computeButton, &DcButton::clickedIndex, parent, [f = std::move(compute)](int) { f(); });
    QObject::connect(resetButton, &DcButton::clickedIndex, parent, [f = std::move(reset)](int) { f(); });
    row->addWidget(computeButton);
    row->addWidget(resetButton);
    return row;
}

QGroupBox* MakeFrame(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(objectName);
    return frame;
}

void FitDigits(QLineEdit* field, int digits)
{
    const QFontMetrics fm(field->font());
    // Width is the advance of '0' times the digit count plus 14 pixels; with a 7-pixel digit and
    // 10 digits that is 84.
    field->setFixedWidth(fm.horizontalAdvance(QLatin1Char('0')) * digits + 14);
}

}  // namespace zicalc
