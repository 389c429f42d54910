#pragma once

// The fixture shared by every GUI test program: find controls and windows by object name, type
// and click as a user does, answer the real warning box. ZICALC_GUI_TEST_MAIN gives each program
// its own temporary working directory (programs run in parallel and write test.dat and
// setting.ini) and a watchdog that fails a test leaving a modal window unanswered.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "core/app/Rgb.h"
#include "gui/app/Form1.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/QtBridge.h"

namespace guitest {

// The child of `root` with this object name; aborts the test program when there is none, so a
// renamed control is reported at once and by name.
template <typename T = QWidget>
T* Find(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control named %s of the expected kind", qPrintable(name));
    }
    return found;
}

inline QString Text(const QObject* root, const QString& name)
{
    return Find<QLineEdit>(root, name)->text();
}

// The main window, shown and exposed, on the given category page (clicked as a user would).
std::unique_ptr<zicalc::Form1> ShowMainWindow(int category = 0);

// Any window on its own, created with `args`, shown and exposed; fails the program when it does
// not come up, since no test of it could mean anything then.
template <typename W, typename... Args>
std::unique_ptr<W> Show(Args&&... args)
{
    auto window = std::make_unique<W>(std::forward<Args>(args)...);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qFatal("%s was not exposed", qPrintable(window->objectName()));
    }
    return window;
}

// The visible top-level window with this object name (a secondary window a button opened), or
// null when there is none.
QWidget* FindTopLevel(const QString& name);

// Picks an item of a drop-down list the way a user does: open the list, move to the line, Enter.
// False (with the reason logged) when the list has no such item or does not take the choice.
[[nodiscard]] bool Choose(const QObject* root, const QString& name, const QString& item);

// The same with the mouse: click the list open, then click the item's line.
[[nodiscard]] bool ChooseByMouse(const QObject* root, const QString& name, const QString& item);

// "0 90 3000" -> {"0", "90", "3000"}: expected texts of a row of fields, written compactly.
QStringList Words(const char* text);

// Clicks into a field from elsewhere (which selects its text) and types `keys` there.
void TypeInto(QLineEdit* field, const QString& keys);
// Replaces a field's text as a user would: click, type the new digits.
void Enter(const QObject* root, const QString& name, const QString& keys);
// A left click on a button.
void Click(QAbstractButton* button);
void Click(const QObject* root, const QString& name);

zicalc::Rgb Colour(const QObject* root, const QString& name);

// Runs `action` and answers every warning box and titled message box it opens by pressing the
// real "确定"; returns the messages in the order shown.
QStringList AnswerWarnings(const std::function<void()>& action);

// Records every box (warning, titled message, confirmation) instead of showing it, for as long
// as it lives. Confirmations are answered from setNextAnswer, in order, and "取消" (the box's
// default) once those are used up.
class WarningRecorder final {
public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;
    // Answers the next confirmation not yet answered.
    void setNextAnswer(bool yes) { answers_.append(yes); }
    QList<zicalc::AskedBox> asked;
    QStringList messages;  // the texts of `asked`

private:
    QList<bool> answers_;
    zicalc::MessageBoxes::Hook previous_;
};

// Answers every confirmation with `yes` without showing it, for as long as it lives; warnings
// and titled messages still come up in their real boxes.
class ConfirmationAnswerer final {
public:
    explicit ConfirmationAnswerer(bool yes);
    ~ConfirmationAnswerer();
    ConfirmationAnswerer(const ConfirmationAnswerer&) = delete;
    ConfirmationAnswerer& operator=(const ConfirmationAnswerer&) = delete;
    QStringList questions;

private:
    zicalc::MessageBoxes::Hook previous_;
};

// Closes any modal window that nobody answers within `seconds`, failing the running test.
class ModalWatchdog final {
public:
    explicit ModalWatchdog(int seconds = 5);
    ~ModalWatchdog();
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;
    // The window titles of the modal windows it had to close.
    const QStringList& closed() const { return closed_; }

private:
    QTimer timer_;
    QWidget* seen_ = nullptr;
    int ticks_ = 0;
    int limit_;
    QStringList closed_;
};

// A fresh temporary directory as the current directory, for as long as it lives.
class TempWorkDir final {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Sets an environment variable for as long as it lives, then puts back what was there.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
    {
        qputenv(name_, value);
    }
    ~ScopedEnvironment()
    {
        if (had_) {
            qputenv(name_, previous_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray previous_;
};

// The test classes of a GUI test program, each registered by ZICALC_GUI_TEST_MAIN in its own file.
// The program's main (GuiTestMain.cpp) runs them all, or the one named as its first argument, each
// in a fresh temporary working directory (test classes write test.dat and setting.ini) under a
// watchdog that fails a test leaving a modal window unanswered, with the program's real look.
using TestFactory = std::unique_ptr<QObject> (*)();
bool RegisterTestClass(const char* name, TestFactory factory);

// A qCritical or qWarning from our own code fails the running test. A test that provokes one on
// purpose says so first; the message is then expected once, as QTest::ignoreMessage does.
void ExpectMessage(QtMsgType type, const QRegularExpression& pattern);

}  // namespace guitest

// Registers a test class with the program's main (the name is kept from the days of one program
// per class).
#define ZICALC_GUI_TEST_MAIN(TestObject)                                                          \
    [[maybe_unused]] static const bool zicalcRegistered##TestObject = guitest::RegisterTestClass( \
        #TestObject, []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); });
