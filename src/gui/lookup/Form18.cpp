/*
 * Builds the storyline guide window: a list of storylines on the left, and on the right a row of
 * page buttons above a stack of read-only text areas that share one grid cell. Picking a row calls
 * guide_.Select, and pressing a page button calls guide_.ShowPage. Each returns an Outcome, which
 * ApplyOutcome applies before calling render. render shows only the text area the view names and
 * turns the page buttons on or off as one group. All text is loaded at construction, so switching
 * pages only changes which area is visible.
 */
#include "gui/lookup/Form18.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

constexpr std::array<const char16_t*, kStorylinePageCount> kPageButtons{u"剧情简介", u"剧情攻略", u"剧情奖励",
                                                                        u"所需物品", u"注意事项"};
// Painted into the list's Base palette role, which is its background behind the items.
constexpr Rgb kListBackground{255, 224, 192};  // light orange

}  // namespace

Form18::Form18(QWidget* parent) : QWidget(parent)
{
    setObjectName(ToQ(form18::kWindow));
    setWindowTitle(QStringLiteral("剧情攻略(未完成)"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    auto* layout = new QHBoxLayout(this);

    list1_ = new QListWidget(this);
    list1_->setObjectName(ToQ(form18::kList1));
    list1_->setAccessibleName(QStringLiteral("剧情任务"));
    for (const StorylineItem& item : StorylineItems) {
        list1_->addItem(ToQ(item.text));
    }
    QPalette p = list1_->palette();
    p.setColor(QPalette::Base, ToQColor(kListBackground));
    list1_->setPalette(p);
    const QFontMetrics fm(list1_->font());
    // The list is sized to this sample title plus a 40-pixel margin, so it does not follow the
    // widest item.
    list1_->setFixedWidth(fm.horizontalAdvance(QStringLiteral("剧情任务五：含冤的小白龙")) + 40);
    layout->addWidget(list1_);

    auto* right = new QVBoxLayout();
    auto* buttonRow = new QHBoxLayout();
    for (int k = 0; k < kStorylinePageCount; ++k) {
        auto* b = new DcButton(ToQ(form18::kDcButton1.at(static_cast<std::size_t>(k))),
                               QString::fromUtf16(kPageButtons[static_cast<std::size_t>(k)]), k, this);
        connect(b, &DcButton::clickedIndex, this, &Form18::onPage);
        buttons_[static_cast<std::size_t>(k)] = b;
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch(1);
    right->addLayout(buttonRow);

    // All text areas in one place; the one shown covers the others.
    auto* stack = new QGridLayout();
    for (int t = 0; t < kStorylineTextCount; ++t) {
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(ToQ(StorylineTextName(t)));
        text->setReadOnly(true);
        text->setAccessibleName(QStringLiteral("剧情说明"));
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setPlainText(ToQ(StorylineText(t)));
        // The minimum size is 40 'M' widths across and 22 lines down, using the list's font
        // metrics.
        text->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 40, fm.height() * 22);
        // Every area starts hidden; render decides which one is shown.
        text->hide();
        texts_[static_cast<std::size_t>(t)] = text;
        stack->addWidget(text, 0, 0);
    }
    // Keeps the area's room while no text is shown.
    stack->addItem(new QSpacerItem(fm.horizontalAdvance(QLatin1Char('M')) * 40, fm.height() * 22), 0, 0);
    right->addLayout(stack, 1);
    layout->addLayout(right, 1);

    connect(list1_, &QListWidget::currentRowChanged, this, &Form18::onSelected);
    // A click on the line already selected starts that storyline over as well.
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { onSelected(list1_->row(item)); });
    // The signal is already connected, so this call reaches onSelected(1) and guide_ has a
    // selection before the first render.
    list1_->setCurrentRow(1);
    render();
}

void Form18::onSelected(int row)
{
    ApplyOutcome(guide_.Select(row), this, [this] { render(); });
}

void Form18::onPage(int page)
{
    ApplyOutcome(guide_.ShowPage(page), this, [this] { render(); });
}

void Form18::render()
{
    const StorylineView& v = guide_.view();
    for (int t = 0; t < kStorylineTextCount; ++t) {
        // Only the area whose index equals v.text is shown; an index outside the range hides them
        // all.
        texts_[static_cast<std::size_t>(t)]->setVisible(t == v.text);
    }
    for (DcButton* b : buttons_) {
        b->setEnabled(v.buttonsEnabled);
    }
}

}  // namespace zicalc
