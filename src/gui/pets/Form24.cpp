#include "gui/pets/Form24.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/pets/Form24Names.h"
#include "gui/pets/Form4.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

Form24::Form24(Form4& source, QWidget* parent) : QWidget(parent), source_(&source)
{
    setObjectName(ToQ(form24::kWindow));
    setWindowTitle(ToQ(form24::kCaption));
    setWindowIcon(QIcon(QStringLiteral(":/zicalc/zicalc.png")));
    setFont(DefaultFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    // Heads: the two plans chosen over their columns, then the difference.
    const std::array<QString, 3> heads{QStringLiteral("方案一"), QStringLiteral("方案二"), QStringLiteral("差值")};
    for (std::size_t c = 0; c < 3; ++c) {
        auto* head = MakeNamedLabel(ToQ(form24::kLabel2[c]), heads[c], this);
        grid->addWidget(head, 0, static_cast<int>(c) + 1, Qt::AlignHCenter);
    }
    for (std::size_t side = 0; side < 2; ++side) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(ToQ(form24::kCombo1[side]));
        combo->setAccessibleName(heads[side]);
        combo->setMaxVisibleItems(20);
        combo->setMinimumContentsLength(10);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(combo, 1, static_cast<int>(side) + 1);
        connect(combo, &QComboBox::currentIndexChanged, this, &Form24::refresh);
        combos_[side] = combo;
    }

    for (std::size_t k = 0; k < kPetFigureCount; ++k) {
        const int row = static_cast<int>(k) + 2;
        grid->addWidget(MakeNamedLabel(ToQ(form24::kLabel1[k]), ToQ(kPetFigureNames[k]), this), row, 0);
        left_[k] = MakeResultField(ToQ(form24::kText1[k]), this, 8);
        right_[k] = MakeResultField(ToQ(form24::kText2[k]), this, 8);
        difference_[k] = MakeResultField(ToQ(form24::kText3[k]), this, 8);
        for (QLineEdit* f : {left_[k], right_[k], difference_[k]}) {
            f->setAlignment(Qt::AlignRight);
        }
        // A plan's figures take the width of the list above them.
        for (QLineEdit* f : {left_[k], right_[k]}) {
            f->setMinimumWidth(f->width());
            f->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        left_[k]->setAccessibleName(ToQ(kPetFigureNames[k]) + QStringLiteral("（方案一）"));
        right_[k]->setAccessibleName(ToQ(kPetFigureNames[k]) + QStringLiteral("（方案二）"));
        difference_[k]->setAccessibleName(ToQ(kPetFigureNames[k]) + QStringLiteral("差值"));
        grid->addWidget(left_[k], row, 1);
        grid->addWidget(right_[k], row, 2);
        grid->addWidget(difference_[k], row, 3);
    }
    auto* close = new DcButton(ToQ(form24::kCommand1), QStringLiteral("关闭"), 0, this);
    connect(close, &DcButton::clickedIndex, this, &QWidget::close);
    grid->addWidget(close, static_cast<int>(kPetFigureCount) + 2, 3);

    // The simulator's plans and state as they change; the window has nothing to show without it.
    connect(&source, &Form4::plansChanged, this, [this] {
        fillLists();
        refresh();
    });
    connect(&source, &QObject::destroyed, this, &QWidget::close);

    fillLists();
    // A saved plan against the current state, when there is one to compare with.
    if (combos_[1]->count() > 1) {
        combos_[0]->setCurrentIndex(1);
    }
    refresh();
}

Form24::~Form24() = default;

void Form24::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(shownOnce_, true)) {
        return;
    }
    placeBesideSource();
    // The window manager adds the frame once the window is up; place it again then.
    QTimer::singleShot(50, this, &Form24::placeBesideSource);
}

void Form24::placeBesideSource()
{
    // Beside the simulator, not over it, so that planning goes on in view; where the screen has
    // no room on either side, the window manager decides.
    if (source_.isNull() || !source_->isVisible()) {
        return;
    }
    const QScreen* screen = source_->screen() != nullptr ? source_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    if (const auto at = PlaceBeside(screen->availableGeometry(), source_->frameGeometry(), frameGeometry().size(), 8)) {
        move(*at);
    }
}

std::optional<QPoint> PlaceBeside(const QRect& area, const QRect& beside, const QSize& size, int gap)
{
    const int top = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    if (beside.right() + 1 + gap + size.width() <= area.right() + 1) {
        return QPoint(beside.right() + 1 + gap, top);
    }
    if (beside.left() - gap - size.width() >= area.left()) {
        return QPoint(beside.left() - gap - size.width(), top);
    }
    return std::nullopt;
}

void Form24::fillLists()
{
    if (source_.isNull()) {
        return;
    }
    QStringList items{ToQ(form24::kCurrentStateEntry)};
    for (const std::string& name : source_->plans().names()) {
        items << ToQ(name);
    }
    for (QComboBox* combo : combos_) {
        // A choice still on the list stays; one deleted meanwhile falls back to the current state.
        const QString was = combo->currentText();
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(std::max(0, static_cast<int>(items.indexOf(was))));
    }
}

std::optional<PetPlan> Form24::chosen(std::size_t side) const
{
    if (source_.isNull()) {
        return std::nullopt;
    }
    if (combos_[side]->currentIndex() <= 0) {
        return source_->currentPlan();
    }
    if (const PetPlan* plan = source_->plans().Find(ToStd(combos_[side]->currentText()))) {
        return *plan;
    }
    return std::nullopt;
}

void Form24::refresh()
{
    const std::optional<PetPlan> left = chosen(0);
    const std::optional<PetPlan> right = chosen(1);
    // A side with nothing to show (the current state before 确定) stays blank, and so does the
    // difference; the other side still shows its own figures.
    const auto both = left && right ? ComparePetPlans(*left, *right) : std::nullopt;
    const auto leftAlone = left && !both ? ComparePetPlans(*left, *left) : std::nullopt;
    const auto rightAlone = right && !both ? ComparePetPlans(*right, *right) : std::nullopt;
    for (std::size_t k = 0; k < kPetFigureCount; ++k) {
        const auto& l = both ? both : leftAlone;
        const auto& r = both ? both : rightAlone;
        left_[k]->setText(l ? ToQ((*l)[k].leftText) : QString());
        right_[k]->setText(r ? ToQ((*r)[k].rightText) : QString());
        difference_[k]->setText(both ? ToQ((*both)[k].differenceText) : QString());
        SetTextColour(difference_[k], both ? PetFigureColour((*both)[k].verdict) : colours::kBlack);
    }
}

}  // namespace zicalc
