/*
 * Exercises the reward frame on the page that ShowMainWindow(2) opens: a test types a level into
 * Text12, may tick Check2, clicks Button10, and then reads the seven experience fields Text10(k)
 * and the seven money fields Text11(k) as ordered lists to compare with expected tables. init
 * builds a fresh window for every test and cleanup destroys it, so a tick or a typed level never
 * carries from one test into the next. The helpers at the bottom look each widget up by object
 * name on every call rather than keeping pointers.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include "GuiTest.h"
#include "gui/app/Form1.h"

using namespace guitest;

namespace {

// At level 0 only the first of the seven frames pays anything, and each experience value is eight
// times the money value in the same frame (600 = 8 × 75).
const QStringList kLevelZeroExperience{QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0"),   QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0")};
const QStringList kLevelZeroMoney{QStringLiteral("75"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"),  QStringLiteral("0"), QStringLiteral("0")};

}  // namespace

class SealingFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowMainWindow(2); }
    void cleanup() { form_.reset(); }

    void startsAtTheLevelZeroState()
    {
        // The seven group boxes are expected in order, Frame6(0) through Frame6(6); the loop pairs
        // index k with captions[k].
        const QStringList captions{QStringLiteral("建邺城"),   QStringLiteral("江南野外"), QStringLiteral("大唐国境"),
                                   QStringLiteral("大唐境外"), QStringLiteral("傲来国"),   QStringLiteral("长寿郊外"),
                                   QStringLiteral("北俱芦洲")};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(Find<QGroupBox>(form_.get(), QStringLiteral("Frame6(%1)").arg(k))->title(), captions[k]);
        }
        QCOMPARE(Text(form_.get(), QStringLiteral("Text12")), QStringLiteral("0"));
        QVERIFY(!check2()->isChecked());
        QCOMPARE(experience(), kLevelZeroExperience);
        QCOMPARE(money(), kLevelZeroMoney);
    }

    void rewards_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("experience");
        QTest::addColumn<QStringList>("money");
        // In both rows each experience value is eight times the money beside it, for example 3200
        // = 8 × 400 in frame 1; the ticked row at 155 starts at 1200, twice the level-zero 600.
        QTest::newRow("60, unticked") << "60" << false << QStringList{QStringLiteral("600"),  QStringLiteral("3200"),
                                                                      QStringLiteral("7000"), QStringLiteral("12000"),
                                                                      QStringLiteral("9800"), QStringLiteral("6400"),
                                                                      QStringLiteral("1800")}
                                      << QStringList{QStringLiteral("75"),   QStringLiteral("400"),
                                                     QStringLiteral("875"),  QStringLiteral("1500"),
                                                     QStringLiteral("1225"), QStringLiteral("800"),
                                                     QStringLiteral("225")};
        QTest::newRow("155, ticked") << "155" << true << QStringList{QStringLiteral("1200"), QStringLiteral("1600"),
                                                                     QStringLiteral("2000"), QStringLiteral("2400"),
                                                                     QStringLiteral("2800"), QStringLiteral("3200"),
                                                                     QStringLiteral("3600")}
                                     << QStringList{QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("250"),
                                                    QStringLiteral("300"), QStringLiteral("350"), QStringLiteral("400"),
                                                    QStringLiteral("450")};
    }
    void rewards()
    {
        QFETCH(QString, level);
        QFETCH(bool, ticked);
        // The box is ticked before the level is entered, so the computation run by Button10
        // already sees the ticked state.
        if (ticked) {
            Click(check2());
        }
        Enter(form_.get(), QStringLiteral("Text12"), level);
        Click(form_.get(), QStringLiteral("Button10"));
        QFETCH(QStringList, experience);
        QFETCH(QStringList, money);
        QCOMPARE(this->experience(), experience);
        QCOMPARE(this->money(), money);
        QCOMPARE(check2()->isChecked(), ticked);
        // After the computation, focus is handed back to the level field, ready for the next
        // entry.
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text12"));
    }

    // A level above 155 is replaced by 155 in the field, without a warning.
    void levelAbove155IsClampedInTheField()
    {
        WarningRecorder warnings;
        Click(check2());
        Enter(form_.get(), QStringLiteral("Text12"), QStringLiteral("200"));
        Click(form_.get(), QStringLiteral("Button10"));
        QVERIFY(warnings.messages.isEmpty());
        // The clamped level gives the same first and last experience values as the "155, ticked"
        // row of rewards_data, 1200 and 3600.
        QCOMPARE(Text(form_.get(), QStringLiteral("Text12")), QStringLiteral("155"));
        QCOMPARE(experience().first(), QStringLiteral("1200"));
        QCOMPARE(experience().last(), QStringLiteral("3600"));
    }

    void lowLevelUnticksTheDoubleReward()
    {
        // Text12 is left at its starting "0", so Button10 runs at level 0, where the tick is
        // cleared and the level-zero tables come back.
        Click(check2());
        QVERIFY(check2()->isChecked());
        Click(form_.get(), QStringLiteral("Button10"));
        QVERIFY(!check2()->isChecked());
        QCOMPARE(experience(), kLevelZeroExperience);
        QCOMPARE(money(), kLevelZeroMoney);
    }

    // The empty level warns through the real box, then the frame is back at level 0.
    void emptyLevelWarnsAndResetsTheFrame()
    {
        Click(check2());
        Enter(form_.get(), QStringLiteral("Text12"), QStringLiteral("60"));
        Click(form_.get(), QStringLiteral("Button10"));
        // With the tick on, level 60 gives 24000 in frame 3, twice the 12000 of the unticked "60"
        // row.
        QCOMPARE(experience().at(3), QStringLiteral("24000"));

        Find<QLineEdit>(form_.get(), QStringLiteral("Text12"))->clear();
        // AnswerWarnings clicks through the real warning box while the lambda runs and returns the
        // texts it showed; exactly one message is expected.
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Button10")); });
        QCOMPARE(shown, QStringList{QStringLiteral("待输入项不能为空！")});
        QCOMPARE(Text(form_.get(), QStringLiteral("Text12")), QStringLiteral("0"));
        QVERIFY(!check2()->isChecked());
        QCOMPARE(experience(), kLevelZeroExperience);
        QCOMPARE(money(), kLevelZeroMoney);
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Text12"));
    }

private:
    QCheckBox* check2() const { return Find<QCheckBox>(form_.get(), QStringLiteral("Check2")); }
    // Formats pattern with k = 0 … 6, so "Text10(%1)" becomes Text10(0) … Text10(6), and returns
    // the field texts in that order.
    QStringList column(const QString& pattern) const
    {
        QStringList texts;
        for (int k = 0; k < 7; ++k) {
            texts << Text(form_.get(), pattern.arg(k));
        }
        return texts;
    }
    QStringList experience() const { return column(QStringLiteral("Text10(%1)")); }
    QStringList money() const { return column(QStringLiteral("Text11(%1)")); }

    std::unique_ptr<zicalc::Form1> form_;
};

ZICALC_GUI_TEST_MAIN(SealingFrameTest)
#include "SealingFrameTest.moc"
