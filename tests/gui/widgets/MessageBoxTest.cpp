#include <QLabel>
#include <QtTest>

#include "GuiTest.h"
#include "gui/widgets/MessageBox.h"

using namespace guitest;

// The titled message box, and the one hook through which tests see and answer every box.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void oneHookSeesAndAnswersEveryBox()
    {
        using Kind = zicalc::Message::Kind;
        QList<zicalc::AskedBox> seen;
        const auto previous = zicalc::MessageBoxes::setHook([&seen](const zicalc::AskedBox& box) {
            seen << box;
            return box.text.contains(QStringLiteral("覆盖"));
        });
        zicalc::ShowMessage(QStringLiteral("提醒"), QStringLiteral("第一次运行,请先手动对时！"));
        zicalc::ShowWarning(QStringLiteral("输入项均不能为空！"));
        const bool yes = zicalc::AskConfirmation(QStringLiteral("请确认"), QStringLiteral("用这个备份覆盖题库？"));
        const bool no = zicalc::AskConfirmation(QStringLiteral("请确认"), QStringLiteral("合并？"));
        zicalc::MessageBoxes::setHook(previous);
        QVERIFY(yes);
        QVERIFY(!no);
        QCOMPARE(seen, (QList<zicalc::AskedBox>{
                           {Kind::Titled, QStringLiteral("提醒"), QStringLiteral("第一次运行,请先手动对时！")},
                           {Kind::Warning, QStringLiteral("警告框！"), QStringLiteral("输入项均不能为空！")},
                           {Kind::Confirmation, QStringLiteral("请确认"), QStringLiteral("用这个备份覆盖题库？")},
                           {Kind::Confirmation, QStringLiteral("请确认"), QStringLiteral("合并？")},
                       }));
        // With the hook gone the real warning box is back.
        const QStringList shown = AnswerWarnings([] { zicalc::ShowWarning(QStringLiteral("保存完毕！")); });
        QCOMPARE(shown, QStringList{QStringLiteral("保存完毕！")});
    }

    // A hook that gives no answer lets the real box come up.
    void unansweredBoxesAreShown()
    {
        int asked = 0;
        const auto previous = zicalc::MessageBoxes::setHook([&asked](const zicalc::AskedBox&) -> std::optional<bool> {
            ++asked;
            return std::nullopt;
        });
        const QStringList shown = AnswerWarnings([] {
            zicalc::ShowWarning(QStringLiteral("等级1不能大于等级2！"));
            zicalc::ShowMessage(QStringLiteral("修改"), QStringLiteral("时间修改完毕！"));
        });
        zicalc::MessageBoxes::setHook(previous);
        QCOMPARE(asked, 2);
        QCOMPARE(shown, (QStringList{QStringLiteral("等级1不能大于等级2！"), QStringLiteral("时间修改完毕！")}));
    }

    // A box for later comes once the current event is over; asked again before then, only the
    // latest shows, and none when its window is gone by then.
    void laterBoxWaitsForTheEventAndShowsTheLatestOnce()
    {
        WarningRecorder recorder;
        QWidget window;
        int thens = 0;
        zicalc::ShowBoxLater(&window, {zicalc::Message::Kind::Warning, {}, "第一条"}, [&thens] { ++thens; });
        zicalc::ShowBoxLater(&window, {zicalc::Message::Kind::Titled, "提醒", "第二条"}, [&thens] { thens += 10; });
        QVERIFY(recorder.asked.isEmpty());
        QTRY_COMPARE(recorder.asked.size(), 1);
        QCOMPARE(recorder.asked.front(),
                 (zicalc::AskedBox{zicalc::Message::Kind::Titled, QStringLiteral("提醒"), QStringLiteral("第二条")}));
        QCOMPARE(thens, 10);

        // A second round after the first has shown is a box of its own.
        zicalc::ShowBoxLater(&window, {zicalc::Message::Kind::Warning, {}, "第三条"});
        QTRY_COMPARE(recorder.messages, (QStringList{QStringLiteral("第二条"), QStringLiteral("第三条")}));

        auto gone = std::make_unique<QWidget>();
        zicalc::ShowBoxLater(gone.get(), {zicalc::Message::Kind::Warning, {}, "不该出现"});
        gone.reset();
        QTest::qWait(20);
        QCOMPARE(recorder.messages.size(), 2);
    }

    // The real box: its title and text, one "确定", no minimise box, back at once when a window
    // manager minimises it, and answered by Enter.
    void realBoxShowsTitleAndText()
    {
        struct Seen {
            QString title, text, button;
            bool minimiseBox = true;
            bool cameBack = false;
        } seen;
        QTimer::singleShot(50, this, [&seen] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || box->objectName() != QLatin1String("TitledMessageBox")) {
                return;  // the watchdog reports the box left unanswered
            }
            seen.title = box->windowTitle();
            seen.text = Find<QLabel>(box, QStringLiteral("Label1"))->text();
            seen.button = Find<QAbstractButton>(box, QStringLiteral("Button1"))->text();
            seen.minimiseBox = box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
            box->setWindowState(Qt::WindowMinimized);
            QTest::qWait(50);
            seen.cameBack = box->isVisible() && !box->isMinimized();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        zicalc::ShowMessage(QStringLiteral("修改"), QStringLiteral("时间修改完毕！"));
        QCOMPARE(seen.title, QStringLiteral("修改"));
        QCOMPARE(seen.text, QStringLiteral("时间修改完毕！"));
        QCOMPARE(seen.button, QStringLiteral("确定"));
        QVERIFY(!seen.minimiseBox);
        QVERIFY(seen.cameBack);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

ZICALC_GUI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
