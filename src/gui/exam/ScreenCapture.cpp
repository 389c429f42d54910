#include "gui/exam/ScreenCapture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace zicalc {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
// The portal may ask the player first; a capture not answered within this time is given up.
constexpr int kPortalTimeoutMs = 15000;

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool PortalAvailable(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface() != nullptr && bus.interface()->isServiceRegistered(kPortalService);
}

}  // namespace

ScreenCapture::ScreenCapture(QObject* parent, QDBusConnection bus) : QObject(parent), bus_(std::move(bus)) {}

ScreenCapture::~ScreenCapture()
{
    finishPortal();
}

ScreenCapture::Method ScreenCapture::method() const
{
    // Under Wayland an X11 picture of the screen shows none of the other programs' windows.
    if (OnWayland()) {
        return PortalAvailable(bus_) ? Method::Portal : Method::None;
    }
    return Method::Grab;
}

QString ScreenCapture::unavailableMessage()
{
    return QStringLiteral("这个桌面不允许截屏：请用截图工具复制题目，再在输入框里按 Ctrl+V");
}

QPixmap ScreenCapture::freezeScreen(QScreen* screen)
{
    // Under Wayland only the portal gives a picture, and only after asking the player.
    if (screen == nullptr || OnWayland()) {
        return {};
    }
    return screen->grabWindow(0, 0, 0, screen->geometry().width(), screen->geometry().height());
}

void ScreenCapture::capture(QScreen* screen, const QRect& region)
{
    finishPortal();
    screen_ = screen;
    region_ = region;
    switch (method()) {
        case Method::Grab: {
            const QPixmap shot = screen != nullptr
                                     ? screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
                                     : QPixmap();
            QTimer::singleShot(0, this, [this, image = shot.toImage()] {
                if (image.isNull()) {
                    emit failed(QStringLiteral("截屏失败：桌面没有给出画面"));
                } else {
                    emit captured(image);
                }
            });
            return;
        }
        case Method::Portal:
            captureByPortal();
            return;
        case Method::None:
            break;
    }
    QTimer::singleShot(0, this, [this] { emit failed(unavailableMessage()); });
}

void ScreenCapture::captureByPortal()
{
    // The request's object path is known in advance from our bus name and a token of ours, so the
    // answer is listened for before the request goes out.
    const QString token = QStringLiteral("zicalc%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPath_ = QStringLiteral("%1/request/%2/%3").arg(kPortalPath, sender, token);
    bus_.connect(kPortalService, requestPath_, QStringLiteral("org.freedesktop.portal.Request"),
                 QStringLiteral("Response"), this, SLOT(onPortalResponse(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false},
                        {QStringLiteral("modal"), false}};
    // Not waited for: the window stays alive while the desktop takes the picture.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path = requestPath_](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError() && requestPath_ == path) {
            portalFailed(unavailableMessage());
        }
    });
    portalTimeout_ = new QTimer(this);
    portalTimeout_->setSingleShot(true);
    connect(portalTimeout_, &QTimer::timeout, this,
            [this] { portalFailed(QStringLiteral("截屏没有完成：桌面没有回应")); });
    portalTimeout_->start(kPortalTimeoutMs);
}

void ScreenCapture::portalFailed(const QString& message)
{
    finishPortal();
    emit failed(message);
}

void ScreenCapture::onPortalResponse(uint response, const QVariantMap& results)
{
    finishPortal();
    const QString file = QUrl(results.value(QStringLiteral("uri")).toString()).toLocalFile();
    if (response != 0 || file.isEmpty()) {
        emit failed(QStringLiteral("截屏被取消或被桌面拒绝"));
        return;
    }
    QImage whole(file);
    // The portal saves a file for every capture; ours are not the player's pictures to keep.
    QFile::remove(file);
    if (whole.isNull() || screen_ == nullptr) {
        emit failed(QStringLiteral("截屏失败：读不出桌面给的图片"));
        return;
    }
    // The picture covers the whole desktop at device pixels.
    const QRect desktop = screen_->virtualGeometry();
    const qreal scale = desktop.width() > 0 ? static_cast<qreal>(whole.width()) / desktop.width() : 1.0;
    const QRect global = region_.translated(screen_->geometry().topLeft() - desktop.topLeft());
    const QRect inPicture(qRound(global.x() * scale), qRound(global.y() * scale), qRound(global.width() * scale),
                          qRound(global.height() * scale));
    const QImage part = whole.copy(inPicture.intersected(whole.rect()));
    if (part.isNull()) {
        emit failed(QStringLiteral("截屏失败：读不出桌面给的图片"));
        return;
    }
    emit captured(part);
}

void ScreenCapture::finishPortal()
{
    if (!requestPath_.isEmpty()) {
        QDBusConnection::sessionBus().disconnect(
            kPortalService, requestPath_, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
            this, SLOT(onPortalResponse(uint, QVariantMap)));
        requestPath_.clear();
    }
    delete portalTimeout_;
    portalTimeout_ = nullptr;
}

}  // namespace zicalc
