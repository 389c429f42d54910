#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

namespace zicalc {

// A single-line text field for text that is stored in a GBK file. Whatever the user brings in
// (typed, pasted by key or menu or middle button, dropped, or committed by an input method) is
// refused whole when it holds a character GBK cannot hold: the text stays as it was and a
// warning names the character. Text set by code is not checked.
class GbkLineEdit final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GbkLineEdit)

public:
    // The warning for a refused character, given as one UTF-8 character; the owner knows what
    // the text is stored in and says so.
    using RefusalText = std::function<std::string(std::string_view character)>;

    GbkLineEdit(const QString& objectName, RefusalText refusalText, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // True (and the warning on its way) when `incoming` may not be inserted.
    bool refuses(const QString& incoming);
    void pasteChecked();

    RefusalText refusalText_;
};

}  // namespace zicalc
