// Choosing the rectangle of the screen the questions appear in.

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

class QScreen;

namespace zicalc {

// A full-screen layer over a frozen picture of the screen, darkened; the player drags a
// rectangle, which shows undarkened. Releasing the mouse or Enter takes it; Esc gives up. A click
// or a drag too small to hold a line of text is refused with a hint and the layer stays. Deletes
// itself once done.
class RegionOverlay final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegionOverlay)

public:
    // `frozen`: the screen's picture (may be null: the screen then shows dimly through);
    // `current`: the rectangle chosen before, shown to start with.
    RegionOverlay(QScreen* screen, QPixmap frozen, std::optional<QRect> current);
    ~RegionOverlay() override;

    // The rectangle as it is now, relative to the screen, in device-independent pixels.
    QRect selection() const { return selection_; }
    QString hint() const { return hint_; }

signals:
    void chosen(const QRect& region);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void accept();
    void finish();

    QPixmap frozen_;
    QRect selection_;
    std::optional<QPoint> anchor_;
    QString hint_;
    bool done_ = false;
};

}  // namespace zicalc
