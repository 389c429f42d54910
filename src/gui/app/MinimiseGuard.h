#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zicalc {

class TrayIcon;

// Keeps the program within reach whatever window the player minimises: a window without a tray
// icon of its own (the mini window, the clock) minimised while no other window of ours is on
// screen puts the main window's icon in the notification area, and that icon brings it back.
// Knows too which window a second start or a tray click should bring back.
class MinimiseGuard final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MinimiseGuard)

public:
    // `main` is the main window, `tray` its icon.
    MinimiseGuard(QWidget* main, TrayIcon* tray);

    // The window minimised behind the main window's icon, while the icon is up.
    QWidget* parked() const;

    // Brings back `window`: out of its tray, back from minimised, in front and active; the icon
    // that stood for it goes.
    void bringBack(QWidget* window);

    // The window a second start should bring back: the one the player last worked in (`last`),
    // if it is still open (on screen, minimised or behind an icon); else one on screen; else
    // the main window.
    QWidget* windowToBringBack(QWidget* last) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onStateChange(QWidget* window);

    QWidget* main_;
    TrayIcon* tray_;
    QPointer<QWidget> parked_;
};

// The tray icon a window minimises behind, or null for a window without one.
TrayIcon* OwnTrayIcon(const QWidget* window);

}  // namespace zicalc
