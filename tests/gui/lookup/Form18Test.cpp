/*
 * Each test gets a freshly shown Form18 and checks how choosing a line in the List1 list selects
 * which of the read-only QPlainTextEdit boxes is visible, and whether the five page buttons
 * dcButton1(0…4) are enabled. Choosing a storyline row, by mouse or keyboard, shows its
 * introduction box (index 0), and a page button k then shows box k of the same group. shown()
 * lists the object names of the visible boxes, so an empty list means nothing is shown.
 */
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "GuiTest.h"
#include "gui/lookup/Form18.h"

using namespace guitest;

class Form18Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = new zicalc::Form18();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    // The QPointer makes this a no-op if the form is already gone.
    void cleanup() { delete form_.data(); }

    void opensOnThePreface()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("剧情攻略(未完成)"));
        QCOMPARE(list()->count(), 33);
        // The form opens on row 1 with the preface box shown and the page buttons disabled.
        QCOMPARE(list()->currentRow(), 1);
        QCOMPARE(list()->item(1)->text(), QStringLiteral("剧情前言"));
        // The last of the 33 rows holds a single space.
        QCOMPARE(list()->item(32)->text(), QStringLiteral(" "));
        QCOMPARE(shown(), QStringList{QStringLiteral("Text1")});
        QVERIFY(!buttonsEnabled());
    }

    void mouseShowsIntroductionThenPages()
    {
        clickRow(3);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text2(0)")});
        QVERIFY(buttonsEnabled());
        Click(form_, QStringLiteral("dcButton1(1)"));
        QCOMPARE(shown(), QStringList{QStringLiteral("Text2(1)")});
        QVERIFY(shownText().startsWith(QStringLiteral("<商人的鬼魂>剧情流程：\n")));
        // Clicking the button of the page already shown keeps that page.
        Click(form_, QStringLiteral("dcButton1(1)"));
        QCOMPARE(shown(), QStringList{QStringLiteral("Text2(1)")});

        // Another storyline, or the same one clicked again, starts at its introduction.
        clickRow(19);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text9(0)")});
        Click(form_, QStringLiteral("dcButton1(2)"));
        QCOMPARE(shownText(), QStringLiteral("<三打白骨精>剧情奖励："));
        // Clicking the current row again goes back to the introduction, even with page 2 shown.
        clickRow(19);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text9(0)")});
    }

    void keyboardRunsTheSameRule()
    {
        list()->setFocus();
        // Starting on row 1, one Down key moves to row 2.
        QTest::keyClick(list(), Qt::Key_Down);  // the blank line 2
        QCOMPARE(shown(), QStringList());
        QVERIFY(!buttonsEnabled());
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text2(0)")});
        // Space on the focused button acts as a click.
        QTest::keyClick(Find<QWidget>(form_, QStringLiteral("dcButton1(4)")), Qt::Key_Space);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text2(4)")});
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        // Two more Downs move from row 3 to row 5, whose introduction is Text3(0).
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(shown(), QStringList{QStringLiteral("Text3(0)")});
        // End jumps to row 32, the single-space row, which shows nothing and disables the buttons.
        QTest::keyClick(list(), Qt::Key_End);
        QCOMPARE(shown(), QStringList());
        QVERIFY(!buttonsEnabled());
    }

    void headingLineShowsNothing()
    {
        // Row 13 is chosen first, so the heading row is seen to hide a box that was shown.
        clickRow(13);
        clickRow(9);  // "剧情任务四：" heads the two branches and has no text of its own
        QCOMPARE(shown(), QStringList());
        QVERIFY(!buttonsEnabled());
        // With the buttons disabled, the click is expected to show nothing and raise no warning.
        const QStringList warnings = AnswerWarnings([this] { Click(form_, QStringLiteral("dcButton1(2)")); });
        QVERIFY(warnings.isEmpty());
        QCOMPARE(shown(), QStringList());
    }

    void textsHoldNoCarriageReturns()
    {
        const auto texts = form_->findChildren<QPlainTextEdit*>();
        // The test pins the total number of boxes at 71.
        QCOMPARE(texts.size(), 71);
        for (const QPlainTextEdit* t : texts) {
            // The object name in the message identifies which box failed.
            QVERIFY2(!t->toPlainText().contains(QLatin1Char('\r')), qPrintable(t->objectName()));
            QVERIFY(t->isReadOnly());
        }
    }

private:
    QListWidget* list() const { return Find<QListWidget>(form_, QStringLiteral("List1")); }
    void clickRow(int row)
    {
        QListWidgetItem* item = list()->item(row);
        // Scrolling first matters because visualItemRect of an off-screen row lies outside the
        // viewport and the click would miss.
        list()->scrollToItem(item);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->visualItemRect(item).center());
    }
    QStringList shown() const
    {
        QStringList out;
        for (const QPlainTextEdit* t : form_->findChildren<QPlainTextEdit*>()) {
            // isVisible is false when the box or any of its ancestors is hidden.
            if (t->isVisible()) {
                out << t->objectName();
            }
        }
        return out;
    }
    QString shownText() const
    {
        for (const QPlainTextEdit* t : form_->findChildren<QPlainTextEdit*>()) {
            if (t->isVisible()) {
                return t->toPlainText();
            }
        }
        // An empty string comes back when no box is visible.
        return {};
    }
    bool buttonsEnabled() const
    {
        bool all = true;
        bool any = false;
        for (int k = 0; k < 5; ++k) {
            const bool on = Find<QWidget>(form_, QStringLiteral("dcButton1(%1)").arg(k))->isEnabled();
            all = all && on;
            any = any || on;
        }
        // A mixed state counts as disabled but is logged; for example, two of five enabled gives
        // all false and any true.
        if (all != any) {
            qWarning("the page buttons disagree");
        }
        return all;
    }

    QPointer<zicalc::Form18> form_;
};

ZICALC_GUI_TEST_MAIN(Form18Test)
#include "Form18Test.moc"
