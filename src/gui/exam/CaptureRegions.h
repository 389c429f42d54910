// The rectangles the player chose for reading questions off the screen, kept across runs.

#pragma once

#include <QRect>
#include <QString>
#include <optional>

class QScreen;

namespace zicalc {

// One rectangle per screen (by the screen's name and geometry), relative to the screen's corner
// in device-independent pixels, in the user's settings file zicalc/capture.ini under the
// configuration directory (~/.config), apart from the clock's setting.ini. The file is read
// afresh each time, so a rectangle chosen elsewhere counts at once.
class CaptureRegions final {
public:
    // `file`: the settings file; the user's own by default.
    explicit CaptureRegions(QString file = defaultFile());

    static QString defaultFile();
    static QString screenKey(const QScreen* screen);

    std::optional<QRect> region(const QScreen* screen) const;
    // Stores the rectangle and makes its screen the one read from next.
    bool setRegion(const QScreen* screen, const QRect& region);

    // The screen to read from: the one a rectangle was last chosen on, if it is still attached
    // as it was; else `preferred` or any screen with a rectangle of its own; null when none has one.
    QScreen* screenToCapture(QScreen* preferred) const;

private:
    QString file_;
};

}  // namespace zicalc
