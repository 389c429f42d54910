/*
 * Checks the Form19 window, whose Text1 and Text2 produce a value in Text3, whose Text4(1) …
 * Text4(6) feed four results in Text4(7) … Text4(10), and whose Text4(0) shows what Text1 holds.
 * Text3 follows each typed character, while dcButton1(0) computes the four results and
 * dcButton1(1) clears the inputs. Refused input raises a warning box; the tests answer the real
 * box through AnswerWarnings, or install a MessageBoxes hook to see the fields at the moment the
 * box appears.
 */
#include <QLabel>
#include <QtTest>

#include "GuiTest.h"
#include "gui/commerce/Form19.h"
#include "gui/widgets/NumericField.h"

using namespace guitest;
using zicalc::Form19;

class Form19Test : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = Show<Form19>(); }
    void cleanup() { form_.reset(); }

    void opensWithEveryFieldZero()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("商会系统(召唤兽店)"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("Text2")), QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("0"));
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(text(QStringLiteral("Text4(%1)").arg(i)), QStringLiteral("0"));
            // Text4(0) and the four results Text4(7) … Text4(10) are read-only; Text4(1) …
            // Text4(6) accept input.
            const bool result = i == 0 || i >= 7;
            QCOMPARE(Find<QLineEdit>(form_.get(), QStringLiteral("Text4(%1)").arg(i))->isReadOnly(), result);
        }
        QCOMPARE(Find<QAbstractButton>(form_.get(), QStringLiteral("dcButton1(2)"))->text(), QStringLiteral("血量表"));
    }

    void typingTheIndexAndCountersShowsTheExpansionCost()
    {
        TypeInto(field(QStringLiteral("Text1")), QStringLiteral("50"));
        TypeInto(field(QStringLiteral("Text2")), QStringLiteral("3"));
        // Index 50 with 3 counters gives 92.7, and Text4(0) copies the index as it is typed.
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("92.7"));
        QCOMPARE(text(QStringLiteral("Text4(0)")), QStringLiteral("50"));
        TypeInto(field(QStringLiteral("Text1")), QStringLiteral("987"));
        TypeInto(field(QStringLiteral("Text2")), QStringLiteral("6"));
        // Three decimals appear here, so Text3 is not rounded to one place.
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("3659.796"));
    }

    // Through the real warning box; the counters keep what was typed.
    void tooManyCountersWarnsAndKeepsTheText()
    {
        TypeInto(field(QStringLiteral("Text1")), QStringLiteral("50"));
        const QStringList shown =
            AnswerWarnings([this] { TypeInto(field(QStringLiteral("Text2")), QStringLiteral("11")); });
        QCOMPARE(shown, QStringList{QStringLiteral("商店柜台数不能多于10！")});
        // The refused 11 stays in the field while Text3 drops to "0".
        QCOMPARE(text(QStringLiteral("Text2")), QStringLiteral("11"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("0"));
        // An empty value goes through Enter, since there are no characters to type; Text1 stays
        // empty and Text4(0) falls back to "0".
        const QStringList empty = AnswerWarnings([this] { Enter(form_.get(), QStringLiteral("Text1"), QString()); });
        QCOMPARE(empty, QStringList{QStringLiteral("商业指数不能为空！")});
        QCOMPARE(text(QStringLiteral("Text1")), QString());
        QCOMPARE(text(QStringLiteral("Text4(0)")), QStringLiteral("0"));
    }

    void workedExampleThenClear()
    {
        fillExample();
        QVERIFY(AnswerWarnings([this] { Click(form_.get(), QStringLiteral("dcButton1(0)")); }).isEmpty());
        // The example inputs 3, 2, 30, 3000, 2 and 10000 in Text4(1) … Text4(6), with index 50 and
        // 3 counters, give these four results, the last one negative.
        QCOMPARE(results(), Words("45.00 19.20 21.46 -3.26"));
        QCOMPARE(QApplication::focusWidget(), field(QStringLiteral("Text1")));

        QVERIFY(AnswerWarnings([this] { Click(form_.get(), QStringLiteral("dcButton1(1)")); }).isEmpty());
        for (const QString& name : {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")}) {
            QCOMPARE(text(name), QStringLiteral("0"));
        }
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(text(QStringLiteral("Text4(%1)").arg(i)), QStringLiteral("0"));
        }
        // Clearing zeroes Text1 … Text3 and Text4(0) … Text4(6) but keeps the computed results;
        // focus returns to Text1 after both buttons.
        QCOMPARE(results(), Words("45.00 19.20 21.46 -3.26"));
        QCOMPARE(QApplication::focusWidget(), field(QStringLiteral("Text1")));
    }

    void refusedFieldIsResetBeforeTheMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // fillExample sets the total in Text4(1) to 3, so 4 open counters exceeds it.
        QTest::newRow("open above total") << "Text4(2)"
                                          << "4"
                                          << "柜台数不能大于总柜台数！";
        QTest::newRow("total above 10") << "Text4(1)"
                                        << "11"
                                        << "总柜台数不能大于10！";
        QTest::newRow("hours empty") << "Text4(3)"
                                     << ""
                                     << "营业总时间不能为空！";
        QTest::newRow("restocks empty") << "Text4(5)"
                                        << ""
                                        << "补店次数不能为空！";
        QTest::newRow("extra empty") << "Text4(6)"
                                     << ""
                                     << "额外支出不能为空！";
    }
    void refusedFieldIsResetBeforeTheMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        fillExample();
        Click(form_.get(), QStringLiteral("dcButton1(0)"));
        // What the fields show at the moment the message comes up.
        QStringList seen;
        // setHook returns the hook it replaces, and that hook is put back after the edit so later
        // boxes reach it again.
        const auto previous = zicalc::MessageBoxes::setHook([&](const zicalc::AskedBox& box) {
            // Both the refused field and the last result must already read "0" when the box comes
            // up.
            seen << box.text << text(name) << text(QStringLiteral("Text4(10)"));
            return true;
        });
        if (typed.isEmpty()) {
            Enter(form_.get(), name, typed);
        } else {
            TypeInto(field(name), typed);
        }
        zicalc::MessageBoxes::setHook(previous);
        QCOMPARE(seen, (QStringList{message, QStringLiteral("0"), QStringLiteral("0")}));
        QCOMPARE(results(), Words("0 0 0 0"));
    }

    // Compared as numbers: as text "9" would be above "10".
    void openCountersComparedAsNumbers()
    {
        WarningRecorder warnings;
        // A total of 10 with 9 open is within the limit and must raise nothing.
        TypeInto(field(QStringLiteral("Text4(1)")), QStringLiteral("10"));
        TypeInto(field(QStringLiteral("Text4(2)")), QStringLiteral("9"));
        QCOMPARE(text(QStringLiteral("Text4(2)")), QStringLiteral("9"));
        QVERIFY(warnings.messages.isEmpty());
    }

private:
    QLineEdit* field(const QString& name) const { return Find<QLineEdit>(form_.get(), name); }
    QString text(const QString& name) const { return Text(form_.get(), name); }
    QStringList results() const
    {
        QStringList out;
        for (int i = 7; i <= 10; ++i) {
            out << text(QStringLiteral("Text4(%1)").arg(i));
        }
        return out;
    }
    void fillExample()
    {
        TypeInto(field(QStringLiteral("Text1")), QStringLiteral("50"));
        TypeInto(field(QStringLiteral("Text2")), QStringLiteral("3"));
        // Words splits the string into one value per field, Text4(1) … Text4(6) in order.
        const QStringList inputs = Words("3 2 30 3000 2 10000");
        for (int i = 1; i <= 6; ++i) {
            TypeInto(field(QStringLiteral("Text4(%1)").arg(i)), inputs[i - 1]);
        }
    }

    std::unique_ptr<Form19> form_;
};

ZICALC_GUI_TEST_MAIN(Form19Test)
#include "Form19Test.moc"
