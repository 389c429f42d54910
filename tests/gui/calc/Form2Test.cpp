/*
 * Drives Form2 on its own. Form2 has seven rows, each with a from level (Text1), a to level
 * (Text2), a tick box (Check1) and a cost pair (Text3 and Text4), plus the count Text7 and the
 * totals Text5 and Text6. Button1(0) calculates, Button1(1) resets and Button1(2) closes. Ticked
 * rows with a valid range add to the totals, and Text7 counts the ticked rows.
 */
#include <QCheckBox>
#include <QTest>

#include "GuiTest.h"
#include "gui/calc/Form2.h"

using namespace guitest;

// The detail window on its own, shown without blocking so the test can drive it.
class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<zicalc::Form2>();
        // Without modality show returns at once, so the test can keep driving the window; the
        // exposure wait makes sure it is on screen before any input.
        form_->setModal(false);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void reversedRowIsUncheckedAndNotCounted()
    {
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("10"));
        // Row 1 goes from 10 down to 0, so the calculation unticks it, shows 0/0 for it and counts
        // 6 rows.
        Enter(form_.get(), QStringLiteral("Text1(1)"), QStringLiteral("10"));
        Click(form_.get(), QStringLiteral("Button1(0)"));
        QVERIFY(check(0)->isChecked());
        QVERIFY(!check(1)->isChecked());
        QCOMPARE(rowCosts(), Words("1491/556 0/0 0/0 0/0 0/0 0/0 0/0"));
        QCOMPARE(totals(), Words("6 1491 556"));
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text1(0)"));
    }

    // The row with a level above 160 and all below it stay 0; the rows above are shown and totalled.
    void levelAbove160StopsTheLoop()
    {
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("10"));
        Enter(form_.get(), QStringLiteral("Text2(1)"), QStringLiteral("1"));
        Enter(form_.get(), QStringLiteral("Text2(2)"), QStringLiteral("161"));
        Enter(form_.get(), QStringLiteral("Text2(3)"), QStringLiteral("1"));
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Button1(0)")); });
        QCOMPARE(shown, QStringList{QStringLiteral("等级均不能大于160！")});
        // Rows 0 and 1 are worked out (0 to 10 and 0 to 1). Row 2 is over 160, so row 3, also 0 to
        // 1, stays 0/0. The totals are 1491 + 16 = 1507 and 556 + 6 = 562, with all seven rows
        // still ticked.
        QCOMPARE(rowCosts(), Words("1491/556 16/6 0/0 0/0 0/0 0/0 0/0"));
        QCOMPARE(totals(), Words("7 1507 562"));
    }

    void uncheckedRowShowsItsCostOutsideTheTotals()
    {
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("10"));
        Enter(form_.get(), QStringLiteral("Text1(3)"), QStringLiteral("159"));
        Enter(form_.get(), QStringLiteral("Text2(3)"), QStringLiteral("160"));
        // Unticking row 3 leaves its 159 to 160 cost visible, but the totals hold only row 0's
        // 1491 and 556, and the count drops to 6.
        Click(check(3));
        QVERIFY(!check(3)->isChecked());
        Click(form_.get(), QStringLiteral("Button1(0)"));
        QCOMPARE(rowCosts()[3], QStringLiteral("12459518/4672319"));
        QCOMPARE(totals(), Words("6 1491 556"));
    }

    // An empty field stops everything: nothing shown changes, no box is unchecked.
    void emptyFieldChangesNothing()
    {
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("10"));
        Click(form_.get(), QStringLiteral("Button1(0)"));
        // Row 1 is made reversed while row 6 is emptied. The empty-field check wins, so row 1
        // keeps its tick and the earlier results stay.
        Enter(form_.get(), QStringLiteral("Text1(1)"), QStringLiteral("9"));
        Find<QLineEdit>(form_.get(), QStringLiteral("Text2(6)"))->clear();
        WarningRecorder warnings;
        Click(form_.get(), QStringLiteral("Button1(0)"));
        QCOMPARE(warnings.messages, QStringList{QStringLiteral("待输入项不能为空！")});
        QVERIFY(check(1)->isChecked());
        QCOMPARE(rowCosts()[0], QStringLiteral("1491/556"));
        QCOMPARE(totals(), Words("7 1491 556"));
    }

    void resetAndClose()
    {
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("10"));
        // Row 4 from 3 to 0 unticks it, giving the reset a box to tick again.
        Enter(form_.get(), QStringLiteral("Text1(4)"), QStringLiteral("3"));
        Click(form_.get(), QStringLiteral("Button1(0)"));
        QVERIFY(!check(4)->isChecked());
        Click(form_.get(), QStringLiteral("Button1(1)"));
        for (int i = 0; i < 7; ++i) {
            QVERIFY(check(i)->isChecked());
            QCOMPARE(Text(form_.get(), QStringLiteral("Text1(%1)").arg(i)), QStringLiteral("0"));
            QCOMPARE(Text(form_.get(), QStringLiteral("Text2(%1)").arg(i)), QStringLiteral("0"));
        }
        QCOMPARE(rowCosts(), Words("0/0 0/0 0/0 0/0 0/0 0/0 0/0"));
        QCOMPARE(totals(), Words("7 0 0"));
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text1(0)"));

        Click(form_.get(), QStringLiteral("Button1(2)"));
        QVERIFY(!form_->isVisible());
    }

private:
    QCheckBox* check(int i) const { return Find<QCheckBox>(form_.get(), QStringLiteral("Check1(%1)").arg(i)); }
    // Joins each row's two costs as a/b, the form the expected Words lists use.
    QStringList rowCosts() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i) {
            out << Text(form_.get(), QStringLiteral("Text3(%1)").arg(i)) + QLatin1Char('/') +
                       Text(form_.get(), QStringLiteral("Text4(%1)").arg(i));
        }
        return out;
    }
    // Ordered as the count, then the two totals.
    QStringList totals() const
    {
        return {Text(form_.get(), QStringLiteral("Text7")), Text(form_.get(), QStringLiteral("Text5")),
                Text(form_.get(), QStringLiteral("Text6"))};
    }

    std::unique_ptr<zicalc::Form2> form_;
};

ZICALC_GUI_TEST_MAIN(Form2Test)
#include "Form2Test.moc"
