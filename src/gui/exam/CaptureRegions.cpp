/*
 * Keeps one capture rectangle per screen in an INI file through QSettings, opening the file afresh
 * on every call so nothing is cached between calls. Rectangles sit under the regions/ group keyed
 * by screenKey(), and setRegion() also records that key as lastScreen. screenToCapture() reads
 * lastScreen and then asks region() for each candidate, so a stored rectangle that fails
 * IsUsableRegion counts as absent everywhere.
 */
#include "gui/exam/CaptureRegions.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "core/exam/ScreenReading.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

const QString kRegions = QStringLiteral("regions/");
const QString kLastScreen = QStringLiteral("lastScreen");

}  // namespace

CaptureRegions::CaptureRegions(QString file) : file_(std::move(file)) {}

QString CaptureRegions::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zicalc/capture.ini"));
}

QString CaptureRegions::screenKey(const QScreen* screen)
{
    const QRect g = screen->geometry();
    return ToQ(ScreenRegionKey(ToStd(screen->name()), ScreenRect{g.x(), g.y(), g.width(), g.height()}));
}

std::optional<QRect> CaptureRegions::region(const QScreen* screen) const
{
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    const QVariant value = settings.value(kRegions + screenKey(screen));
    const QRect r = value.toRect();
    // toRect() of a missing value is an empty rectangle, so both the isValid() check and
    // IsUsableRegion must pass.
    if (!value.isValid() || !IsUsableRegion(ScreenRect{r.x(), r.y(), r.width(), r.height()})) {
        return std::nullopt;
    }
    return r;
}

bool CaptureRegions::setRegion(const QScreen* screen, const QRect& region)
{
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kRegions + screenKey(screen), region);
    settings.setValue(kLastScreen, screenKey(screen));
    // sync() writes now, so status() reports a failed write; true only for NoError.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QScreen* CaptureRegions::screenToCapture(QScreen* preferred) const
{
    const QSettings settings(file_, QSettings::IniFormat);
    const QString last = settings.value(kLastScreen).toString();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* s : screens) {
        if (screenKey(s) == last && region(s)) {
            return s;
        }
    }
    // region(nullptr) is nullopt, so a null `preferred` falls through to the scan.
    if (region(preferred)) {
        return preferred;
    }
    for (QScreen* s : screens) {
        if (region(s)) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace zicalc
