/*
 * Tracks the top-level windows opened from the main window as guarded pointers, so entries whose
 * window was destroyed read as null and are pruned. Opening hides the main window in the given
 * order; each window's destruction shows the main window, or the one `returnTo` names, again.
 * While this object lives, the kit's modal hook routes dialogs through openModal, and the
 * destructor restores the previous hook. closeQuietly drops a window's destroyed handler first, so
 * replacing windows or shutting down never brings the main window back.
 */
#include "gui/app/SecondaryWindows.h"

#include <QDialog>
#include <QWidget>
#include <vector>

#include "gui/widgets/ModalGuard.h"

namespace zicalc {

SecondaryWindows::SecondaryWindows(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow)
{
    // The hook captures a QPointer, so a dialog run after this object is gone still goes straight
    // to RunModal.
    previousLifecycle_ = SetModalLifecycle([self = QPointer<SecondaryWindows>(this)](QDialog* dialog) {
        return self.isNull() ? RunModal(dialog) : self->openModal(dialog);
    });
}

SecondaryWindows::~SecondaryWindows()
{
    SetModalLifecycle(std::move(previousLifecycle_));
}

void SecondaryWindows::prune()
{
    std::erase_if(open_, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void SecondaryWindows::open(QWidget* window, OpenOrder order)
{
    open(window, order, {});
}

void SecondaryWindows::open(QWidget* window, OpenOrder order, std::function<QWidget*()> returnTo)
{
    if (QWidget* earlier = find(window->objectName())) {
        closeQuietly(earlier);  // the main window stays hidden across the swap
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    open_.emplace_back(window);
    // WA_DeleteOnClose makes closing destroy the window, which fires this; `returnTo` is asked
    // only now, and null falls back to the main window.
    connect(window, &QObject::destroyed, this, [this, returnTo = std::move(returnTo)] {
        prune();
        QWidget* back = returnTo ? returnTo() : nullptr;
        if (back == nullptr) {
            back = main_;
        }
        back->showNormal();
        back->raise();
        back->activateWindow();
    });
    if (order == OpenOrder::HideMainThenShow) {
        main_->hide();
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
    if (order == OpenOrder::ShowThenHideMain) {
        main_->hide();
    }
}

void SecondaryWindows::bringBack(QWidget* window, OpenOrder order)
{
    if (order == OpenOrder::HideMainThenShow) {
        main_->hide();
    }
    // Clears only the minimised bit and keeps the rest of the state, so a maximised window comes
    // back maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->showNormal();
    window->raise();
    window->activateWindow();
    if (order == OpenOrder::ShowThenHideMain) {
        main_->hide();
    }
}

int SecondaryWindows::openModal(QDialog* dialog, std::function<QWidget*()> returnTo)
{
    open_.emplace_back(dialog);
    const QPointer<SecondaryWindows> self(this);
    const int result = RunModal(dialog);
    // The modal run can outlive this object; touching members then would use freed memory.
    if (self.isNull()) {
        return result;  // the program went while the window was up
    }
    prune();
    if (QWidget* back = returnTo ? returnTo() : nullptr) {
        back->showNormal();
        back->raise();
        back->activateWindow();
    }
    return result;
}

QWidget* SecondaryWindows::find(const QString& objectName) const
{
    for (const QPointer<QWidget>& w : open_) {
        if (!w.isNull() && w->objectName() == objectName) {
            return w;
        }
    }
    return nullptr;
}

void SecondaryWindows::closeQuietly(QWidget* window)
{
    disconnect(window, &QObject::destroyed, this, nullptr);
    std::erase_if(open_, [window](const QPointer<QWidget>& w) { return w == window; });
    window->close();
}

void SecondaryWindows::closeAll(std::span<const char* const> order)
{
    for (const char* name : order) {
        if (QWidget* w = find(QLatin1String(name))) {
            closeQuietly(w);
        }
    }
    // Iterates a copy, because closeQuietly erases entries from open_ while the loop runs.
    for (const QPointer<QWidget>& w : std::vector<QPointer<QWidget>>(open_)) {
        if (!w.isNull()) {
            closeQuietly(w);
        }
    }
    prune();
}

}  // namespace zicalc
