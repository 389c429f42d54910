#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "gui/pets/Form24.h"
#include "gui/pets/Form4.h"

using namespace guitest;

namespace {

QString Name(const char* control, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(i);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Items(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) {
        out << combo->itemText(i);
    }
    return out;
}

// Runs `action` and answers the name box it opens with `name` typed and 确定 (or 取消).
void AnswerNameBox(const QString& name, bool accept, const std::function<void()>& action)
{
    int answered = 0;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->objectName() != QLatin1String("PlanNameBox")) {
            return;
        }
        auto* field = Find<QLineEdit>(modal, QStringLiteral("Text1"));
        field->selectAll();
        // Chinese arrives as an input method commits it.
        QInputMethodEvent commit;
        commit.setCommitString(name);
        QApplication::sendEvent(field, &commit);
        Click(modal, accept ? QStringLiteral("Button1") : QStringLiteral("Button2"));
        ++answered;
    });
    answerer.start();
    action();
    answerer.stop();
    QCOMPARE(answered, 1);
}

}  // namespace

// Named plans of the simulator: kept in pets.json beside the question bank, compared side by
// side, and passed on as a code through the clipboard.
class PetPlansTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<TempWorkDir>();
        open();
    }
    void cleanup()
    {
        form_.reset();
        dir_.reset();
    }

    // Saved, then a new window over the same folder lists it and shows it again when chosen.
    void savedPlanSurvivesARestart()
    {
        start(QStringLiteral("20"));
        QTest::mouseClick(field(QStringLiteral("Text4(2)")), Qt::LeftButton);  // all 20 on 力量
        Click(form_.get(), QStringLiteral("Command8"));
        saveAs(QStringLiteral("力量型"));
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("力量型")});
        QVERIFY(QFile::exists(QStringLiteral("pets.json")));
        const QStringList saved = state();

        open();
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("力量型")});
        QVERIFY(button(QStringLiteral("Command1"))->isEnabled());
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo3"), QStringLiteral("力量型")));
        QCOMPARE(state(), saved);
        QVERIFY(!button(QStringLiteral("Command1"))->isEnabled());
        // The plan goes on from there like any started simulation.
        Click(form_.get(), QStringLiteral("Command3"));
        QCOMPARE(texts("Text4", 5), Words("200 100 100 100 100"));
        QCOMPARE(text(QStringLiteral("Text1(1)")), QStringLiteral("20"));
    }

    // A cancelled name box saves nothing; a name the store refuses is told through the real box.
    void nameBoxRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("messages");
        const QStringList refused{QStringLiteral("方案名称不能为空，最多 20 个字。")};
        QTest::newRow("cancelled") << QStringLiteral("甲") << false << QStringList();
        QTest::newRow("blank") << QStringLiteral("   ") << true << refused;
        QTest::newRow("21 characters") << QString(21, QChar(0x7532)) << true << refused;
    }
    void nameBoxRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, accept);
        QFETCH(QStringList, messages);
        start(QStringLiteral("0"));
        const QStringList shown = AnswerWarnings(
            [&] { AnswerNameBox(name, accept, [this] { Click(form_.get(), QStringLiteral("Command9")); }); });
        QCOMPARE(shown, messages);
        QVERIFY(Items(combo3()).isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("pets.json")));
    }

    // The same name again asks before replacing: "no" leaves the file as it was.
    void replacingAsksFirst()
    {
        start(QStringLiteral("0"));
        saveAs(QStringLiteral("甲"));
        const QByteArray before = FileBytes(QStringLiteral("pets.json"));
        rightClick(QStringLiteral("Command7(1)"));  // level 110
        {
            WarningRecorder boxes;
            boxes.setNextAnswer(false);
            saveAs(QStringLiteral("甲"));
            QCOMPARE(boxes.asked.size(), 1);
            QCOMPARE(boxes.asked[0].kind, zicalc::Message::Kind::Confirmation);
        }
        QCOMPARE(FileBytes(QStringLiteral("pets.json")), before);
        {
            WarningRecorder boxes;
            boxes.setNextAnswer(true);
            saveAs(QStringLiteral("甲"));
            QCOMPARE(boxes.asked.size(), 1);
        }
        QVERIFY(FileBytes(QStringLiteral("pets.json")) != before);
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("甲")});
        open();
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo3"), QStringLiteral("甲")));
        QCOMPARE(combo1()->currentText(), QStringLiteral("110"));
    }

    // 删除方案 asks first: "no" keeps the plan, "yes" takes it out of the list and the file.
    void deletingAsksFirst()
    {
        start(QStringLiteral("0"));
        saveAs(QStringLiteral("甲"));
        saveAs(QStringLiteral("乙"));
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo3"), QStringLiteral("甲")));
        const QByteArray before = FileBytes(QStringLiteral("pets.json"));
        {
            WarningRecorder boxes;
            boxes.setNextAnswer(false);
            Click(form_.get(), QStringLiteral("Command10"));
            QCOMPARE(boxes.asked.size(), 1);
            QCOMPARE(boxes.asked[0].kind, zicalc::Message::Kind::Confirmation);
            QVERIFY(boxes.asked[0].text.contains(QStringLiteral("甲")));
        }
        QCOMPARE(Items(combo3()), Words("甲 乙"));
        QCOMPARE(FileBytes(QStringLiteral("pets.json")), before);
        {
            WarningRecorder boxes;
            boxes.setNextAnswer(true);
            Click(form_.get(), QStringLiteral("Command10"));
        }
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("乙")});
        open();
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("乙")});
    }

    // Two plans side by side; the difference is green where B is better, red where worse.
    void compareShowsFiguresAndColours()
    {
        start(QStringLiteral("0"));
        saveAs(QStringLiteral("低"));
        rightClick(QStringLiteral("Command7(1)"));
        saveAs(QStringLiteral("高"));
        auto compare = Show<zicalc::Form24>(*form_);
        QVERIFY(Choose(compare.get(), QStringLiteral("Combo1(0)"), QStringLiteral("低")));
        QVERIFY(Choose(compare.get(), QStringLiteral("Combo1(1)"), QStringLiteral("高")));
        QCOMPARE(columnTexts(compare.get(), "Text1"), Words("1560 660 536 432 120 292 1.200 0"));
        QCOMPARE(columnTexts(compare.get(), "Text2"), Words("1644 726 589 475 132 318 1.200 50"));
        QCOMPARE(Colour(compare.get(), QStringLiteral("Text3(0)")), zicalc::colours::kGreen);
        QVERIFY(Choose(compare.get(), QStringLiteral("Combo1(0)"), QStringLiteral("高")));
        QVERIFY(Choose(compare.get(), QStringLiteral("Combo1(1)"), QStringLiteral("低")));
        QCOMPARE(Colour(compare.get(), QStringLiteral("Text3(0)")), zicalc::colours::kRed);
        // The current state follows the simulator while the window is open.
        QVERIFY(Choose(compare.get(), QStringLiteral("Combo1(1)"), QStringLiteral("当前状态")));
        QCOMPARE(Text(compare.get(), QStringLiteral("Text2(0)")), QStringLiteral("1644"));
        rightClick(QStringLiteral("Command7(0)"));  // back to 100
        QCOMPARE(Text(compare.get(), QStringLiteral("Text2(0)")), QStringLiteral("1560"));
        // A plan deleted in the simulator leaves the lists; its side falls back to the current state.
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo3"), QStringLiteral("高")));
        {
            WarningRecorder boxes;
            boxes.setNextAnswer(true);
            Click(form_.get(), QStringLiteral("Command10"));
        }
        auto* left = Find<QComboBox>(compare.get(), QStringLiteral("Combo1(0)"));
        QCOMPARE(Items(left), Words("当前状态 低"));
        QCOMPARE(left->currentText(), QStringLiteral("当前状态"));
        QCOMPARE(Text(compare.get(), QStringLiteral("Text1(0)")), QStringLiteral("1644"));
        QCOMPARE(Text(compare.get(), QStringLiteral("Text3(0)")), QStringLiteral("0"));
        // It goes with the simulator.
        QPointer<QWidget> gone(compare.release());
        gone->setAttribute(Qt::WA_DeleteOnClose);
        form_.reset();
        QTRY_VERIFY(gone.isNull());
    }

    // The comparison goes beside the simulator: right where there is room, else left, level with
    // it and kept on the screen.
    void comparisonGoesBesideTheSimulator_data()
    {
        QTest::addColumn<QRect>("simulator");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("placed");
        // A 1280 × 1024 screen below a 24-pixel panel, a 400 × 300 comparison.
        QTest::newRow("room on the right") << QRect(100, 100, 490, 391) << QPoint(598, 100) << true;
        QTest::newRow("exactly room on the right") << QRect(382, 100, 490, 391) << QPoint(880, 100) << true;
        QTest::newRow("room on the left only") << QRect(700, 50, 490, 391) << QPoint(292, 50) << true;
        QTest::newRow("kept below the panel") << QRect(100, 0, 490, 391) << QPoint(598, 24) << true;
        QTest::newRow("kept above the bottom") << QRect(100, 900, 490, 391) << QPoint(598, 724) << true;
        QTest::newRow("no room either side") << QRect(300, 100, 700, 391) << QPoint() << false;
    }
    void comparisonGoesBesideTheSimulator()
    {
        QFETCH(QRect, simulator);
        QFETCH(QPoint, expected);
        QFETCH(bool, placed);
        const auto at = zicalc::PlaceBeside(QRect(0, 24, 1280, 1000), simulator, QSize(400, 300), 8);
        QCOMPARE(at.has_value(), placed);
        if (placed) {
            QCOMPARE(*at, expected);
        }
    }

    // Copied in one window, pasted in a fresh one through the real clipboard: the same plan.
    void codeThroughTheClipboard()
    {
        start(QStringLiteral("30"));
        rightClick(QStringLiteral("Command6(1)"));
        Click(form_.get(), QStringLiteral("Command6(10)"));
        Click(form_.get(), QStringLiteral("Command8"));
        QTest::mouseClick(field(QStringLiteral("Text4(4)")), Qt::LeftButton);
        Click(form_.get(), QStringLiteral("Command12"));
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY2(code.startsWith(QStringLiteral("ZJ1-")), qPrintable(code));
        QCOMPARE(text(QStringLiteral("Text7")), QStringLiteral("方案码已复制"));
        const QStringList copied = state();

        open();
        // As it arrives from a chat line: a name in front, blanks and a line break around it.
        QGuiApplication::clipboard()->setText(QStringLiteral("  小明： ") + code + QStringLiteral(" \n"));
        Click(form_.get(), QStringLiteral("Command13"));
        QCOMPARE(state(), copied);
        QCOMPARE(combo3()->currentText(), QString());  // a new plan, not saved
    }

    // Whatever else is on the clipboard is refused with a message and changes nothing.
    void hostileCodeChangesNothing_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty") << QString();
        QTest::newRow("chat") << QStringLiteral("今天去哪里练级？");
        QTest::newRow("short") << QStringLiteral("ZJ1-AAAA");
        QTest::newRow("bad letters") << QStringLiteral("ZJ1-!!!!!!!!!!!!!!!!!!!!!!!!");
        QTest::newRow("long") << QStringLiteral("ZJ1-") + QString(5000, QLatin1Char('A'));
    }
    void hostileCodeChangesNothing()
    {
        QFETCH(QString, clipboard);
        start(QStringLiteral("5"));
        const QStringList before = state();
        QGuiApplication::clipboard()->setText(clipboard);
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Command13")); });
        QCOMPARE(shown.size(), 1);
        QVERIFY(!shown[0].isEmpty());
        QCOMPARE(state(), before);
    }

    // A pets.json that does not read is reported once the window is up and set aside as .bad;
    // the window works on, and its next save does not touch the damaged bytes.
    void damagedFileIsSetAside()
    {
        form_.reset();
        const QByteArray damaged("{\"plans\": [ {\"name\": \"旧\", ");
        {
            QFile f(QStringLiteral("pets.json"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        WarningRecorder boxes;
        open();
        QTRY_COMPARE(boxes.asked.size(), 1);
        QCOMPARE(FileBytes(QStringLiteral("pets.json.bad")), damaged);
        QVERIFY(Items(combo3()).isEmpty());
        start(QStringLiteral("0"));
        saveAs(QStringLiteral("新"));
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("新")});
        QCOMPARE(FileBytes(QStringLiteral("pets.json.bad")), damaged);
        open();
        QCOMPARE(Items(combo3()), QStringList{QStringLiteral("新")});
    }

    // 填入资质 writes the chosen kind's aptitudes from the encyclopedia ("1500+" as 1500).
    void fillAptitudes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("aptitudes");
        QTest::newRow("大海龟") << QStringLiteral("大海龟") << Words("960 960 3600 1200 840 1320");
        QTest::newRow("净瓶女娲") << QStringLiteral("净瓶女娲") << Words("1500 1500 4810 2820 1600 1560");
    }
    void fillAptitudes()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, aptitudes);
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo2"), kind));
        Click(form_.get(), QStringLiteral("Command14"));
        QCOMPARE(texts("Text5", 6), aptitudes);
        QCOMPARE(text(QStringLiteral("Text7")), QStringLiteral("计算待定"));
    }

    // A kind the encyclopedia does not list is told, the typed aptitudes stay; once started, the
    // aptitudes are fixed and the button is off.
    void fillAptitudesRefusals()
    {
        Enter(form_.get(), QStringLiteral("Text5(0)"), QStringLiteral("1234"));
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo2"), QStringLiteral("超级泡泡")));
        const QStringList shown = AnswerWarnings([this] { Click(form_.get(), QStringLiteral("Command14")); });
        QCOMPARE(shown, QStringList{QStringLiteral("图鉴中没有“超级泡泡”的资质，请照游戏中显示的填写。")});
        QCOMPARE(text(QStringLiteral("Text5(0)")), QStringLiteral("1234"));
        start(QStringLiteral("0"));
        QVERIFY(!button(QStringLiteral("Command14"))->isEnabled());
        QVERIFY(button(QStringLiteral("Command9"))->isEnabled());
        QVERIFY(button(QStringLiteral("Command12"))->isEnabled());
        Click(form_.get(), QStringLiteral("Command2"));
        QVERIFY(button(QStringLiteral("Command14"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Command9"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Command12"))->isEnabled());
    }

private:
    void open()
    {
        form_.reset();
        form_ = Show<zicalc::Form4>();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    QComboBox* combo1() const { return Find<QComboBox>(form_.get(), QStringLiteral("Combo1")); }
    QComboBox* combo3() const { return Find<QComboBox>(form_.get(), QStringLiteral("Combo3")); }
    QAbstractButton* button(const QString& name) const { return Find<QAbstractButton>(form_.get(), name); }
    QLineEdit* field(const QString& name) const { return Find<QLineEdit>(form_.get(), name); }
    QString text(const QString& name) const { return Text(form_.get(), name); }
    QStringList texts(const char* control, int count) const
    {
        QStringList out;
        for (int i = 0; i < count; ++i) {
            out << text(Name(control, i));
        }
        return out;
    }
    static QStringList columnTexts(const QWidget* window, const char* control)
    {
        QStringList out;
        for (int i = 0; i < 8; ++i) {
            out << Text(window, Name(control, i));
        }
        return out;
    }

    // Everything a plan shows in the simulator: kind, level, values, points, potential, shares,
    // aptitudes, growth.
    QStringList state() const
    {
        QStringList out{Find<QComboBox>(form_.get(), QStringLiteral("Combo2"))->currentText(), combo1()->currentText()};
        out << texts("Text3", 6) << texts("Text4", 5) << texts("Text1", 2) << texts("Text6", 6) << texts("Text5", 6)
            << texts("Text2", 2);
        return out;
    }

    // The 名称 大海龟 at level 100 with the given potential.
    void start(const QString& potential)
    {
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo1"), QStringLiteral("100")));
        QVERIFY(Choose(form_.get(), QStringLiteral("Combo2"), QStringLiteral("大海龟")));
        Enter(form_.get(), QStringLiteral("Text3(0)"), QStringLiteral("1560"));
        const QStringList points = Words("200 100 100 100 100");
        for (int i = 0; i < 5; ++i) {
            Enter(form_.get(), Name("Text4", i), points[i]);
        }
        Enter(form_.get(), QStringLiteral("Text1(0)"), potential);
        const QStringList aptitudes = Words("1200 1200 1200 1500 1200 1000");
        for (int i = 0; i < 6; ++i) {
            Enter(form_.get(), Name("Text5", i), aptitudes[i]);
        }
        Click(form_.get(), QStringLiteral("Command1"));
        QVERIFY(!button(QStringLiteral("Command1"))->isEnabled());
    }

    void saveAs(const QString& name)
    {
        AnswerNameBox(name, true, [this] { Click(form_.get(), QStringLiteral("Command9")); });
    }

    void rightClick(const QString& name)
    {
        auto* b = button(name);
        QTest::mousePress(b, Qt::RightButton);
        QTest::mouseRelease(b, Qt::RightButton);
    }

    std::unique_ptr<TempWorkDir> dir_;
    std::unique_ptr<zicalc::Form4> form_;
};

ZICALC_GUI_TEST_MAIN(PetPlansTest)
#include "PetPlansTest.moc"
