/*
 * Builds the scene pet HP dialog: scene names as clickable labels in a grid, result lines below,
 * and clear and close buttons. Labels enter the SelectableLabelList in scene order, so a list
 * index is a scene number, and the "nothing" sentinel comes last. A click calls card_.Show with
 * that index. Clear resets the card and unmarks the list. Both go through ApplyOutcome, which then
 * calls render. render copies the view's line texts, line colours and per-scene label colours onto
 * the widgets.
 */
#include "gui/lookup/Form5.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// The monster lines line up by padding with spaces, which needs a font whose Chinese characters
// are exactly two Latin ones wide.
QFont LineFont()
{
    // The families are tried in order, and the Monospace hint is the fallback when none of them is
    // installed.
    QFont f;
    f.setFamilies({QStringLiteral("NSimSun"), QStringLiteral("新宋体"), QStringLiteral("Noto Sans Mono CJK SC"),
                   QStringLiteral("WenQuanYi Micro Hei Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(10.5);
    return f;
}

}  // namespace

Form5::Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(ToQ(form5::kWindow));
    setWindowTitle(QStringLiteral("召唤兽血量值"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(DefaultFont());
    auto* layout = new QVBoxLayout(this);

    auto* heading = MakeNamedLabel(ToQ(form5::kLabel1), QStringLiteral("各场景召唤兽血量值"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading, 0, Qt::AlignHCenter);

    // The scene names go into the list in index order and stand in the grid where the card has
    // them; Tab follows the grid, row by row.
    auto* grid = new QGridLayout();
    list_ = new SelectableLabelList(this);
    // SceneLabelGrid is ordered by grid position; byScene reorders it by scene number. Every scene
    // from 0 to kSceneCount - 1 needs exactly one entry, because byScene is then read with no null
    // check.
    std::array<const SceneLabel*, kSceneCount> byScene{};
    for (const SceneLabel& s : SceneLabelGrid) {
        byScene[s.scene] = &s;
    }
    for (const SceneLabel* s : byScene) {
        grid->addWidget(list_->addLabel(ToQ(form5::kLabel2.at(s->scene)), ToQ(s->caption), this), s->row, s->column);
    }
    // Added after all the scenes, so its index in the list comes right after the last scene.
    list_->addSentinel(ToQ(form5::kLabel2[kNoScene]), this);
    // Tab steps from each grid entry to the next in SceneLabelGrid order, which is the row-by-row
    // order of the grid.
    for (std::size_t i = 1; i < SceneLabelGrid.size(); ++i) {
        setTabOrder(list_->label(static_cast<int>(SceneLabelGrid[i - 1].scene)),
                    list_->label(static_cast<int>(SceneLabelGrid[i].scene)));
    }
    layout->addLayout(grid);

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto* line = MakeResultField(ToQ(form5::kText2.at(i)), this);
        line->setFont(LineFont());
        line->setFrame(false);
        line->setAccessibleName(QStringLiteral("场景血量第%1行").arg(i + 1));
        lines_[i] = line;
        layout->addWidget(line);
    }

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* close = new DcButton(ToQ(form5::kCommand1), QStringLiteral("关闭"), 0, this);
    auto* clear = new DcButton(ToQ(form5::kCommand2), QStringLiteral("清空"), 0, this);
    close->setMinimumWidth(72);
    clear->setMinimumWidth(72);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The Tab chain continues from the last grid label to the clear button and then to the close
    // button.
    setTabOrder(list_->label(static_cast<int>(SceneLabelGrid.back().scene)), clear);
    setTabOrder(clear, close);

    // The index passed by clickedIndex is dropped; close only needs the click itself.
    connect(close, &DcButton::clickedIndex, this, &QWidget::close);
    connect(list_, &SelectableLabelList::selected, this, [this](int index) {
        ApplyOutcome(card_.Show(static_cast<std::size_t>(index)), this, [this] { render(); });
    });
    connect(clear, &DcButton::clickedIndex, this, [this] {
        // The card is cleared first and the list's mark is removed next, so the render that
        // ApplyOutcome runs finds both with nothing selected.
        const Outcome outcome = card_.Clear();
        list_->unmarkSelected();
        ApplyOutcome(outcome, this, [this] { render(); });
    });
    render();
}

void Form5::render()
{
    const SceneHpCardView& v = card_.view();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->setText(ToQ(v.lines[i]));
        SetTextColour(lines_[i], v.lineColours[i]);
    }
    // k serves as both the view's colour index and the list index, which works because list
    // indices equal scene numbers.
    for (std::size_t k = 0; k < v.labelColours.size(); ++k) {
        SetTextColour(list_->label(static_cast<int>(k)), v.labelColours[k]);
    }
}

}  // namespace zicalc
