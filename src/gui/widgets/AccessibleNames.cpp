/*
 * Gives input controls an accessible name taken from the labels, group boxes or tooltips around
 * them. NameControlsFromLabels first walks every layout below a window and pairs each unnamed text
 * field, drop-down list, spin box, item view or text edit with a free label next to it in the same
 * layout. It then gives text-less buttons their tooltip, and gives fields still unnamed the title
 * of the nearest group box above them. InstallAccessibleNaming puts a filter on the application
 * object so that this runs each time a window is shown.
 */
#include "gui/widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zicalc {

namespace {

// The control kinds that carry no visible text of their own that could name them.
bool NeedsLabel(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QAbstractItemView*>(w) != nullptr || qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr;
}

// A label among the same parent's children whose buddy is `w` counts as a name, as does an
// explicit accessible name; a widget without a parent can only have the latter.
bool HasName(const QWidget* w)
{
    if (!w->accessibleName().isEmpty()) {
        return true;
    }
    const QWidget* parent = w->parentWidget();
    if (parent == nullptr) {
        return false;
    }
    for (const QObject* o : parent->children()) {
        if (const auto* l = qobject_cast<const QLabel*>(o); l != nullptr && l->buddy() == w) {
            return true;
        }
    }
    return false;
}

// A label qualifies only when it has no buddy yet, has non-blank text and is not rich text. A null
// item also yields null, which covers a field at the end of its layout: for i = count - 1,
// itemAt(count) gives nothing.
QLabel* FreeLabel(QLayoutItem* item)
{
    if (item == nullptr) {
        return nullptr;
    }
    auto* label = qobject_cast<QLabel*>(item->widget());
    if (label == nullptr || label->buddy() != nullptr || label->text().trimmed().isEmpty() ||
        label->textFormat() == Qt::RichText) {
        return nullptr;
    }
    return label;
}

void Name(QWidget* field, QLabel* label)
{
    // A buddy turns '&' into a mnemonic and would change what the label shows: name it instead.
    if (label->text().contains(QLatin1Char('&'))) {
        field->setAccessibleName(label->text());
    } else {
        label->setBuddy(field);
    }
}

// Nested layouts are searched recursively, but a field only ever looks at its own layout's direct
// neighbours. In a row [label "Width", field, label "mm"], the field is named after "Width"; only
// when that label is not free is "mm" tried. A label once made a buddy is no longer free, so it
// names at most one field.
void NameInLayout(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            NameInLayout(inner);
            continue;
        }
        QWidget* w = item->widget();
        if (w == nullptr || !NeedsLabel(w) || HasName(w)) {
            continue;
        }
        if (QLabel* before = FreeLabel(i > 0 ? layout->itemAt(i - 1) : nullptr)) {
            Name(w, before);
        } else if (QLabel* after = FreeLabel(layout->itemAt(i + 1))) {
            Name(w, after);
        }
    }
}

// Climbs from the field's parent up to the window but not past it, and returns the first group box
// with a non-empty title, or an empty string.
QString FrameCaption(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(p); box != nullptr && !box->title().isEmpty()) {
            return box->title();
        }
    }
    return {};
}

// Returning false lets every event pass on unchanged; only top-level windows being shown trigger
// the naming.
class NamingFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            if (auto* w = static_cast<QWidget*>(watched); w->isWindow()) {
                NameControlsFromLabels(w);
            }
        }
        return false;
    }
};

}  // namespace

// Layouts of all descendants are handled first, then the window's own layout, which findChildren
// does not reach. Labels therefore get the first claim, and the tooltip and frame fallbacks only
// fill in names that are still missing.
void NameControlsFromLabels(QWidget* window)
{
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (QLayout* layout = w->layout()) {
            NameInLayout(layout);
        }
    }
    if (QLayout* layout = window->layout()) {
        NameInLayout(layout);
    }
    for (QWidget* w : widgets) {
        // Only a button with no text, no accessible name and a non-empty tooltip takes the tooltip
        // as its name.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty() && b->accessibleName().isEmpty() && !b->toolTip().isEmpty()) {
                b->setAccessibleName(b->toolTip());
            }
        } else if (NeedsLabel(w) && !HasName(w)) {
            if (const QString caption = FrameCaption(w); !caption.isEmpty()) {
                w->setAccessibleName(caption);
            }
        }
    }
}

void InstallAccessibleNaming(QObject* application)
{
    const QString name = QStringLiteral("AccessibleNaming");
    // The filter is found again among the direct children by its object name, so repeated calls
    // install nothing more.
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return;  // once is enough: the look may be applied again with another font
    }
    auto* filter = new NamingFilter(application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
}

}  // namespace zicalc
