/*
 * Builds an NPC location search frame: a search field, a clear button and a list used only for
 * display. Each change to the field's text empties the list and refills it with the NpcLocations
 * entries whose indices SearchNpcLocations returns. An event filter on the field clears it when
 * Escape is pressed and takes focus back on any key press. The clear button applies the
 * NpcSearchClear outcome.
 */
#include "gui/lookup/NpcSearchFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/lookup/NpcLocations.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

NpcSearchFrame::NpcSearchFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(npc_search_frame::kFrame), QStringLiteral("NPC位置查询"), this);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    auto* row = new QHBoxLayout();
    text24_ = new QLineEdit(frame);
    text24_->setObjectName(ToQ(npc_search_frame::kText24));
    row->addWidget(text24_, 1);
    button21_ = new DcButton(ToQ(npc_search_frame::kButton21), QStringLiteral("清空"), 0, frame);
    row->addWidget(button21_);
    layout->addLayout(row);

    list1_ = new QListWidget(frame);
    list1_->setObjectName(ToQ(npc_search_frame::kList1));
    list1_->setSortingEnabled(false);
    list1_->setFocusPolicy(Qt::NoFocus);  // a display; the keyboard stays in the search field
    list1_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list1_, 1);

    // textChanged fires for typing, pasting and text set by code alike.
    connect(text24_, &QLineEdit::textChanged, this, &NpcSearchFrame::search);
    connect(button21_, &DcButton::clickedIndex, this, &NpcSearchFrame::clearSearch);
    // The filter sees the field's key presses before the field itself does.
    text24_->installEventFilter(this);
}

bool NpcSearchFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses reaching the field while it is visible are handled.
    if (watched == text24_ && event->type() == QEvent::KeyPress && text24_->isVisible()) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Clearing fires textChanged, so search runs again with empty text.
            text24_->clear();
        }
        text24_->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::eventFilter(watched, event);  // the key goes on as usual
}

void NpcSearchFrame::search(const QString& text)
{
    // The old results are dropped first, so the list holds only matches for the current text.
    list1_->clear();
    // SearchNpcLocations returns indices into NpcLocations, and each index is turned into its text
    // here.
    for (const std::size_t i : SearchNpcLocations(ToStd(text))) {
        list1_->addItem(ToQ(NpcLocations[i]));
    }
}

void NpcSearchFrame::clearSearch()
{
    ApplyOutcome(NpcSearchClear(), this);
}

}  // namespace zicalc
