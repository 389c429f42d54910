#include "gui/app/OtherPage.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "gui/calc/CraftingFrame.h"
#include "gui/lookup/LegendSceneFrame.h"
#include "gui/lookup/NpcSearchFrame.h"
#include "gui/pets/PetFullExpFrame.h"
#include "gui/widgets/DcButton.h"

namespace zicalc {

OtherPage::OtherPage(QWidget* parent) : PageFrame(6, parent)
{
    // Two columns of frames: scenes on the left, crafting and searches on the right, the buttons
    // to the reference windows along the bottom row.
    auto* grid = new QGridLayout(this);
    grid->addWidget(new PetFullExpFrame(this), 0, 0);
    auto* crafting = new CraftingFrame(this);
    grid->addWidget(crafting, 0, 1);
    grid->addWidget(new LegendSceneFrame(this), 1, 0);
    grid->addWidget(new NpcSearchFrame(this), 1, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    // The buttons to the reference windows only ask; the main window opens them.
    connect(crafting, &CraftingFrame::attributeListRequested, this, &OtherPage::attributeListRequested);
    auto* cards = new QHBoxLayout();
    const auto cardButton = [this, cards](const QString& name, const QString& caption, void (OtherPage::*request)()) {
        auto* b = new DcButton(name, caption, 0, this);
        connect(b, &DcButton::clickedIndex, this, request);
        cards->addWidget(b);
    };
    cardButton(QStringLiteral("Button15"), QStringLiteral("官职贡献"), &OtherPage::officialPostsRequested);
    cardButton(QStringLiteral("Button20"), QStringLiteral("家具配方"), &OtherPage::furnitureRecipesRequested);
    cardButton(QStringLiteral("dcButton2"), QStringLiteral("商会系统"), &OtherPage::commerceRequested);
    cardButton(QStringLiteral("dcButton3"), QStringLiteral("剧情任务"), &OtherPage::storylineRequested);
    cardButton(QStringLiteral("dcButton5"), QStringLiteral("跑商辅助"), &OtherPage::tradeClockRequested);
    cards->addStretch(1);
    grid->addLayout(cards, 3, 0, 1, 2);
}

}  // namespace zicalc
