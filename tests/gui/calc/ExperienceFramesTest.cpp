/*
 * Tests the two experience frames of the main window: levels to experience in the Text1 fields and
 * experience to level in the Text2 fields. Each test enters values and clicks the frame's compute
 * or reset button. It then compares the result texts, their colours and the focused widget. A
 * fresh window per test keeps results and colours from one test out of the next.
 */
#include <QTest>

#include "GuiTest.h"
#include "gui/app/Form1.h"

using namespace guitest;
using zicalc::Rgb;
namespace colours = zicalc::colours;

class ExperienceFramesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowMainWindow(); }
    void cleanup() { form_.reset(); }

    void levelToExperience_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QColor>("colour");
        // 1 to 2 costs 110 and stays black, the full 0 to 155 range gives 1275795023 in red, and
        // equal levels give 0.
        QTest::newRow("1 to 2") << "1"
                                << "2"
                                << "110" << QColor(0, 0, 0);
        QTest::newRow("0 to 155") << "0"
                                  << "155"
                                  << "1275795023" << QColor(255, 0, 0);
        QTest::newRow("equal") << "20"
                               << "20"
                               << "0" << QColor(0, 0, 0);
    }
    void levelToExperience()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Enter(form_.get(), QStringLiteral("Text1(0)"), from);
        Enter(form_.get(), QStringLiteral("Text1(1)"), to);
        Click(form_.get(), QStringLiteral("Button1(0)"));
        // QFETCH only declares the row's values as locals, so it may follow the input steps.
        QFETCH(QString, result);
        QFETCH(QColor, colour);
        QCOMPARE(Text(form_.get(), QStringLiteral("Text1(2)")), result);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text1(2)")), zicalc::ToRgb(colour));
        // After a calculation the focus goes back to the first level field.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(0)"));
    }

    // A reversed range warns through the real box and leaves the old result, now black.
    void reversedLevelsWarnAndKeepTheResult()
    {
        Enter(form_.get(), QStringLiteral("Text1(0)"), QStringLiteral("0"));
        Enter(form_.get(), QStringLiteral("Text1(1)"), QStringLiteral("155"));
        Click(form_.get(), QStringLiteral("Button1(0)"));
        Enter(form_.get(), QStringLiteral("Text1(0)"), QStringLiteral("9"));
        Enter(form_.get(), QStringLiteral("Text1(1)"), QStringLiteral("3"));
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Button1(0)")); });
        QCOMPARE(shown, QStringList{QStringLiteral("等级1不能大于等级2！")});
        QCOMPARE(Text(form_.get(), QStringLiteral("Text1(2)")), QStringLiteral("1275795023"));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text1(2)")), colours::kBlack);

        // Button1(1) is the reset and zeroes both inputs as well as the result.
        Click(form_.get(), QStringLiteral("Button1(1)"));
        for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)"}) {
            QCOMPARE(Text(form_.get(), QLatin1String(name)), QStringLiteral("0"));
        }
    }

    void experienceToLevel()
    {
        // 999999999 from level 0 reaches level 151 and leaves 44192011 in Text2(3), shown in
        // magenta.
        Enter(form_.get(), QStringLiteral("Text2(0)"), QStringLiteral("999999999"));
        Enter(form_.get(), QStringLiteral("Text2(1)"), QStringLiteral("0"));
        Click(form_.get(), QStringLiteral("Button2(0)"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text2(2)")), QStringLiteral("151"));
        QCOMPARE(Text(form_.get(), QStringLiteral("Text2(3)")), QStringLiteral("44192011"));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(3)")), colours::kMagenta);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text2(0)"));

        WarningRecorder warnings;
        // 156 is over the 155 limit: the warning leaves 44192011 shown but turns it black.
        Enter(form_.get(), QStringLiteral("Text2(1)"), QStringLiteral("156"));
        Click(form_.get(), QStringLiteral("Button2(0)"));
        QCOMPARE(warnings.messages, QStringList{QStringLiteral("输入等级不能大于155！")});
        QCOMPARE(Text(form_.get(), QStringLiteral("Text2(3)")), QStringLiteral("44192011"));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(3)")), colours::kBlack);

        // An empty experience field brings the empty-field message; only the last recorded message
        // is checked.
        Find<QLineEdit>(form_.get(), QStringLiteral("Text2(0)"))->clear();
        Click(form_.get(), QStringLiteral("Button2(0)"));
        QCOMPARE(warnings.messages.last(), QStringLiteral("待输入项不能为空！"));

        // Button2(1) resets all four fields of this frame to 0.
        Click(form_.get(), QStringLiteral("Button2(1)"));
        for (const char* name : {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)"}) {
            QCOMPARE(Text(form_.get(), QLatin1String(name)), QStringLiteral("0"));
        }
    }

private:
    // Owns the window under test.
    std::unique_ptr<zicalc::Form1> form_;
};

ZICALC_GUI_TEST_MAIN(ExperienceFramesTest)
#include "ExperienceFramesTest.moc"
