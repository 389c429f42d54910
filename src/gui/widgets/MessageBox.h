#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zicalc {

// Shows a modal box with `title`, `text` and one "确定" button (TitledMessageBox) and returns
// when the user has closed it. Input errors go through ShowWarning instead.
void ShowMessage(const QString& title, const QString& text);

// Tests route every blocking box here: titled messages with their title, and warnings with the
// warning box's own title "警告框！". An empty sink restores both real boxes. Returns the
// previous message sink. It replaces whatever SetWarningSink installed.
using MessageSink = std::function<void(const QString& title, const QString& text)>;
MessageSink SetMessageSink(MessageSink sink);

// Asks a yes/no question in a modal box titled `title` ("确定", objectName "Button1", and the
// default "取消", "Button2"; the box is "ConfirmBox") and returns whether the player said yes.
bool AskConfirmation(const QString& title, const QString& text, QWidget* parent = nullptr);

// Tests answer confirmations here instead of the box; an empty one restores the box. Returns the
// previous one.
using ConfirmationSink = std::function<bool(const QString& title, const QString& text)>;
ConfirmationSink SetConfirmationSink(ConfirmationSink sink);

}  // namespace zicalc
