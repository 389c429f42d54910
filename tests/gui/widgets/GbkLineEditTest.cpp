/*
 * Drives a GbkLineEdit through typing, shortcut paste, context-menu paste, drag and drop and
 * input-method commit. It checks that text the field refuses leaves the field unchanged and raises
 * one warning built by the function given to the field, while accepted text is inserted at the
 * cursor. Each test gets a fresh window from init, which cleanup destroys, and bring() is the one
 * place that turns a way of entering text into the events Qt would deliver.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

#include "GuiTest.h"
#include "gui/widgets/GbkLineEdit.h"

using namespace guitest;
using zicalc::GbkLineEdit;

// A field holding "题目" with the cursor at its end takes text in by every way a user has.
class GbkLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        // The second argument builds the warning from the refused character: given 😀 it gives the
        // refusal text used in the rows below.
        field_ = new GbkLineEdit(
            QStringLiteral("Text18(0)"), [](std::string_view c) { return "不收“" + std::string(c) + "”"; },
            window_.get());
        layout->addWidget(field_);
        field_->setText(QStringLiteral("题目"));
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        field_->setFocus();
        // Moves the cursor to the end without selecting, so accepted text is appended: "中文，A1"
        // gives "题目中文，A1".
        field_->end(false);
    }
    void cleanup() { window_.reset(); }

    void textComesIn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
        const QString smile = QStringLiteral("😀");
        const QString refused = QStringLiteral("不收“😀”");
        for (const char* how : {"typed", "pasted by key", "pasted by menu", "dropped", "composed"}) {
            QTest::addRow("%s emoji refused", how) << how << smile << QStringLiteral("题目") << refused;
            // The whole insertion is refused, not just its emoji, so the field keeps "题目" and the
            // warning names 😀.
            QTest::addRow("%s emoji within Chinese refused", how)
                << how << QStringLiteral("中😀文") << QStringLiteral("题目") << refused;
            QTest::addRow("%s Chinese taken", how)
                << how << QStringLiteral("中文，A1") << QStringLiteral("题目中文，A1") << QString();
        }
        // Korean is outside GBK too; the warning names the first character it cannot hold.
        QTest::newRow("pasted Korean refused")
            << "pasted by key" << QStringLiteral("가") << QStringLiteral("题目") << QStringLiteral("不收“가”");
    }
    void textComesIn()
    {
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        WarningRecorder warnings;
        bring(how, incoming);
        QCOMPARE(field_->text(), expected);
        if (warning.isEmpty()) {
            // Gives a warning that would be shown after the current event a moment to arrive
            // before asserting that there is none.
            QTest::qWait(20);
            QCOMPARE(warnings.messages, QStringList());
        } else {
            // Polls, since the warning need not be shown before bring() returns.
            QTRY_COMPARE(warnings.messages, QStringList{warning});
        }
    }

    // The real warning box shows the message; answered, the field goes on as before.
    void refusalGoesThroughTheWarningBox()
    {
        const QStringList shown = AnswerWarnings([this] {
            bring(QStringLiteral("pasted by key"), QStringLiteral("😀"));
            QTest::qWait(100);
        });
        QCOMPARE(shown, QStringList{QStringLiteral("不收“😀”")});
        // Focus is set again after the box is answered so the key clicks reach the field.
        field_->setFocus();
        QTest::keyClicks(field_, QStringLiteral("ab"));
        QCOMPARE(field_->text(), QStringLiteral("题目ab"));
    }

private:
    void bring(const QString& how, const QString& incoming)
    {
        if (how == QLatin1String("typed")) {
            // A key press with no key code carries only its text, as a character arriving from the
            // keyboard would.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, incoming);
            QApplication::sendEvent(field_, &press);
        } else if (how == QLatin1String("pasted by key")) {
            QGuiApplication::clipboard()->setText(incoming);
            QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("pasted by menu")) {
            QGuiApplication::clipboard()->setText(incoming);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, field_->rect().center(),
                                        field_->mapToGlobal(field_->rect().center()));
            QApplication::sendEvent(field_, &menuEvent);
            // The event opens the field's own menu, which is found as the active popup; its paste
            // action is found by object name.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            QVERIFY(paste != nullptr);
            paste->trigger();
            menu->close();
        } else if (how == QLatin1String("dropped")) {
            QMimeData data;
            data.setText(incoming);
            // Two pixels from the right edge, so the drop position falls after the last character.
            const QPointF at(field_->width() - 2, field_->height() / 2);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field_, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field_, &drop);
        } else if (how == QLatin1String("composed")) {
            // Preedit text comes first, then a commit with no preedit, as an input method replaces
            // its composition with the chosen characters.
            QInputMethodEvent composing(QStringLiteral("zhong"), {});
            QApplication::sendEvent(field_, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QApplication::sendEvent(field_, &commit);
        }
    }

    std::unique_ptr<QWidget> window_;
    GbkLineEdit* field_ = nullptr;
};

ZICALC_GUI_TEST_MAIN(GbkLineEditTest)
#include "GbkLineEditTest.moc"
