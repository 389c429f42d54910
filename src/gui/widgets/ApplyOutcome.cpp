/*
 * Applies an Outcome's control updates to widgets found by objectName below a root, in a checking
 * phase followed by a changing phase. Resolve maps each update to exactly one widget, and Refusal
 * decides whether that widget can show what the update asks for. Any failure is logged and stops
 * the call before anything has changed. After that, Apply writes the before updates, the render
 * callback runs, the message box is shown, the after updates are written only if the box returned
 * true, and finally the focus is set. Targets hold QPointers, so widgets destroyed while the modal
 * box is open are skipped.
 */
#include "gui/widgets/ApplyOutcome.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "gui/widgets/MessageBox.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

// `update` points into the vector handed to Resolve; `widget` becomes null if the control is
// destroyed.
struct Target final {
    const ControlUpdate* update;
    QPointer<QWidget> widget;
};

QStringList ToQList(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items) {
        list.append(zicalc::ToQ(item));
    }
    return list;
}

// Why `widget` cannot show `u`, or an empty text when it can.
QString Refusal(const ControlUpdate& u, QWidget* widget)
{
    // A drop-down list is not counted as showing text: it takes a text only as the choice of one
    // of its items. The returned wording completes the logged sentence "cannot show …".
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* label = qobject_cast<QLabel*>(widget);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    auto* combo = qobject_cast<QComboBox*>(widget);
    const bool showsText = line != nullptr || label != nullptr || button != nullptr;
    if (u.text && !showsText && combo == nullptr) {
        return QStringLiteral("a text");
    }
    if (u.text && combo != nullptr) {
        // When the same update also replaces the items, the text is checked against the new list,
        // because Apply sets the items before the text. Example: an update with items {"A","B"}
        // and text "B" passes even if the list is empty now.
        const QStringList items = u.items ? ToQList(*u.items) : [combo] {
            QStringList current;
            for (int i = 0; i < combo->count(); ++i) {
                current.append(combo->itemText(i));
            }
            return current;
        }();
        if (!items.contains(zicalc::ToQ(*u.text))) {
            return QStringLiteral("the item \"%1\", which its list does not hold").arg(zicalc::ToQ(*u.text));
        }
    }
    if (u.colour && !showsText) {
        return QStringLiteral("a text colour");
    }
    // A check state needs a button that is checkable; a plain push button is refused.
    if (u.checked && (button == nullptr || !button->isCheckable())) {
        return QStringLiteral("a check state");
    }
    if (u.items && combo == nullptr) {
        return QStringLiteral("a list of items");
    }
    return {};
}

// Stops at the first failing update and leaves `targets` partly filled, which the caller then
// discards. findChildren searches recursively but never matches `root` itself; zero matches and
// two or more matches both fail.
bool Resolve(const std::vector<ControlUpdate>& updates, QWidget* root, std::vector<Target>& targets)
{
    for (const ControlUpdate& u : updates) {
        const QString name = zicalc::ToQ(u.control);
        const QList<QWidget*> found = root->findChildren<QWidget*>(name);
        if (found.size() != 1) {
            qCritical("ApplyOutcome: %lld controls named %s below %s; nothing applied",
                      static_cast<long long>(found.size()), qPrintable(name), qPrintable(root->objectName()));
            return false;
        }
        const QString refusal = Refusal(u, found.front());
        if (!refusal.isEmpty()) {
            qCritical("ApplyOutcome: %s (%s) cannot show %s; nothing applied", qPrintable(name),
                      found.front()->metaObject()->className(), qPrintable(refusal));
            return false;
        }
        targets.push_back(Target{&u, found.front()});
    }
    return true;
}

// The items go in before the text so that findText searches the new list. The unchecked casts rely
// on Refusal having accepted this same object during Resolve.
void Apply(const Target& t)
{
    QWidget* w = t.widget;
    if (w == nullptr) {
        // Gone while the warning was open (its window was closed): nothing left to show it on.
        return;
    }
    const ControlUpdate& u = *t.update;
    if (u.items) {
        auto* combo = qobject_cast<QComboBox*>(w);
        combo->clear();
        combo->addItems(ToQList(*u.items));
    }
    if (u.text) {
        const QString text = zicalc::ToQ(*u.text);
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(combo->findText(text));
        }
    }
    if (u.colour) {
        SetTextColour(w, *u.colour);
    }
    if (u.checked) {
        qobject_cast<QAbstractButton*>(w)->setChecked(*u.checked);
    }
    if (u.enabled) {
        w->setEnabled(*u.enabled);
    }
    if (u.visible) {
        w->setVisible(*u.visible);
    }
    if (u.toolTip) {
        w->setToolTip(zicalc::ToQ(*u.toolTip));
    }
}

}  // namespace

// The before updates, the after updates and the focus control are all resolved before any change,
// even though the after updates are applied only once the box has been answered.
bool ApplyOutcome(const Outcome& outcome, QWidget* root, const std::function<void()>& render)
{
    std::vector<Target> before;
    std::vector<Target> after;
    if (!Resolve(outcome.before(), root, before) || !Resolve(outcome.after(), root, after)) {
        return false;
    }
    QPointer<QWidget> focus;
    if (outcome.focus()) {
        const QString name = zicalc::ToQ(*outcome.focus());
        const QList<QWidget*> found = root->findChildren<QWidget*>(name);
        if (found.size() != 1) {
            qCritical("ApplyOutcome: %lld controls named %s below %s to focus; nothing applied",
                      static_cast<long long>(found.size()), qPrintable(name), qPrintable(root->objectName()));
            return false;
        }
        focus = found.front();
    }
    for (const Target& t : before) {
        Apply(t);
    }
    if (render) {
        render();
    }
    // With no message the answer counts as yes, so the after updates always apply.
    const bool yes = !outcome.message() || ShowBox(*outcome.message(), root);
    if (yes) {
        for (const Target& t : after) {
            Apply(t);
        }
    }
    // The focus control is skipped when it is gone or hidden, for example by a visibility update.
    if (focus != nullptr && focus->isVisible()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    return yes;
}

}  // namespace zicalc
