/*
 * Builds the furniture recipe window: every furniture name sits as a clickable label on one of
 * several grouped pages, and all pages share one grid cell so only one shows at a time. Clicks on
 * a label or a bottom button go to card_, which decides what happens and returns an Outcome.
 * ApplyOutcome then calls render. render reads card_.view() to pick the visible page, colour the
 * page buttons, keep the label selection in step and fill the recipe panel. The window holds no
 * state of its own beyond its widgets; card_ is the only model.
 */
#include "gui/lookup/Form11.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/lookup/RecipePanel.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/SelectableLabelList.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// Page captions by page index, in the same order as the form11::kFrame2 object names.
constexpr std::array<const char16_t*, kFurniturePageCount> kPageCaptions{u"家具材料", u"一级家具名称", u"二级家具名称",
                                                                         u"三级家具名称", u"四级家具名称"};
// One caption per bottom button; the button loop reads entries 0 to kFurnitureCloseButton, so this
// array must be at least that long.
constexpr std::array<const char16_t*, 6> kButtons{u"材料", u"一级家具", u"二级家具", u"三级家具", u"四级家具", u"关闭"};
constexpr int kPerRow = 4;

}  // namespace

Form11::Form11(QWidget* parent) : QWidget(parent)
{
    setObjectName(ToQ(form11::kWindow));
    setWindowTitle(QStringLiteral("家具配方"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    auto* layout = new QVBoxLayout(this);

    // The five pages in one place, four names to a row in index order.
    auto* stack = new QGridLayout();
    // Kept only while building, so the label loop can reach each page's grid.
    std::array<QGridLayout*, kFurniturePageCount> grids{};
    for (int k = 0; k < kFurniturePageCount; ++k) {
        QGroupBox* page = MakeFrame(ToQ(form11::kFrame2[static_cast<std::size_t>(k)]),
                                    QString::fromUtf16(kPageCaptions[static_cast<std::size_t>(k)]), this);
        grids[static_cast<std::size_t>(k)] = new QGridLayout(page);
        pages_[static_cast<std::size_t>(k)] = page;
        // Every page goes into cell (0,0) and they overlap; render makes just one visible.
        stack->addWidget(page, 0, 0);
    }
    labels_ = new SelectableLabelList(this);
    // placed[k] counts the labels already on page k. The next one goes to row n / kPerRow, column
    // n % kPerRow; for example the fifth label on a page has n = 4 and lands at row 1, column 0.
    std::array<int, kFurniturePageCount> placed{};
    for (int i = 0; i < kFurnitureLabelCount; ++i) {
        // The caption-less Label(75) stands for "nothing selected"; it sits on the first page.
        const int k = i == kNoFurnitureLabel ? 0 : FurnitureLabelPage(i);
        QGroupBox* page = pages_[static_cast<std::size_t>(k)];
        const QString name = ToQ(form11::kLabel[static_cast<std::size_t>(i)]);
        ClickableLabel* label = i == kNoFurnitureLabel ? labels_->addSentinel(name, page)
                                                       : labels_->addLabel(name, ToQ(FurnitureLabelCaption(i)), page);
        int& n = placed[static_cast<std::size_t>(k)];
        grids[static_cast<std::size_t>(k)]->addWidget(label, n / kPerRow, n % kPerRow);
        ++n;
    }
    // The list reports the clicked label's index, which is also its label number, because labels
    // were added in index order.
    connect(labels_, &SelectableLabelList::selected, this, [this](int i) { apply(card_.PressLabel(i)); });
    for (QGridLayout* grid : grids) {
        // An empty stretching row below the last used one keeps the names packed at the top of
        // each page.
        grid->setRowStretch(grid->rowCount(), 1);
    }
    layout->addLayout(stack);

    panel_ = new RecipePanel(this);
    layout->addWidget(panel_);

    auto* row = new QHBoxLayout();
    // Each button carries its own index k, which clickedIndex hands back to onButton.
    for (int k = 0; k <= FurnitureCard::kFurnitureCloseButton; ++k) {
        auto* b = new DcButton(ToQ(form11::kButton1[static_cast<std::size_t>(k)]),
                               QString::fromUtf16(kButtons[static_cast<std::size_t>(k)]), k, this);
        connect(b, &DcButton::clickedIndex, this, &Form11::onButton);
        buttons_[static_cast<std::size_t>(k)] = b;
        row->addWidget(b);
    }
    layout->addLayout(row);
    // Sets page visibility, button colours and the panel from the model before the window is first
    // shown.
    render();
}

void Form11::onButton(int index)
{
    apply(card_.PressButton(index));
    // The close button's outcome is applied first. Because of WA_DeleteOnClose, close() then also
    // deletes the window.
    if (index == FurnitureCard::kFurnitureCloseButton) {
        close();
    }
}

void Form11::apply(const Outcome& outcome)
{
    ApplyOutcome(outcome, this, [this] { render(); });
}

void Form11::render()
{
    const FurnitureView& v = card_.view();
    // The new page first, then the old one away.
    pages_[static_cast<std::size_t>(v.page)]->setVisible(true);
    for (int k = 0; k < kFurniturePageCount; ++k) {
        if (k != v.page) {
            pages_[static_cast<std::size_t>(k)]->setVisible(false);
        }
        // Only the buttons whose index is a page index get a colour from the view here.
        buttons_[static_cast<std::size_t>(k)]->setBackgroundColour(v.pageButtons[static_cast<std::size_t>(k)]);
    }
    // The list marks a clicked name itself; this keeps it in step with what the model decided.
    if (card_.selected() == kNoFurnitureLabel) {
        labels_->clearSelection();
    } else {
        labels_->select(card_.selected());
    }
    panel_->render(v);
}

}  // namespace zicalc
