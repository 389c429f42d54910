#include "gui/widgets/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/Form9.h"
#include "gui/widgets/TitledMessageBox.h"
#include "gui/widgets/Warning.h"

namespace zicalc {

namespace {
MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}
ConfirmationSink& Confirmations()
{
    static ConfirmationSink sink;
    return sink;
}
}  // namespace

bool AskConfirmation(const QString& title, const QString& text, QWidget* parent)
{
    if (Confirmations()) {
        return Confirmations()(title, text);
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("Button1"));
    QPushButton* no = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("Button2"));
    box.setDefaultButton(no);
    KeepModalInReach(&box);
    box.exec();
    return box.clickedButton() == yes;
}

ConfirmationSink SetConfirmationSink(ConfirmationSink sink)
{
    ConfirmationSink previous = std::move(Confirmations());
    Confirmations() = std::move(sink);
    return previous;
}

void ShowMessage(const QString& title, const QString& text)
{
    if (Sink()) {
        Sink()(title, text);
        return;
    }
    TitledMessageBox box(title, text);
    box.exec();
}

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    if (Sink()) {
        SetWarningSink([](const QString& message) {
            if (Sink()) {
                Sink()(QStringLiteral("警告框！"), message);
                return;
            }
            // Sinks restored out of order: show the real warning box rather than drop the message.
            Form9 box(message);
            box.exec();
        });
    } else {
        SetWarningSink({});
    }
    return previous;
}

}  // namespace zicalc
