/*
 * Tests the question-bank tools: the pinyin box of the search on the main window's browser page
 * and in the Form8 mini window, and the Form23 window that lists the backups kept by BankBackups,
 * restores one, and previews and confirms a merge with another bank file. Each test starts with no
 * backup folder and a three-question test.dat encoded as GBK, the encoding every bank file here is
 * written in. Modal boxes are answered by timers that poll for the active modal widget and click
 * its real buttons, so each confirmation, warning and nested window runs its own event loop as it
 * does in use. Files are compared byte for byte after each action to show what was written and
 * what was left alone.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <ctime>

#include <sys/stat.h>

#include "GuiTest.h"
#include "core/app/Clock.h"
#include "core/app/FileIo.h"
#include "core/app/Gbk.h"
#include "core/app/Navigation.h"
#include "gui/exam/Form23.h"
#include "gui/exam/Form8.h"

using namespace guitest;
using zicalc::BankBackups;
using zicalc::Form23;

namespace {

// Each line has seven comma-separated fields and ends in CRLF; the fourth field is the answer that
// the merge compares and shows.
constexpr const char* kBank =
    "1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n"
    "2,其它题目,西游记的作者是谁？,吴承恩,施耐庵,罗贯中,曹雪芹\r\n"
    "3,游戏知识,悟空的师父是谁？,唐僧,八戒,沙僧,白龙马\r\n";
// Against kBank, ids 7 and 11 repeat question 1 with its answer and count as existing, id 8 gives
// question 3 another answer and is the one conflict, and ids 9 and 10 are new; none of these ids
// occur in kBank, so matching goes by question text.
constexpr const char* kTheirs =
    "7,古代常识,一年有几个季节？,四个,两个,八个,十个\r\n"
    "8,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"
    "9,其它题目,长安在今天的哪里？,西安,洛阳,开封,北京\r\n"
    "10,诗词对联,床前明月光的下一句？,疑是地上霜,低头思故乡,举头望明月,夜来风雨声\r\n"
    "11,古代常识,一年有几个季节？,四个,甲,乙,丙\r\n";

std::string Gbk(const std::string& utf8)
{
    return zicalc::EncodeGbk(utf8).text;
}

void WriteFile(const QString& name, const std::string& bytes)
{
    QVERIFY(zicalc::WriteFileAtomically(name.toStdString(), bytes).ok());
}

std::string ReadFile(const QString& name)
{
    // A missing or unreadable file reads as an empty string, which no expected GBK content equals.
    return zicalc::ReadFileBytes(name.toStdString()).value_or(std::string());
}

// Selecting all first makes the first typed character replace the old text; each character goes as
// its own key event carrying text, so the field's edit handling runs once per keystroke.
void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Lines "k,古代常识,问题k？,<answer>k,甲,乙,丙" for k = 1 … n.
std::string Numbered(int n, const std::string& answer)
{
    // For n = 2 and answer "答" this gives "1,古代常识,问题1？,答1,甲,乙,丙" and the same line for 2, each
    // ended by CRLF.
    std::string text;
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        text += s + ",古代常识,问题" + s + "？," + answer + s + ",甲,乙,丙\r\n";
    }
    return text;
}

// The processor time this thread has used, in milliseconds.
qint64 ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Whole seconds become milliseconds and the nanoseconds are divided down: 2 s and 345678901 ns
    // give 2345 ms.
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Ticks or clears a conflict's "用对方的" with a click on its box.
void ClickTick(QTableView* grid, int row)
{
    // Scrolling first puts the row inside the viewport, so the computed click point lands on it.
    grid->scrollTo(grid->model()->index(row, 0));
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = cell;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The style reports where it would draw the check indicator inside the cell, so the click hits
    // the box rather than the cell text; the cell rectangle is in viewport coordinates, hence the
    // click goes to the viewport.
    const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Answers the confirmation box with its real "确定" while `action` runs.
void AnswerConfirmations(const std::function<void()>& action, QStringList* asked = nullptr)
{
    // The confirmation box runs its own event loop while action is blocked, so this timer still
    // fires every 10 ms and finds the box as the active modal widget.
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [asked] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal->objectName() == QLatin1String("ConfirmBox")) {
            if (asked != nullptr) {
                *asked << modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            }
            // Only a box named ConfirmBox is answered; other modal windows are left to whatever
            // else drives them.
            Click(modal, QStringLiteral("Button1"));
        }
    });
    answerer.start();
    action();
    answerer.stop();
}

}  // namespace

class BankToolsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Removing the folder here lets a test check that it does not exist to prove an action
        // made no backup.
        QDir(QStringLiteral("backup")).removeRecursively();
        WriteFile(QStringLiteral("test.dat"), Gbk(kBank));
    }

    void pinyinBoxOnTheBrowserPageAddsPinyinMatchesOnlyWhenTicked()
    {
        auto form = ShowMainWindow(zicalc::kExamCategory);
        auto* text17 = Find<QLineEdit>(form.get(), QStringLiteral("Text17"));
        auto* check4 = Find<QCheckBox>(form.get(), QStringLiteral("Check4"));
        auto* list2 = Find<QListView>(form.get(), QStringLiteral("List2"));
        QCOMPARE(check4->text(), QStringLiteral("拼音"));
        QVERIFY(!check4->isChecked());

        // "xyj" contains no character of any question, so without the pinyin box nothing matches.
        Type(text17, QStringLiteral("xyj"));
        QCOMPARE(list2->model()->rowCount(), 0);
        Click(check4);
        // Ticking the box reruns the search at once and finds only question 2, and the click
        // leaves focus in Text17.
        QCOMPARE(list2->model()->rowCount(), 1);
        QCOMPARE(list2->model()->index(0, 0).data().toString(), QStringLiteral("<2>[其它题目] 西游记的作者是谁？"));
        QCOMPARE(QApplication::focusWidget(), text17);
        Type(text17, QStringLiteral("wukong"));
        QCOMPARE(list2->model()->rowCount(), 1);
        Click(check4);
        QCOMPARE(list2->model()->rowCount(), 0);
        // Exact search as before, with the box off and on.
        Type(text17, QStringLiteral("谁"));
        // Plain text matching is unaffected by the box: two questions contain 谁 either way.
        QCOMPARE(list2->model()->rowCount(), 2);
        Click(check4);
        QCOMPARE(list2->model()->rowCount(), 2);
    }

    void pinyinBoxInTheMiniWindow()
    {
        auto form = Show<zicalc::Form8>();
        auto* text1 = Find<QLineEdit>(form.get(), QStringLiteral("Text1"));
        Type(text1, QStringLiteral("xyj"));
        // Label1(1) shows the number of matches, and Text3 the answer of the question found.
        QCOMPARE(Find<QLabel>(form.get(), QStringLiteral("Label1(1)"))->text(), QStringLiteral("0"));
        Click(form.get(), QStringLiteral("Check1"));
        QCOMPARE(Find<QLabel>(form.get(), QStringLiteral("Label1(1)"))->text(), QStringLiteral("1"));
        QCOMPARE(Find<QPlainTextEdit>(form.get(), QStringLiteral("Text3"))->toPlainText(), QStringLiteral("吴承恩"));
        QCOMPARE(QApplication::focusWidget(), text1);
    }

    void backupWindowListsAndRestores()
    {
        // The fake clock fixes the backup times; both Keep calls here return an empty optional.
        zicalc::FakeClock clock(zicalc::LocalMoment{2026, 12, 10, 16, 5, 3, 0, 5});
        BankBackups backups("test.dat", clock);
        const std::string older = Gbk("1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n");
        QVERIFY(!backups.Keep(older).has_value());
        // The second backup is 90 s after the first and holds all three questions.
        clock.AdvanceSeconds(90);
        QVERIFY(!backups.Keep(Gbk(kBank)).has_value());

        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        QCOMPARE(form->windowTitle(), QStringLiteral("题库备份与合并"));
        auto* list1 = Find<QListWidget>(form.get(), QStringLiteral("List1"));
        QCOMPARE(list1->count(), 2);
        // The list is newest first, each entry giving the time and the question count.
        QCOMPARE(list1->item(0)->text(), QStringLiteral("2026-12-10 16:06:33    3道题"));
        QCOMPARE(list1->item(1)->text(), QStringLiteral("2026-12-10 16:05:03    1道题"));

        QSignalSpy changed(form.get(), &Form23::bankChanged);
        // Moving the clock again gives the backup made before the restore its own time, 60 s after
        // the second.
        clock.AdvanceSeconds(60);
        list1->setCurrentRow(1);
        QStringList asked;
        QStringList told;
        // Warnings are answered inside the confirmation answerer, since the message that the
        // restore is done comes only after the confirmation.
        AnswerConfirmations([&] { told = AnswerWarnings([&] { Click(form.get(), QStringLiteral("Button1(0)")); }); },
                            &asked);
        QCOMPARE(asked,
                 QStringList{QStringLiteral("用2026-12-10 16:05:03的备份（1道题）恢复题库吗？现在的题库会先备份。")});
        QCOMPARE(told, QStringList{QStringLiteral("恢复完毕!")});
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), older);
        QCOMPARE(changed.count(), 1);
        // The restore added a backup of the bank as it was, three questions, as the newest entry.
        QCOMPARE(list1->count(), 3);
        QCOMPARE(list1->item(0)->text(), QStringLiteral("2026-12-10 16:07:33    3道题"));
    }

    void mergePreviewShowsTheCountsAndTheConflicts()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        WriteFile(QStringLiteral("theirs.dat"), Gbk(kTheirs));
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        // The chooser replaces the file dialog, so the test supplies the path directly.
        form->setFileChooser([](QWidget*) { return QStringLiteral("theirs.dat"); });
        auto* frame2 = Find<QGroupBox>(form.get(), QStringLiteral("Frame2"));
        QVERIFY(!frame2->isVisible());
        Click(form.get(), QStringLiteral("Button1(1)"));
        QVERIFY(frame2->isVisible());
        QCOMPARE(Find<QLabel>(form.get(), QStringLiteral("Label1"))->text(),
                 QStringLiteral("新题：2道    已有：2道    冲突：1道"));
        auto* grid = Find<QTableView>(form.get(), QStringLiteral("Grid1"));
        QAbstractItemModel* rows = grid->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("用对方的"));
        // The columns are the tick, the question, our answer and theirs.
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("悟空的师父是谁？"));
        QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("唐僧"));
        QCOMPARE(rows->index(0, 3).data().toString(), QStringLiteral("菩提祖师"));
        QCOMPARE(rows->index(0, 0).data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Unchecked));
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), Gbk(kBank));  // nothing written yet

        ClickTick(grid, 0);
        QCOMPARE(rows->index(0, 0).data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
        QStringList asked;
        QStringList told;
        AnswerConfirmations([&] { told = AnswerWarnings([&] { Click(form.get(), QStringLiteral("Button1(3)")); }); },
                            &asked);
        QCOMPARE(asked,
                 QStringList{QStringLiteral("合并吗？将新增2道题，1道冲突的题改用对方的答案；现在的题库会先备份。")});
        QCOMPARE(told, QStringList{QStringLiteral("合并完毕！新增2道题，1道冲突的题改用了对方的答案。")});
        // New questions take the next ids, 4 and 5, after the bank's highest, 3; the conflict
        // keeps our id 3 but takes their answer and options.
        QCOMPARE(ReadFile(QStringLiteral("test.dat")),
                 Gbk("1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n"
                     "2,其它题目,西游记的作者是谁？,吴承恩,施耐庵,罗贯中,曹雪芹\r\n"
                     "3,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"
                     "4,其它题目,长安在今天的哪里？,西安,洛阳,开封,北京\r\n"
                     "5,诗词对联,床前明月光的下一句？,疑是地上霜,低头思故乡,举头望明月,夜来风雨声\r\n"));
        // The merge backed up the old bank first, so one entry appears, and the preview is hidden
        // again.
        QCOMPARE(Find<QListWidget>(form.get(), QStringLiteral("List1"))->count(), 1);
        QVERIFY(!frame2->isVisible());
    }

    // A merge that would add and change nothing cannot be confirmed; "全部用对方的" ticks every
    // conflict, and clearing the ticks turns the merge off again.
    void mergeIsOffUntilItWouldChangeSomething()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        // Against kBank, questions 1 and 3 conflict and question 2 has the same answer, so the
        // merge would add nothing until a conflict is ticked.
        WriteFile(QStringLiteral("theirs.dat"), Gbk("1,古代常识,一年有几个季节？,三个,四个,五个,六个\r\n"
                                                    "2,其它题目,西游记的作者是谁？,吴承恩,甲,乙,丙\r\n"
                                                    "3,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"));
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        form->setFileChooser([](QWidget*) { return QStringLiteral("theirs.dat"); });
        Click(form.get(), QStringLiteral("Button1(1)"));
        auto* grid = Find<QTableView>(form.get(), QStringLiteral("Grid1"));
        auto* confirm = Find<QAbstractButton>(form.get(), QStringLiteral("Button1(3)"));
        auto* all = Find<QCheckBox>(form.get(), QStringLiteral("Check2"));
        QCOMPARE(all->text(), QStringLiteral("全部用对方的"));
        QVERIFY(!confirm->isEnabled());
        QVERIFY(!confirm->toolTip().isEmpty());

        auto ticks = [grid] {
            QList<int> states;
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                states << grid->model()->index(r, 0).data(Qt::CheckStateRole).toInt();
            }
            return states;
        };
        ClickTick(grid, 1);
        QVERIFY(confirm->isEnabled());
        // One of two rows ticked shows the all box as partly checked.
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        Click(all);
        QCOMPARE(ticks(), (QList<int>{Qt::Checked, Qt::Checked}));
        QCOMPARE(all->checkState(), Qt::Checked);
        // From fully checked, the next click clears every tick instead of going back to the
        // partial state.
        Click(all);
        QCOMPARE(ticks(), (QList<int>{Qt::Unchecked, Qt::Unchecked}));
        QVERIFY(!confirm->isEnabled());
        Click(confirm);  // nothing asked, nothing written
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), Gbk(kBank));
        QVERIFY(!QDir(QStringLiteral("backup")).exists());
    }

    // The preview sits beside the backups, and the tick column is clear of the scroll bar.
    void previewHasRoomAndItsTicksStayInView()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        // Sixty questions with the same texts and other answers give sixty conflicts, more than
        // the grid shows at once.
        WriteFile(QStringLiteral("test.dat"), Gbk(Numbered(60, "答")));
        WriteFile(QStringLiteral("theirs.dat"), Gbk(Numbered(60, "另")));
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        form->setFileChooser([](QWidget*) { return QStringLiteral("theirs.dat"); });
        Click(form.get(), QStringLiteral("Button1(1)"));
        auto* grid = Find<QTableView>(form.get(), QStringLiteral("Grid1"));
        QCOMPARE(grid->model()->rowCount(), 60);
        // QTRY_VERIFY keeps processing events until the scroll bar shows, since it appears only
        // once the layout has settled.
        QTRY_VERIFY(grid->verticalScrollBar()->isVisible());
        // A one-pixel-high rectangle covering the tick column, mapped from viewport to grid
        // coordinates so it can be compared with the scroll bar's left edge.
        const QRect tick(grid->viewport()->mapTo(grid, QPoint(grid->columnViewportPosition(0), 0)),
                         QSize(grid->columnWidth(0), 1));
        QVERIFY(tick.left() >= 0);
        QVERIFY(tick.right() < grid->verticalScrollBar()->mapTo(grid, QPoint(0, 0)).x());
        const QRect backupsBox = Find<QWidget>(form.get(), QStringLiteral("Frame1"))->geometry();
        const QRect previewBox = Find<QWidget>(form.get(), QStringLiteral("Frame2"))->geometry();
        QVERIFY(previewBox.top() < backupsBox.bottom());  // beside the backups, not under them
        // At least eight rows fit in the view at once.
        QVERIFY(grid->viewport()->height() >= grid->rowHeight(0) * 8);
    }

    // A merge file of 100,000 conflicting questions previews in under a second (of processor
    // time: the machine may be busy with other work meanwhile).
    void hundredThousandConflictsPreviewQuickly()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        WriteFile(QStringLiteral("test.dat"), Gbk(Numbered(100000, "答")));
        WriteFile(QStringLiteral("theirs.dat"), Gbk(Numbered(100000, "另")));
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        form->setFileChooser([](QWidget*) { return QStringLiteral("theirs.dat"); });
        auto* grid = Find<QTableView>(form.get(), QStringLiteral("Grid1"));
        // Thread processor time rather than wall time, so other load on the machine does not
        // count.
        const qint64 before = ThreadCpuMs();
        Click(form.get(), QStringLiteral("Button1(1)"));
        QCoreApplication::processEvents();
        // Processing events and repainting brings the layout and drawing of the grid into the
        // measured time, not only the reading of the files.
        grid->repaint();
        const qint64 elapsed = ThreadCpuMs() - before;
        qInfo("100,000 conflicts previewed in %lld ms of processor time", static_cast<long long>(elapsed));
        QCOMPARE(grid->model()->rowCount(), 100000);
        // The last row shows the other file's answer for question 100000.
        QCOMPARE(grid->model()->index(99999, 3).data().toString(), QStringLiteral("另100000"));
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // Ticking all must reach the last row as well.
        Click(Find<QCheckBox>(form.get(), QStringLiteral("Check2")));
        QCOMPARE(grid->model()->index(99999, 0).data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
    }

    void mergeRefusesAMalformedFile()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        WriteFile(QStringLiteral("theirs.dat"), Gbk("1,古代常识,问？,答,甲,乙,丙\r\n2,古代常识,问？,答\r\n"));
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        form->setFileChooser([](QWidget*) { return QStringLiteral("theirs.dat"); });
        const QStringList told = AnswerWarnings([&] { Click(form.get(), QStringLiteral("Button1(1)")); });
        QCOMPARE(told, QStringList{QStringLiteral("无法合并：所选文件第2行不是七项的完整题目，没有写入任何内容！")});
        QVERIFY(!Find<QGroupBox>(form.get(), QStringLiteral("Frame2"))->isVisible());
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), Gbk(kBank));
        QVERIFY(!QDir(QStringLiteral("backup")).exists());
    }

    // The player learns why the chosen file was refused; a FIFO does not hang the window.
    void mergeTellsWhyTheChosenFileIsRefused()
    {
        zicalc::FakeClock clock;
        BankBackups backups("test.dat", clock);
        QDir().mkdir(QStringLiteral("folder.dat"));
        QFile::remove(QStringLiteral("pipe.dat"));
        // Removing any leftover first lets mkfifo succeed, since it fails when the name already
        // exists.
        QCOMPARE(::mkfifo("pipe.dat", 0600), 0);
        auto form = Show<Form23>(std::filesystem::path("test.dat"), backups);
        for (const QString& chosen : {QStringLiteral("folder.dat"), QStringLiteral("pipe.dat")}) {
            // Captured by value, so the chooser keeps this iteration's path after the loop moves
            // on.
            form->setFileChooser([chosen](QWidget*) { return chosen; });
            const QStringList told = AnswerWarnings([&] { Click(form.get(), QStringLiteral("Button1(1)")); });
            QCOMPARE(told, QStringList{QStringLiteral("无法合并：“%1”不是普通文件，没有写入任何内容！").arg(chosen)});
            QVERIFY(!Find<QGroupBox>(form.get(), QStringLiteral("Frame2"))->isVisible());
        }
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), Gbk(kBank));
        QVERIFY(!QDir(QStringLiteral("backup")).exists());
        // Removes the folder and the pipe so that a later run can create them again.
        QDir().rmdir(QStringLiteral("folder.dat"));
        QFile::remove(QStringLiteral("pipe.dat"));
    }

    // From the browser page: 题库备份 opens the window over the main window, and a restore there
    // is what the browser lists afterwards.
    void restoreFromTheBrowserPageReloadsTheBank()
    {
        QDir().mkpath(QStringLiteral("backup"));
        const std::string older = Gbk("1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n");
        // A backup planted by file name in the backup folder, holding one question.
        WriteFile(QStringLiteral("backup/test_2026-01-01_08-00-00_01.dat"), older);
        auto form = ShowMainWindow(zicalc::kExamCategory);
        QCOMPARE(Find<QAbstractButton>(form.get(), QStringLiteral("Button17(5)"))->text(), QStringLiteral("题库备份"));

        // step records whether a backup has been selected and the restore started; it and the
        // timer both outlive the lambda's use, since driver.stop() runs before either leaves
        // scope.
        int step = 0;
        QTimer driver;
        driver.setInterval(10);
        QObject::connect(&driver, &QTimer::timeout, [&step] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            if (modal->objectName() == QLatin1String("Form23")) {
                if (step == 0) {
                    Find<QListWidget>(modal, QStringLiteral("List1"))->setCurrentRow(0);
                    step = 1;
                    // Clicked once this handler has returned: the restore runs boxes of its own.
                    QTimer::singleShot(0, modal, [modal] { Click(modal, QStringLiteral("Button1(0)")); });
                } else {
                    // The second time Form23 is on top, the restore is over, and Button1(2) lets
                    // the Click on Button17(5) return.
                    Click(modal, QStringLiteral("Button1(2)"));
                }
            } else if (modal->objectName() == QLatin1String("ConfirmBox")) {
                Click(modal, QStringLiteral("Button1"));
            }
        });
        driver.start();
        const QStringList told = AnswerWarnings([&] { Click(form.get(), QStringLiteral("Button17(5)")); });
        driver.stop();
        QCOMPARE(told, QStringList{QStringLiteral("恢复完毕!")});
        QCOMPARE(ReadFile(QStringLiteral("test.dat")), older);
        // Option3(0) makes the browser list the bank again, which now holds the single restored
        // question.
        Click(form.get(), QStringLiteral("Option3(0)"));
        QCOMPARE(Find<QListView>(form.get(), QStringLiteral("List2"))->model()->rowCount(), 1);
        // Two files: the planted backup and the backup of the three-question bank made before
        // restoring.
        QCOMPARE(QDir(QStringLiteral("backup")).entryList(QDir::Files).size(), 2);
    }
};

ZICALC_GUI_TEST_MAIN(BankToolsTest)
#include "BankToolsTest.moc"
