/*
 * Drives the exam page through whole exams against a ten-question bank and a scripted random
 * source, checking the texts, visibility, enabled state and focus of its named widgets. Each test
 * builds a new page through open, which requires enter to succeed. begin then presses Button18(0)
 * and feeds the six countdown ticks by hand. Timer ticks are called directly, so only one test
 * waits on real time. cleanup destroys the page before the generator it was given.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "core/app/Clock.h"
#include "gui/exam/ExamPage.h"
#include "gui/widgets/DcButton.h"

using namespace guitest;
using zicalc::ExamPage;

namespace {

// Record k of n: id k, question 问题k, correct 答k, wrong 甲k 乙k 丙k.
zicalc::QuestionBank Bank(int n)
{
    // Ids run from 1 to n, so Bank(0) yields a bank with no records that is still marked loaded,
    // which the empty-bank test uses.
    std::vector<zicalc::QuestionRecord> records;
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        records.push_back({s, "诗词对联", "问题" + s, "答" + s, "甲" + s, "乙" + s, "丙" + s});
    }
    zicalc::QuestionBank bank;
    bank.Assign(std::move(records));
    bank.MarkLoaded();
    return bank;
}

// Object name of the i-th answer radio button, i from 0 to 3; clicking its text label Label8(i)
// checks it.
QString Option(int i)
{
    return QStringLiteral("Option4(%1)").arg(i);
}

}  // namespace

class ExamPageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The page goes first, while the generator it was handed still exists.
        page_.reset();
        random_.reset();
    }

    // Ticks are driven here: nobody waits real seconds.
    void countdownReachesTheFirstQuestionOnTheSixthTick()
    {
        open({0.35});  // question 4, correct answer in slot B
        QCOMPARE(label(QStringLiteral("Label12(3)")),
                 QStringLiteral("欢迎进入科举模拟考试！点击\"开始\"按钮准备答题。"));
        QVERIFY(!Find(page_.get(), QStringLiteral("Label18"))->isVisible());
        // Pressing Button18(0) arms a one-second precise countdown, moves focus to Button18(1) and
        // disables Button18(0) and Button18(2) until the exam ends.
        Click(page_.get(), QStringLiteral("Button18(0)"));
        QTimer* countdown = page_->countdownTimer();
        QVERIFY(countdown->isActive());
        QCOMPARE(countdown->interval(), 1000);
        QCOMPARE(countdown->timerType(), Qt::PreciseTimer);
        QCOMPARE(focusName(), QStringLiteral("Button18(1)"));
        QVERIFY(!button(QStringLiteral("Button18(0)"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Button18(2)"))->isEnabled());
        // Five ticks show 3, 2, 1, 准备！ and 开始！ in Label18 while the options stay hidden.
        for (const char16_t* text : {u"3", u"2", u"1", u"准备！", u"开始！"}) {
            page_->tickCountdown();
            QCOMPARE(label(QStringLiteral("Label18")), QString::fromUtf16(text));
            QVERIFY(Find(page_.get(), QStringLiteral("Label18"))->isVisible());
            QVERIFY(!Find(page_.get(), Option(0))->isVisible());
        }
        // The sixth tick stops the countdown, starts the one-second exam clock and shows stage 1
        // with question 4.
        page_->tickCountdown();
        QVERIFY(!countdown->isActive());
        QVERIFY(page_->clockTimer()->isActive());
        QCOMPARE(page_->clockTimer()->interval(), 1000);
        QVERIFY(!Find(page_.get(), QStringLiteral("Label18"))->isVisible());
        QCOMPARE(label(QStringLiteral("Label12(3)")), QStringLiteral("答题开始！！！！！"));
        QCOMPARE(label(QStringLiteral("Label13(0)")), QStringLiteral("1"));
        QCOMPARE(Text(page_.get(), QStringLiteral("Text21")), QStringLiteral("4"));
        QCOMPARE(Find<QPlainTextEdit>(page_.get(), QStringLiteral("Text20"))->toPlainText(),
                 QStringLiteral("[诗词对联] 问题4"));
        // Order as asserted for draw 0.35: the correct 答4 is second, with the wrong answers around
        // it.
        const QStringList answers{QStringLiteral("甲4"), QStringLiteral("答4"), QStringLiteral("丙4"),
                                  QStringLiteral("乙4")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(label(QStringLiteral("Label8(%1)").arg(i)), answers[i]);
            QVERIFY(Find(page_.get(), Option(i))->isVisible());
            QVERIFY(button(QStringLiteral("Button19(%1)").arg(i))->isEnabled());
        }
        QCOMPARE(focusName(), QStringLiteral("Button19(0)"));
        // Two clock ticks put 2 in Label13(3), the seconds field that penalties also add to.
        page_->tickClock();
        page_->tickClock();
        QCOMPARE(label(QStringLiteral("Label13(3)")), QStringLiteral("2"));
    }

    // Twenty stages answered by clicking the answer texts, with one mistake on the way.
    void wholeExamByClickingTheAnswers()
    {
        open({0.0});  // question 1 every time, correct answer in slot A
        begin();
        QVERIFY(!radio(0)->isChecked());
        Click(page_.get(), QStringLiteral("Button19(0)"));  // nothing checked: nothing happens
        QCOMPARE(label(QStringLiteral("Label13(0)")), QStringLiteral("1"));

        // Option C is wrong here because under draw 0.0 the correct answer sits in A.
        clickLabel(QStringLiteral("Label8(2)"));
        QVERIFY(radio(2)->isChecked());
        Click(page_.get(), QStringLiteral("Button19(0)"));
        // Label12(1) shows the chosen letter and Label12(0) the correct one.
        QCOMPARE(label(QStringLiteral("Label12(1)")), QStringLiteral("C"));
        QCOMPARE(label(QStringLiteral("Label12(0)")), QStringLiteral("A"));
        QCOMPARE(label(QStringLiteral("Label22")), QStringLiteral("错误！"));
        QCOMPARE(label(QStringLiteral("Label12(3)")), QStringLiteral("回答错误!答题时间增加20秒,并补答一题!"));
        // A mistake adds 20 s to Label13(3) without any tick and leaves the stage at 1, so twenty
        // more correct answers are still needed.
        QCOMPARE(label(QStringLiteral("Label13(3)")), QStringLiteral("20"));
        // The make-up question comes unchecked.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!radio(i)->isChecked());
        }

        // Each round checks option A, the correct one under draw 0.0, and answers; the twentieth
        // round ends the exam.
        for (int stage = 1; stage <= 20; ++stage) {
            clickLabel(QStringLiteral("Label8(0)"));
            Click(page_.get(), QStringLiteral("Button19(0)"));
        }
        QCOMPARE(label(QStringLiteral("Label18")), QStringLiteral("答题完毕!"));
        QVERIFY(Find(page_.get(), QStringLiteral("Label18"))->isVisible());
        QCOMPARE(label(QStringLiteral("Label12(3)")), QStringLiteral("回答正确!恭喜你成功闯过二十关!"));
        // Label13(0) and Label13(1) end at 20, and Label13(2) holds 1 for the one wrong answer.
        QCOMPARE(label(QStringLiteral("Label13(0)")), QStringLiteral("20"));
        QCOMPARE(label(QStringLiteral("Label13(1)")), QStringLiteral("20"));
        QCOMPARE(label(QStringLiteral("Label13(2)")), QStringLiteral("1"));
        QVERIFY(!page_->clockTimer()->isActive());
        QVERIFY(button(QStringLiteral("Button18(0)"))->isEnabled());
        QVERIFY(button(QStringLiteral("Button18(2)"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Button18(1)"))->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("Button18(0)"));

        // The one mistake is there to review, its correct answer as A.
        Click(page_.get(), QStringLiteral("dcButton4(1)"));
        QVERIFY(!Find(page_.get(), QStringLiteral("Label18"))->isVisible());
        QCOMPARE(Text(page_.get(), QStringLiteral("Text21")), QStringLiteral("1"));
        QCOMPARE(label(QStringLiteral("Label8(0)")), QStringLiteral("答1"));
        QVERIFY(radio(0)->isChecked());
        QVERIFY(radio(0)->isVisible());
    }

    // Shift+Tab from 答题 walks back over the options, Space checks one, Enter answers.
    void theKeyboardAnswersToo()
    {
        open({0.0});
        begin();
        for (int i = 0; i < 4; ++i) {
            // Four Backtab presses lead from Button19(0) to the first option; four Tab presses
            // later lead back to it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(focusName(), Option(0));
        QTest::keyClick(radio(0), Qt::Key_Space);
        QVERIFY(radio(0)->isChecked());
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(focusName(), QStringLiteral("Button19(0)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // QTRY_COMPARE polls, so the check holds whether the Return press is handled at once or
        // through the event loop.
        QTRY_COMPARE(label(QStringLiteral("Label13(0)")), QStringLiteral("2"));
        QCOMPARE(label(QStringLiteral("Label22")), QStringLiteral("正确！"));
    }

    void tokensUncheckTheOptions()
    {
        open({0.0});
        begin();
        // Each token is used with a wrong option checked, and each use must clear that check.
        QTest::mouseClick(radio(3), Qt::LeftButton);
        QVERIFY(radio(3)->isChecked());
        Click(page_.get(), QStringLiteral("Button19(1)"));
        // 天王令 counts down to 0, its button is disabled, and the stage is passed as answered
        // correctly.
        QCOMPARE(button(QStringLiteral("Button19(1)"))->text(), QStringLiteral("天王令0个"));
        QVERIFY(!button(QStringLiteral("Button19(1)"))->isEnabled());
        QCOMPARE(label(QStringLiteral("Label12(3)")), QStringLiteral("你使用了天王令!回答正确!现自动进入下一关!"));
        QVERIFY(!radio(3)->isChecked());

        // 地王令 on a tails toss (r = 0) is a mistake; 鬼王令 costs FloorInt(0 × 21 + 20) = 20 s.
        QTest::mouseClick(radio(1), Qt::LeftButton);
        Click(page_.get(), QStringLiteral("Button19(2)"));
        QVERIFY(!radio(1)->isChecked());
        QCOMPARE(button(QStringLiteral("Button19(2)"))->text(), QStringLiteral("地王令1个"));
        QCOMPARE(label(QStringLiteral("Label12(3)")),
                 QStringLiteral("你使用了地王令!答错1次,答题时间增加20秒,并补答一题!"));
        QCOMPARE(label(QStringLiteral("Label22")), QStringLiteral("错误！"));
        QTest::mouseClick(radio(2), Qt::LeftButton);
        Click(page_.get(), QStringLiteral("Button19(3)"));
        QVERIFY(!radio(2)->isChecked());
        QCOMPARE(button(QStringLiteral("Button19(3)"))->text(), QStringLiteral("鬼王令2个"));
        QCOMPARE(label(QStringLiteral("Label12(3)")),
                 QStringLiteral("你使用了鬼王令!闯关成功,用时20秒!自动进入下一关!"));
        // 40 s: 20 from the 地王令 mistake plus 20 charged by 鬼王令.
        QCOMPARE(label(QStringLiteral("Label13(3)")), QStringLiteral("40"));
    }

    void theClockTimesOut()
    {
        open({0.0});
        begin();
        // 999 ticks reach the last value shown; the thousandth tick times the exam out.
        for (int i = 0; i < 999; ++i) {
            page_->tickClock();
        }
        QCOMPARE(label(QStringLiteral("Label13(3)")), QStringLiteral("999"));
        page_->tickClock();
        QCOMPARE(label(QStringLiteral("Label18")), QStringLiteral("答题超时！"));
        QVERIFY(Find(page_.get(), QStringLiteral("Label18"))->isVisible());
        // The timeout clears Label12(3), hides the options, disables answering and leaves the
        // review button dcButton4(1) usable.
        QCOMPARE(label(QStringLiteral("Label12(3)")), QString());
        QVERIFY(!page_->clockTimer()->isActive());
        QVERIFY(!radio(0)->isVisible());
        QVERIFY(!button(QStringLiteral("Button19(0)"))->isEnabled());
        QVERIFY(button(QStringLiteral("dcButton4(1)"))->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("Button18(0)"));
    }

    // The real timers run the countdown too (the only test that waits, a little over six seconds).
    void theRealTimersTick()
    {
        open({0.0});
        Click(page_.get(), QStringLiteral("Button18(0)"));
        // Six real one-second countdown ticks take just over six seconds; the 8000 ms limit leaves
        // room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(page_->clockTimer()->isActive(), 8000);
        QCOMPARE(label(QStringLiteral("Label12(3)")), QStringLiteral("答题开始！！！！！"));
        // Button18(1) stops an exam in progress and its clock.
        Click(page_.get(), QStringLiteral("Button18(1)"));
        QCOMPARE(label(QStringLiteral("Label18")), QStringLiteral("停止答题!"));
        QVERIFY(!page_->clockTimer()->isActive());
    }

    void anEmptyBankIsRefusedInTheWarningBox()
    {
        random_ = std::make_unique<zicalc::FakeRandom>(std::vector<double>{0.0});
        bank_ = Bank(0);
        page_ = Show<ExamPage>(bank_, *random_);
        // Starts true so the check proves that enter itself returned false.
        bool entered = true;
        // The empty bank is refused with the same warning text both on entering and on pressing
        // Button18(0), and the countdown never starts.
        QCOMPARE(AnswerWarnings([&] { entered = page_->enter(); }),
                 QStringList{QStringLiteral("题库中没有题目，无法考试！")});
        QVERIFY(!entered);
        QCOMPARE(AnswerWarnings([&] { Click(page_.get(), QStringLiteral("Button18(0)")); }),
                 QStringList{QStringLiteral("题库中没有题目，无法考试！")});
        QVERIFY(!page_->countdownTimer()->isActive());
    }

    void leavingIsOfferedOnlyBetweenExams()
    {
        open({0.0});
        QSignalSpy left(page_.get(), &ExamPage::leaveRequested);
        // Before any exam Button18(2) emits leaveRequested at once; during one it is disabled, and
        // after stopping with Button18(1) it works again.
        Click(page_.get(), QStringLiteral("Button18(2)"));
        QCOMPARE(left.count(), 1);
        begin();
        QVERIFY(!button(QStringLiteral("Button18(2)"))->isEnabled());
        Click(page_.get(), QStringLiteral("Button18(1)"));
        Click(page_.get(), QStringLiteral("Button18(2)"));
        QCOMPARE(left.count(), 2);
    }

private:
    // Rebuilds bank, generator and page for every test; draws are the scripted values handed to
    // FakeRandom, and focusStart sets the focus that later focus checks start from.
    void open(std::vector<double> draws)
    {
        bank_ = Bank(10);
        random_ = std::make_unique<zicalc::FakeRandom>(std::move(draws));
        page_ = Show<ExamPage>(bank_, *random_);
        QVERIFY(page_->enter());
        page_->focusStart();
    }
    // Presses Button18(0) and drives the six countdown ticks, leaving the page at stage 1 with the
    // clock running.
    void begin()
    {
        Click(page_.get(), QStringLiteral("Button18(0)"));
        for (int i = 0; i < 6; ++i) {
            page_->tickCountdown();
        }
    }
    QString label(const QString& name) const { return Find<QLabel>(page_.get(), name)->text(); }
    QRadioButton* radio(int i) const { return Find<QRadioButton>(page_.get(), Option(i)); }
    zicalc::DcButton* button(const QString& name) const { return Find<zicalc::DcButton>(page_.get(), name); }
    void clickLabel(const QString& name) { QTest::mouseClick(Find(page_.get(), name), Qt::LeftButton); }
    // Empty when no widget has focus, so a focus comparison fails rather than dereferencing null.
    static QString focusName()
    {
        QWidget* w = QApplication::focusWidget();
        return w == nullptr ? QString() : w->objectName();
    }

    zicalc::QuestionBank bank_;
    std::unique_ptr<zicalc::FakeRandom> random_;
    // Declared last, so it is destroyed before the generator and bank it was built from.
    std::unique_ptr<ExamPage> page_;
};

ZICALC_GUI_TEST_MAIN(ExamPageTest)
#include "ExamPageTest.moc"
