#include "gui/app/MinimiseGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "gui/app/TrayIcon.h"
#include "gui/widgets/ModalGuard.h"

namespace zicalc {
namespace {

// A top-level window of ours the player can see and use: not a menu, a tooltip, nor the window
// an X11 tray icon is drawn in (a frameless window outside the window manager).
bool IsPlayerWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           !w->windowFlags().testFlag(Qt::BypassWindowManagerHint);
}

bool OnScreen(const QWidget* w)
{
    return w->isVisible() && !w->isMinimized();
}

}  // namespace

TrayIcon* OwnTrayIcon(const QWidget* window)
{
    return window == nullptr ? nullptr : window->findChild<TrayIcon*>(QString(), Qt::FindDirectChildrenOnly);
}

MinimiseGuard::MinimiseGuard(QWidget* main, TrayIcon* tray) : QObject(main), main_(main), tray_(tray)
{
    qApp->installEventFilter(this);
}

bool MinimiseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
        onStateChange(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::Show && watched == main_ && parked_ != nullptr) {
        // The main window is back (the parked window was closed, or 计算器 was chosen): the
        // icon that stood for the parked window has done its work.
        parked_ = nullptr;
        tray_->hide();
    }
    return false;
}

void MinimiseGuard::onStateChange(QWidget* window)
{
    if (window == main_) {
        parked_ = nullptr;  // from now on the main window's icon stands for the main window
        return;
    }
    if (!IsPlayerWindow(window) || OwnTrayIcon(window) != nullptr) {
        return;  // the windows with an icon of their own look after themselves
    }
    if (!window->isMinimized()) {
        if (window == parked_) {
            // Brought back some other way (a task bar): the icon goes.
            parked_ = nullptr;
            tray_->hide();
        }
        return;
    }
    // A modal window comes straight back by itself; without a notification area there is no icon
    // to give.
    if (QApplication::activeModalWidget() != nullptr || !TrayIcon::available()) {
        return;
    }
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && IsPlayerWindow(other) && OnScreen(other)) {
            return;  // the program still has a window on screen
        }
    }
    parked_ = window;
    tray_->show();
}

QWidget* MinimiseGuard::parked() const
{
    // The icon may have been taken down meanwhile (its menu opened another window).
    return tray_->isShown() ? parked_.data() : nullptr;
}

QWidget* MinimiseGuard::windowToBringBack(QWidget* last) const
{
    if (QWidget* w = parked()) {
        return w;
    }
    auto reachable = [](QWidget* w) {
        const TrayIcon* icon = OwnTrayIcon(w);
        return OnScreen(w) || w->isMinimized() || (icon != nullptr && icon->isShown());
    };
    if (last != nullptr && IsPlayerWindow(last) && reachable(last)) {
        return last;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != main_ && IsPlayerWindow(w) && OnScreen(w)) {
            return w;
        }
    }
    return main_;
}

void MinimiseGuard::bringBack(QWidget* window)
{
    if (window == parked()) {
        parked_ = nullptr;
        tray_->hide();
    } else if (TrayIcon* icon = OwnTrayIcon(window); icon != nullptr && (icon->isShown() || window->isHidden())) {
        icon->restore();  // also brings a modal window left open to the front
        return;
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->showNormal();
    window->raise();
    window->activateWindow();
    RaiseBlockingModal();
}

}  // namespace zicalc
