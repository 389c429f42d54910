#include <QClipboard>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "GuiTest.h"
#include "core/app/Gbk.h"
#include "core/exam/ExamControls.h"
#include "gui/exam/CaptureRegions.h"
#include "gui/exam/Form8.h"
#include "gui/exam/RegionOverlay.h"
#include "gui/exam/ScreenCapture.h"
#include "gui/ocr/Ocr.h"
#include "gui/widgets/QtBridge.h"

using namespace guitest;
using zicalc::Form8;
using zicalc::ToQ;

namespace {

constexpr const char* kBank =
    "1,古代常识,长安城有几个门？,四个,三个,五个,六个\r\n"
    "2,人物,孙悟空最初拜谁为师学艺？,菩提祖师,太上老君,如来佛祖,观音菩萨\r\n"
    "3,人物,猪八戒被贬下凡之前在天庭任什么职？,天蓬元帅,卷帘大将,巨灵神,托塔天王\r\n"
    "4,民俗,端午节的传统食品是什么？,粽子,月饼,汤圆,饺子\r\n"
    "5,民俗,中秋节的传统食品是什么？,月饼,粽子,汤圆,饺子\r\n";

// Long enough for the recogniser's first use, which loads its model, on a busy machine.
constexpr int kReadingMs = 30000;

void WriteBank()
{
    QFile f(QStringLiteral("test.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const zicalc::GbkResult gbk = zicalc::EncodeGbk(kBank);
    QVERIFY(gbk.ok());
    f.write(gbk.text.data(), static_cast<qint64>(gbk.text.size()));
}

// A question as the game's dialog shows it: light text on a dark box.
QImage RenderQuestion(const QString& text)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 32, metrics.height() + 16, QImage::Format_RGB32);
    image.fill(QColor(0x2a, 0x22, 0x30));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0xf2, 0xe6, 0xc4));
    painter.drawText(16, 8 + metrics.ascent(), text);
    return image;
}

// Types Chinese text key by key, as an input method hands it over one character at a time.
void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The desktop portal's Screenshot interface as a desktop provides it: answers a request with its
// handle, then says on that handle where the picture of the whole desktop was saved.
class FakePortal final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    FakePortal(QDBusConnection bus, QString file, uint response)
        : bus_(std::move(bus)), file_(std::move(file)), response_(response)
    {
    }
    QStringList requests;

public slots:
    QDBusObjectPath Screenshot(const QString& /*parent*/, const QVariantMap& options)
    {
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                   .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        requests << handle;
        QTimer::singleShot(50, this, [this, handle] {
            QDBusMessage signal = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            signal << response_ << QVariantMap{{QStringLiteral("uri"), QUrl::fromLocalFile(file_).toString()}};
            bus_.send(signal);
        });
        return QDBusObjectPath(handle);
    }

private:
    QDBusConnection bus_;
    QString file_;
    uint response_;
};

}  // namespace

// Reading a question off the screen or the clipboard into the mini window, and choosing where on
// the screen with 选区.
class Form8ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        WriteBank();
        settings_ = std::make_unique<QTemporaryDir>();
        form_ = Show<Form8>();
        form_->setRegionsFile(regionsFile());
        search_ = Find<QLineEdit>(form_.get(), ToQ(zicalc::exam::kMiniSearchField));
    }
    void cleanup()
    {
        form_.reset();
        shown_.reset();
        QGuiApplication::clipboard()->clear();
        QFile::remove(QStringLiteral("test.dat"));
    }

    // First, while no engine has been made: the rest of the window goes on working.
    void missingModelIsSaidAndTheSearchStillWorks()
    {
        QTemporaryDir empty;
        const ScopedEnvironment only("ZICALC_TESSDATA", QFile::encodeName(empty.path()));
        QGuiApplication::clipboard()->setImage(RenderQuestion(QStringLiteral("长安城有几个门？")));
        paste();
        QTRY_VERIFY_WITH_TIMEOUT(!form_->recognising(), kReadingMs);
        QCOMPARE(status(), zicalc::OcrMissingModelText());
        QCOMPARE(search_->text(), QString());
        Type(search_, QStringLiteral("长安"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("四个"));
        QCOMPARE(status(), QString());
    }

    void pastedQuestionImageIsAnswered_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::newRow("short") << QStringLiteral("长安城有几个门？") << QStringLiteral("四个");
        QTest::newRow("long") << QStringLiteral("猪八戒被贬下凡之前在天庭任什么职？") << QStringLiteral("天蓬元帅");
    }
    void pastedQuestionImageIsAnswered()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QGuiApplication::clipboard()->setImage(RenderQuestion(question));
        paste();
        QCOMPARE(status(), QStringLiteral("识别中…"));
        QTRY_VERIFY_WITH_TIMEOUT(!form_->recognising(), kReadingMs);
        QVERIFY2(!search_->text().isEmpty(), qPrintable(status()));
        QCOMPARE(text(QStringLiteral("Text2")), question);
        QCOMPARE(text(QStringLiteral("Text3")), answer);
        // Exact, or the closest question with its similarity; never "none close" with an answer.
        QVERIFY2(status().isEmpty() || status().startsWith(QStringLiteral("近似匹配")), qPrintable(status()));
        QCOMPARE(QApplication::focusWidget(), search_);
    }

    // A question the bank lacks, as near to two twins as to either: the first reading is not
    // trusted, the picture is read again at the other scales and once more allowed only the twins'
    // characters (重阳 is neither 端午 nor 中秋), and only then is the outcome shown, once, with
    // nothing answered.
    void readingNotCloseIsReadAgainAndThenSaid()
    {
        QSignalSpy finished(form_.get(), &Form8::recognitionFinished);
        QGuiApplication::clipboard()->setImage(RenderQuestion(QStringLiteral("重阳节的传统食品是什么？")));
        paste();
        QTRY_VERIFY_WITH_TIMEOUT(!form_->recognising(), kReadingMs);
        QCOMPARE(finished.count(), 1);
        QVERIFY(search_->text().contains(QStringLiteral("传统食品")));
        QCOMPARE(status(), QStringLiteral("没有相近的题目"));
        QCOMPARE(text(QStringLiteral("Text2")), QString());
        QCOMPARE(text(QStringLiteral("Text3")), QString());
        // What was read is the player's to correct: a text typed now is searched as typed.
        search_->setText(QStringLiteral("端午节的传统食品是什么"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("粽子"));
        QCOMPARE(finished.count(), 1);
    }

    // Text on the clipboard is pasted as text, as it always was.
    void pastedTextIsText()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("长安"));
        paste();
        QVERIFY(!form_->recognising());
        QCOMPARE(search_->text(), QStringLiteral("长安"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("四个"));
    }

    void pictureWithoutTextIsSaid()
    {
        Type(search_, QStringLiteral("长安"));
        QImage noise(320, 48, QImage::Format_RGB32);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                noise.setPixel(x, y, (random->generate() & 1) != 0 ? 0xff202020 : 0xff808080);
            }
        }
        QGuiApplication::clipboard()->setImage(noise);
        paste();
        QTRY_VERIFY_WITH_TIMEOUT(!form_->recognising(), kReadingMs);
        QVERIFY2(status().startsWith(QStringLiteral("没有识别到文字")), qPrintable(status()));
        // What was there stays: nothing read is no search.
        QCOMPARE(search_->text(), QStringLiteral("长安"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("四个"));
    }

    // 识屏 over a window of known content: the rectangle chosen before is read and answered. Where
    // the mini window (kept above all others) covers the rectangle, it is out of the picture while
    // it is taken, and back after.
    void captureReadsTheChosenRectangle_data()
    {
        QTest::addColumn<bool>("underTheWindow");
        QTest::newRow("beside the mini window") << false;
        QTest::newRow("under the mini window") << true;
    }
    void captureReadsTheChosenRectangle()
    {
        QFETCH(bool, underTheWindow);
        shown_ = std::make_unique<QLabel>();
        shown_->setPixmap(QPixmap::fromImage(RenderQuestion(QStringLiteral("孙悟空最初拜谁为师学艺？"))));
        shown_->setContentsMargins(0, 0, 0, 0);
        shown_->move(underTheWindow ? form_->geometry().topLeft() : QPoint(20, 20));
        shown_->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown_.get()));
        if (underTheWindow) {
            form_->raise();
        }
        const QRect where(shown_->geometry().topLeft() - form_->screen()->geometry().topLeft(), shown_->size());
        QCOMPARE(form_->frameGeometry().intersects(shown_->geometry()), underTheWindow);
        QVERIFY(zicalc::CaptureRegions(regionsFile()).setRegion(form_->screen(), where));
        Click(form_.get(), ToQ(zicalc::exam::kMiniCaptureButton));
        QCOMPARE(form_->isVisible(), !underTheWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->recognising(), kReadingMs);
        QCOMPARE(text(QStringLiteral("Text2")), QStringLiteral("孙悟空最初拜谁为师学艺？"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("菩提祖师"));
        QVERIFY(form_->isVisible());
    }

    // Under Wayland without the desktop portal nothing may read the screen: the player is told so
    // and pointed to the paste path, and the search is left as it was.
    void waylandWithoutAPortalOffersThePaste()
    {
        const ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-none");
        const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QCOMPARE(zicalc::ScreenCapture().method(), zicalc::ScreenCapture::Method::None);
        QVERIFY(zicalc::CaptureRegions(regionsFile()).setRegion(form_->screen(), QRect(10, 10, 200, 40)));
        Type(search_, QStringLiteral("长安"));
        Click(form_.get(), ToQ(zicalc::exam::kMiniCaptureButton));
        QTRY_VERIFY(!form_->recognising());
        QCOMPARE(status(), zicalc::ScreenCapture::unavailableMessage());
        QVERIFY(status().contains(QStringLiteral("Ctrl+V")));
        QCOMPARE(search_->text(), QStringLiteral("长安"));
        QCOMPARE(text(QStringLiteral("Text3")), QStringLiteral("四个"));
        QVERIFY(form_->isVisible());
    }

    // Under Wayland the desktop portal takes a picture of the whole desktop at device pixels; the
    // rectangle (device-independent, on its screen) is cut out of it and the portal's file goes.
    // A refusal is said as such.
    void portalPictureIsCutToTheRectangle_data()
    {
        QTest::addColumn<uint>("response");
        QTest::newRow("taken") << 0U;
        QTest::newRow("refused") << 2U;
    }
    void portalPictureIsCutToTheRectangle()
    {
        QFETCH(uint, response);
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(daemon.waitForReadyRead(5000), "dbus-daemon did not start (scripts/install-deps installs it)");
        const QString address = QString::fromUtf8(daemon.readLine().trimmed());
        {
            QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("fake-portal"));
            QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("capture-client"));
            QVERIFY(service.isConnected() && client.isConnected());

            // The desktop twice the size of the screens' device-independent space: blue, with a
            // red block exactly where the rectangle falls.
            QScreen* screen = form_->screen();
            const QRect desktop = screen->virtualGeometry();
            const QRect region(100, 50, 120, 30);
            QImage whole(desktop.size() * 2, QImage::Format_RGB32);
            whole.fill(Qt::blue);
            const QRect global = region.translated(screen->geometry().topLeft() - desktop.topLeft());
            QPainter(&whole).fillRect(QRect(global.topLeft() * 2, global.size() * 2), Qt::red);
            const QString file = settings_->filePath(QStringLiteral("Screenshot.png"));
            QVERIFY(whole.save(file));

            FakePortal portal(service, file, response);
            QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

            const ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-test");
            zicalc::ScreenCapture capture(nullptr, client);
            QCOMPARE(capture.method(), zicalc::ScreenCapture::Method::Portal);
            QSignalSpy captured(&capture, &zicalc::ScreenCapture::captured);
            QSignalSpy failed(&capture, &zicalc::ScreenCapture::failed);
            capture.capture(screen, region);
            QTRY_VERIFY_WITH_TIMEOUT(captured.size() + failed.size() == 1, 10000);
            QCOMPARE(portal.requests.size(), 1);
            if (response == 0) {
                const QImage part = captured.at(0).at(0).value<QImage>();
                QCOMPARE(part.size(), region.size() * 2);
                for (const QPoint p : {QPoint(0, 0), QPoint(part.width() - 1, part.height() - 1)}) {
                    QCOMPARE(QColor(part.pixel(p)), QColor(Qt::red));
                }
                QVERIFY(!QFile::exists(file));  // the portal's copy is not the player's to keep
            } else {
                QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("截屏被取消或被桌面拒绝"));
            }
            service.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("capture-client"));
        daemon.terminate();
        daemon.waitForFinished(3000);
    }

    // Nothing to capture: no rectangle chosen yet, or one wholly off this screen.
    void captureWithoutARectangleSaysToChooseOne_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QString>("said");
        QTest::newRow("none yet") << QRect() << QStringLiteral("还没有选区：请先点“选区”框出题目所在的区域");
        QTest::newRow("wholly off the screen")
            << QRect(20000, 20000, 300, 40) << QStringLiteral("选区不在屏幕上：请重新点“选区”框出题目所在的区域");
    }
    void captureWithoutARectangleSaysToChooseOne()
    {
        QFETCH(QRect, stored);
        QFETCH(QString, said);
        if (!stored.isNull()) {
            QVERIFY(zicalc::CaptureRegions(regionsFile()).setRegion(form_->screen(), stored));
        }
        Type(search_, QStringLiteral("长安"));
        Click(form_.get(), ToQ(zicalc::exam::kMiniCaptureButton));
        QVERIFY(!form_->recognising());
        QCOMPARE(status(), said);
        QCOMPARE(search_->text(), QStringLiteral("长安"));
    }

    // 选区: a drag is stored (relative to the screen, per screen), Esc stores nothing, a click is
    // refused and the layer stays for a real drag.
    void regionIsDraggedOnTheLayer()
    {
        zicalc::RegionOverlay* overlay = openOverlay();
        QVERIFY(overlay != nullptr);
        QVERIFY(!form_->isVisible());  // not in the picture the layer shows
        QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(400, 160));
        QTest::mouseMove(overlay, QPoint(250, 130));
        QTest::mouseMove(overlay, QPoint(100, 100));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(100, 100));
        QTRY_VERIFY(form_->overlay() == nullptr);
        QTRY_VERIFY(form_->isVisible());
        QCOMPARE(zicalc::CaptureRegions(regionsFile()).region(form_->screen()), QRect(100, 100, 300, 60));
        QSettings file(regionsFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("regions/") + zicalc::CaptureRegions::screenKey(form_->screen())).toRect(),
                 QRect(100, 100, 300, 60));

        // Opened again, it starts from that rectangle; Enter keeps it.
        overlay = openOverlay();
        QVERIFY(overlay != nullptr);
        QCOMPARE(overlay->selection(), QRect(100, 100, 300, 60));
        QTest::keyClick(overlay, Qt::Key_Return);
        QTRY_VERIFY(form_->overlay() == nullptr);
        QCOMPARE(zicalc::CaptureRegions(regionsFile()).region(form_->screen()), QRect(100, 100, 300, 60));
    }

    void escapeAndClicksStoreNothing()
    {
        zicalc::RegionOverlay* overlay = openOverlay();
        QVERIFY(overlay != nullptr);
        for (const QPoint end : {QPoint(200, 200), QPoint(203, 260)}) {  // a click; a line too thin to read
            QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(200, 200));
            QTest::mouseMove(overlay, end);
            QTest::mouseRelease(overlay, Qt::LeftButton, {}, end);
            QCOMPARE(form_->overlay(), overlay);
            QVERIFY(overlay->isVisible());
            QVERIFY2(overlay->hint().startsWith(QStringLiteral("框太小了")), qPrintable(overlay->hint()));
        }
        QTest::keyClick(overlay, Qt::Key_Escape);
        QTRY_VERIFY(form_->overlay() == nullptr);
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!QFile::exists(regionsFile()));
        QCOMPARE(zicalc::CaptureRegions(regionsFile()).region(form_->screen()), std::nullopt);
    }

private:
    QString regionsFile() const { return settings_->filePath(QStringLiteral("zicalc/capture.ini")); }
    QString status() const { return Find<QLabel>(form_.get(), ToQ(zicalc::exam::kMiniStatusLabel))->text(); }
    QString text(const QString& name) const { return Find<QPlainTextEdit>(form_.get(), name)->toPlainText(); }

    void paste()
    {
        search_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(search_, Qt::Key_V, Qt::ControlModifier);
    }

    zicalc::RegionOverlay* openOverlay()
    {
        Click(form_.get(), ToQ(zicalc::exam::kMiniRegionButton));
        const bool up =
            QTest::qWaitFor([this] { return form_->overlay() != nullptr && form_->overlay()->isVisible(); }, 3000);
        return up ? form_->overlay() : nullptr;
    }

    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<Form8> form_;
    std::unique_ptr<QLabel> shown_;
    QLineEdit* search_ = nullptr;
};

ZICALC_GUI_TEST_MAIN(Form8ReadingTest)
#include "Form8ReadingTest.moc"
