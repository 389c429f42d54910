/*
 * Shows a frameless, always-on-top, full-screen layer on one screen where the player drags out a
 * rectangle. A left press sets the anchor and empties the selection, mouse moves and the release
 * span it, and the release or Enter hands it to accept. accept either refuses a rectangle that
 * IsUsableRegion rejects, replacing the hint and keeping the layer open, or emits chosen in screen
 * coordinates and closes. Esc and a close by the window manager emit cancelled. done_ makes sure a
 * single close never emits cancelled after chosen or twice, and WA_DeleteOnClose deletes the layer
 * once it is closed.
 */
#include "gui/exam/RegionOverlay.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "core/exam/ExamControls.h"
#include "core/exam/ScreenReading.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

const QString kHowTo = QStringLiteral("按住鼠标拖出题目所在的矩形，松开或按 Enter 确定，Esc 取消");
const QString kTooSmall = QStringLiteral("框太小了：请按住鼠标拖出题目所在的矩形");

// The rectangle between where the drag began and where the mouse is, whichever way it went:
// dragging from x 100 to x 400 spans 300 pixels.
QRect Spanned(const QPoint& a, const QPoint& b)
{
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
}

}  // namespace

// With no current rectangle the selection starts empty, so the first paint veils the whole layer.
RegionOverlay::RegionOverlay(QScreen* screen, QPixmap frozen, std::optional<QRect> current)
    : frozen_(std::move(frozen)), selection_(current.value_or(QRect())), hint_(kHowTo)
{
    setObjectName(ToQ(exam::kRegionOverlay));
    setWindowTitle(QStringLiteral("选区"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    if (frozen_.isNull()) {
        // Without a picture the desktop shows through a dim veil, where the desktop composes.
        setAttribute(Qt::WA_TranslucentBackground);
    }
    if (screen != nullptr) {
        setScreen(screen);
        // With a null screen the window keeps its default geometry.
        setGeometry(screen->geometry());
    }
}

RegionOverlay::~RegionOverlay() = default;

void RegionOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!frozen_.isNull()) {
        p.drawPixmap(rect(), frozen_);
    }
    // The veil is lighter when there is no picture, because the desktop itself shows through the
    // translucent layer.
    const QColor veil(0, 0, 0, frozen_.isNull() ? 90 : 140);
    // Normalising turns a rectangle with negative width or height into a positive one, and
    // clipping keeps the clear area inside the layer.
    const QRect chosen = selection_.normalized().intersected(rect());
    if (chosen.isEmpty()) {
        p.fillRect(rect(), veil);
    } else {
        // Dark everywhere but the rectangle, which shows the screen as it is.
        const QRegion outside = QRegion(rect()).subtracted(chosen);
        for (const QRect& r : outside) {
            p.fillRect(r, veil);
        }
        p.setPen(QPen(QColor(255, 60, 60), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(chosen.adjusted(-1, -1, 0, 0));
    }
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    p.setFont(f);
    const QFontMetrics fm(f);
    // The hint box is the text's bounds padded by 12 pixels on each side and 6 above and below,
    // centred across the layer; a 30-pixel-high box is centred at y 50, so its top is at 35.
    QRect box = fm.boundingRect(hint_).adjusted(-12, -6, 12, 6);
    box.moveCenter(QPoint(width() / 2, box.height() + 20));
    p.fillRect(box, QColor(0, 0, 0, 200));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, hint_);
}

void RegionOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A new press drops any earlier selection, including the one passed in at construction.
    anchor_ = event->position().toPoint();
    selection_ = QRect(*anchor_, QSize());
    update();
}

void RegionOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!anchor_) {
        return;
    }
    selection_ = Spanned(*anchor_, event->position().toPoint());
    update();
}

void RegionOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no anchor, such as one whose press was not the left button, is ignored.
    if (event->button() != Qt::LeftButton || !anchor_) {
        return;
    }
    selection_ = Spanned(*anchor_, event->position().toPoint());
    // The anchor is cleared first, so after a refusal the mouse must be pressed again before moves
    // change the selection.
    anchor_.reset();
    accept();
}

void RegionOverlay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            // done_ is set before close so that closeEvent does not emit cancelled a second time.
            finish();
            emit cancelled();
            close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter takes whatever selection is showing, which may be the starting rectangle, and
            // clearing the anchor stops a drag still under way.
            anchor_.reset();
            accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void RegionOverlay::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager: the same as Esc.
    if (!done_) {
        done_ = true;
        emit cancelled();
    }
    QWidget::closeEvent(event);
}

void RegionOverlay::accept()
{
    const QRect r = selection_.normalized().intersected(rect());
    // A refused rectangle empties the selection and shows the too-small hint, and the layer stays
    // open for another try.
    if (!IsUsableRegion(ScreenRect{r.x(), r.y(), r.width(), r.height()})) {
        hint_ = kTooSmall;
        selection_ = QRect();
        update();
        return;
    }
    // Marked done first so that the close below does not also emit cancelled.
    finish();
    // Relative to the screen, wherever the window manager put the layer.
    const QPoint origin = screen() != nullptr ? mapToGlobal(QPoint(0, 0)) - screen()->geometry().topLeft() : QPoint();
    emit chosen(r.translated(origin));
    close();
}

void RegionOverlay::finish()
{
    done_ = true;
}

}  // namespace zicalc
