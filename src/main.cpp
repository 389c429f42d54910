#include <QApplication>
#include <string>
#include <vector>

#include "gui/app/DataFolderSetup.h"
#include "gui/app/Form1.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/Translations.h"
#include "gui/widgets/AppLook.h"
#include "gui/widgets/MessageBox.h"

namespace {

// The text of "--message TEXT": what the launcher has to tell the player before anything else
// (a data folder it could not use, say).
QString MessageOption(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--message"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zicalc"));
    QApplication::setApplicationVersion(QStringLiteral(ZICALC_VERSION));
    // The menu entry's id: the desktop shows the window as that entry, with its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZICALC_APP_ID));
    zicalc::ApplyApplicationLook(app);
    zicalc::InstallQtChineseTranslations(app);

    if (const QString message = MessageOption(QCoreApplication::arguments()); !message.isEmpty()) {
        zicalc::ShowWarning(message);
    }

    // --mini, --capture: what this start is for (the running instance does it, if there is one).
    std::vector<std::string> arguments;
    for (const QString& a : QCoreApplication::arguments()) {
        arguments.push_back(a.toStdString());
    }
    const zicalc::InstanceCommand command = zicalc::StartCommand(arguments);

    // A second start brings the running one to the front (or passes its command on) and ends,
    // showing nothing.
    zicalc::SingleInstance instance(zicalc::SingleInstance::defaultDirectory());
    if (!instance.becomePrimary()) {
        // An unanswered request may mean the primary was just closing: then take its place.
        if (instance.sendToPrimary(command, qgetenv("XDG_ACTIVATION_TOKEN")) || !instance.becomePrimary()) {
            return 0;
        }
    }

    // The player's files are read and written in the current directory: make it their folder
    // (only the running instance does, so two first starts never both fill it).
    if (const zicalc::DataFolderSetup data = zicalc::SetUpDataFolder(); !data.problem.isEmpty()) {
        zicalc::ShowWarning(data.problem);
    }

    zicalc::Form1 w;
    QObject::connect(&instance, &zicalc::SingleInstance::activationRequested, &w, &zicalc::Form1::activateFromOutside);
    QObject::connect(&instance, &zicalc::SingleInstance::commandRequested, &w, &zicalc::Form1::runCommand);
    QObject::connect(&w, &zicalc::Form1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.setQuitOnLastWindowClosed(false);
    if (command == zicalc::InstanceCommand::Activate) {
        w.show();
    } else {
        // Straight into the mini window; the main window comes when it is closed.
        w.runCommand(command, {});
    }
    return QApplication::exec();
}
