/*
 * Checks zicalc::ApplyOutcome on a small window that init builds and cleanup destroys for each
 * test function. Updates queued on an Outcome before Warn must land before the warning is asked,
 * and the rest only after it. The warning must also pass through the real box. A single unusable
 * update must make ApplyOutcome return false and log a critical message naming the control, with
 * no warning asked and no control changed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtTest>

#include "GuiTest.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/Widgets.h"

using namespace guitest;
using zicalc::Outcome;

// ApplyOutcome on a small window: a result field, a label, a check box and a list.
class ApplyOutcomeTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("window"));
        auto* layout = new QVBoxLayout(window_.get());
        result_ = zicalc::MakeResultField(QStringLiteral("Text1(2)"), window_.get());
        // "old" is the text each test checks to see whether the update landed.
        result_->setText(QStringLiteral("old"));
        label_ = new QLabel(QStringLiteral("caption"), window_.get());
        label_->setObjectName(QStringLiteral("Label24"));
        check_ = new QCheckBox(window_.get());
        check_->setObjectName(QStringLiteral("Check2"));
        // Ticked at start, so an unticking update is visible.
        check_->setChecked(true);
        combo_ = new QComboBox(window_.get());
        combo_->setObjectName(QStringLiteral("Combo7(1)"));
        // One item only, so a count of 1 shows the list was left alone and "2" or "7" are items it
        // does not hold.
        combo_->addItem(QStringLiteral("0"));
        for (QWidget* w : std::initializer_list<QWidget*>{result_, label_, check_, combo_}) {
            layout->addWidget(w);
        }
    }
    // The window owns every control, so resetting it deletes them all before the next test's init.
    void cleanup() { window_.reset(); }

    // The warning is shown over the `before` updates; the `after` ones follow once it is closed.
    void appliesBeforeWarningAfter()
    {
        Outcome out;
        // Everything chained before Warn forms the group that must land before the warning is
        // asked.
        out.Colour("Text1(2)", zicalc::colours::kBlack).Checked("Check2", false);
        out.Warn("待输入项不能为空！");
        out.Text("Text1(2)", "600").Text("Label24", "(X2项)").Visible("Label24", false);
        out.Items("Combo7(1)", {"0", "1", "2"}).Text("Combo7(1)", "2").Enabled("Combo7(1)", false);
        out.ToolTip("Label24", "暂无描述");

        QStringList seen;
        // Runs when the warning is asked and snapshots the result field and check box, showing
        // which updates had landed by then.
        const auto previous = zicalc::MessageBoxes::setHook([this, &seen](const zicalc::AskedBox& box) {
            seen << box.text << result_->text()
                 << (check_->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"));
            return true;
        });
        const bool applied = zicalc::ApplyOutcome(out, window_.get());
        // Restored before any check can return early, so no hook keeps a reference to `seen` after
        // this function ends.
        zicalc::MessageBoxes::setHook(previous);

        QVERIFY(applied);
        // "old" because the Text update comes after Warn, "unticked" because the Checked update
        // comes before it.
        QCOMPARE(seen, (QStringList{QStringLiteral("待输入项不能为空！"), QStringLiteral("old"),
                                    QStringLiteral("unticked")}));
        QCOMPARE(result_->text(), QStringLiteral("600"));
        QCOMPARE(label_->text(), QStringLiteral("(X2项)"));
        QVERIFY(label_->isHidden());
        QCOMPARE(label_->toolTip(), QStringLiteral("暂无描述"));
        QCOMPARE(combo_->count(), 3);
        QCOMPARE(combo_->currentText(), QStringLiteral("2"));
        QVERIFY(!combo_->isEnabled());
    }

    // Through the real warning box too.
    void warningGoesThroughTheRealBox()
    {
        Outcome out;
        out.Warn("等级1不能大于等级2！");
        out.Text("Text1(2)", "0");
        // AnswerWarnings presses the real box's button and reads its label, so the warning text is
        // checked as shown.
        const QStringList shown = AnswerWarnings([&out, this] { QVERIFY(zicalc::ApplyOutcome(out, window_.get())); });
        QCOMPARE(shown, QStringList{QStringLiteral("等级1不能大于等级2！")});
        QCOMPARE(result_->text(), QStringLiteral("0"));
    }

    void refusesAndChangesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("kind");
        // Each row pairs a control with an update it cannot take; "twin" is ambiguous because the
        // test creates two labels with that name.
        QTest::newRow("no such control") << "Text9(9)"
                                         << "text";
        QTest::newRow("label has no check state") << "Label24"
                                                  << "checked";
        QTest::newRow("result field is no list") << "Text1(2)"
                                                 << "items";
        QTest::newRow("item the list does not hold") << "Combo7(1)"
                                                     << "text";
        QTest::newRow("list has no text colour") << "Combo7(1)"
                                                 << "colour";
        QTest::newRow("two controls of that name") << "twin"
                                                   << "text";
    }
    void refusesAndChangesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, kind);
        // Made in every row, though only the last row names them.
        for (int i = 0; i < 2; ++i) {
            (new QLabel(window_.get()))->setObjectName(QStringLiteral("twin"));
        }
        // A valid update before the bad one, on both sides of the warning: none of it may land.
        Outcome out;
        out.Text("Text1(2)", "600");
        out.Warn("待输入项不能为空！");
        const std::string name = control.toStdString();
        if (kind == QLatin1String("text")) {
            out.Text(name, "7");
        } else if (kind == QLatin1String("checked")) {
            out.Checked(name, false);
        } else if (kind == QLatin1String("items")) {
            out.Items(name, {"1"});
        } else {
            out.Colour(name, zicalc::colours::kRed);
        }
        // A valid update after the bad one, so refusal must also cover updates queued later.
        out.Checked("Check2", false);

        // The recorder catches any box instead of showing it, so empty messages proves no warning
        // was asked.
        WarningRecorder warnings;
        // Escaped because control names hold parentheses, e.g. "Text9(9)", which would otherwise
        // be a regex group.
        guitest::ExpectMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(control)));
        QVERIFY(!zicalc::ApplyOutcome(out, window_.get()));
        QVERIFY(warnings.messages.isEmpty());
        // Each control still holds what init gave it.
        QCOMPARE(result_->text(), QStringLiteral("old"));
        QCOMPARE(label_->text(), QStringLiteral("caption"));
        QVERIFY(check_->isChecked());
        QCOMPARE(combo_->count(), 1);
    }

private:
    std::unique_ptr<QWidget> window_;
    QLineEdit* result_ = nullptr;
    QLabel* label_ = nullptr;
    QCheckBox* check_ = nullptr;
    QComboBox* combo_ = nullptr;
};

ZICALC_GUI_TEST_MAIN(ApplyOutcomeTest)
#include "ApplyOutcomeTest.moc"
