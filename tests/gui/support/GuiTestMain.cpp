// The main() of every GUI test program: runs the test classes registered with it.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "gui/widgets/AppLook.h"

namespace guitest {

namespace {

std::map<std::string, TestFactory>& Registry()
{
    static std::map<std::string, TestFactory> registry;
    return registry;
}

struct Expected final {
    QtMsgType type;
    QRegularExpression pattern;
};
std::vector<Expected>& ExpectedMessages()
{
    static std::vector<Expected> expected;
    return expected;
}

QtMessageHandler testLogHandler = nullptr;

// Our own code is built with the message context (QT_MESSAGELOGCONTEXT); Qt's libraries are not,
// so a message with a source file and outside the system headers is one of ours.
bool FromOurCode(const QMessageLogContext& context)
{
    return context.file != nullptr && std::strncmp(context.file, "/usr/", 5) != 0;
}

void FailOnOurWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && FromOurCode(context)) {
        auto& expected = ExpectedMessages();
        const auto it = std::find_if(expected.begin(), expected.end(), [&](const Expected& e) {
            return e.type == type && e.pattern.match(message).hasMatch();
        });
        if (it != expected.end()) {
            expected.erase(it);
        } else {
            const QByteArray text = QByteArrayLiteral("our code logged: ") + message.toUtf8();
            QTest::qFail(text.constData(), context.file, context.line);
        }
    }
    testLogHandler(type, context, message);
}

}  // namespace

bool RegisterTestClass(const char* name, TestFactory factory)
{
    Registry().emplace(name, factory);
    return true;
}

void ExpectMessage(QtMsgType type, const QRegularExpression& pattern)
{
    ExpectedMessages().push_back({type, pattern});
    QTest::ignoreMessage(type, pattern);
}

}  // namespace guitest

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    zicalc::ApplyApplicationLook(app);

    // The first argument may name the one test class to run; the rest goes to Qt Test.
    std::vector<char*> args(argv, argv + argc);
    std::string only;
    if (args.size() > 1 && args[1][0] != '-') {
        only = args[1];
        args.erase(args.begin() + 1);
        if (guitest::Registry().count(only) == 0) {
            qCritical("no test class named %s in this program", only.c_str());
            return 2;
        }
    }
    int failed = 0;
    for (const auto& [name, factory] : guitest::Registry()) {
        if (!only.empty() && name != only) {
            continue;
        }
        guitest::TempWorkDir workDir;
        guitest::ModalWatchdog watchdog;
        guitest::ExpectedMessages().clear();
        const std::unique_ptr<QObject> test = factory();
        QTest::qInit(test.get(), static_cast<int>(args.size()), args.data());
        guitest::testLogHandler = qInstallMessageHandler(&guitest::FailOnOurWarnings);
        failed += QTest::qRun();
        qInstallMessageHandler(guitest::testLogHandler);
        QTest::qCleanup();
    }
    return failed > 255 ? 255 : failed;
}
