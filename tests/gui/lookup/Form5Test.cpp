/*
 * Each test gets a Form5 owned through a unique_ptr and checks its 48 scene labels Label2(0…47),
 * which start blue. Clicking one turns it red and fills the seven line edits Text2(0…6). Command2
 * empties those lines, and Command1 closes the form. lines() reads the seven texts in order, so an
 * untouched or cleared form compares equal to QStringList(7), a list of seven empty strings.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "GuiTest.h"
#include "gui/lookup/Form5.h"

using namespace guitest;
using zicalc::Form5;
using zicalc::Rgb;
namespace colours = zicalc::colours;

class Form5Test : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = Show<Form5>(); }
    // reset() deletes the form; the close test releases it first so it is not deleted twice.
    void cleanup() { form_.reset(); }

    void opensWithTheGridAndNoLines()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("召唤兽血量值"));
        QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("各场景召唤兽血量值"));
        QCOMPARE(label(QStringLiteral("Label2(0)"))->text(), QStringLiteral("【 东海湾 】"));
        QCOMPARE(label(QStringLiteral("Label2(23)"))->text(), QStringLiteral("【  月宫   】"));
        // The last label in the grid is present but empty.
        QCOMPARE(label(QStringLiteral("Label2(47)"))->text(), QString());
        for (int k = 0; k <= 47; ++k) {
            QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(%1)").arg(k)), colours::kBlue);
        }
        QCOMPARE(lines(), QStringList(7));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(0)")), (Rgb{192, 0, 192}));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(1)")), colours::kBlue);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(2)")), colours::kMagenta);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Text2(6)")), colours::kMagenta);
    }

    void clickingANameShowsItsScene()
    {
        clickScene(0);
        // This scene fills only two lines and leaves the other five empty.
        QCOMPARE(lines(),
                 (QStringList{
                     QStringLiteral("【东海湾】"), QStringLiteral("大海龟 血量 <35> <43> <57>"), {}, {}, {}, {}, {}}));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(0)")), colours::kRed);
        clickScene(43);
        QCOMPARE(
            lines().mid(0, 4),
            (QStringList{QStringLiteral("【无名鬼城】"), QStringLiteral("幽灵   血量 <1390> <1401> <1420>"),
                         QStringLiteral("吸血鬼 血量 <1341> <1352> <1370>"), QStringLiteral("鬼将   血量 <> <> <>")}));
        // Choosing a second scene returns the first label to blue.
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(0)")), colours::kBlue);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(43)")), colours::kRed);
        clickScene(6);
        // This scene fills all seven lines.
        QVERIFY(!lines().contains(QString()));
    }

    void clearThenTheSameNameRefillsAndStaysBlue()
    {
        Click(form_.get(), QStringLiteral("Command2"));  // right after opening: nothing to undo
        QCOMPARE(lines(), QStringList(7));
        clickScene(46);
        Click(form_.get(), QStringLiteral("Command2"));
        QCOMPARE(lines(), QStringList(7));
        // Clearing also returns the chosen label to blue.
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(46)")), colours::kBlue);
        clickScene(46);
        QCOMPARE(lines()[0], QStringLiteral("【小雷音寺】"));
        QCOMPARE(lines()[3], QStringLiteral("灵鹤     血量 <> <> <>"));
        // Clicking the same label again after a clear refills the lines but leaves it blue, unlike
        // a first click.
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(46)")), colours::kBlue);
        clickScene(45);
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(45)")), colours::kRed);
    }

    // Tab runs through the names row by row; Space on one shows it.
    void keyboardChoosesAScene()
    {
        label(QStringLiteral("Label2(0)"))->setFocus(Qt::TabFocusReason);
        // In tab order, Label2(6) follows Label2(0).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label(QStringLiteral("Label2(6)")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(lines()[0], QStringLiteral("【大雁塔1层】"));
        QCOMPARE(Colour(form_.get(), QStringLiteral("Label2(6)")), colours::kRed);
    }

    // The padding lines "血量" up only where a Chinese character is two spaces wide.
    void lineFontKeepsTheColumns()
    {
        // "巨蛙" plus three spaces must be as wide as "大海龟" plus one space, which holds only if a
        // Chinese character is two spaces wide: 2×2 + 3 = 3×2 + 1 = 7 space widths.
        const QFontMetrics fm(Find<QLineEdit>(form_.get(), QStringLiteral("Text2(1)"))->font());
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("巨蛙   ")), fm.horizontalAdvance(QStringLiteral("大海龟 ")));
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("狼")), 2 * fm.horizontalAdvance(QLatin1Char(' ')));
    }

    void closeButtonUnloads()
    {
        // The unique_ptr cannot notice the deletion, so a QPointer watches for it.
        QPointer<Form5> alive = form_.get();
        // With this attribute, closing the window deletes the form instead of only hiding it.
        form_->setAttribute(Qt::WA_DeleteOnClose);
        Click(form_.get(), QStringLiteral("Command1"));
        QTRY_VERIFY(alive.isNull());
        // Ownership is dropped without deleting, since the form is already gone and cleanup's
        // reset() would delete it again.
        form_.release();
    }

private:
    QLabel* label(const QString& name) const { return Find<QLabel>(form_.get(), name); }
    // With no position given, QTest clicks at the centre of the label.
    void clickScene(int k) { QTest::mouseClick(label(QStringLiteral("Label2(%1)").arg(k)), Qt::LeftButton); }
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i) {
            out << Text(form_.get(), QStringLiteral("Text2(%1)").arg(i));
        }
        return out;
    }

    std::unique_ptr<Form5> form_;
};

ZICALC_GUI_TEST_MAIN(Form5Test)
#include "Form5Test.moc"
