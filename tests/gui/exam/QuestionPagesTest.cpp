/*
 * Drives the question bank pages of the main window Form1 the way a player does: the browser on
 * page 5, the add page 9 and the modify page 10, with the real warning box. init gives each test a
 * fresh temporary working directory, and OpenBank writes a bank to test.dat in GBK, shows the main
 * window and clicks category button Button0(5). Helpers read the list lines, select a line by
 * clicking it, and read the file back decoded from GBK. This lets each test check both what the
 * pages show and what they write to disk. Slots with _data run once per row.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "GuiTest.h"
#include "core/app/Gbk.h"
#include "core/exam/QuestionStore.h"
#include "gui/app/Form1.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/PageFrame.h"

using namespace guitest;
namespace colours = zicalc::colours;

namespace {

// Types text key by key; characters beyond ASCII come as key events that carry only their text.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // ASCII characters are sent with their key codes; any other character goes as Key_unknown
        // carrying only its text.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Clicks into a field from elsewhere and types there.
void TypeIn(QLineEdit* field, const QString& text)
{
    // Focus is cleared first so the click gives the field focus anew, as a click from another
    // field would.
    field->clearFocus();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    Type(field, text);
}

}  // namespace

// The 科举 pages driven as a player does: the browser, the add page and the modify page, with the
// real warning box.
class QuestionPagesTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh directory per test keeps test.dat and any backup folder from carrying over into the
    // next test.
    void init() { workDir_ = std::make_unique<TempWorkDir>(); }
    void cleanup()
    {
        // The window is reset before the directory, so it goes while its files still exist.
        form_.reset();
        workDir_.reset();
    }

    void firstEntryLoadsAndCategoriesList()
    {
        OpenBank(kSmallBank);
        // Category 5 is the bank's browser; the search field Text17 gets the focus on entry.
        QCOMPARE(form_->currentCategory(), 5);
        QVERIFY(QApplication::focusWidget() == Find(form_.get(), u"Text17"_qs));
        QCOMPARE(Lines(), QStringList{});
        // Option3(1) lists the 游戏知识 questions as <number>[category] question; the checked option
        // turns magenta while the others stay blue.
        Click(form_.get(), u"Option3(1)"_qs);
        QCOMPARE(Lines(),
                 (QStringList{u"<1>[游戏知识] 长安城的驿站在哪里？"_qs, u"<3>[游戏知识] 花果山在哪个国家？"_qs}));
        QCOMPARE(Colour(form_.get(), u"Option3(1)"_qs), colours::kMagenta);
        QCOMPARE(Colour(form_.get(), u"Option3(0)"_qs), colours::kBlue);
        SelectLine(1);
        QCOMPARE(Find<QPlainTextEdit>(form_.get(), u"Text19(0)"_qs)->toPlainText(),
                 u"<3>[游戏知识] 花果山在哪个国家？"_qs);
        // Choosing a line shows its answer column in Text19(1).
        QCOMPARE(Text(form_.get(), u"Text19(1)"_qs), u"傲来国"_qs);
        QCOMPARE(Text(form_.get(), u"Text19(2)"_qs), u"答案:"_qs);
        // The checked option again: the list stays, the answer goes, and 修改 does nothing.
        Click(form_.get(), u"Option3(1)"_qs);
        QCOMPARE(Lines().size(), 2);
        QCOMPARE(Text(form_.get(), u"Text19(1)"_qs), QString());
        Click(form_.get(), u"Button17(2)"_qs);
        QVERIFY(Page(5)->isVisible());
        // Away and back: the bank is not read again and the list stays.
        QFile::remove(workDir_->filePath(u"test.dat"_qs));
        // The file is replaced with one holding an extra question, to show that re-entering the
        // category does not read it.
        WriteBank(kSmallBank + u"9,游戏知识,新的,答,a,b,c\r\n"_qs);
        Click(form_.get(), u"Button0(0)"_qs);
        Click(form_.get(), u"Button0(5)"_qs);
        QCOMPARE(Lines().size(), 2);
        Click(form_.get(), u"Option3(0)"_qs);
        // Option3(0) lists every question: 3 from the first read, not the 4 now in the file.
        QCOMPARE(Lines().size(), 3);
    }

    void searchRules()
    {
        OpenBank(kSmallBank);
        Click(form_.get(), u"Option3(4)"_qs);
        TypeIn(Find<QLineEdit>(form_.get(), u"Text17"_qs), u"长安"_qs);
        // Only question 1 holds 长安 in its question text; question 2 has it only as an answer and
        // is not listed.
        QCOMPARE(Lines(), (QStringList{u"<1>[游戏知识] 长安城的驿站在哪里？"_qs}));
        // Typing a search unchecks the category option and turns it back to blue.
        QVERIFY(!Find<QRadioButton>(form_.get(), u"Option3(4)"_qs)->isChecked());
        QCOMPARE(Colour(form_.get(), u"Option3(4)"_qs), colours::kBlue);
        // A line chosen with the keyboard shows its answer too.
        auto* list = Find<QListView>(form_.get(), u"List2"_qs);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(Text(form_.get(), u"Text19(1)"_qs), u"城西"_qs);
        auto* text17 = Find<QLineEdit>(form_.get(), u"Text17"_qs);
        text17->setFocus();
        // Escape empties both the search and the list and keeps the focus in Text17.
        QTest::keyClick(text17, Qt::Key_Escape);
        QCOMPARE(text17->text(), QString());
        QCOMPARE(Lines(), QStringList{});
        QCOMPARE(QApplication::focusWidget(), text17);
        Type(text17, u"？"_qs);
        // A lone ？ lists nothing, though every question in this bank holds one.
        QCOMPARE(Lines(), QStringList{});
        Type(text17, u"？"_qs);
        QCOMPARE(Lines(), QStringList{});  // no question holds two in a row
        text17->clear();
        Type(text17, u"（"_qs);
        // （ lists question 2 alone, so this page searches for the full-width parenthesis.
        QCOMPARE(Lines().size(), 1);
        // A category click empties the search first.
        Click(form_.get(), u"Option3(0)"_qs);
        QCOMPARE(text17->text(), QString());
        // All three lines show after the category click empties the search.
        QCOMPARE(Lines().size(), 3);
    }

    void keysBecomeFullWidthAcrossFields()
    {
        OpenBank(kSmallBank);
        Click(form_.get(), u"Button17(1)"_qs);
        auto* q = Find<QLineEdit>(form_.get(), u"Text18(0)"_qs);
        // Typed ASCII punctuation becomes full-width: comma, parentheses and question mark, with
        // double quotes alternating between opening and closing.
        TypeIn(q, u"a,b\"c\"(d)?"_qs);
        QCOMPARE(q->text(), u"a，b“c”（d）？"_qs);
        // Text29 previews the question field as it is typed.
        QCOMPARE(Find<QPlainTextEdit>(form_.get(), u"Text29"_qs)->toPlainText(), u"a，b“c”（d）？"_qs);
        Type(q, u"\":;<>"_qs);
        QTest::keyClick(q, Qt::Key_Return);  // Enter moves on
        auto* answer = Find<QLineEdit>(form_.get(), u"Text18(1)"_qs);
        QCOMPARE(QApplication::focusWidget(), answer);
        // The quote typed in Text18(1) comes out closing, because the one typed last in Text18(0)
        // was opening.
        Type(answer, u"\""_qs);
        QCOMPARE(q->text(), u"a，b“c”（d）？“：；《》"_qs);
        QCOMPARE(answer->text(), u"”"_qs);  // the quote flag is shared by the fields
    }

    void everyPathOfEntryRefusesAComma_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString comma = u"不能带有逗号或分号！"_qs;
        // Each row names a field, a way of entering text other than typing, the text and the
        // expected warning; commas and ASCII double quotes draw the same message.
        QTest::newRow("add, paste, comma") << u"Text18(2)"_qs << u"paste"_qs << u"甲,乙"_qs << comma;
        QTest::newRow("add, paste, double quote") << u"Text18(0)"_qs << u"paste"_qs << u"他说\"好"_qs << comma;
        QTest::newRow("add, drop") << u"Text18(4)"_qs << u"drop"_qs << u"x,y"_qs << comma;
        QTest::newRow("add, context menu") << u"Text18(1)"_qs << u"menu"_qs << u"x,y"_qs << comma;
        QTest::newRow("add, middle button") << u"Text18(3)"_qs << u"middle"_qs << u"x,y"_qs << comma;
        QTest::newRow("modify, paste") << u"Text26(1)"_qs << u"paste"_qs << u"a,b"_qs << comma;
        QTest::newRow("modify, drop, double quote") << u"Text26(3)"_qs << u"drop"_qs << u"\"q"_qs << comma;
        // A line break would show as a blank and could never be saved: refused at once, by name.
        QTest::newRow("add, paste, line break") << u"Text18(2)"_qs << u"paste"_qs << u"甲\n乙"_qs
                                                << u"“第一个错误答案”中不能带有换行，已清空，请重新输入！"_qs;
        // The message names the field, 题目 for Text26(0) here, as the row above names its field.
        QTest::newRow("modify, drop, CR LF")
            << u"Text26(0)"_qs << u"drop"_qs << u"问\r\n题"_qs << u"“题目”中不能带有换行，已清空，请重新输入！"_qs;
    }
    void everyPathOfEntryRefusesAComma()
    {
        QFETCH(QString, field);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, message);
        OpenBank(kSmallBank);
        // Text26 fields are on the modify page, reached by listing all, picking the first line and
        // pressing Button17(2); the others are on the add page.
        if (field.startsWith(u"Text26")) {
            Click(form_.get(), u"Option3(0)"_qs);
            SelectLine(0);
            Click(form_.get(), u"Button17(2)"_qs);
        } else {
            Click(form_.get(), u"Button17(1)"_qs);
        }
        auto* edit = Find<QLineEdit>(form_.get(), field);
        // The field already holds text before the refused entry, and the check below expects it
        // emptied as a whole.
        TypeIn(edit, u"已有"_qs);
        // The middle-button row needs a selection clipboard; without one it is skipped once the
        // page is already open.
        if (how == u"middle" && !QApplication::clipboard()->supportsSelection()) {
            QSKIP("no selection clipboard on this platform");
        }
        const QStringList warnings = AnswerWarnings([&] {
            if (how == u"menu") {
                QApplication::clipboard()->setText(text);
                const QPoint at = edit->rect().center();
                // A context menu event opens the field's standard menu, whose paste action is
                // found by object name and triggered.
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
                QApplication::sendEvent(edit, &event);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == u"edit-paste") {
                        action->trigger();
                    }
                }
                menu->close();
            } else if (how == u"middle") {
                QApplication::clipboard()->setText(text, QClipboard::Selection);
                QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
            } else if (how == u"paste") {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                QMimeData mime;
                mime.setText(text);
                const QPointF at = QPointF(edit->rect().center());
                // A drag enter followed by a drop, both carrying the text as MIME data, stands for
                // dropping text onto the field.
                QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &enter);
                QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &drop);
            }
            QTest::qWait(100);  // the warning comes once the paste or drop has finished
        });
        QCOMPARE(warnings, QStringList{message});
        // After the refusal the field is empty, including the text typed before.
        QCOMPARE(edit->text(), QString());
        // Text without them pastes as usual and shows in the preview.
        QApplication::clipboard()->setText(u"甲，乙"_qs);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), u"甲，乙"_qs);
    }

    // An input method that commits ASCII punctuation is taken like typing it.
    void inputMethodCommitIsTakenLikeTyping()
    {
        OpenBank(kSmallBank);
        Click(form_.get(), u"Button17(1)"_qs);
        auto* edit = Find<QLineEdit>(form_.get(), u"Text18(0)"_qs);
        edit->setFocus();
        WarningRecorder warnings;
        QInputMethodEvent commit;
        // The commit holds an ASCII comma and parentheses; they convert as typed keys do, with no
        // warning.
        commit.setCommitString(u"甲,乙(丙)"_qs);
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->text(), u"甲，乙（丙）"_qs);
        QVERIFY(warnings.messages.isEmpty());
    }

    // A character the bank file cannot hold is refused with the bank's own reason.
    void characterOutsideGbkIsRefusedWithTheBanksReason()
    {
        OpenBank(kSmallBank);
        Click(form_.get(), u"Button17(1)"_qs);
        auto* edit = Find<QLineEdit>(form_.get(), u"Text18(0)"_qs);
        edit->setFocus();
        WarningRecorder warnings;
        Type(edit, u"甲"_qs);
        // A key press carrying a character outside GBK is refused and the field keeps 甲; QTRY
        // waits for the warning raised afterwards, which names the character and its code point.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, u"😀"_qs);
        QApplication::sendEvent(edit, &press);
        QCOMPARE(edit->text(), u"甲"_qs);
        QTRY_COMPARE(warnings.messages, QStringList{u"不能输入字符“😀”(U+1F600)：题库文件只能保存国标码(GBK)字符。"_qs});
    }

    void addingToABankOf57()
    {
        QString bank;
        // Questions 1 to 57, so the add page offers 58 as the next number.
        for (int k = 1; k <= 57; ++k) {
            bank += u"%1,古代常识,问题%1？,答,甲,乙,丙\r\n"_qs.arg(k);
        }
        OpenBank(bank);
        Click(form_.get(), u"Button17(1)"_qs);
        QVERIFY(Page(9)->isVisible() && !Page(5)->isVisible());
        QCOMPARE(Text(form_.get(), u"Text23"_qs), u"58"_qs);
        // The category combo starts on 其它题目 and takes the focus.
        QCOMPARE(Find<QComboBox>(form_.get(), u"Combo5"_qs)->currentText(), u"其它题目"_qs);
        QCOMPARE(QApplication::focusWidget(), Find(form_.get(), u"Combo5"_qs));
        // Categories are locked while the page is up.
        Click(form_.get(), u"Button0(1)"_qs);
        QVERIFY(Page(9)->isVisible());

        QVERIFY(Choose(form_.get(), u"Combo5"_qs, u"历史知识"_qs));
        TypeIn(Find<QLineEdit>(form_.get(), u"Text18(0)"_qs), u"新问题?"_qs);
        // Saving with answer fields still empty only shows a status in Label19; the file check
        // below shows nothing was written.
        Click(form_.get(), u"Button22(0)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label19"_qs)->text(), u"待输入框不能为空！"_qs);
        for (int i = 1; i < 5; ++i) {
            TypeIn(Find<QLineEdit>(form_.get(), u"Text18(%1)"_qs.arg(i)), u"答%1"_qs.arg(i));
        }
        Click(form_.get(), u"Button22(0)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label19"_qs)->text(), u"添加完毕!"_qs);
        // After a save the offered number rises to 59, the question field clears and the category
        // returns to 其它题目.
        QCOMPARE(Text(form_.get(), u"Text23"_qs), u"59"_qs);
        QCOMPARE(Text(form_.get(), u"Text18(0)"_qs), QString());
        QCOMPARE(Find<QComboBox>(form_.get(), u"Combo5"_qs)->currentText(), u"其它题目"_qs);
        // The new line goes at the end with the chosen category, ? stored as ？, and the answers in
        // field order.
        QVERIFY(
            BankText().endsWith(u"57,古代常识,问题57？,答,甲,乙,丙\r\n58,历史知识,新问题？,答1,答2,答3,答4\r\n"_qs));

        TypeIn(Find<QLineEdit>(form_.get(), u"Text18(3)"_qs), u"x"_qs);
        Click(form_.get(), u"Button22(1)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label19"_qs)->text(), u"清空完毕!"_qs);
        QCOMPARE(Text(form_.get(), u"Text18(3)"_qs), QString());

        // Button22(2) returns to the browser with the focus on the search field, where the new
        // question is found as number 58.
        Click(form_.get(), u"Button22(2)"_qs);
        QVERIFY(Page(5)->isVisible() && !Page(9)->isVisible());
        QCOMPARE(QApplication::focusWidget(), Find(form_.get(), u"Text17"_qs));
        TypeIn(Find<QLineEdit>(form_.get(), u"Text17"_qs), u"新问题"_qs);
        QCOMPARE(Lines(), QStringList{u"<58>[历史知识] 新问题？"_qs});
    }

    void modifyTakesTwoPressesAndReportsInTheWarningBox()
    {
        // The second line is numbered 04 and its question ends in two spaces, to check how modify
        // shows and saves them.
        OpenBank(u"1,游戏知识,问一,答,甲,乙,丙\r\n04,神话传说,问二  ,答,甲,乙,丙\r\n"_qs);
        Click(form_.get(), u"Button17(2)"_qs);  // nothing chosen: nothing happens
        QVERIFY(Page(5)->isVisible());
        Click(form_.get(), u"Option3(0)"_qs);
        SelectLine(1);
        Click(form_.get(), u"Button17(2)"_qs);
        QVERIFY(Page(10)->isVisible() && !Page(5)->isVisible());
        // Text25 shows 04 as 4.
        QCOMPARE(Text(form_.get(), u"Text25"_qs), u"4"_qs);
        QCOMPARE(Find<QComboBox>(form_.get(), u"Combo6"_qs)->currentText(), u"神话传说"_qs);
        // Text30 previews the question with its trailing spaces still there.
        QCOMPARE(Find<QPlainTextEdit>(form_.get(), u"Text30"_qs)->toPlainText(), u"问二  "_qs);
        QCOMPARE(QApplication::focusWidget(), Find(form_.get(), u"Text26(0)"_qs));

        // The first Button23(0) press only asks for confirmation; Button23(3) cancels that, so the
        // next press asks again.
        Click(form_.get(), u"Button23(0)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label20"_qs)->text(), u"请再按一次“修改”键确认！"_qs);
        Click(form_.get(), u"Button23(3)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label20"_qs)->text(), u"修改/删除已被取消了！"_qs);
        Click(form_.get(), u"Button23(0)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label20"_qs)->text(), u"请再按一次“修改”键确认！"_qs);
        auto* answer = Find<QLineEdit>(form_.get(), u"Text26(1)"_qs);
        answer->setFocus();
        answer->selectAll();
        QTest::keyClick(answer, Qt::Key_Backspace);
        Type(answer, u"新答"_qs);
        // The second press saves, reports in the warning box, and returns to the browser with the
        // list empty.
        const QStringList warnings = AnswerWarnings([&] { Click(form_.get(), u"Button23(0)"_qs); });
        QCOMPARE(warnings, QStringList{u"修改完毕!"_qs});
        QVERIFY(Page(5)->isVisible() && !Page(10)->isVisible());
        QCOMPARE(Lines(), QStringList{});
        // The number 04 stays as written, the question's trailing spaces are dropped and the
        // answer is replaced.
        QCOMPARE(BankText(), u"1,游戏知识,问一,答,甲,乙,丙\r\n04,神话传说,问二,新答,甲,乙,丙\r\n"_qs);
    }

    void deleteAndTheOnlyQuestion()
    {
        OpenBank(u"1,游戏知识,问一,答,甲,乙,丙\r\n2,游戏知识,问二,答,甲,乙,丙\r\n"_qs);
        Click(form_.get(), u"Option3(1)"_qs);
        SelectLine(0);
        Click(form_.get(), u"Button17(2)"_qs);
        // Delete also takes two presses of Button23(1).
        Click(form_.get(), u"Button23(1)"_qs);
        QCOMPARE(Find<QLabel>(form_.get(), u"Label20"_qs)->text(), u"请再按一次“删除”键确认!"_qs);
        QCOMPARE(AnswerWarnings([&] { Click(form_.get(), u"Button23(1)"_qs); }), QStringList{u"删除完毕!"_qs});
        // The first line is removed and the line left is renumbered from 2 to 1.
        QCOMPARE(BankText(), u"1,游戏知识,问二,答,甲,乙,丙\r\n"_qs);

        Click(form_.get(), u"Option3(1)"_qs);
        SelectLine(0);
        Click(form_.get(), u"Button17(2)"_qs);
        Click(form_.get(), u"Button23(1)"_qs);
        WarningRecorder warnings;
        // With one question left, the confirming press is refused: the page stays and the file is
        // unchanged.
        Click(form_.get(), u"Button23(1)"_qs);
        QCOMPARE(warnings.messages, QStringList{zicalc::ToQ(zicalc::kOnlyQuestionMessage)});
        QVERIFY(Page(10)->isVisible());
        QCOMPARE(BankText(), u"1,游戏知识,问二,答,甲,乙,丙\r\n"_qs);
        Click(form_.get(), u"Button23(2)"_qs);
        QVERIFY(Page(5)->isVisible());
    }

    // A file that is not GBK is read, said to be so, and never written: 添加 refuses before its page
    // opens, so nothing is typed for nothing. Once the file is mended outside, 添加 takes it as it
    // is now, without a restart.
    void undecodableBankIsReadOnly()
    {
        QByteArray bytes = Gbk(kSmallBank);
        // Appends a fourth line whose category bytes cannot be decoded as GBK.
        bytes += "4,\xFF\xFE,x,y,z,w,v\r\n";
        QFile f(workDir_->filePath(u"test.dat"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        form_ = ShowMainWindow();
        // Entering the category warns with UndecodableMessage(4), yet lists all four lines.
        const QStringList warnings = AnswerWarnings([&] { Click(form_.get(), u"Button0(5)"_qs); });
        QCOMPARE(warnings, QStringList{zicalc::ToQ(zicalc::UndecodableMessage(4))});
        Click(form_.get(), u"Option3(0)"_qs);
        QCOMPARE(Lines().size(), 4);
        // Button17(1) refuses with the same message, and page 9 never opens.
        const QStringList refused = AnswerWarnings([&] { Click(form_.get(), u"Button17(1)"_qs); });
        QCOMPARE(refused, QStringList{zicalc::ToQ(zicalc::UndecodableMessage(4))});
        QVERIFY(Page(5)->isVisible() && !Page(9)->isVisible());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's bytes are exactly as written, so nothing was saved over it.
        QCOMPARE(f.readAll(), bytes);
        f.close();

        // Once the file is rewritten as valid GBK, 添加 opens without a warning and offers 5, taken
        // from the file as it now is.
        WriteBank(kSmallBank + u"4,游戏知识,新的,答,a,b,c\r\n"_qs);
        WarningRecorder none;
        Click(form_.get(), u"Button17(1)"_qs);
        QCOMPARE(none.messages, QStringList{});
        QVERIFY(Page(9)->isVisible());
        QCOMPARE(Text(form_.get(), u"Text23"_qs), u"5"_qs);
    }

    // A bank saved as UTF-8 is offered a conversion at 添加; said yes to, the file is backed up and
    // becomes GBK, and the page opens.
    void utf8BankIsConvertedAfterABackup()
    {
        const QByteArray utf8 = kSmallBank.toUtf8();
        QFile f(workDir_->filePath(u"test.dat"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(utf8);
        f.close();
        form_ = ShowMainWindow();
        // Warnings raised on entering the category are answered here and not checked.
        AnswerWarnings([&] { Click(form_.get(), u"Button0(5)"_qs); });
        QStringList told;
        QStringList asked;
        {
            // The answerer says yes to questions asked while it is in scope; the block ends it
            // before the checks.
            ConfirmationAnswerer yes(true);
            told = AnswerWarnings([&] { Click(form_.get(), u"Button17(1)"_qs); });
            asked = yes.questions;
        }
        QCOMPARE(asked, QStringList{zicalc::ToQ(zicalc::kConvertUtf8Question)});
        QCOMPARE(told, QStringList{zicalc::ToQ(zicalc::kConvertedMessage)});
        // The file now decodes from GBK to the original text.
        QCOMPARE(BankText(), kSmallBank);
        // The backup folder holds exactly one file, with the original UTF-8 bytes.
        const QStringList backups = QDir(workDir_->filePath(u"backup"_qs)).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QFile backup(workDir_->filePath(u"backup/"_qs + backups.front()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), utf8);
        QVERIFY(Page(9)->isVisible());
        QCOMPARE(Text(form_.get(), u"Text23"_qs), u"4"_qs);
    }

private:
    // Questions 1 and 3 are 游戏知识 and 2 is 历史知识; only question 1 holds 长安 in its question text, and
    // only question 2 holds a full-width parenthesis.
    inline static const QString kSmallBank =
        u"1,游戏知识,长安城的驿站在哪里？,城西,城东,城南,城北\r\n"
        u"2,历史知识,唐朝的都城（西京）是？,长安,洛阳,开封,临安\r\n"
        u"3,游戏知识,花果山在哪个国家？,傲来国,车迟国,乌鸡国,女儿国\r\n"_qs;

    static QByteArray Gbk(const QString& text)
    {
        // toStdString hands EncodeGbk the text as UTF-8.
        const zicalc::GbkResult r = zicalc::EncodeGbk(text.toStdString());
        return QByteArray::fromStdString(r.text);
    }
    void WriteBank(const QString& text)
    {
        QFile f(workDir_->filePath(u"test.dat"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Gbk(text));
    }
    QString BankText() const
    {
        QFile f(workDir_->filePath(u"test.dat"_qs));
        // A file that cannot be opened reads as an empty string, so comparisons against it fail
        // instead of crashing.
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromStdString(zicalc::DecodeGbk(f.readAll().toStdString()).text);
    }
    // The main window on 科举 with this bank.
    void OpenBank(const QString& text)
    {
        // The bank is written before the window is shown and the category clicked, because
        // entering the category is what reads it.
        WriteBank(text);
        form_ = ShowMainWindow();
        Click(form_.get(), u"Button0(5)"_qs);
    }
    zicalc::PageFrame* Page(int i) const { return form_->page(i); }
    QStringList Lines() const
    {
        auto* list = Find<QListView>(form_.get(), u"List2"_qs);
        QStringList lines;
        // Collects the display text of every List2 row in order.
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            lines << list->model()->index(r, 0).data().toString();
        }
        return lines;
    }
    void SelectLine(int row)
    {
        auto* list = Find<QListView>(form_.get(), u"List2"_qs);
        // Clicks the centre of the row in the viewport as a player would, which also shows that
        // line's answer.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    std::unique_ptr<TempWorkDir> workDir_;
    std::unique_ptr<zicalc::Form1> form_;
};

ZICALC_GUI_TEST_MAIN(QuestionPagesTest)
#include "QuestionPagesTest.moc"
