// Taking a picture of a part of the screen, the one way the desktop allows.

#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

class QScreen;
class QTimer;

namespace zicalc {

// The platform's way of capturing the screen: on X11 the screen's own contents (QScreen), on
// Wayland the desktop portal's Screenshot interface over the session bus; where neither works the
// player is pointed to the paste path. The one place that knows which.
class ScreenCapture final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenCapture)

public:
    enum class Method { Grab, Portal, None };

    // `bus`: where the desktop portal is asked (the session bus).
    explicit ScreenCapture(QObject* parent = nullptr, QDBusConnection bus = QDBusConnection::sessionBus());
    ~ScreenCapture() override;

    // What this desktop allows, decided afresh each time (the portal may come and go).
    Method method() const;

    // Captures `region` of `screen`: a rectangle relative to the screen's corner in
    // device-independent pixels, captured at the screen's device pixels. The answer comes later
    // through captured or failed, never within this call. A capture still running is given up.
    void capture(QScreen* screen, const QRect& region);

    // The whole screen as it is now, for choosing a rectangle over it; null where the desktop
    // gives no picture without asking the player (Wayland).
    static QPixmap freezeScreen(QScreen* screen);

    // Told to the player where there is no capture at all.
    static QString unavailableMessage();

signals:
    void captured(const QImage& image);
    void failed(const QString& message);

private slots:
    void onPortalResponse(uint response, const QVariantMap& results);

private:
    void captureByPortal();
    void portalFailed(const QString& message);
    void finishPortal();

    QDBusConnection bus_;
    QScreen* screen_ = nullptr;
    QRect region_;
    QString requestPath_;
    QTimer* portalTimeout_ = nullptr;
};

}  // namespace zicalc
