/*
 * Drives a NumericField through real key, input-method, mouse and clipboard events, then checks
 * the text it ends with and where focus goes. init builds a fresh window for each test, with
 * fields laid out as first, second, result and after; that is also the focus order the Enter test
 * relies on. cleanup destroys the window, so no text or focus carries over from one test to the
 * next. Most tests type through TypeInto and then read text() or selectedText() back.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include "GuiTest.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/Widgets.h"

using namespace guitest;
using zicalc::NumericField;

// The key and focus rules of the numeric field, on a small window of three fields.
class NumericFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Owns the four fields as their parent, so resetting it in cleanup deletes all of them
        // together.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        // The number after the name caps the length, as the max-length row shows: this field keeps
        // three digits, so typing 98765 leaves 987. The last argument is the starting text, which
        // enterMovesToTheNextField finds selected as 0.
        first_ = new NumericField(QStringLiteral("first"), 3, QStringLiteral("0"), window_.get());
        second_ = new NumericField(QStringLiteral("second"), 9, QStringLiteral("0"), window_.get());
        // Comes from the widget factory, not the NumericField constructor; result_ is held as a
        // plain QLineEdit so its refusal of typing is checked apart from the filtering fields.
        result_ = zicalc::MakeResultField(QStringLiteral("result"), window_.get());
        result_->setText(QStringLiteral("42"));
        // Comes after the result field in creation order, so the Enter test can see focus pass
        // over the result and land here, found by objectName.
        auto* after = new NumericField(QStringLiteral("after"), 3, QStringLiteral("7"), window_.get());
        for (QLineEdit* w : std::initializer_list<QLineEdit*>{first_, second_, result_, after}) {
            layout->addWidget(w);
        }
        window_->show();
        // Key, click and focus checks need the window really shown and active before the first
        // event is sent.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
    }
    void cleanup() { window_.reset(); }

    void typedKeysAreFiltered_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters dropped") << "12a3"
                                         << "123";
        QTest::newRow("minus dropped") << "-5"
                                       << "5";
        QTest::newRow("point dropped") << "1.5"
                                       << "15";
        QTest::newRow("space dropped") << QStringLiteral("1 3") << "13";
        // With the three-digit cap, the later digits are refused rather than pushing the earlier
        // ones out.
        QTest::newRow("max length holds") << "98765"
                                          << "987";
    }
    void typedKeysAreFiltered()
    {
        QFETCH(QString, keys);
        TypeInto(first_, keys);
        QTEST(first_->text(), "expected");
    }

    // Characters no key of QTest's can type: a full-width digit and a CJK character.
    void nonAsciiCharactersDropped()
    {
        TypeInto(first_, QStringLiteral("1"));
        // Sent as raw key events with Key_unknown and the character as text, since no Qt key code
        // yields these characters; both must be refused.
        for (const QString& text : {QStringLiteral("２"), QStringLiteral("级")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(first_, &press);
        }
        QCOMPARE(first_->text(), QStringLiteral("1"));
    }

    // Keypad digits count as digits; a digit typed with Ctrl or Alt held is a shortcut, not input.
    void keypadAndChords()
    {
        // The final check expects only the keypad 4, so the field must be empty after this call.
        TypeInto(first_, QString());
        QTest::keyClick(first_, Qt::Key_4, Qt::KeypadModifier);
        // Ctrl and Alt chords must add nothing, while KeypadModifier alone still types its digit.
        QTest::keyClick(first_, Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(first_, Qt::Key_6, Qt::AltModifier);
        QCOMPARE(first_->text(), QStringLiteral("4"));
    }

    // An input method's composition never stays in the field, and only digits of a commit arrive.
    void inputMethodTextIsRefused()
    {
        TypeInto(first_, QStringLiteral("1"));
        // Taken before the composition, so the later check can tell whether the pre-edit text
        // moved the cursor.
        const QRect cursorBefore = first_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The Cursor attribute puts the pre-edit cursor at 5, after the five letters, and its
        // length of 1 makes it visible.
        QInputMethodEvent composing(QStringLiteral("zhong"), {{QInputMethodEvent::Cursor, 5, 1, QVariant()}});
        QApplication::sendEvent(first_, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("中"));
        QApplication::sendEvent(first_, &commit);
        QCOMPARE(first_->text(), QStringLiteral("1"));
        // The composition is gone from the screen: the cursor stands where it stood before.
        QCOMPARE(first_->inputMethodQuery(Qt::ImCursorRectangle).toRect(), cursorBefore);
        // A commit of a plain digit is accepted and goes after the 1 already there.
        QInputMethodEvent digits;
        digits.setCommitString(QStringLiteral("2"));
        QApplication::sendEvent(first_, &digits);
        QCOMPARE(first_->text(), QStringLiteral("12"));
    }

    void resultFieldHoldsAnyLength()
    {
        // Eleven characters with a minus sign, far past the three or nine digits the numeric
        // fields keep, pass through setText unchanged here.
        result_->setText(QStringLiteral("-2147483648"));
        QCOMPARE(result_->text(), QStringLiteral("-2147483648"));
    }

    void backspaceAndNineDigitCap()
    {
        // Ten digits against a cap of nine: the 0 is refused, and the two backspaces then leave
        // seven digits.
        TypeInto(second_, QStringLiteral("1234567890"));
        QCOMPARE(second_->text(), QStringLiteral("123456789"));
        QTest::keyClick(second_, Qt::Key_Backspace);
        QTest::keyClick(second_, Qt::Key_Backspace);
        QCOMPARE(second_->text(), QStringLiteral("1234567"));
    }

    // Enter moves on as Tab would, inserts nothing, and skips the result field.
    void enterMovesToTheNextField()
    {
        TypeInto(first_, QStringLiteral("12"));
        QTest::keyClick(first_, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), second_);
        QCOMPARE(first_->text(), QStringLiteral("12"));
        // Focus that arrives by Enter selects the whole starting text, so the next digit typed
        // replaces it.
        QCOMPARE(second_->selectedText(), QStringLiteral("0"));
        QTest::keyClick(second_, Qt::Key_Enter);
        // result_ lies between second and after; Enter lands on after because the result field
        // takes focus only by click.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("after"));
    }

    // A click into a field holding 155 selects it whole, so typing 6 0 leaves 60.
    void clickSelectsAll()
    {
        first_->setText(QStringLiteral("155"));
        // Focus starts on another field, so the click brings focus in from outside.
        second_->setFocus();
        QTest::mouseClick(first_, Qt::LeftButton, Qt::NoModifier, QPoint(first_->width() / 2, first_->height() / 2));
        QCOMPARE(first_->selectedText(), QStringLiteral("155"));
        QTest::keyClicks(first_, QStringLiteral("60"));
        QCOMPARE(first_->text(), QStringLiteral("60"));
    }

    void resultFieldIsReadOnlyButSelectsOnClick()
    {
        // ClickFocus keeps the result out of Tab and Enter travel while a click can still focus
        // and select it.
        QCOMPARE(result_->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(result_, Qt::LeftButton, Qt::NoModifier, result_->rect().center());
        QCOMPARE(result_->selectedText(), QStringLiteral("42"));
        QTest::keyClicks(result_, QStringLiteral("9"));
        QCOMPARE(result_->text(), QStringLiteral("42"));
    }

    void keyboardPasteDoesNothing()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        TypeInto(first_, QStringLiteral("1"));
        // Ctrl+V and Shift+Insert are the two usual paste shortcuts; neither may add the 77.
        QTest::keyClick(first_, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(first_, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(first_->text(), QStringLiteral("1"));
    }

    // The context menu's paste goes through, but only when it is all digits.
    void menuPasteTakesDigitsOnly()
    {
        first_->setText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("1a2"));
        // The context menu's Paste action calls the paste() slot, so calling it directly covers
        // the menu path. The text 1a2 holds a letter and is refused whole, not filtered down to
        // 12.
        first_->paste();
        QCOMPARE(first_->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        first_->paste();
        QCOMPARE(first_->text(), QStringLiteral("42"));
    }

private:
    // Deleting the window also deletes the fields, so the raw pointers below are valid only
    // between init and cleanup.
    std::unique_ptr<QWidget> window_;
    NumericField* first_ = nullptr;
    NumericField* second_ = nullptr;
    QLineEdit* result_ = nullptr;
};

ZICALC_GUI_TEST_MAIN(NumericFieldTest)
#include "NumericFieldTest.moc"
