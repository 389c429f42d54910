/*
 * Makes Qt's own dialogs and context menus show Chinese by loading qtbase_zh_CN from Qt's
 * translations folder into a translator parented to the application.
 */
#include "gui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

namespace zicalc {

bool InstallQtChineseTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) || !QCoreApplication::installTranslator(translator)) {
        qInfo("zicalc: Qt's Chinese translations (qtbase_zh_CN.qm) were not found in %s", qPrintable(folder));
        // If loading or installing fails, the translator is deleted at once, so the application
        // keeps no unused child.
        delete translator;
        return false;
    }
    return true;
}

}  // namespace zicalc
