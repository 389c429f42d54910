/*
 * Drives the 角色 page of a freshly shown main window through the GuiTest helpers, covering the
 * school-skill frame, the money-cap frame and the button that opens Form2. Each test types into
 * named fields and clicks named buttons, then compares field texts, text colours, the visibility
 * of Label24 and the focused widget. Each test gets its own window from init, and cleanup destroys
 * it, so no value, colour or label state carries over. Warnings are checked in one of two ways: by
 * answering the real message box with AnswerWarnings, or by reading a WarningRecorder's messages.
 */
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "GuiTest.h"
#include "gui/app/Form1.h"

using namespace guitest;
namespace colours = zicalc::colours;

// The frames "门派技能" and "携带金钱" of the 角色 page, and the way into Form2.
class CharacterFramesTest : public QObject {
    Q_OBJECT

private slots:
    // A new main window per test, destroyed again in cleanup, keeps entered values, result colours
    // and the label's state from leaking between tests.
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    // Each row gives a level range and the Button3 index that picks how many skills are counted
    // (index n counts n + 1, which Label24 then shows). It also gives the two expected texts,
    // experience then money, and their colours. The seven-skill totals are seven times the
    // one-skill figures for 0 to 160 seen in the next test: 197439611 × 7 = 1382077277 and
    // 74040583 × 7 = 518284081.
    void schoolSkills_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QColor>("experienceColour");
        QTest::addColumn<QColor>("moneyColour");
        QTest::newRow("one level, one skill") << "0"
                                              << "1" << 0 << Words("16 6") << QColor(0, 0, 0) << QColor(0, 0, 0);
        // Seven skills: multiplied totals, colours of one skill.
        QTest::newRow("full range, seven skills")
            << "0"
            << "160" << 6 << Words("1382077277 518284081") << QColor(255, 0, 0) << QColor(255, 0, 255);
        // Equal levels count as a valid range: the results are 0 and 0 in black, and Label24 still
        // shows (X3项) for button 2.
        QTest::newRow("equal levels") << "50"
                                      << "50" << 2 << Words("0 0") << QColor(0, 0, 0) << QColor(0, 0, 0);
    }
    void schoolSkills()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, button);
        QFETCH(QStringList, shown);
        QFETCH(QColor, experienceColour);
        QFETCH(QColor, moneyColour);
        Enter(form_.get(), QStringLiteral("Text3(0)"), from);
        Enter(form_.get(), QStringLiteral("Text3(1)"), to);
        Click(form_.get(), QStringLiteral("Button3(%1)").arg(button));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text3(2)")), shown[0]);
        QCOMPARE(Text(form_.get(), QStringLiteral("Text3(3)")), shown[1]);
        // Colour is compared as a zicalc Rgb, so the expected QColor goes through ToRgb first.
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text3(2)")), zicalc::ToRgb(experienceColour));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text3(3)")), zicalc::ToRgb(moneyColour));
        auto* label = Find<QLabel>(form_.get(), QStringLiteral("Label24"));
        QVERIFY(label->isVisible());
        // Label24 names the multiplier, so button 6 shows (X7项).
        QCOMPARE(label->text(), QStringLiteral("(X%1项)").arg(button + 1));
        // After a calculation the focus goes back to the first level field.
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text3(0)"));
    }

    // A reversed range warns through the real box, keeps the numbers (black) and hides the label;
    // the reset brings back the defaults.
    void schoolSkillWarningsAndReset()
    {
        // On a fresh window Label24 is hidden until a valid calculation shows it.
        auto* label = Find<QLabel>(form_.get(), QStringLiteral("Label24"));
        QVERIFY(label->isHidden());
        Enter(form_.get(), QStringLiteral("Text3(0)"), QStringLiteral("0"));
        Enter(form_.get(), QStringLiteral("Text3(1)"), QStringLiteral("160"));
        Click(form_.get(), QStringLiteral("Button3(0)"));
        // 9 to 3 is a reversed range; the warning leaves the 0 to 160 one-skill results from the
        // click above in place.
        Enter(form_.get(), QStringLiteral("Text3(0)"), QStringLiteral("9"));
        Enter(form_.get(), QStringLiteral("Text3(1)"), QStringLiteral("3"));
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Button3(0)")); });
        QCOMPARE(shown, QStringList{QStringLiteral("等级1不能大于等级2！")});
        QCOMPARE(Text(form_.get(), QStringLiteral("Text3(2)")), QStringLiteral("197439611"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text3(3)")), QStringLiteral("74040583"));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text3(2)")), colours::kBlack);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text3(3)")), colours::kBlack);
        QVERIFY(label->isHidden());

        // A level of 161 is refused with the cap message, whichever skill-count button is clicked;
        // here it is Button3(4).
        WarningRecorder warnings;
        Enter(form_.get(), QStringLiteral("Text3(1)"), QStringLiteral("161"));
        Click(form_.get(), QStringLiteral("Button3(4)"));
        QCOMPARE(warnings.messages, QStringList{QStringLiteral("等级1和2均不能大于160！")});

        // A valid 0 to 10 range shows the label again, so the reset below has something to hide.
        Enter(form_.get(), QStringLiteral("Text3(1)"), QStringLiteral("10"));
        Click(form_.get(), QStringLiteral("Button3(0)"));
        QVERIFY(label->isVisible());
        // Button3(7) is the reset: all four fields go back to 0, the label is hidden and the focus
        // returns to the first field.
        Click(form_.get(), QStringLiteral("Button3(7)"));
        for (const char* name : {"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)"}) {
            QCOMPARE(Text(form_.get(), QLatin1String(name)), QStringLiteral("0"));
        }
        QVERIFY(label->isHidden());
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text3(0)"));
    }

    // "详细计算" opens Form2 modally, and every time with its defaults.
    void detailWindowOpensFresh()
    {
        // The timer, ticking every 10 ms, acts on Form2 while it is the active modal widget, so
        // the test can read and close the dialog between the two clicks on Button3(8).
        QStringList seen;
        QTimer driver;
        driver.setInterval(10);
        connect(&driver, &QTimer::timeout, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks before Form2 is up, or after it has closed, do nothing.
            if (modal == nullptr || modal->objectName() != QLatin1String("Form2") || !modal->isVisible()) {
                return;
            }
            // Records the title, Text7, Text2(0) and whether Check1(6) is ticked, in the same
            // shape as the expected string built below.
            seen << modal->windowTitle() + QLatin1Char(' ') + Text(modal, QStringLiteral("Text7")) + QLatin1Char(' ') +
                        Text(modal, QStringLiteral("Text2(0)")) +
                        (Find<QCheckBox>(modal, QStringLiteral("Check1(6)"))->isChecked() ? QStringLiteral(" checked")
                                                                                          : QString());
            // Leave the window changed, then close it by its own button.
            Enter(modal, QStringLiteral("Text2(0)"), QStringLiteral("5"));
            Click(modal, QStringLiteral("Check1(6)"));
            Click(modal, QStringLiteral("Button1(2)"));
        });
        driver.start();
        Click(form_.get(), QStringLiteral("Button3(8)"));
        Click(form_.get(), QStringLiteral("Button3(8)"));
        driver.stop();
        // Both opens must show 0 and a ticked box, although the first visit left 5 and an unticked
        // box, so nothing carries into the second.
        const QString fresh = QStringLiteral("门派技能详细计算 7 0 checked");
        QCOMPARE(seen, (QStringList{fresh, fresh}));
        // The main window stays visible after the dialog has closed.
        QVERIFY(form_->isVisible());
    }

    // The expected caps fit 2000 × level² + 10000 below 100 (for 99: 2000 × 9801 + 10000 =
    // 19612000), while 100 and 155 both give 20000000.
    void moneyCap_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("cap");
        QTest::newRow("0") << "0"
                           << "10000";
        QTest::newRow("99") << "99"
                            << "19612000";
        QTest::newRow("100") << "100"
                             << "20000000";
        QTest::newRow("155") << "155"
                             << "20000000";
    }
    void moneyCap()
    {
        QFETCH(QString, level);
        QFETCH(QString, cap);
        Enter(form_.get(), QStringLiteral("Text4(0)"), level);
        Click(form_.get(), QStringLiteral("Button4(0)"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(1)")), cap);
        // As in the skill frame, the focus returns to the level field.
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text4(0)"));
    }

    // 156 is over the 155 limit. The warning leaves the level-50 cap of 5010000 shown, and
    // Button4(1) then resets the level to 0 and the cap to level 0's 10000.
    void moneyCapWarningAndReset()
    {
        Enter(form_.get(), QStringLiteral("Text4(0)"), QStringLiteral("50"));
        Click(form_.get(), QStringLiteral("Button4(0)"));
        Enter(form_.get(), QStringLiteral("Text4(0)"), QStringLiteral("156"));
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Button4(0)")); });
        QCOMPARE(shown, QStringList{QStringLiteral("输入等级不能大于155！")});
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(1)")), QStringLiteral("5010000"));
        Click(form_.get(), QStringLiteral("Button4(1)"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(0)")), QStringLiteral("0"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(1)")), QStringLiteral("10000"));
    }

    // The cap field is not locked: a click lets the user type digits over it, yet Enter in the level
    // field passes it by, and the next calculation writes over what was typed.
    void moneyCapFieldTakesTypingButNoTabStop()
    {
        Enter(form_.get(), QStringLiteral("Text4(0)"), QStringLiteral("1"));
        // Return in Text4(0) must not put the focus into Text4(1).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(QApplication::focusWidget()->objectName() != QLatin1String("Text4(1)"));
        // The letter is dropped while typing, leaving 123.
        TypeInto(Find<QLineEdit>(form_.get(), QStringLiteral("Text4(1)")), QStringLiteral("12a3"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(1)")), QStringLiteral("123"));
        Click(form_.get(), QStringLiteral("Button4(0)"));
        // The calculation for level 1 replaces the typed 123 with 12000.
        QCOMPARE(Text(form_.get(), QStringLiteral("Text4(1)")), QStringLiteral("12000"));
    }

private:
    // Owns the window under test; cleanup resets it.
    std::unique_ptr<zicalc::Form1> form_;
};

ZICALC_GUI_TEST_MAIN(CharacterFramesTest)
#include "CharacterFramesTest.moc"
