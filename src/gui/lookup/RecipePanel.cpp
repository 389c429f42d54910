/*
 * Builds a light-yellow panel that shows one furniture recipe as a tree: four material names with
 * their prices along the top, three lines of box-drawing strokes below, and the furniture's level,
 * name and total price under the tree's foot. The constructor makes every field as a display-only
 * line edit, render fills them from a FurnitureView, and place lays them out. place positions the
 * tree lines first, then reads their stroke positions through strokeX to centre the other fields
 * on the strokes. Both construction and each resize run place.
 */
#include "gui/lookup/RecipePanel.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "core/lookup/Furniture.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

constexpr Rgb kPanel{255, 255, 192};  // light yellow

// The tree lines from the top, and the object names they carry.
constexpr std::array<const char16_t*, 3> kTree{
    u"     ┃          ┃          ┃          ┃",
    u"     ┗━━━━━┻━━┳━━┻━━━━━┛",
    u"                       ┃",
};
// Tree line i takes the object name kText5[kTreeIndex[i]]: the top line gets kText5[1], the middle
// line kText5[0] and the bottom line kText5[2].
constexpr std::array<int, 3> kTreeIndex{1, 0, 2};

// Where a frameless line edit starts drawing its text.
constexpr int kLineEditMargin = 2;

// A field the player only reads: no frame, no focus, transparent over the panel's colour, centred
// text.
QLineEdit* PanelField(const QString& name, QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setReadOnly(true);
    f->setFrame(false);
    f->setFocusPolicy(Qt::NoFocus);
    f->setAlignment(Qt::AlignCenter);
    f->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    return f;
}

// Box-drawing strokes are full width in CJK fonts, and the lines were laid out with spaces of half
// that width: take a CJK font with such strokes, widen (or narrow) its spaces to match, and make
// it large enough that a material name fits between two strokes.
QFont TreeFont(const QFont& text)
{
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("NSimSun"), QStringLiteral("SimSun"),
                   QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("Noto Sans CJK SC")});
    const QFontMetricsF tm(text);
    // The top line's strokes are ten half-width spaces apart, a pitch of six stroke widths.
    // Dividing by 6 makes that pitch at least the width of a five-character name plus 12 px, if a
    // stroke is as wide as the pixel size.
    const double needed = (tm.horizontalAdvance(QStringLiteral("珍稀木材类")) + 12) / 6;
    // The size never drops below 0.8 of the text font's height, even for short names.
    f.setPixelSize(static_cast<int>(std::ceil(std::max(needed, tm.height() * 0.8))));
    const QFontMetricsF fm(f);
    // Word spacing is added to each space, so a space then measures half a stroke.
    f.setWordSpacing(fm.horizontalAdvance(QChar(0x2503)) / 2 - fm.horizontalAdvance(QLatin1Char(' ')));
    return f;
}

}  // namespace

RecipePanel::RecipePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(ToQ(form11::kText1));
    setFrameShape(QFrame::StyledPanel);
    SetBackgroundColour(this, kPanel);
    for (int i = 0; i < 4; ++i) {
        materials_[static_cast<std::size_t>(i)] = PanelField(ToQ(form11::kText2[static_cast<std::size_t>(i)]), this);
        materials_[static_cast<std::size_t>(i)]->setAccessibleName(QStringLiteral("材料%1").arg(i + 1));
    }
    // The fifth price field is the recipe's total, placed under the name.
    for (int i = 0; i < 5; ++i) {
        prices_[static_cast<std::size_t>(i)] = PanelField(ToQ(form11::kText3[static_cast<std::size_t>(i)]), this);
        prices_[static_cast<std::size_t>(i)]->setAccessibleName(i < 4 ? QStringLiteral("材料%1价格").arg(i + 1)
                                                                      : QStringLiteral("总价"));
    }
    const QFont treeFont = TreeFont(font());
    for (std::size_t i = 0; i < kTree.size(); ++i) {
        // Text margins are zeroed below so the text starts kLineEditMargin in, which is where
        // strokeX expects it.
        QLineEdit* line = PanelField(ToQ(form11::kText5[static_cast<std::size_t>(kTreeIndex[i])]), this);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setFont(treeFont);
        line->setText(QString::fromUtf16(kTree[i]));
        line->setTextMargins(0, 0, 0, 0);
        line->setAccessibleName(QStringLiteral("配方结构%1").arg(i + 1));
        tree_[i] = line;
    }
    level_ = PanelField(ToQ(form11::kText6), this);
    level_->setAccessibleName(QStringLiteral("家具等级"));
    name_ = PanelField(ToQ(form11::kText4), this);
    name_->setAccessibleName(QStringLiteral("家具名称"));
    for (QLineEdit* f : {prices_[0], prices_[1], prices_[2], prices_[3], prices_[4]}) {
        SetTextColour(f, colours::kRed);
    }
    SetTextColour(name_, colours::kBlue);
    // Lays the fields out once now, without waiting for the first resize.
    place();
}

// FurnitureView must hold at least four materials and five prices, because the loops index it by
// the panel's own array sizes.
void RecipePanel::render(const FurnitureView& view)
{
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        materials_[i]->setText(ToQ(view.materials[i]));
    }
    for (std::size_t i = 0; i < prices_.size(); ++i) {
        prices_[i]->setText(ToQ(view.prices[i]));
    }
    level_->setText(ToQ(view.level));
    name_->setText(ToQ(view.name));
}

int RecipePanel::strokeX(int line, int stroke) const
{
    // The centre of the stroke-th box-drawing character of a tree line, in panel coordinates.
    const QString text = QString::fromUtf16(kTree[static_cast<std::size_t>(line)]);
    const QLineEdit* edit = tree_[static_cast<std::size_t>(line)];
    const QFontMetrics fm(edit->font());
    // Counts the non-space characters, so stroke 0 is the first stroke. If the line has fewer
    // strokes, the left edge of the line edit is returned.
    int seen = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(' ') && ++seen == stroke) {
            const int left = fm.horizontalAdvance(text.left(i));
            return edit->x() + kLineEditMargin + left + fm.horizontalAdvance(text[i]) / 2;
        }
    }
    return edit->x();
}

QSize RecipePanel::sizeHint() const
{
    const QFontMetrics fm(font());
    const QFontMetrics tm(tree_[0]->font());
    // The tree's width plus one name's width, half a cell on each side, plus 24 px of padding.
    const int width =
        tm.horizontalAdvance(QString::fromUtf16(kTree[0])) + fm.horizontalAdvance(QStringLiteral("珍稀木材类")) + 24;
    const int row = fm.height() + 6;
    // Four rows (materials, prices, name, total) and three tree lines, plus 24 px.
    return {width, row * 4 + tm.height() * 3 + 24};
}

void RecipePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    place();
}

void RecipePanel::place()
{
    const QFontMetrics fm(font());
    const QFontMetrics tm(tree_[0]->font());
    const int row = fm.height() + 6;
    const int cell = fm.horizontalAdvance(QStringLiteral("珍稀木材类")) + 8;
    const int treeWidth = tm.horizontalAdvance(QString::fromUtf16(kTree[0])) + 8;
    // The tree is centred; every other field follows its strokes.
    const int left = (width() - treeWidth) / 2;
    const int y = 8;
    const int treeRow = tm.height();
    for (std::size_t i = 0; i < tree_.size(); ++i) {
        // The tree lines go below the two rows of materials and prices. They must be placed before
        // strokeX is called, because strokeX reads their x.
        tree_[i]->setGeometry(left, y + 2 * row + static_cast<int>(i) * treeRow, treeWidth, treeRow);
    }
    const int below = y + 2 * row + 3 * treeRow;
    for (int c = 0; c < 4; ++c) {
        // Each material and its price are centred on one of the top line's four strokes.
        const int x = strokeX(0, c) - cell / 2;
        materials_[static_cast<std::size_t>(c)]->setGeometry(x, y, cell, row);
        prices_[static_cast<std::size_t>(c)]->setGeometry(x, y + row, cell, row);
    }
    // The name under the tree's foot with its level to the left, the total under the name.
    const int foot = strokeX(2, 0) - cell / 2;
    // The foot is the first stroke of the bottom tree line.
    level_->setGeometry(foot - cell, below, cell, row);
    name_->setGeometry(foot, below, cell, row);
    prices_[4]->setGeometry(foot, below + row, cell, row);
}

}  // namespace zicalc
