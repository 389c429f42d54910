/*
 * Builds the guild maintenance frame with two rows. The first holds seven non-editable lists: the
 * guild level, then six building counts, each behind an empty named label. The second holds the
 * hourly fee and the reserve fields. Choosing a level applies MaintenanceForLevel. Choosing any
 * building count reads all six counts and applies MaintenanceForBuildings together with the level.
 * Both read the lists' current text as numbers.
 */
#include "gui/calc/MaintenanceFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/calc/GuildMaintenance.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

MaintenanceFrame::MaintenanceFrame(QWidget* parent) : QGroupBox(QStringLiteral("帮派维护资金消耗"), parent)
{
    setObjectName(ToQ(maintenance_frame::kFrame));
    auto* layout = new QVBoxLayout(this);

    // [level] 级帮,有 金库: [n] 书院: [n] 药房: [n] 兽室: [n] 厢房: [n] 仓库: [n]
    auto* first = new QHBoxLayout();
    for (int i = 0; i < 7; ++i) {
        auto* combo = new QComboBox(this);
        // combo7_[0] is the level list, and combo7_[1] to combo7_[6] are the buildings; each
        // building's label comes from kLabel17 one index lower.
        combo->setObjectName(ToQ(maintenance_frame::kCombo7[static_cast<std::size_t>(i)]));
        combo->setEditable(false);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo7_[static_cast<std::size_t>(i)] = combo;
        if (i == 0) {
            first->addWidget(combo);
            first->addWidget(MakeLabel(QStringLiteral("级帮,有"), this));
            continue;
        }
        first->addWidget(MakeNamedLabel(ToQ(maintenance_frame::kLabel17[static_cast<std::size_t>(i - 1)]), QString(),
                                        this, colours::kMagenta));
        // Wide enough for two digits before any level is chosen.
        combo->addItem(QString::number(MaxBuildings(kMaxGuildLevel)));
        // The minimum width is fixed from the size hint while that single item is present, so
        // later changes to the items cannot narrow the list.
        combo->setMinimumWidth(combo->sizeHint().width());
        first->addWidget(combo);
    }
    first->addStretch(1);
    layout->addLayout(first);

    // 每小时正常维护费用是 [fee] 两,不足 [reserve] 两不能正常维护.
    auto* second = new QHBoxLayout();
    second->addWidget(MakeLabel(QStringLiteral("每小时正常维护费用是"), this));
    auto* fee = MakeResultField(ToQ(maintenance_frame::kText28[0]), this, 7);
    fee->setAlignment(Qt::AlignCenter);
    second->addWidget(fee);
    second->addWidget(MakeLabel(QStringLiteral("两,不足"), this));
    second->addWidget(MakeResultField(ToQ(maintenance_frame::kText28[1]), this, 9));
    second->addWidget(MakeLabel(QStringLiteral("两不能正常维护."), this));
    second->addStretch(1);
    layout->addLayout(second);

    // The defaults are applied before the signals are connected; activated fires only on a user
    // choice, so setting the lists from code does not reach the slots anyway.
    ApplyOutcome(MaintenanceDefaults(), this);
    connect(combo7_[0], &QComboBox::activated, this, &MaintenanceFrame::onLevelChosen);
    for (std::size_t i = 1; i < combo7_.size(); ++i) {
        connect(combo7_[i], &QComboBox::activated, this, &MaintenanceFrame::onBuildingChosen);
    }
}

int MaintenanceFrame::level() const
{
    // toInt gives 0 for text that is not a number, for example an empty list.
    return combo7_[0]->currentText().toInt();
}

void MaintenanceFrame::onLevelChosen()
{
    ApplyOutcome(MaintenanceForLevel(level()), this);
}

void MaintenanceFrame::onBuildingChosen()
{
    BuildingCounts counts{};
    // counts[k] comes from combo7_[k + 1], so BuildingCounts may hold at most six entries.
    for (std::size_t k = 0; k < counts.size(); ++k) {
        counts[k] = combo7_[k + 1]->currentText().toInt();
    }
    ApplyOutcome(MaintenanceForBuildings(level(), counts), this);
}

}  // namespace zicalc
