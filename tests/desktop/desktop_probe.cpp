// The program as the desktop tests drive it: the real main window and its windows on the real
// display, taking part in the single-instance check as the program does (a second start of the
// program brings it forward), plus one thing xdotool cannot do by itself, finding a control. A line "where NAME" on
// standard input is answered with the screen position of the centre of the visible control of
// that object name ("x y"), or "none"; "text NAME" with "text:" and the text of that control;
// "show TEXT" puts up a window showing the text and answers with its place ("x y w h");
// "screenkey" with the key the screen's capture rectangle is kept under.
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTextStream>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "gui/app/Form1.h"
#include "gui/app/SingleInstance.h"
#include "gui/exam/CaptureRegions.h"
#include "gui/widgets/Fonts.h"

namespace {

QString Where(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) {
            continue;
        }
        QWidget* w = top->objectName() == name ? top : top->findChild<QWidget*>(name);
        if (w != nullptr && w->isVisible()) {
            const QPoint p = w->mapToGlobal(w->rect().center());
            return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
        }
    }
    return QStringLiteral("none");
}

// The text of the control of that object name in any window of ours (shown or not), on one line;
// "none" when there is no such control.
QString Text(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QWidget* w = top->objectName() == name ? top : top->findChild<QWidget*>(name);
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            text = line->text();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            text = plain->toPlainText();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else {
            continue;
        }
        return QStringLiteral("text:") + text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return QStringLiteral("none");
}

// A window of known content for reading off the screen: the text large, light on dark, as the
// game shows a question, at a fixed place the window manager leaves alone. Answers "x y w h".
QString ShowQuestion(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(28);
    label->setFont(font);
    label->setMargin(16);
    label->setStyleSheet(QStringLiteral("background: #2a2230; color: #f2e6c4;"));
    label->adjustSize();
    label->move(40, 40);
    label->show();
    QElapsedTimer waited;
    waited.start();
    while (!(label->windowHandle() != nullptr && label->windowHandle()->isExposed()) && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const QRect g = label->geometry();
    return QStringLiteral("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zicalc"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(zicalc::DefaultFont());

    zicalc::SingleInstance instance(zicalc::SingleInstance::defaultDirectory());
    if (!instance.becomePrimary()) {
        std::fprintf(stderr, "desktop_probe: another zicalc runs already\n");
        return 1;
    }
    zicalc::Form1 w;
    QObject::connect(&instance, &zicalc::SingleInstance::activationRequested, &w, &zicalc::Form1::activateFromOutside);
    QObject::connect(&instance, &zicalc::SingleInstance::commandRequested, &w, &zicalc::Form1::runCommand);
    QObject::connect(&w, &zicalc::Form1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.setQuitOnLastWindowClosed(false);
    w.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char line[256];
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        line[n] = '\0';
        const QString command = QString::fromUtf8(line).trimmed();
        if (command.startsWith(QLatin1String("where "))) {
            std::printf("%s\n", qPrintable(Where(command.mid(6))));
            std::fflush(stdout);
        } else if (command.startsWith(QLatin1String("show "))) {
            std::printf("%s\n", qPrintable(ShowQuestion(command.mid(5))));
            std::fflush(stdout);
        } else if (command == QLatin1String("screenkey")) {
            std::printf("%s\n", qPrintable(zicalc::CaptureRegions::screenKey(QGuiApplication::primaryScreen())));
            std::fflush(stdout);
        } else if (command.startsWith(QLatin1String("text "))) {
            std::printf("%s\n", qPrintable(Text(command.mid(5))));
            std::fflush(stdout);
        }
    });
    return QApplication::exec();
}
