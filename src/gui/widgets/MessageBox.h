#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/app/Outcome.h"

class QObject;
class QWidget;

namespace zicalc {

// Every blocking box the program shows goes through here.

// Reports an input problem or a notice: shows the warning box Form9 modally with `message` and
// returns when the user has closed it.
void ShowWarning(const QString& message);

// Shows a modal box with `title`, `text` and one "确定" button (TitledMessageBox) and returns
// when the user has closed it. Input errors go through ShowWarning instead.
void ShowMessage(const QString& title, const QString& text);

// Asks a yes/no question in a modal box titled `title` ("确定", objectName "Button1", and the
// default "取消", "Button2"; the box is "ConfirmBox") and returns whether the player said yes.
bool AskConfirmation(const QString& title, const QString& text, QWidget* parent = nullptr);

// Shows `message` in the box of its kind; true unless a confirmation was answered "no".
bool ShowBox(const Message& message, QWidget* parent = nullptr);

// Shows `message` once the event being handled is over: a modal box opened inside a drop, an
// input method's commit or a window's first showing would leave those half done. `then` runs
// after the box is closed. Asked again for the same `context` before then, only the latest
// message shows, once. Nothing shows when `context` is gone by then.
void ShowBoxLater(QObject* context, Message message, std::function<void()> then = {});

// What a box was asked to show.
struct AskedBox final {
    Message::Kind kind = Message::Kind::Warning;
    QString title;  // the warning box's own "警告框！" for a warning
    QString text;
    friend bool operator==(const AskedBox&, const AskedBox&) = default;
};

// The one test hook for every box above. The hook sees each box before it is shown; an answer
// takes the box's place (for a confirmation, true is "确定"; ignored for the other kinds), no
// answer lets the real box come up.
class MessageBoxes final {
public:
    using Hook = std::function<std::optional<bool>(const AskedBox&)>;
    // An empty hook restores the real boxes. Returns the previous hook.
    static Hook setHook(Hook hook);
};

}  // namespace zicalc
