/*
 * Drives Qt widgets as a user would for GUI tests: it shows windows and waits until they are
 * exposed, finds controls by object name, opens drop-down lists and picks items by keyboard or
 * mouse, types into fields and clicks buttons. Message boxes are handled in one of two ways. A
 * polling timer can press the real box's button, or an RAII object can install a hook on
 * zicalc::MessageBoxes and put the previous hook back in its destructor, so nested objects restore
 * each earlier hook only if they end in reverse order of creation. ModalWatchdog polls the active
 * modal window, and TempWorkDir swaps the current directory for its lifetime.
 */
#include "GuiTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QWidget>

namespace guitest {

std::unique_ptr<zicalc::Form1> ShowMainWindow(int category)
{
    auto form = Show<zicalc::Form1>();
    // As for a user: the other pages arrive once the window has been painted.
    if (!QTest::qWaitFor([&form] { return form->pagesBuilt(); })) {
        qFatal("the main window's pages were not built after it was painted");
    }
    // Category 0 keeps the page the window opens on; any other number clicks the button named from
    // it, e.g. 3 gives "Button0(3)".
    if (category != 0) {
        Click(form.get(), QStringLiteral("Button0(%1)").arg(category));
    }
    return form;
}

QWidget* FindTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows with a matching name are skipped, so a closed but still alive window is
        // never returned; the first visible match in Qt's list wins.
        if (w->objectName() == name && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

namespace {

// Returning false lets callers write `return Fail(...)`, so every [[nodiscard]] false result also
// has its reason in the log.
bool Fail(const QString& why)
{
    qWarning("%s", qPrintable(why));
    return false;
}

}  // namespace

bool Choose(const QObject* root, const QString& name, const QString& item)
{
    auto* combo = Find<QComboBox>(root, name);
    const int row = combo->findText(item);
    if (row < 0) {
        return Fail(name + QStringLiteral(" has no item ") + item);
    }
    if (!combo->isEnabled()) {
        return Fail(name + QStringLiteral(" is disabled"));
    }
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup is its own window; keys sent before it is exposed could go elsewhere.
    if (!QTest::qWaitForWindowExposed(view->window())) {
        return Fail(name + QStringLiteral(": the list did not open"));
    }
    // The index uses the combo's model column and the view's root, so it is the same row findText
    // found even when the combo shows a column other than 0.
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->window()->isVisible(); })) {
        return Fail(name + QStringLiteral(": the list did not close"));
    }
    // True only when the combo ended on the requested row; the `||` sends the false case through
    // Fail so the reason is logged.
    return combo->currentIndex() == row || Fail(name + QStringLiteral(" did not take ") + item);
}

bool ChooseByMouse(const QObject* root, const QString& name, const QString& item)
{
    auto* combo = Find<QComboBox>(root, name);
    const int row = combo->findText(item);
    if (row < 0) {
        return Fail(name + QStringLiteral(" has no item ") + item);
    }
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        return Fail(name + QStringLiteral(": the list did not open"));
    }
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    // Scrolling the item to the centre puts its rectangle inside the viewport, so the click point
    // below lands on that line.
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    const QPoint at(view->viewport()->width() / 2, view->visualRect(index).center().y());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (!QTest::qWaitFor([view] { return !view->isVisible(); })) {
        return Fail(name + QStringLiteral(": the list did not close"));
    }
    return combo->currentIndex() == row || Fail(name + QStringLiteral(" did not take ") + item);
}

QStringList Words(const char* text)
{
    // Splits on each single space: "a  b" gives an empty middle entry, and empty text gives one
    // empty string.
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

void TypeInto(QLineEdit* field, const QString& keys)
{
    // Enter the field afresh, as a click from elsewhere does: that is what selects its text.
    field->clearFocus();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QTest::keyClicks(field, keys);
}

void Enter(const QObject* root, const QString& name, const QString& keys)
{
    auto* field = Find<QLineEdit>(root, name);
    // Unlike TypeInto there is no real click; select-all then Backspace empties the field whatever
    // the cursor position, so the typed keys replace the whole text.
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
}

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void Click(const QObject* root, const QString& name)
{
    Click(Find<QAbstractButton>(root, name));
}

zicalc::Rgb Colour(const QObject* root, const QString& name)
{
    return zicalc::TextColour(Find<QWidget>(root, name));
}

QStringList AnswerWarnings(const std::function<void()>& action)
{
    QStringList messages;
    QTimer answerer;
    // The timer fires only while `action` spins an event loop, such as the nested loop of a modal
    // box, and then polls every 10 ms.
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&messages] {
        QWidget* modal = QApplication::activeModalWidget();
        // Only modal windows named Form9 or TitledMessageBox are answered; any other modal window
        // is left for the watchdog.
        if (modal == nullptr || !modal->isVisible() ||
            (modal->objectName() != QLatin1String("Form9") &&
             modal->objectName() != QLatin1String("TitledMessageBox"))) {
            return;
        }
        // The label is read before Button1 closes the box.
        messages << Find<QLabel>(modal, QStringLiteral("Label1"))->text();
        Click(modal, QStringLiteral("Button1"));
    });
    answerer.start();
    action();
    answerer.stop();
    return messages;
}

WarningRecorder::WarningRecorder()
{
    // The hook returns true only for a confirmation with a queued answer, taken first in first
    // out: after setNextAnswer(true) and setNextAnswer(false), confirmations get true, false, then
    // false.
    previous_ = zicalc::MessageBoxes::setHook([this](const zicalc::AskedBox& box) {
        asked << box;
        messages << box.text;
        return box.kind == zicalc::Message::Kind::Confirmation && !answers_.isEmpty() && answers_.takeFirst();
    });
}

WarningRecorder::~WarningRecorder()
{
    zicalc::MessageBoxes::setHook(std::move(previous_));
}

ConfirmationAnswerer::ConfirmationAnswerer(bool yes)
{
    // Any box that is not a confirmation gets std::nullopt, and its text is not recorded.
    previous_ = zicalc::MessageBoxes::setHook([this, yes](const zicalc::AskedBox& box) -> std::optional<bool> {
        if (box.kind != zicalc::Message::Kind::Confirmation) {
            return std::nullopt;
        }
        questions << box.text;
        return yes;
    });
}

ConfirmationAnswerer::~ConfirmationAnswerer()
{
    zicalc::MessageBoxes::setHook(std::move(previous_));
}

// Counts 100 ms ticks, so the default 5 seconds is 50 ticks.
ModalWatchdog::ModalWatchdog(int seconds) : limit_(seconds * 10)
{
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A new or absent modal window restarts the count, so only the same window staying on top
        // reaches the limit.
        if (modal == nullptr || modal != seen_) {
            seen_ = modal;
            ticks_ = 0;
            return;
        }
        if (++ticks_ >= limit_) {
            closed_ << modal->objectName() + QLatin1Char(':') + modal->windowTitle();
            // Fail the test that left it up, then let that test go on instead of hanging.
            QTest::qFail(qPrintable(QStringLiteral("an unexpected modal window stayed up: ") + closed_.last()),
                         __FILE__, __LINE__);
            modal->close();
            // Reset so the next modal window starts a fresh count.
            seen_ = nullptr;
            ticks_ = 0;
        }
    });
    timer_.start();
}

ModalWatchdog::~ModalWatchdog()
{
    timer_.stop();
}

TempWorkDir::TempWorkDir() : previous_(QDir::currentPath())
{
    // previous_ is declared before dir_, so the old path is captured before the switch; the
    // destructor restores it before dir_ is destroyed and removed.
    QDir::setCurrent(dir_.path());
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(previous_);
}

}  // namespace guitest
