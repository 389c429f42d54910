/*
 * Drives the mini question-search window Form8 against a three-question bank that init writes to
 * test.dat in GBK and cleanup removes. Each slot types or sets text in the search field Text1 and
 * checks the position and count labels, the question and answer boxes and the two paging buttons,
 * most often through verifyShown. Other slots check window placement, focus hand-back and the
 * warning shown when there is no bank. The bank is written before the form is shown, since the
 * form reads the file when it opens, and cleanup destroys the form before removing the file.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "GuiTest.h"
#include "core/app/Gbk.h"
#include "gui/exam/Form8.h"
#include "gui/widgets/DcButton.h"

using namespace guitest;
using zicalc::Form8;

namespace {

// All three questions hold 长安, so that search counts 3. Only the second holds the full-width
// parenthesis, and only the third holds the ASCII parenthesis and the letters Abc; the rows of
// itsOwnIgnoredCharacters rely on this.
constexpr const char* kBank =
    "1,古代常识,长安城有几个门？,四个,三个,五个,六个\r\n"
    "2,历史知识,长安是哪朝的都城（唐）？,唐,宋,元,明\r\n"
    "3,游戏知识,Abc里的长安在哪里(东西)?,东边,西边,南边,北边\r\n";

// Converts the UTF-8 text to GBK before writing, because the form reads test.dat as GBK; a failing
// QVERIFY records the failure and returns from this helper only.
void WriteBank(const std::string& utf8)
{
    QFile f(QStringLiteral("test.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const zicalc::GbkResult gbk = zicalc::EncodeGbk(utf8);
    QVERIFY(gbk.ok());
    // Writes the encoded bytes as they are, CR LF line ends included; Truncate keeps a shorter
    // bank from leaving older lines behind.
    f.write(gbk.text.data(), static_cast<qint64>(gbk.text.size()));
}

// Types Chinese text key by key, as an input method hands it over one character at a time.
void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        // Key_unknown with the character as text stands for a committed input-method character
        // rather than a key with its own code.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

// Every slot runs between init and cleanup, so each one starts with a freshly written bank and a
// newly shown Form8.
class Form8Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        WriteBank(kBank);
        form_ = Show<Form8>();
        // search_ points into form_ and must be looked up again whenever form_ is replaced, as
        // aMissingBankIsSaidInTheWarningBox does.
        search_ = Find<QLineEdit>(form_.get(), QStringLiteral("Text1"));
    }
    void cleanup()
    {
        form_.reset();
        QFile::remove(QStringLiteral("test.dat"));
    }

    void opensEmptyAboveTheOthersWithTheSearchFocused()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("科举查询(迷你)"));
        QVERIFY(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // bankCount is the number of questions read when the form opened, 3 for kBank.
        QCOMPARE(form_->model().bankCount(), std::size_t{3});
        // QTRY_COMPARE waits, because focus reaches the field only once the event loop has run
        // after showing.
        QTRY_COMPARE(QApplication::focusWidget(), search_);
        // Before any search, position and count are both 0, the boxes are empty and both paging
        // buttons are disabled.
        verifyShown(QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), false, false);
        QCOMPARE(label(QStringLiteral("Label1(2)")), QStringLiteral("━"));
    }

    void typingSearchesAndTheButtonsPage()
    {
        Type(search_, QStringLiteral("长安"));
        // All three questions match: position 1 of 3, the first question with its answer column,
        // previous disabled and next enabled.
        verifyShown(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("长安城有几个门？"),
                    QStringLiteral("四个"), false, true);
        // Two presses of next go from 1 to 3; at the last match next disables and previous
        // enables.
        Click(form_.get(), QStringLiteral("Button2(1)"));
        Click(form_.get(), QStringLiteral("Button2(1)"));
        verifyShown(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("Abc里的长安在哪里(东西)?"),
                    QStringLiteral("东边"), true, false);
        // A paging click hands the focus back to the search field.
        QCOMPARE(QApplication::focusWidget(), search_);
        Click(form_.get(), QStringLiteral("Button2(0)"));
        Click(form_.get(), QStringLiteral("Button2(0)"));
        verifyShown(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("长安城有几个门？"),
                    QStringLiteral("四个"), false, true);
        // No match: the numbers go back to 0.
        search_->clear();
        Type(search_, QStringLiteral("洛阳"));
        verifyShown(QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), false, false);
    }

    // The mini window ignores the full-width parenthesis but searches for the ASCII one; text set by
    // code is searched as typed text is.
    void itsOwnIgnoredCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::newRow("full-width (") << QStringLiteral("（") << QStringLiteral("0");
        QTest::newRow("【") << QStringLiteral("【") << QStringLiteral("0");
        QTest::newRow("ASCII (") << QStringLiteral("(") << QStringLiteral("1");
        // Matching is case-sensitive: abc finds nothing, though the third question holds Abc.
        QTest::newRow("case-sensitive") << QStringLiteral("abc") << QStringLiteral("0");
        QTest::newRow("exact") << QStringLiteral("Abc") << QStringLiteral("1");
    }
    void itsOwnIgnoredCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, count);
        // setText changes the text by code in one step; the count must update just as it does for
        // typed text.
        search_->setText(text);
        QCOMPARE(label(QStringLiteral("Label1(1)")), count);
    }

    void keysPageAndEscapeClears()
    {
        Type(search_, QStringLiteral("长安"));
        // The cursor is put mid-text so the test can tell whether the arrow keys moved it or were
        // taken for paging.
        search_->setCursorPosition(1);
        QTest::keyClick(search_, Qt::Key_Down);
        QCOMPARE(label(QStringLiteral("Label1(0)")), QStringLiteral("2"));
        QCOMPARE(search_->cursorPosition(), 1);  // the arrow was taken
        QTest::keyClick(search_, Qt::Key_PageDown);
        QCOMPARE(label(QStringLiteral("Label1(0)")), QStringLiteral("3"));
        // Up and then PageUp each step back one, from 3 to 1.
        QTest::keyClick(search_, Qt::Key_Up);
        QTest::keyClick(search_, Qt::Key_PageUp);
        QCOMPARE(label(QStringLiteral("Label1(0)")), QStringLiteral("1"));
        QCOMPARE(search_->cursorPosition(), 1);
        // Tab must not move the focus off the search field.
        QTest::keyClick(search_, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), search_);
        QTest::keyClick(search_, Qt::Key_Escape);
        QCOMPARE(search_->text(), QString());
        QVERIFY(form_->isVisible());
        verifyShown(QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), false, false);

        Type(search_, QStringLiteral("长安城"));
        // Button1 empties the search as Escape does and leaves the focus in it.
        Click(form_.get(), QStringLiteral("Button1"));
        QCOMPARE(search_->text(), QString());
        QCOMPARE(QApplication::focusWidget(), search_);
    }

    // Starts bottom right with MiniCorner 1; the button then goes bottom left, top right and back.
    // The bottom corners leave the window's width plus 80 pixels below it.
    void cornersFollowTheButton()
    {
        const QRect screen = form_->screen()->geometry();
        const int w = form_->frameGeometry().width();
        // The expected top subtracts the frame's width, not its height, plus 80 from the screen
        // height; on a 1080-pixel-high screen with a 300-pixel-wide frame that is y = 700.
        const int bottom = screen.height() - w - 80;
        // Guards that the computed position keeps the whole window on this screen, so the position
        // checks below mean something.
        QVERIFY(bottom > 0 && bottom + form_->frameGeometry().height() <= screen.height());
        QCOMPARE(form_->miniCorner(), 1);
        // QTRY_COMPARE waits until the window has been placed at its starting corner.
        QTRY_COMPARE(form_->frameGeometry().topLeft(), QPoint(screen.width() - w, bottom));
        // Each Button3 press moves to the next corner in this order, the third returning to bottom
        // right.
        const QPoint expected[] = {{0, bottom}, {screen.width() - w, 0}, {screen.width() - w, bottom}};
        for (const QPoint& p : expected) {
            Click(form_.get(), QStringLiteral("Button3"));
            QCOMPARE(form_->frameGeometry().topLeft(), p);
            QCOMPARE(QApplication::focusWidget(), search_);
        }
        QCOMPARE(form_->miniCorner(), 1);
    }

    void clickingTheResultsHandsTheFocusBack()
    {
        Type(search_, QStringLiteral("长安"));
        // Both read-only result boxes pass the focus back to the search field when clicked.
        for (const char16_t* name : {u"Text2", u"Text3"}) {
            auto* box = Find<QPlainTextEdit>(form_.get(), QString::fromUtf16(name));
            QVERIFY(box->isReadOnly());
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), search_);
        }
    }

    // Its own copy: a question added to the file shows only in a window opened afterwards.
    void readsTheFileWhenItOpens()
    {
        // The file now holds a fourth matching question, while the shown form keeps the copy it
        // read at opening.
        WriteBank(std::string(kBank) + "4,其它题目,新长安,新,甲,乙,丙\r\n");
        search_->setText(QStringLiteral("长安"));
        QCOMPARE(label(QStringLiteral("Label1(1)")), QStringLiteral("3"));
        // Assigning form_ destroys the old form; search_ now points into it, so the new field is
        // looked up by name.
        form_ = Show<Form8>();
        Find<QLineEdit>(form_.get(), QStringLiteral("Text1"))->setText(QStringLiteral("长安"));
        QCOMPARE(label(QStringLiteral("Label1(1)")), QStringLiteral("4"));
    }

    void aMissingBankIsSaidInTheWarningBox()
    {
        form_.reset();
        QFile::remove(QStringLiteral("test.dat"));
        // Collects the texts of warning boxes raised while the lambda runs; qWait gives the form
        // time to raise its warning after showing.
        const QStringList warnings = AnswerWarnings([this] {
            form_ = Show<Form8>();
            QTest::qWait(100);
        });
        QCOMPARE(warnings, QStringList{QStringLiteral("找不到科举题库!")});
        // The form stays open after the warning, and a search in it then finds nothing.
        QVERIFY(form_->isVisible());
        search_ = Find<QLineEdit>(form_.get(), QStringLiteral("Text1"));
        Type(search_, QStringLiteral("长安"));
        verifyShown(QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), false, false);
    }

private:
    QString label(const QString& name) const { return Find<QLabel>(form_.get(), name)->text(); }
    // Checks the whole visible state at once: both labels, both boxes, and whether previous and
    // next are enabled.
    void verifyShown(const QString& position, const QString& count, const QString& question, const QString& answer,
                     bool previous, bool next)
    {
        QCOMPARE(label(QStringLiteral("Label1(0)")), position);
        QCOMPARE(label(QStringLiteral("Label1(1)")), count);
        QCOMPARE(Find<QPlainTextEdit>(form_.get(), QStringLiteral("Text2"))->toPlainText(), question);
        QCOMPARE(Find<QPlainTextEdit>(form_.get(), QStringLiteral("Text3"))->toPlainText(), answer);
        QCOMPARE(Find<zicalc::DcButton>(form_.get(), QStringLiteral("Button2(0)"))->isEnabled(), previous);
        QCOMPARE(Find<zicalc::DcButton>(form_.get(), QStringLiteral("Button2(1)"))->isEnabled(), next);
    }

    std::unique_ptr<Form8> form_;
    QLineEdit* search_ = nullptr;
};

ZICALC_GUI_TEST_MAIN(Form8Test)
#include "Form8Test.moc"
