// A stand-in for a zicalc start, for the single-instance tests: takes part in the same protocol
// in the directory given ("--default": the one the program would choose) and says on stdout
// which part it got. Arguments after the directory are the program's own (--mini, --capture).
#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "gui/app/SingleInstance.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    zicalc::SingleInstance instance(directory == QLatin1String("--default") ? zicalc::SingleInstance::defaultDirectory()
                                                                            : directory);
    if (!instance.becomePrimary()) {
        std::vector<std::string> arguments;
        for (int i = 0; i < argc; ++i) {
            arguments.emplace_back(i == 1 ? "" : argv[i]);
        }
        const bool acked = instance.sendToPrimary(zicalc::StartCommand(arguments), qgetenv("XDG_ACTIVATION_TOKEN"));
        std::printf(acked ? "secondary acknowledged\n" : "secondary unanswered\n");
        return acked ? 0 : 3;
    }
    std::printf("primary\n");
    std::fflush(stdout);
    QObject::connect(&instance, &zicalc::SingleInstance::activationRequested, [](const QByteArray& token) {
        std::printf("activated %s\n", token.constData());
        std::fflush(stdout);
    });
    QObject::connect(&instance, &zicalc::SingleInstance::commandRequested,
                     [](zicalc::InstanceCommand command, const QByteArray& token) {
                         std::printf("command %s %s\n", command == zicalc::InstanceCommand::Mini ? "mini" : "capture",
                                     token.constData());
                         std::fflush(stdout);
                     });
    // Runs until its standard input closes (read by a thread: Windows has no notifier for it).
    std::thread stdinClosed([&app] {
        char buf[64];
        while (std::fread(buf, 1, sizeof buf, stdin) > 0) {
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int status = QCoreApplication::exec();
    stdinClosed.join();
    return status;
}
