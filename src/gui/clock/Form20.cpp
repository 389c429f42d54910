/*
 * Builds a small always-on-top clock window around model_, which holds the clock's state and
 * exposes a TradeClockView. Each user action calls a model method and passes its Outcome to apply.
 * Each timer tick calls Tick or CaptionTick. After either, render copies the whole view into the
 * widgets. timer2_ runs from construction on, while render starts and stops timer1_ to match the
 * view's running flag. Sizes in the view are in twips and are divided by kTwipsPerPixel to get
 * pixels.
 */
#include "gui/clock/Form20.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "core/clock/CityPrices.h"
#include "core/clock/ClockCalibration.h"
#include "gui/clock/ClockDial.h"
#include "gui/clock/Form21.h"
#include "gui/clock/Form22.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

namespace {

// Twips become pixels by integer division, so 1800 twips gives a 120-pixel bar.
constexpr int kTwipsPerPixel = 15;
constexpr int kBarWidthTwips = 1800;
constexpr Rgb kAdjustBlue{0, 0, 255};
constexpr Rgb kHelpPurple{128, 0, 128};

// The price lines line up on their blanks only in a font whose CJK characters are two ASCII
// characters wide.
QFont PriceFont()
{
    // Starts from the Songti font at size 9, then sets a list of CJK families to try in order,
    // with a typewriter style hint.
    QFont font = SongtiFont(9);
    font.setFamilies({QStringLiteral("NSimSun"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans Mono CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("WenQuanYi Micro Hei Mono")});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

Form20::Form20(const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(clock, std::filesystem::path(kSettingFileName)),
      timer1_(this),
      timer2_(this)
{
    setObjectName(ToQ(form20::kWindow));
    // Closing this window does not quit the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);

    dial_ = new ClockDial(this);
    for (int i = 0; i < 12; ++i) {
        auto* button = new DcButton(ToQ(form20::kDcButton1[static_cast<std::size_t>(i)]),
                                    ToQ(kShichenNames[static_cast<std::size_t>(i)]), i, dial_);
        button->setFixedSize(24, 22);
        button->setHorizontalPadding(0);
        const QPoint centre = ClockDial::ButtonCentre(i);
        // The buttons are 24 by 22, so subtracting 12 and 11 puts each button's centre on the dial
        // point for its index.
        button->move(centre - QPoint(12, 11));
        connect(button, &DcButton::clickedIndex, this, [this](int index) { apply(model_.PressShichen(index)); });
        shichen_[static_cast<std::size_t>(i)] = button;
    }
    corner_[0] = new DcButton(ToQ(form20::kDcButton3[0]), QString(), 0, dial_);
    corner_[0]->setBackgroundColour(kAdjustBlue);
    corner_[0]->setToolTip(QStringLiteral("点击进入手动调时"));
    corner_[1] = new DcButton(ToQ(form20::kDcButton3[1]), QString(), 1, dial_);
    corner_[1]->setBackgroundColour(kHelpPurple);
    corner_[1]->setToolTip(QStringLiteral("说明帮助"));
    for (DcButton* button : corner_) {
        button->setFixedSize(14, 14);
        button->setHorizontalPadding(0);
    }
    corner_[1]->move(2, 2);
    // The adjust button sits at the dial's top right: 14 wide plus a 2-pixel gap from the edge,
    // mirroring the help button at (2, 2).
    corner_[0]->move(dial_->width() - 16, 2);
    connect(corner_[0], &DcButton::clicked, this, &Form20::openAdjustment);
    connect(corner_[1], &DcButton::clicked, this, &Form20::openHelp);

    // The progress bar: the empty bar Label1(0) with its filled part Label1(1) inside.
    period_[0] = new QLabel(this);
    period_[0]->setObjectName(ToQ(form20::kLabel2[0]));
    period_[1] = new QLabel(this);
    period_[1]->setObjectName(ToQ(form20::kLabel2[1]));
    auto* bar = new QLabel(this);
    bar->setObjectName(ToQ(form20::kLabel1[0]));
    // 1800 / 15 gives a bar 120 pixels wide and 12 high.
    bar->setFixedSize(kBarWidthTwips / kTwipsPerPixel, 12);
    bar->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #7a7a7a; }"));
    barFill_ = new QLabel(bar);
    barFill_->setObjectName(ToQ(form20::kLabel1[1]));
    barFill_->setStyleSheet(QStringLiteral("QLabel { background: rgb(0, 0, 255); }"));
    // The fill starts zero wide; render sets its width from the view's progress.
    barFill_->setGeometry(0, 0, 0, bar->height());
    auto* barRow = new QHBoxLayout;
    barRow->setSpacing(3);
    barRow->addWidget(period_[0]);
    barRow->addWidget(bar);
    barRow->addWidget(period_[1]);

    auto* countdownCaption = new QLabel(QStringLiteral("时辰倒数:"), this);
    countdownCaption->setObjectName(ToQ(form20::kLabel3));
    countdown_ = new QLabel(this);
    countdown_->setObjectName(ToQ(form20::kLabel6));
    auto* countdownRow = new QHBoxLayout;
    countdownRow->addStretch();
    countdownRow->addWidget(countdownCaption);
    countdownRow->addWidget(countdown_);
    countdownRow->addStretch();
    for (QLabel* label : {period_[0], period_[1], countdownCaption, countdown_}) {
        SetTextColour(label, colours::kBlue);
    }

    startStop_[0] = new DcButton(ToQ(form20::kDcButton2[0]), QStringLiteral("启动"), 0, this);
    startStop_[1] = new DcButton(ToQ(form20::kDcButton2[1]), QStringLiteral("停止"), 1, this);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(startStop_[0]);
    startRow->addWidget(startStop_[1]);
    connect(startStop_[0], &DcButton::clicked, this, [this] { apply(model_.PressStart()); });
    connect(startStop_[1], &DcButton::clicked, this, [this] { apply(model_.PressStop()); });

    pricesToggle_ = new DcButton(ToQ(form20::kDcButton4), QString(), 0, this);
    connect(pricesToggle_, &DcButton::clicked, this, [this] { apply(model_.TogglePrices()); });

    pricePanel_ = new QWidget(this);
    pricePanel_->setObjectName(ToQ(form20::kFrame1));
    auto* panel = new QVBoxLayout(pricePanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(4);
    for (std::size_t i = 0; i < cityTabs_.size(); ++i) {
        auto* tab = new ClickableLabel(ToQ(form20::kLabel4[i]), ToQ(kCityBuyingPrices[i].tab), pricePanel_);
        // Each tab's lambda captures its own index i, which is passed to SelectCity as an int.
        connect(tab, &ClickableLabel::activated, this, [this, i] { apply(model_.SelectCity(static_cast<int>(i))); });
        tabs->addWidget(tab);
        cityTabs_[i] = tab;
    }
    panel->addLayout(tabs);
    for (std::size_t i = 0; i < cityPrices_.size(); ++i) {
        auto* line = new QLabel(pricePanel_);
        line->setObjectName(ToQ(form20::kLabel5[i]));
        line->setFont(PriceFont());
        SetTextColour(line, colours::kBlue);
        panel->addWidget(line);
        cityPrices_[i] = line;
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(dial_, 0, Qt::AlignHCenter);
    column->addLayout(barRow);
    column->addLayout(countdownRow);
    column->addLayout(startRow);
    column->addWidget(pricesToggle_);
    column->addWidget(pricePanel_);
    column->addStretch();

    timer1_.setObjectName(ToQ(form20::kTimer1));
    // Both timers fire every 100 ms.
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        model_.Tick();
        render();
    });
    timer2_.setObjectName(ToQ(form20::kTimer2));
    timer2_.setInterval(100);
    connect(&timer2_, &QTimer::timeout, this, [this] {
        model_.CaptionTick();
        render();
    });

    // Open runs once, before the first render; its Outcome waits in loadNotice_ until the window
    // is first shown.
    loadNotice_ = model_.Open();
    render();
    // The width is fixed from the size hint after the first render, once the labels hold their
    // text; the height is set in render when the price panel is toggled.
    setFixedWidth(sizeHint().width());
    // Only timer2_ is started here; timer1_ is left to render.
    timer2_.start();
    placeTopRight();
}

void Form20::render()
{
    const TradeClockView& v = model_.view();
    // The title is set only when it differs, so a 100 ms tick with an unchanged caption leaves the
    // title bar alone.
    if (windowTitle() != ToQ(v.caption)) {
        setWindowTitle(ToQ(v.caption));
    }
    period_[0]->setText(ToQ(v.period[0]));
    period_[1]->setText(ToQ(v.period[1]));
    countdown_->setText(ToQ(v.countdown));
    // For example, progressTwips of 900 gives a fill 60 pixels wide, half of the 120-pixel bar.
    barFill_->resize(v.progressTwips / kTwipsPerPixel, barFill_->height());
    dial_->setHands(v.redHand, v.blueHand);
    startStop_[0]->setEnabled(v.startEnabled);
    startStop_[1]->setEnabled(v.stopEnabled);
    pricesToggle_->setText(ToQ(v.pricesCaption));
    for (std::size_t i = 0; i < cityTabs_.size(); ++i) {
        SetTextColour(cityTabs_[i], v.cityColours[i]);
    }
    for (std::size_t i = 0; i < cityPrices_.size(); ++i) {
        cityPrices_[i]->setText(ToQ(v.cityPrices[i]));
    }
    // isVisibleTo(this) reads the panel's own visibility flag, which is meaningful even before the
    // window is shown.
    if (pricePanel_->isVisibleTo(this) != v.pricesShown) {
        pricePanel_->setVisible(v.pricesShown);
        // The window is as tall as its pinned height, or taller where the text needs it.
        layout()->activate();
        // For example, heightTwips of 4500 gives 300 pixels, which is used unless the layout's
        // minimum is taller.
        const int height = std::max(v.heightTwips / kTwipsPerPixel, layout()->minimumSize().height());
        setFixedHeight(height);
    }
    if (v.running != timer1_.isActive()) {
        // The timer is touched only when the flag changes, because start on an active QTimer would
        // restart its interval.
        v.running ? timer1_.start() : timer1_.stop();
    }
}

void Form20::apply(const Outcome& outcome)
{
    // ApplyOutcome is given render as its callback, the same refresh that runs after the timer
    // ticks.
    ApplyOutcome(outcome, this, [this] { render(); });
}

void Form20::placeTopRight()
{
    // Falls back to the primary screen when the widget has none yet, and does nothing if there is
    // no screen at all.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // 50 twips become 3 pixels by integer division.
    const int margin = 50 / kTwipsPerPixel;
    const QRect area = screen->geometry();
    // right() + 1 is the screen's right edge. On a 1920-wide screen at x = 0 with a 200-pixel
    // frame, x becomes 1920 - 200 - 3 = 1717, and y is 3 below the top. This uses the full screen
    // geometry, not the available area.
    move(area.right() + 1 - frameGeometry().width() - margin, area.top() + margin);
}

void Form20::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show places the window and shows the notice; later shows leave the position
    // where it is.
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    placeTopRight();
    // The window manager adds its frame only once the window is up; place it again then, so the
    // title bar stays on the screen.
    QTimer::singleShot(50, this, &Form20::placeTopRight);
    // The load's reminder comes once the clock is on the screen, above it.
    if (const std::optional<Message> notice = std::exchange(loadNotice_, Outcome()).message()) {
        // std::exchange leaves an empty Outcome in loadNotice_, so the notice is shown at most
        // once.
        ShowBoxLater(this, *notice);
    }
}

void Form20::closeEvent(QCloseEvent* event)
{
    // Close is called on the model on every close, and then timer1_ stops so Tick no longer runs.
    model_.Close();
    timer1_.stop();
    QWidget::closeEvent(event);
}

void Form20::openAdjustment()
{
    // When CanAdjust is false, the button does nothing.
    if (!model_.CanAdjust()) {
        return;
    }
    // Form21 is given the same settings file path that the model was built with.
    auto* adjust = new Form21(std::filesystem::path(kSettingFileName), this);
    // When adjusted fires, EnableStart is called on the model and render shows the result at once,
    // without waiting for a tick.
    connect(adjust, &Form21::adjusted, this, [this] {
        model_.EnableStart();
        render();
    });
    OpenModal(adjust);
}

void Form20::openHelp()
{
    OpenModal(new Form22(this));
}

}  // namespace zicalc
