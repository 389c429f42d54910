/*
 * Builds the crafted equipment window: six value-table pictures stacked in one frame, a level
 * combo with four quality options, two value fields with confirm and reset buttons, six result
 * lines, and eight type buttons. Every press except close first runs readInputs, which copies the
 * fields, level and quality into card_. Then it calls card_.PressType or card_.PressAction. The
 * returned Outcome goes through ApplyOutcome, which then calls render. render writes the view back
 * into every widget, including the fields just read. A press therefore always acts on what is
 * currently on screen and ends with the screen matching the card.
 */
#include "gui/lookup/Form7.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/lookup/EquipmentAttributes.h"
#include "gui/lookup/EquipmentTablePicture.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// Indexed by button number and passed to each DcButton. onType treats the index equal to
// EquipmentCard::kEquipmentCloseButton as close.
constexpr std::array<const char16_t*, 8> kTypeButtons{u"武器", u"衣服", u"头盔", u"腰带",
                                                      u"项链", u"鞋子", u"说明", u"关闭"};

}  // namespace

Form7::Form7(QWidget* parent) : QWidget(parent)
{
    setObjectName(ToQ(form7::kWindow));
    setWindowTitle(QStringLiteral("打造裁缝炼金基础/最高数值"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    auto* layout = new QVBoxLayout(this);

    frame1_ = MakeFrame(ToQ(form7::kFrame1), QStringLiteral("打造裁缝炼金基础/最高数值"), this);
    auto* stack = new QGridLayout(frame1_);
    // All six pictures share cell (0,0); render keeps only the chosen one visible.
    for (int k = 0; k < 6; ++k) {
        auto* picture = new EquipmentTablePicture(k, frame1_);
        pictures_[static_cast<std::size_t>(k)] = picture;
        stack->addWidget(picture, 0, 0, Qt::AlignCenter);
    }
    layout->addWidget(frame1_);

    // [武器等级:] [Combo1]  ○非强化 ○强化 ○专用 ○专用强化
    auto* levelRow = new QHBoxLayout();
    // Captions start empty; render fills them from the view.
    label1_[0] = MakeNamedLabel(ToQ(form7::kLabel1[0]), QString(), this);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(ToQ(form7::kCombo1));
    for (int row = 0; row < kEquipmentLevelCount; ++row) {
        // Items show the level as a number. readInputs passes the current text to the card, and
        // render selects an item by text, so both sides depend on this format.
        combo1_->addItem(QString::number(EquipmentLevel(row)));
    }
    levelRow->addWidget(label1_[0]);
    levelRow->addWidget(combo1_);
    levelRow->addSpacing(16);
    options_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(ToQ(QualityFactor[static_cast<std::size_t>(i)].name), this);
        option->setObjectName(ToQ(form7::kOption1[static_cast<std::size_t>(i)]));
        SetTextColour(option, colours::kBlue);
        // The group id is the quality index, which is what checkedId returns in readInputs and
        // what render uses to index option1_.
        options_->addButton(option, i);
        option1_[static_cast<std::size_t>(i)] = option;
        levelRow->addWidget(option);
    }
    levelRow->addStretch(1);
    layout->addLayout(levelRow);

    // [武器属性:] [命中:] [Text1(0)] [伤害:] [Text1(1)]  [确定] [重设]
    auto* valueRow = new QHBoxLayout();
    label1_[1] = MakeNamedLabel(ToQ(form7::kLabel1[1]), QString(), this);
    valueRow->addWidget(label1_[1]);
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        label2_[u] = MakeNamedLabel(ToQ(form7::kLabel2[u]), QString(), this);
        text1_[u] = new NumericField(ToQ(form7::kText1[u]), 3, QStringLiteral("0"), this);
        FitDigits(text1_[u], 4);
        valueRow->addWidget(label2_[u]);
        valueRow->addWidget(text1_[u]);
    }
    valueRow->addSpacing(16);
    const std::array<QString, 2> actions{QStringLiteral("确定"), QStringLiteral("重设")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new DcButton(ToQ(form7::kButton2[static_cast<std::size_t>(i)]), actions[static_cast<std::size_t>(i)],
                               i, this);
        connect(b, &DcButton::clickedIndex, this, &Form7::onConfirmOrReset);
        button2_[static_cast<std::size_t>(i)] = b;
        valueRow->addWidget(b);
    }
    valueRow->addStretch(1);
    layout->addLayout(valueRow);

    // The six result lines one under the other; the notes run on from one line to the next.
    auto* results = new QVBoxLayout();
    results->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* line = MakeNamedLabel(ToQ(form7::kLabel3[static_cast<std::size_t>(i)]), QString(), this,
                                    i % 2 == 0 ? colours::kBlue : colours::kRed);
        line->setTextFormat(Qt::PlainText);
        // Room for a line even while it is empty, so the window does not jump as texts change.
        line->setMinimumHeight(line->fontMetrics().height());
        label3_[static_cast<std::size_t>(i)] = line;
        results->addWidget(line);
    }
    layout->addLayout(results);

    auto* bottom = new QHBoxLayout();
    for (int k = 0; k < 8; ++k) {
        auto* b = new DcButton(ToQ(form7::kButton1[static_cast<std::size_t>(k)]),
                               QString::fromUtf16(kTypeButtons[static_cast<std::size_t>(k)]), k, this);
        connect(b, &DcButton::clickedIndex, this, &Form7::onType);
        button1_[static_cast<std::size_t>(k)] = b;
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);

    // Tab runs from the combo to the first option, through both fields and on to confirm.
    setTabOrder(combo1_, option1_[0]);
    setTabOrder(option1_[0], text1_[0]);
    setTabOrder(text1_[0], text1_[1]);
    setTabOrder(text1_[1], button2_[0]);
    render();
}

void Form7::readInputs()
{
    card_.SetValue(0, ToStd(text1_[0]->text()));
    card_.SetValue(1, ToStd(text1_[1]->text()));
    card_.SetLevel(ToStd(combo1_->currentText()));
    // checkedId is -1 only while no option is checked. The constructor's render checks one before
    // any press can reach here.
    card_.SetQuality(options_->checkedId());
}

void Form7::render()
{
    const EquipmentCardView& v = card_.view();
    // The new table first, then the old one away, so the frame never stands empty.
    pictures_[static_cast<std::size_t>(v.equipment)]->setVisible(true);
    for (int k = 0; k < 6; ++k) {
        if (k != v.equipment) {
            pictures_[static_cast<std::size_t>(k)]->setVisible(false);
        }
    }
    label1_[0]->setText(ToQ(v.levelCaption));
    label1_[1]->setText(ToQ(v.attributesCaption));
    for (std::size_t i = 0; i < 2; ++i) {
        label2_[i]->setText(ToQ(v.labels[i]));
        text1_[i]->setText(ToQ(v.values[i]));
    }
    // A locked second field is read-only and also leaves the Tab chain.
    text1_[1]->setReadOnly(v.secondLocked);
    text1_[1]->setFocusPolicy(v.secondLocked ? Qt::NoFocus : Qt::StrongFocus);
    // On a non-editable combo this picks the matching item; a level that matches no item leaves
    // the current choice as it is.
    combo1_->setCurrentText(ToQ(v.level));
    option1_[static_cast<std::size_t>(v.quality)]->setChecked(true);
    for (std::size_t i = 0; i < label3_.size(); ++i) {
        label3_[i]->setText(ToQ(v.results[i]));
    }
}

void Form7::apply(const Outcome& outcome)
{
    ApplyOutcome(outcome, this, [this] { render(); });
}

void Form7::onType(int index)
{
    // Close is handled before readInputs, so the card never hears of it.
    if (index == EquipmentCard::kEquipmentCloseButton) {
        close();
        return;
    }
    readInputs();
    apply(card_.PressType(index));
}

void Form7::onConfirmOrReset(int index)
{
    // The same order as onType: the widgets go into the card before the action is taken.
    readInputs();
    apply(card_.PressAction(index));
}

}  // namespace zicalc
