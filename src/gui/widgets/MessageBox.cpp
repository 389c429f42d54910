/*
 * Shows every blocking box through an optional process-wide hook that can answer in the box's
 * place. ShowBox dispatches on the message kind to the warning box, the titled box or a yes/no
 * QMessageBox. ShowBoxLater keeps at most one PendingBox child per context object, overwrites it
 * with each later request, and shows it from a queued call on that context.
 */
#include "gui/widgets/MessageBox.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>

#include "gui/widgets/Form9.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/TitledMessageBox.h"

namespace zicalc {

namespace {

// A function-local static, so the hook exists from its first use on.
MessageBoxes::Hook& InstalledHook()
{
    static MessageBoxes::Hook hook;
    return hook;
}

// Returns nullopt when no hook is installed or when the hook itself gives no answer; in both cases
// the real box is shown.
std::optional<bool> AnsweredByHook(Message::Kind kind, const QString& title, const QString& text)
{
    if (!InstalledHook()) {
        return std::nullopt;
    }
    return InstalledHook()(AskedBox{kind, title, text});
}

// A message waiting for the end of the current event, a child of the object it belongs to.
class PendingBox final : public QObject {
public:
    explicit PendingBox(QObject* context) : QObject(context) {}
    Message message;
    std::function<void()> then;
};

}  // namespace

void ShowWarning(const QString& message)
{
    // The optional is tested for presence, so even a false answer from the hook suppresses the
    // warning.
    if (AnsweredByHook(Message::Kind::Warning, QStringLiteral("警告框！"), message)) {
        return;
    }
    // A fresh box every time, owned by nobody, so only the latest message shows.
    Form9 box(message);
    box.exec();
}

void ShowMessage(const QString& title, const QString& text)
{
    if (AnsweredByHook(Message::Kind::Titled, title, text)) {
        return;
    }
    TitledMessageBox box(title, text);
    box.exec();
}

bool AskConfirmation(const QString& title, const QString& text, QWidget* parent)
{
    if (const std::optional<bool> answer = AnsweredByHook(Message::Kind::Confirmation, title, text)) {
        return *answer;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("Button1"));
    QPushButton* no = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("Button2"));
    // "取消" is the default button, so Enter without a choice answers no.
    box.setDefaultButton(no);
    KeepModalInReach(&box);
    box.exec();
    // Anything other than a click on "确定" counts as no.
    return box.clickedButton() == yes;
}

bool ShowBox(const Message& message, QWidget* parent)
{
    switch (message.kind) {
        case Message::Kind::Warning:
            ShowWarning(ToQ(message.text));
            return true;
        case Message::Kind::Titled:
            ShowMessage(ToQ(message.title), ToQ(message.text));
            return true;
        case Message::Kind::Confirmation:
            return AskConfirmation(ToQ(message.title), ToQ(message.text), parent);
    }
    // Reached only for a kind value outside the listed enumerators.
    return true;
}

void ShowBoxLater(QObject* context, Message message, std::function<void()> then)
{
    // The pending box is found by its type, not by a name: one per context.
    PendingBox* pending = nullptr;
    for (QObject* child : context->children()) {
        // dynamic_cast is used because PendingBox has no Q_OBJECT, so qobject_cast cannot
        // recognise it.
        if (auto* p = dynamic_cast<PendingBox*>(child)) {
            pending = p;
            break;
        }
    }
    // A later request replaces both the message and the `then` callback. Example: two refusals
    // within one key event produce a single box that shows the second message.
    if (pending != nullptr) {
        pending->message = std::move(message);
        pending->then = std::move(then);
        return;
    }
    pending = new PendingBox(context);
    pending->message = std::move(message);
    pending->then = std::move(then);
    // The queued call is tied to `context`, so it runs on a later pass of the event loop and is
    // dropped if the context is deleted first.
    QMetaObject::invokeMethod(
        context,
        [context, waiting = QPointer<PendingBox>(pending)] {
            if (waiting.isNull()) {
                return;
            }
            // Taken off the context first, so a box asked for while this one is up waits its own turn.
            const Message shown = std::move(waiting->message);
            const std::function<void()> after = std::move(waiting->then);
            delete waiting.data();
            // The box runs its own event loop, during which the context may be destroyed; `alive`
            // keeps `after` from running in that case.
            const QPointer<QObject> alive(context);
            // A context that is not a widget gives a null parent, which only the confirmation box
            // uses.
            ShowBox(shown, qobject_cast<QWidget*>(context));
            if (after && !alive.isNull()) {
                after();
            }
        },
        Qt::QueuedConnection);
}

// Returns the old hook so that a caller can put it back later.
MessageBoxes::Hook MessageBoxes::setHook(Hook hook)
{
    Hook previous = std::move(InstalledHook());
    InstalledHook() = std::move(hook);
    return previous;
}

}  // namespace zicalc
