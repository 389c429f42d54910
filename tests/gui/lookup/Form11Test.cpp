/*
 * Each test gets a freshly shown Form11, drives it through clicks and key presses on its name
 * labels and page buttons, and checks which group box page is visible, the button backgrounds, the
 * label colours and the recipe panel's text fields. The private helpers reach child widgets by
 * object names such as "Frame2(k)", "Label(i)" and "Button1(k)". panel() reads eleven fields into
 * one list, so a whole panel state compares against a single Words string.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "GuiTest.h"
#include "gui/lookup/Form11.h"
#include "gui/widgets/DcButton.h"

using namespace guitest;

namespace {

// kGreen is expected on the button of the page shown and kLilac on the rest, as the page-switching
// test checks.
const zicalc::Rgb kGreen{192, 255, 192};
const zicalc::Rgb kLilac{210, 209, 228};

}  // namespace

class Form11Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // form_ is a QPointer, so it turns null once the form deletes itself; the close test
        // depends on that.
        form_ = new zicalc::Form11();
        form_->show();
        // Visibility checks and synthetic clicks need the window to be actually exposed, so each
        // test waits for it first.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    // If the form already deleted itself, data() is null and the delete does nothing.
    void cleanup() { delete form_.data(); }

    void opensOnTheMaterialsPage()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("家具配方"));
        QVERIFY(page(0)->isVisible());
        QCOMPARE(page(0)->title(), QStringLiteral("家具材料"));
        // Pages are indexed 0 to 4, and only page 0 may be visible at first.
        for (int k = 1; k < 5; ++k) {
            QVERIFY(!page(k)->isVisible());
        }
        QCOMPARE(button(0), kGreen);
        QCOMPARE(button(3), kLilac);
        QCOMPARE(label(0)->text(), QStringLiteral("[普通木料类]"));
        // Label(75) exists but has no text, so a found label is not always a name.
        QCOMPARE(label(75)->text(), QString());
        // The box-drawing lines are compared exactly, leading spaces included, because their
        // alignment is the content.
        QCOMPARE(Text(form_, QStringLiteral("Text5(1)")), QStringLiteral("     ┃          ┃          ┃          ┃"));
        QCOMPARE(Text(form_, QStringLiteral("Text5(0)")), QStringLiteral("     ┗━━━━━┻━━┳━━┻━━━━━┛"));
        QCOMPARE(Text(form_, QStringLiteral("Text5(2)")), QStringLiteral("                       ┃"));
    }

    void materialShowsItsNameAndPrice()
    {
        clickLabel(0);
        QCOMPARE(Text(form_, QStringLiteral("Text4")), QStringLiteral("普通木材类"));
        QCOMPARE(Text(form_, QStringLiteral("Text3(4)")), QStringLiteral("300"));
        // The clicked name turns red while the others stay blue.
        QCOMPARE(Colour(form_, QStringLiteral("Label(0)")), zicalc::colours::kRed);

        // The names work from the keyboard as well.
        label(3)->setFocus(Qt::TabFocusReason);
        // Space on the focused label acts like a click, and the previously red label goes back to
        // blue.
        QTest::keyClick(label(3), Qt::Key_Space);
        QCOMPARE(Text(form_, QStringLiteral("Text4")), QStringLiteral("印花工艺"));
        QCOMPARE(Text(form_, QStringLiteral("Text3(4)")), QStringLiteral("500"));
        QCOMPARE(Colour(form_, QStringLiteral("Label(0)")), zicalc::colours::kBlue);
        QCOMPARE(Colour(form_, QStringLiteral("Label(3)")), zicalc::colours::kRed);
    }

    void recipeFillsTheTree()
    {
        // The page is switched first because clickLabel requires the label to be visible.
        Click(form_, QStringLiteral("Button1(1)"));
        clickLabel(18);
        // Fields follow panel()'s order; the total 1000 in Text3(4) matches 300 + 700 from
        // Text3(0) and Text3(1).
        QCOMPARE(panel(), Words("普通木材类 普通手艺 _ _ 300 700 _ _ 10级 桦木圆桌 1000"));
        clickLabel(29);
        QCOMPARE(Text(form_, QStringLiteral("Text4")), QStringLiteral("文竹"));
        QCOMPARE(Colour(form_, QStringLiteral("Label(18)")), zicalc::colours::kBlue);
        QCOMPARE(Colour(form_, QStringLiteral("Label(29)")), zicalc::colours::kRed);
        // A repeat click does not toggle the colour back.
        clickLabel(29);  // the same name again stays red
        QCOMPARE(Colour(form_, QStringLiteral("Label(29)")), zicalc::colours::kRed);

        // A grade-three name changes only the name.
        Click(form_, QStringLiteral("Button1(3)"));
        clickLabel(67);
        // Only Text4 is filled; the other ten fields read as "_".
        QCOMPARE(panel(), Words("_ _ _ _ _ _ _ _ _ 千佛图 _"));
    }

    void pageButtonsMoveTheGreenAndClearThePanel()
    {
        Click(form_, QStringLiteral("Button1(2)"));
        QVERIFY(page(2)->isVisible());
        QVERIFY(!page(0)->isVisible());
        QCOMPARE(button(2), kGreen);
        QCOMPARE(button(0), kLilac);
        clickLabel(52);
        // The total again matches the parts: 3000 + 400 + 5000 + 5000 = 13400.
        QCOMPARE(panel(), Words("珍稀木材类 普通金属类 灵巧手艺 宝石类 3000 400 5000 5000 90级 长信宫灯 13400"));

        // The button of the page shown only gives the name its blue back.
        Click(form_, QStringLiteral("Button1(2)"));
        // The page is not switched, so label 52 keeps its text in Text4 and only loses the red.
        QCOMPARE(Colour(form_, QStringLiteral("Label(52)")), zicalc::colours::kBlue);
        QCOMPARE(Text(form_, QStringLiteral("Text4")), QStringLiteral("长信宫灯"));
        QCOMPARE(button(2), kGreen);

        clickLabel(40);
        // Moving to another page empties all eleven fields and returns label 40 to blue.
        Click(form_, QStringLiteral("Button1(4)"));
        QCOMPARE(Colour(form_, QStringLiteral("Label(40)")), zicalc::colours::kBlue);
        QCOMPARE(panel(), Words("_ _ _ _ _ _ _ _ _ _ _"));
        QCOMPARE(button(4), kGreen);
        QCOMPARE(button(2), kLilac);
    }

    // No click in this window raises the warning box; the real one stays in place.
    void closeButtonUnloadsWithoutWarning()
    {
        clickLabel(5);
        // The returned list holds any warnings answered while the lambda ran; none are expected.
        const QStringList warnings = AnswerWarnings([this] { Click(form_, QStringLiteral("Button1(5)")); });
        QVERIFY(warnings.isEmpty());
        // The form can disappear after the click has returned, so QTRY_VERIFY polls until the
        // QPointer turns null.
        QTRY_VERIFY(form_.isNull());
    }

private:
    QGroupBox* page(int k) const { return Find<QGroupBox>(form_, QStringLiteral("Frame2(%1)").arg(k)); }
    QLabel* label(int i) const { return Find<QLabel>(form_, QStringLiteral("Label(%1)").arg(i)); }
    zicalc::Rgb button(int k) const
    {
        return Find<zicalc::DcButton>(form_, QStringLiteral("Button1(%1)").arg(k))->backgroundColour();
    }
    void clickLabel(int i)
    {
        QLabel* l = label(i);
        // A failed QVERIFY here returns from this helper only, but the test is still marked as
        // failed.
        QVERIFY(l->isVisible());
        // The click lands at the centre of the label's rect, inside its text area.
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
    }
    // Text2(0…3), Text3(0…3), Text6, Text4, Text3(4); "_" for an empty field.
    QStringList panel() const
    {
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << QStringLiteral("Text2(%1)").arg(i);
        }
        for (int i = 0; i < 4; ++i) {
            names << QStringLiteral("Text3(%1)").arg(i);
        }
        names << QStringLiteral("Text6") << QStringLiteral("Text4") << QStringLiteral("Text3(4)");
        QStringList out;
        for (const QString& n : names) {
            const QString t = Text(form_, n);
            // Empty fields become "_" so that Words strings can mark them with a placeholder.
            out << (t.isEmpty() ? QStringLiteral("_") : t);
        }
        return out;
    }

    QPointer<zicalc::Form11> form_;
};

ZICALC_GUI_TEST_MAIN(Form11Test)
#include "Form11Test.moc"
