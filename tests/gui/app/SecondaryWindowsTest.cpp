/*
 * Exercises the secondary-window list that Form1 hands out through windows(). It covers opening in
 * either OpenOrder, lookup by objectName, replacement when a name is opened again, and unloading
 * when a window closes or the main window closes. It also covers modal boxes opened through
 * OpenModal. Probe is a bare window that notes in showEvent whether the main window was still
 * visible, which is how the two orders are told apart. The last tests check Enter on a DcButton
 * and on the warning box.
 */
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QtTest>

#include "GuiTest.h"
#include "gui/app/Form1.h"
#include "gui/app/SecondaryWindows.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/ModalGuard.h"

using namespace guitest;
using zicalc::OpenOrder;

namespace {

// A stand-in secondary window that records whether the main window was still visible at the
// moment it was shown.
class Probe final : public QWidget {
public:
    // The object name is what windows()->find looks the window up by.
    Probe(const QString& name, QWidget* main) : main_(main) { setObjectName(name); }
    bool mainVisibleWhenShown = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Read before the base handler runs, at the moment the window is shown.
        mainVisibleWhenShown = main_->isVisible();
        QWidget::showEvent(event);
    }

private:
    QWidget* main_;
};

}  // namespace

// Needed so OpenOrder can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(OpenOrder)

class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void opensInTheWindowsOrderAndShowsTheMainWindowWhenClosed_data()
    {
        QTest::addColumn<OpenOrder>("order");
        QTest::addColumn<bool>("mainVisibleWhenShown");
        QTest::newRow("shown, then main hidden") << OpenOrder::ShowThenHideMain << true;
        QTest::newRow("main hidden, then shown") << OpenOrder::HideMainThenShow << false;
    }
    void opensInTheWindowsOrderAndShowsTheMainWindowWhenClosed()
    {
        QFETCH(OpenOrder, order);
        QFETCH(bool, mainVisibleWhenShown);
        // Created here and handed to open(); the QPointer below confirms that closing deletes it
        // rather than only hiding it.
        auto* w = new Probe(QStringLiteral("Form6"), form_.get());
        form_->windows()->open(w, order);
        QCOMPARE(w->mainVisibleWhenShown, mainVisibleWhenShown);
        QVERIFY(w->isVisible());
        QVERIFY(!form_->isVisible());
        QCOMPARE(form_->windows()->find(QStringLiteral("Form6")), w);

        QPointer<QWidget> gone(w);
        w->close();
        QTRY_VERIFY(gone.isNull());  // unloaded, not just hidden
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->windows()->find(QStringLiteral("Form6")), nullptr);
    }

    void reopeningCreatesTheWindowFreshAndKeepsTheMainWindowHidden()
    {
        // Opening Form11 again while the first is up replaces it: the first is deleted, find
        // returns the second, and the main window stays hidden throughout.
        QPointer<QWidget> first =
            form_->windows()->open<Probe>(OpenOrder::HideMainThenShow, QStringLiteral("Form11"), form_.get());
        auto* second =
            form_->windows()->open<Probe>(OpenOrder::HideMainThenShow, QStringLiteral("Form11"), form_.get());
        QTRY_VERIFY(first.isNull());
        QVERIFY(!form_->isVisible());
        QCOMPARE(form_->windows()->find(QStringLiteral("Form11")), second);
        second->close();
        QTRY_VERIFY(form_->isVisible());
    }

    void closingTheMainWindowUnloadsTheOpenOnesInItsOrder()
    {
        QStringList unloaded;
        for (const char* name : {"Form4", "Form18", "Form7"}) {
            // Opened as Form4, Form18, Form7; the expected unload order below differs both from
            // this order and from its reverse.
            auto* w = form_->windows()->open<Probe>(OpenOrder::ShowThenHideMain, QLatin1String(name), form_.get());
            // n holds a pointer to a string literal, which lives for the whole program. unloaded
            // lives on until QTRY_COMPARE stops waiting in this scope, so the slot can run after
            // the loop has ended.
            connect(w, &QObject::destroyed, this, [&unloaded, n = QLatin1String(name)] { unloaded << n; });
        }
        form_->close();
        QTRY_COMPARE(unloaded,
                     (QStringList{QStringLiteral("Form18"), QStringLiteral("Form7"), QStringLiteral("Form4")}));
    }

    // A window's modal box opens through the lifecycle: kept in reach, the main window left as it
    // is, unloaded once answered.
    void modalWindowsOpenThroughTheLifecycle()
    {
        QPointer<QDialog> dialog = new QDialog(form_.get());
        dialog->setObjectName(QStringLiteral("Form10"));
        bool listed = false;
        bool minimiseBox = true;
        // Fires inside the nested event loop of OpenModal. listed starts false and minimiseBox
        // starts true, so both checks fail unless this runs while the dialog is up.
        QTimer::singleShot(50, this, [&] {
            listed = form_->windows()->find(QStringLiteral("Form10")) == dialog;
            minimiseBox = dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
            dialog->accept();
        });
        // OpenModal returns the dialog's result code once accept() ends its loop.
        QCOMPARE(zicalc::OpenModal(dialog), int(QDialog::Accepted));
        QVERIFY(listed);
        QVERIFY(!minimiseBox);
        QVERIFY(dialog.isNull());
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->windows()->find(QStringLiteral("Form10")), nullptr);
    }

    // Closing the program while a modal window is up unloads it with the others, even when its
    // owner goes first.
    void closingTheMainWindowUnloadsAnOpenModalWindow()
    {
        auto* owner = form_->windows()->open<Probe>(OpenOrder::ShowThenHideMain, QStringLiteral("Form20"), form_.get());
        QPointer<QDialog> dialog = new QDialog(owner);
        dialog->setObjectName(QStringLiteral("Form21"));
        // Closes the program from inside the modal loop. The dialog's parent is the Probe, which
        // is unloaded too, and OpenModal has to return for the checks to run.
        QTimer::singleShot(50, this, [this] { form_->close(); });
        zicalc::OpenModal(dialog);
        QVERIFY(dialog.isNull());
        QCOMPARE(form_->windows()->find(QStringLiteral("Form20")), nullptr);
    }

    void enterPressesTheFocusedButtonAsSpaceDoes()
    {
        auto* button = Find<zicalc::DcButton>(form_.get(), QStringLiteral("Button1(0)"));
        int clicks = 0;
        // Counts each emission of clickedIndex, whatever index it carries.
        connect(button, &zicalc::DcButton::clickedIndex, this, [&clicks] { ++clicks; });
        button->setFocus(Qt::TabFocusReason);
        // Return and Enter are separate keys in Qt; each, like Space, must give one click. QTRY
        // allows the signal to arrive after keyClick returns.
        QTest::keyClick(button, Qt::Key_Return);
        QTRY_COMPARE(clicks, 1);
        QTest::keyClick(button, Qt::Key_Enter);
        QTRY_COMPARE(clicks, 2);
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_COMPARE(clicks, 3);
    }

    void enterAnswersTheWarningBox()
    {
        // Runs while ShowWarning waits; the box is found as the active modal widget and answered
        // with Return on whatever holds its focus.
        QTimer::singleShot(50, this, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr && box->objectName() == QLatin1String("Form9"));
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        zicalc::ShowWarning(QStringLiteral("对不起,暂不开放!"));
        // ShowWarning returns only once the box is answered, and no modal widget may be left
        // behind.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

private:
    std::unique_ptr<zicalc::Form1> form_;
};

ZICALC_GUI_TEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
