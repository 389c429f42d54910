/*
 * Builds the "召唤兽满经验场景" frame: a level list from 0 to kMaxFullExpLevel and two red labels that sit
 * inside fixed sentence text. Choosing a level passes its text to FullExpScene, and ApplyOutcome
 * writes the resulting scene and experience into those labels.
 */
#include "gui/pets/PetFullExpFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/pets/PetFullExpBands.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

PetFullExpFrame::PetFullExpFrame(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = MakeFrame(ToQ(pet_full_exp_frame::kFrame), QStringLiteral("召唤兽满经验场景"), this);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    // [level] 级召唤兽于【 [scene] 】
    auto* first = new QHBoxLayout();
    first->setSpacing(0);
    combo2_ = new QComboBox(frame);
    combo2_->setObjectName(ToQ(pet_full_exp_frame::kCombo2));
    combo2_->setEditable(false);
    combo2_->setMaxVisibleItems(20);
    for (int level = 0; level <= kMaxFullExpLevel; ++level) {
        // Levels are shown two digits wide with a leading zero, so 5 becomes "05"; this text is
        // what FullExpScene receives.
        combo2_->addItem(QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0')));
    }
    // The list starts with no level chosen, so the two red labels stay empty until the player
    // picks one.
    combo2_->setCurrentIndex(-1);
    first->addWidget(combo2_);
    first->addSpacing(4);
    first->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel6[0]), QStringLiteral("级召唤兽于【"), frame));
    // The empty red labels are filled in by the outcome of FullExpScene.
    first->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel14[0]), QString(), frame, colours::kRed));
    first->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel6[1]), QStringLiteral("】"), frame));
    first->addStretch(1);
    layout->addLayout(first);

    // 可以满经验 [experience] 点(5人组队领双).
    auto* second = new QHBoxLayout();
    second->setSpacing(0);
    second->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel6[2]), QStringLiteral("可以满经验"), frame));
    second->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel14[1]), QString(), frame, colours::kRed));
    second->addWidget(MakeNamedLabel(ToQ(pet_full_exp_frame::kLabel6[3]), QStringLiteral("点(5人组队领双)."), frame));
    second->addStretch(1);
    layout->addLayout(second);

    // Mouse, arrow keys and typed digits all end in one of these.
    connect(combo2_, &QComboBox::activated, this, &PetFullExpFrame::showChosenLevel);
    // These connections are made after the list has been emptied of a choice, so building the
    // frame never runs a lookup.
    connect(combo2_, &QComboBox::currentIndexChanged, this, &PetFullExpFrame::showChosenLevel);
}

void PetFullExpFrame::showChosenLevel()
{
    // Index -1 means no level is chosen, and then there is nothing to look up.
    if (combo2_->currentIndex() < 0) {
        return;
    }
    ApplyOutcome(FullExpScene(ToStd(combo2_->currentText())), this);
}

}  // namespace zicalc
