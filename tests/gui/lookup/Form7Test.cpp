/*
 * Drives the forging, tailoring and alchemy value window. The Button1 type buttons pick which of
 * the six Picture1 tables is visible and what the labels say, Combo1 and the Option1 radios pick
 * the level and variant, and Text1(0) and Text1(1) take the player's values. Button2(0) writes a
 * comparison into the six Label3 result lines, Button1(6) shows notes in those same lines,
 * Button2(1) resets and Button1(7) closes. Every test starts from a freshly shown window, so each
 * one follows a single path from the defaults: level 10, the first radio, both fields "0" and
 * Picture1(0) shown.
 */
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "GuiTest.h"
#include "gui/lookup/EquipmentTablePicture.h"
#include "gui/lookup/Form7.h"

using namespace guitest;

class Form7Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = new zicalc::Form7();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    void cleanup() { delete form_.data(); }

    void opensOnTheWeapon()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("打造裁缝炼金基础/最高数值"));
        QCOMPARE(label(QStringLiteral("Label1(0)")), QStringLiteral("武器等级:"));
        QCOMPARE(label(QStringLiteral("Label1(1)")), QStringLiteral("武器属性:"));
        QCOMPARE(label(QStringLiteral("Label2(0)")), QStringLiteral("命中:"));
        QCOMPARE(label(QStringLiteral("Label2(1)")), QStringLiteral("伤害:"));
        QCOMPARE(Find<QComboBox>(form_, QStringLiteral("Combo1"))->currentText(), QStringLiteral("10"));
        QVERIFY(Find<QRadioButton>(form_, QStringLiteral("Option1(0)"))->isChecked());
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("0"));
        QCOMPARE(Text(form_, QStringLiteral("Text1(1)")), QStringLiteral("0"));
        QVERIFY(picture(0)->isVisible());
        for (int k = 1; k < 6; ++k) {
            QVERIFY(!picture(k)->isVisible());
        }
    }

    // The tables scale the offset too: 20 级 强化 命中 reads 84 there while the comparison says 83.
    void tablesShowTheirOwnFormulas()
    {
        // Row 1 holds level 20 and row 14 holds level 150. The weapon table's rows have eleven
        // columns with the level first, while Picture1(4) has six.
        QCOMPARE(picture(0)->cellText(1, 0), QStringLiteral("20"));
        QCOMPARE(picture(0)->cellText(1, 3), QStringLiteral("84"));
        QStringList row;
        for (int c = 0; c < picture(0)->columnCount(); ++c) {
            row << picture(0)->cellText(14, c);
        }
        QCOMPARE(row, Words("150 535 460 561 483 748 644 588 506 784 674"));
        QCOMPARE(picture(4)->columnCount(), 6);
        QCOMPARE(picture(4)->cellText(0, 5), QStringLiteral("24"));
    }

    void comparesWhatThePlayerTyped()
    {
        QVERIFY(Choose(form_, QStringLiteral("Combo1"), QStringLiteral("20")));
        Click(form_, QStringLiteral("Option1(1)"));
        Enter(form_, QStringLiteral("Text1(0)"), QStringLiteral("50"));
        Enter(form_, QStringLiteral("Text1(1)"), QStringLiteral("200"));
        Click(form_, QStringLiteral("Button2(0)"));
        // For 命中 the difference is base minus typed, 83 - 50 = 33, reported as low. For 伤害 it is
        // typed minus base, 200 - 73 = 127, reported as high.
        QCOMPARE(results(),
                 (QStringList{QStringLiteral("你的 20 级强化武器:"), QStringLiteral("命中:50 伤害:200"),
                              QStringLiteral("20 级强化武器基础数值:"), QStringLiteral("命中:83 伤害:73"),
                              QStringLiteral("你的强化武器比基础数值:"), QStringLiteral("命中低:33 伤害高:127")}));
        // After comparing, focus returns to the first type button, and the last two result lines
        // get their colours: blue on Label3(4), red on Label3(5).
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form_, QStringLiteral("Button1(0)")));
        QCOMPARE(Colour(form_, QStringLiteral("Label3(4)")), zicalc::colours::kBlue);
        QCOMPARE(Colour(form_, QStringLiteral("Label3(5)")), zicalc::colours::kRed);
    }

    // An empty field is reported on the first result line, never in the warning box.
    void emptyFieldResetsTheInputs()
    {
        QVERIFY(Choose(form_, QStringLiteral("Combo1"), QStringLiteral("80")));
        Click(form_, QStringLiteral("Option1(3)"));
        Enter(form_, QStringLiteral("Text1(0)"), QStringLiteral("300"));
        Enter(form_, QStringLiteral("Text1(1)"), QString());
        const QStringList warnings = AnswerWarnings([this] { Click(form_, QStringLiteral("Button2(0)")); });
        QVERIFY(warnings.isEmpty());
        // Only the first line reports the error; the other five are left empty.
        QCOMPARE(results(), (QStringList{QStringLiteral("输入有误"), {}, {}, {}, {}, {}}));
        // Both fields and the level go back to their defaults, but the chosen radio, Option1(3),
        // is kept.
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("0"));
        QCOMPARE(Text(form_, QStringLiteral("Text1(1)")), QStringLiteral("0"));
        QCOMPARE(Find<QComboBox>(form_, QStringLiteral("Combo1"))->currentText(), QStringLiteral("10"));
        QVERIFY(Find<QRadioButton>(form_, QStringLiteral("Option1(3)"))->isChecked());
    }

    void switchingTypeStartsAfresh()
    {
        Enter(form_, QStringLiteral("Text1(0)"), QStringLiteral("12"));
        Click(form_, QStringLiteral("Button1(6)"));
        Click(form_, QStringLiteral("Button1(0)"));  // the type shown: nothing changes
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("12"));
        // Button1(6) put the notes in the result lines, and clicking the type already shown keeps
        // both the notes and the typed 12.
        QCOMPARE(results().first(), QStringLiteral("1.上面列出的最高并不一定是最高,"));

        // Switching to a different type clears the results, sets the first field to "0" and swaps
        // the visible table. For 项链 the second field is read-only and blank, and its label reads
        // 无.
        Click(form_, QStringLiteral("Button1(4)"));
        QCOMPARE(label(QStringLiteral("Label1(0)")), QStringLiteral("项链等级:"));
        QCOMPARE(label(QStringLiteral("Label2(0)")), QStringLiteral("灵力:"));
        QCOMPARE(label(QStringLiteral("Label2(1)")), QStringLiteral("无"));
        auto* second = Find<QLineEdit>(form_, QStringLiteral("Text1(1)"));
        QVERIFY(second->isReadOnly());
        QCOMPARE(second->text(), QString());
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("0"));
        QCOMPARE(results(), (QStringList{{}, {}, {}, {}, {}, {}}));
        QVERIFY(picture(4)->isVisible());
        QVERIFY(!picture(0)->isVisible());

        // Leaving that type makes the second field editable again, with "0" in it.
        Click(form_, QStringLiteral("Button1(3)"));
        QVERIFY(!second->isReadOnly());
        QCOMPARE(second->text(), QStringLiteral("0"));
        QCOMPARE(label(QStringLiteral("Label2(1)")), QStringLiteral("气血:"));
    }

    void notesKeepInputsAndResetRestoresDefaults()
    {
        Click(form_, QStringLiteral("Button1(1)"));
        QVERIFY(Choose(form_, QStringLiteral("Combo1"), QStringLiteral("60")));
        Click(form_, QStringLiteral("Option1(2)"));
        Enter(form_, QStringLiteral("Text1(0)"), QStringLiteral("77"));
        // The notes fill all six result lines without touching the level, the radio or the typed
        // value.
        Click(form_, QStringLiteral("Button1(6)"));
        QCOMPARE(
            results(),
            (QStringList{QStringLiteral("1.上面列出的最高并不一定是最高,"), QStringLiteral("  它只作为一个参考数据."),
                         QStringLiteral("2.下面可以计算武器装备和实际基础"), QStringLiteral("  数据之间的差距."),
                         QStringLiteral("3.这个表只是给大家作为一个参考依"),
                         QStringLiteral("  据,如有错误之处欢迎指正.")}));
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("77"));
        QCOMPARE(Find<QComboBox>(form_, QStringLiteral("Combo1"))->currentText(), QStringLiteral("60"));

        // Reset restores level 10, the first radio and a "0" in the first field. It leaves the
        // second field blank, empties the results and gives focus back to Button1(0).
        Click(form_, QStringLiteral("Button2(1)"));
        QCOMPARE(Text(form_, QStringLiteral("Text1(0)")), QStringLiteral("0"));
        QCOMPARE(Text(form_, QStringLiteral("Text1(1)")), QString());
        QCOMPARE(Find<QComboBox>(form_, QStringLiteral("Combo1"))->currentText(), QStringLiteral("10"));
        QVERIFY(Find<QRadioButton>(form_, QStringLiteral("Option1(0)"))->isChecked());
        QCOMPARE(results(), (QStringList{{}, {}, {}, {}, {}, {}}));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form_, QStringLiteral("Button1(0)")));
    }

    void closeButtonUnloadsTheWindow()
    {
        Click(form_, QStringLiteral("Button1(7)"));
        // The button closes the window and the window is deleted, which nulls the QPointer once
        // events have been processed.
        QTRY_VERIFY(form_.isNull());
    }

private:
    QString label(const QString& name) const { return Find<QLabel>(form_, name)->text(); }
    zicalc::EquipmentTablePicture* picture(int k) const
    {
        return Find<zicalc::EquipmentTablePicture>(form_, QStringLiteral("Picture1(%1)").arg(k));
    }
    // Gathers the six result labels, Label3(0) to Label3(5), in order so a whole output can be
    // compared at once.
    QStringList results() const
    {
        QStringList out;
        for (int i = 0; i < 6; ++i) {
            out << label(QStringLiteral("Label3(%1)").arg(i));
        }
        return out;
    }

    QPointer<zicalc::Form7> form_;
};

ZICALC_GUI_TEST_MAIN(Form7Test)
#include "Form7Test.moc"
