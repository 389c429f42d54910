/*
 * Form4 is the pet attribute simulator window. It builds a fixed layout of typed inputs, computed
 * fields, step buttons and plan controls around two objects: the simulator `sim_` and the plan
 * store `store_`. Each user action becomes one call on `sim_` or `store_` that returns an
 * `Outcome`, and `apply` passes that outcome to `ApplyOutcome` with `render` as the redraw, then
 * emits `plansChanged` so a window watching this one follows along. `render` copies `sim_.view()`
 * into the widgets only when the view has changed, and `renderPlans` rebuilds the plan list and
 * keeps `planName_` pointing at an existing plan or empty. Two `PressRepeater`s drive held
 * buttons, and the event filter turns clicks on typed fields into actions.
 */
#include "gui/pets/Form4.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "core/pets/Form4Names.h"
#include "core/pets/PetPlan.h"
#include "core/pets/PetPlanActions.h"
#include "gui/pets/PlanNameBox.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/ClickableField.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/PressRepeater.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {
// What each share field is for, read out by screen readers (the fields have no caption).
const QString kShareNames[5] = {QStringLiteral("体质比例"), QStringLiteral("法力比例"), QStringLiteral("力量比例"),
                                QStringLiteral("耐力比例"), QStringLiteral("敏捷比例")};
}  // namespace

namespace {

// Row k of the stat column uses caption k, field `text3_[k]` and view value `v.stats[k]`, so these
// three must stay in the same order.
constexpr std::array<const char16_t*, kPetStatCount> kStatCaptions{u"气血", u"魔法", u"攻击",
                                                                   u"防御", u"速度", u"灵力"};
// Same order as the point rows, `text4_`, `v.points` and `PetEntry::points`.
constexpr std::array<const char16_t*, kPetPointCount> kPointCaptions{u"体质", u"法力", u"力量", u"耐力", u"敏捷"};
// Same order as `text5_`, `v.aptitudes` and `PetEntry::aptitudes`.
constexpr std::array<const char16_t*, kPetAptitudeCount> kAptitudeCaptions{u"攻击资质", u"防御资质", u"体力资质",
                                                                           u"法力资质", u"速度资质", u"躲闪资质"};

// The decorative picture: a bubble pet floating over clouds, drawn once at 512 × 384.
QPixmap DecorativePicture()
{
    // The picture is 4:3. The constructor scales it to the font-derived size and cuts a centred
    // square from it.
    QPixmap pm(512, 384);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky runs from a deeper blue at the top to nearly white at the bottom.
    QLinearGradient sky(0, 0, 0, 384);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(230, 244, 255));
    p.fillRect(pm.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Five translucent clouds: three low behind the pet and two small ones high up.
    for (const QRectF& r : {QRectF(20, 270, 200, 80), QRectF(150, 290, 220, 70), QRectF(320, 260, 180, 90),
                            QRectF(60, 60, 120, 40), QRectF(360, 40, 110, 36)}) {
        p.drawEllipse(r);
    }
    // The gradient's focal point sits up and to the left of its centre, which puts the highlight
    // on the upper left of the body.
    QRadialGradient body(QPointF(236, 160), 150, QPointF(200, 120));
    body.setColorAt(0, QColor(255, 250, 255));
    body.setColorAt(0.6, QColor(250, 190, 220));
    body.setColorAt(1, QColor(220, 120, 180));
    p.setBrush(body);
    p.drawEllipse(QPointF(256, 180), 120, 110);
    p.setBrush(QColor(60, 40, 70));
    // The eyes sit 41 px either side of the body's centre x of 256. Their white highlights are
    // shifted 5 right and 7 up.
    p.drawEllipse(QPointF(215, 165), 14, 18);
    p.drawEllipse(QPointF(297, 165), 14, 18);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(220, 158), 5, 6);
    p.drawEllipse(QPointF(302, 158), 5, 6);
    p.setPen(QPen(QColor(160, 60, 110), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree and run counter-clockwise from three o'clock.
    // Starting at 200° and spanning 140° to 340° passes through 270°, the bottom, so the arc is a
    // smile.
    p.drawArc(QRectF(231, 185, 50, 34), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 170, 150));
    p.drawEllipse(QPointF(188, 200), 18, 11);
    p.drawEllipse(QPointF(324, 200), 18, 11);
    // The painter is ended before the pixmap is returned, so nothing is still painting on it.
    p.end();
    return pm;
}

// A field the simulator writes: read-only, never cut to a length, green.
QLineEdit* MakeShownField(const QString& objectName, const QString& text, int digits, QWidget* parent)
{
    // `digits` sets the field's width. The text is written afterwards.
    QLineEdit* f = MakeResultField(objectName, parent, digits);
    f->setText(text);
    return f;
}

// Green while locked; the system's own field background while editable.
void SetLocked(QLineEdit* field, bool locked)
{
    field->setReadOnly(locked);
    // The colour is set in all three palette groups so the green stays when the window is inactive
    // or the field is disabled.
    QPalette p = field->palette();
    // The editable colour comes from the style's standard palette, not the field's own palette,
    // because the field's palette may still hold the locked green.
    const QColor base =
        locked ? ToQColor(kSimulatorLockedBackground) : field->style()->standardPalette().color(QPalette::Base);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, base);
    }
    field->setPalette(p);
}

// Writes a value the simulator computed. A field's maximum length limits typing only: a locked
// field takes the whole value, an editable one gets its own limit back.
void SetShown(QLineEdit* field, const std::string& text, int typedMax)
{
    const QString t = ToQ(text);
    // 32767 is Qt's default maximum length, and `setText` cuts text longer than the limit.
    // Example: with `typedMax` 4, "12345" lifts the limit so it shows whole, while "123" on an
    // editable field gets 4 back.
    if (field->isReadOnly() || t.size() > typedMax) {
        field->setMaxLength(32767);
    } else {
        field->setMaxLength(typedMax);
    }
    // Skipping an identical write leaves the cursor and selection alone and fires no
    // `textChanged`.
    if (field->text() != t) {
        field->setText(t);
    }
}

}  // namespace

// The store is bound to the plans file here. Its contents are read further down with `Load`.
Form4::Form4(QWidget* parent) : QWidget(parent), store_(std::filesystem::path(kPetPlanFileName))
{
    setObjectName(ToQ(form4::kWindow));
    setWindowTitle(QStringLiteral("召唤兽属性预测"));
    setWindowIcon(QIcon(QStringLiteral(":/zicalc/zicalc.png")));
    setFont(DefaultFont());

    // A fixed panel, as designed: no maximise box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // `SetFixedSize` fixes the window at the layout's size hint, which is how the panel avoids
    // resizing.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(ToQ(form4::kFrame1));
    frame1->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame1);
    auto* layout = new QVBoxLayout(frame1);
    layout->setContentsMargins(8, 8, 8, 8);

    // `label(i, ...)` takes the object name `kLabel1.at(i)`, and `at` throws on a bad index. The
    // indices used are 0–1 for the pick row, 2–7 for stats, 8–12 for points, 13 for potential and
    // 14–19 for aptitudes.
    const auto label = [frame1](int i, const QString& text, Rgb colour = colours::kBlue) {
        return MakeNamedLabel(ToQ(form4::kLabel1.at(static_cast<std::size_t>(i))), text, frame1, colour);
    };
    // An empty tip leaves the button with no tooltip.
    const auto button = [frame1](const QString& name, const QString& caption, int index, const QString& tip) {
        auto* b = new DcButton(name, caption, index, frame1);
        if (!tip.isEmpty()) {
            b->setToolTip(tip);
        }
        return b;
    };
    // Locks a field and returns it, so it can wrap a field's creation.
    const auto green = [](QLineEdit* f) {
        SetLocked(f, true);
        return f;
    };
    // A share field: a click takes the unassigned part (or, on Text6(5), starts the shares over).
    const auto shareField = [this, frame1](std::size_t i, const QString& text) {
        auto* f = new ClickableField(ToQ(form4::kText6.at(i)), text, frame1);
        f->setBackgroundColour(kSimulatorLockedBackground);
        f->setAccessibleName(i < 5 ? kShareNames[i] : QStringLiteral("未分配比例"));
        FitDigits(f, 4);
        // `i` is captured by value, so each field sends its own index. Index 5 is the unassigned
        // share.
        connect(f, &ClickableField::clicked, this, [this, i] { apply(sim_.TakeAllShare(i)); });
        return f;
    };

    // Top: the picture in its square, the four commands over the status, the aptitude column.
    auto* top = new QHBoxLayout();
    layout->addLayout(top);
    auto* pictureCell = new QGridLayout();
    // The picture's side is eight text lines high, so it grows with the font.
    const int side = fontMetrics().height() * 8;
    // Scaling within side×4/3 by side keeps 4:3. For example, side 128 gives roughly 170×128, and
    // the copy then starts at (170−128)/2 = 21 to take the middle square.
    const QPixmap picture =
        DecorativePicture().scaled(side * 4 / 3, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap square = picture.copy((picture.width() - side) / 2, 0, side, side);
    // Both labels share one grid cell. Picture2 is added first, so Picture1, added later, is drawn
    // over it.
    for (const std::string_view name : {form4::kPicture2, form4::kPicture1}) {
        auto* pic = new QLabel(frame1);
        pic->setObjectName(ToQ(name));
        pic->setPixmap(square);
        pic->setFixedSize(side, side);
        pic->setFrameShape(QFrame::Panel);
        pic->setFrameShadow(QFrame::Sunken);
        pictureCell->addWidget(pic, 0, 0);  // Picture1 lies over Picture2
    }
    top->addLayout(pictureCell);

    auto* commands = new QGridLayout();
    command1_ = button(ToQ(form4::kCommand1), QStringLiteral("确定"), 0, QString());
    command2_ = button(ToQ(form4::kCommand2), QStringLiteral("重设"), 0, QString());
    command4_[0] = button(ToQ(form4::kCommand4[0]), QStringLiteral("保存"), 0, QString());
    command4_[1] = button(ToQ(form4::kCommand4[1]), QStringLiteral("读取"), 1, QString());
    commands->addWidget(command1_, 0, 0);
    commands->addWidget(command2_, 0, 1);
    commands->addWidget(command4_[0], 1, 0);
    commands->addWidget(command4_[1], 1, 1);
    text7_ = MakeShownField(ToQ(form4::kText7), QString(), 8, frame1);
    text7_->setAlignment(Qt::AlignCenter);
    text7_->setAccessibleName(QStringLiteral("宝宝判别"));
    SetTextColour(text7_, colours::kRed);
    green(text7_);
    // The status field is kept at least as wide as this eight-character sample string.
    text7_->setMinimumWidth(text7_->fontMetrics().horizontalAdvance(QStringLiteral("可能宝宝可能宝宝")));
    commands->addWidget(text7_, 2, 0, 1, 2);
    // The stretch below the status keeps the buttons packed at the top of the column.
    commands->setRowStretch(3, 1);
    top->addLayout(commands);
    top->addStretch(1);

    auto* aptitudes = new QGridLayout();
    aptitudes->setVerticalSpacing(2);
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        const int n = static_cast<int>(i);
        aptitudes->addWidget(label(14 + n, QString::fromUtf16(kAptitudeCaptions[i])), n, 0);
        text5_[i] = new NumericField(ToQ(form4::kText5[i]), 4, QString(), frame1);
        FitDigits(text5_[i], 5);
        aptitudes->addWidget(text5_[i], n, 1);
    }
    top->addLayout(aptitudes);

    // 名称 [Combo2]   等级 [Combo1] [+1] [-1]
    auto* pick = new QHBoxLayout();
    layout->addLayout(pick);
    pick->addWidget(label(0, QStringLiteral("名称")));
    combo2_ = new QComboBox(frame1);
    combo2_->setObjectName(ToQ(form4::kCombo2));
    combo2_->setMaxVisibleItems(20);
    for (const std::string& name : SimulatorPetNames()) {
        combo2_->addItem(ToQ(name));
    }
    // On a non-editable combo this picks the matching item if it exists; otherwise the first item
    // stays chosen.
    combo2_->setCurrentText(QStringLiteral("超级泡泡"));
    pick->addWidget(combo2_);
    command14_ =
        button(ToQ(form4::kCommand14), QStringLiteral("填入资质"), 0, QStringLiteral("按图鉴填入所选召唤兽的资质"));
    pick->addWidget(command14_);
    pick->addSpacing(16);
    pick->addWidget(label(1, QStringLiteral("等级")));
    combo1_ = new QComboBox(frame1);
    combo1_->setObjectName(ToQ(form4::kCombo1));
    combo1_->setMaxVisibleItems(20);
    // Items run from 0 to `kSimulatorMaxLevel` inclusive, so an item's index equals its level.
    // `onStart` relies on this.
    for (int level = 0; level <= kSimulatorMaxLevel; ++level) {
        combo1_->addItem(QString::number(level));
    }
    // Watched so the level can be locked while a simulation runs (see `eventFilter`).
    combo1_->installEventFilter(this);
    pick->addWidget(combo1_);
    std::array<DcButton*, 2> command7{};
    // The index each button sends is what `onLevelTick` passes on: 1 for "+1" and 0 for "-1". "+1"
    // is placed first.
    command7[1] = button(ToQ(form4::kCommand7[1]), QStringLiteral("+1"), 1, ToQ(LevelButtonToolTip(true)));
    command7[0] = button(ToQ(form4::kCommand7[0]), QStringLiteral("-1"), 0, ToQ(LevelButtonToolTip(false)));
    pick->addWidget(command7[1]);
    pick->addWidget(command7[0]);
    pick->addStretch(1);

    // The six rows: value, points with their +/-, share with its +/-; the potential row last.
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    // `command5` holds 0–4 for the "+" of each point row and 5–9 for the "-". `command6` uses the
    // same layout for shares, plus 10 for "%". Each button's index is its position here.
    std::array<DcButton*, 10> command5{};
    std::array<DcButton*, 11> command6{};
    for (std::size_t k = 0; k < kPetStatCount; ++k) {
        const int row = static_cast<int>(k);
        grid->addWidget(label(2 + row, QString::fromUtf16(kStatCaptions[k])), row, 0);
        // Of the stats, only the first (气血) is typed; the others are computed and shown locked.
        if (k == 0) {
            text3_[0] = new NumericField(ToQ(form4::kText3[0]), 5, QString(), frame1);
            FitDigits(text3_[0], 7);
        } else {
            text3_[k] = green(MakeShownField(ToQ(form4::kText3[k]), QStringLiteral("0"), 7, frame1));
        }
        grid->addWidget(text3_[k], row, 1);
    }
    // Step buttons are as wide as "+1" plus 16 px of padding.
    const int small = fontMetrics().horizontalAdvance(QStringLiteral("+1")) + 16;
    for (std::size_t k = 0; k < kPetPointCount; ++k) {
        const int row = static_cast<int>(k);
        grid->addWidget(label(8 + row, QString::fromUtf16(kPointCaptions[k])), row, 2);
        text4_[k] = new NumericField(ToQ(form4::kText4[k]), 4, QString(), frame1);
        FitDigits(text4_[k], 6);
        // Watched so that a click can take all remaining potential into this row.
        text4_[k]->installEventFilter(this);
        grid->addWidget(text4_[k], row, 3);
        command5[k] = button(ToQ(form4::kCommand5[k]), QStringLiteral("+"), row, ToQ(PointButtonToolTip(true)));
        command5[k + 5] =
            button(ToQ(form4::kCommand5[k + 5]), QStringLiteral("-"), row + 5, ToQ(PointButtonToolTip(false)));
        text6_[k] = shareField(k, QStringLiteral("0"));
        command6[k] = button(ToQ(form4::kCommand6[k]), QStringLiteral("+"), row, ToQ(ShareButtonToolTip(true)));
        command6[k + 5] =
            button(ToQ(form4::kCommand6[k + 5]), QStringLiteral("-"), row + 5, ToQ(ShareButtonToolTip(false)));
        grid->addWidget(command5[k], row, 4);
        grid->addWidget(command5[k + 5], row, 5);
        grid->addWidget(text6_[k], row, 6);
        grid->addWidget(command6[k], row, 7);
        grid->addWidget(command6[k + 5], row, 8);
    }
    // Point rows fill rows 0–4, so potential takes row 5, beside the sixth stat.
    const int potentialRow = 5;
    grid->addWidget(label(13, QStringLiteral("潜能"), colours::kRed), potentialRow, 2);
    auto* potential = new QHBoxLayout();
    potential->setSpacing(2);
    // Clicking the remaining potential undoes the placing. The available field does the same
    // through the event filter.
    text1Remaining_ = new ClickableField(ToQ(form4::kText1[1]), QStringLiteral("0"), frame1);
    text1Remaining_->setBackgroundColour(kSimulatorLockedBackground);
    FitDigits(text1Remaining_, 5);
    connect(text1Remaining_, &ClickableField::clicked, this, [this] { apply(sim_.UndoPlacing()); });
    potential->addWidget(text1Remaining_);
    potential->addWidget(MakeNamedLabel(ToQ(form4::kLabel2), QStringLiteral("/"), frame1));
    text1Available_ = new NumericField(ToQ(form4::kText1[0]), 4, QString(), frame1);
    FitDigits(text1Available_, 5);
    text1Available_->setAccessibleName(QStringLiteral("可用潜能"));
    text1Available_->installEventFilter(this);
    potential->addWidget(text1Available_);
    potential->addStretch(1);
    grid->addLayout(potential, potentialRow, 3, 1, 3);
    // The sixth share field holds the unassigned part and starts at 5.
    text6_[5] = shareField(5, QStringLiteral("5"));
    grid->addWidget(text6_[5], potentialRow, 6);
    command6[10] = button(ToQ(form4::kCommand6[10]), QStringLiteral("%"), 10, QStringLiteral("确认百分比加点"));
    grid->addWidget(command6[10], potentialRow, 7, 1, 2);
    // "+"/"-" buttons get a fixed width. The share buttons only get a minimum, because "%" spans
    // two columns. The level buttons are 8 px wider for "+1"/"-1".
    for (DcButton* b : command5) {
        b->setFixedWidth(small);
    }
    for (DcButton* b : command6) {
        b->setMinimumWidth(small);
    }
    for (DcButton* b : command7) {
        b->setFixedWidth(small + 8);
    }
    // The empty column 9 takes any spare width, so the other columns stay packed.
    grid->setColumnStretch(9, 1);

    // 成长率：新 [Text2(0)] 旧 [Text2(1)]   加点 取消
    auto* bottom = new QHBoxLayout();
    layout->addLayout(bottom);
    bottom->addWidget(MakeNamedLabel(ToQ(form4::kLabel3[2]), QStringLiteral("成长率："), frame1));
    bottom->addWidget(MakeNamedLabel(ToQ(form4::kLabel3[0]), QStringLiteral("新"), frame1));
    // The order placed is: new field, the 旧 label, then the old field.
    for (std::size_t i = 0; i < 2; ++i) {
        text2_[i] = green(MakeShownField(ToQ(form4::kText2[i]), QStringLiteral("0"), 7, frame1));
        SetTextColour(text2_[i], colours::kRed);
        if (i == 0) {
            bottom->addWidget(text2_[0]);
            bottom->addWidget(MakeNamedLabel(ToQ(form4::kLabel3[1]), QStringLiteral("旧"), frame1));
        } else {
            bottom->addWidget(text2_[1]);
        }
    }
    bottom->addStretch(1);
    command8_ = button(ToQ(form4::kCommand8), QStringLiteral("加点"), 0, QStringLiteral("加点确认"));
    command3_ = button(ToQ(form4::kCommand3), QStringLiteral("取消"), 0, QStringLiteral("加点返还"));
    bottom->addWidget(command8_);
    bottom->addWidget(command3_);

    // 方案 [Combo3] 存为方案… 删除方案 对比 复制方案码 粘贴方案码: the saved plans, below a rule.
    auto* rule = new QFrame(frame1);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    auto* plans = new QHBoxLayout();
    layout->addLayout(plans);
    plans->addWidget(MakeLabel(QStringLiteral("方案"), frame1));
    combo3_ = new QComboBox(frame1);
    combo3_->setObjectName(ToQ(form4::kCombo3));
    combo3_->setMaxVisibleItems(20);
    combo3_->setMinimumContentsLength(8);
    combo3_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plans->addWidget(combo3_, 1);
    command9_ = button(ToQ(form4::kCommand9), QStringLiteral("存为方案…"), 0, QString());
    command10_ = button(ToQ(form4::kCommand10), QStringLiteral("删除方案"), 0, QString());
    command11_ = button(ToQ(form4::kCommand11), QStringLiteral("对比"), 0, QString());
    command12_ = button(ToQ(form4::kCommand12), QStringLiteral("复制方案码"), 0, QString());
    command13_ = button(ToQ(form4::kCommand13), QStringLiteral("粘贴方案码"), 0, QString());
    for (DcButton* b : {command9_, command10_, command11_, command12_, command13_}) {
        plans->addWidget(b);
    }

    // Keyboard: the inputs in the order a player copies them, then 确定. The step buttons act on
    // the mouse button pressed, so they take no focus.
    QWidget* previous = combo1_;
    for (QWidget* w : std::initializer_list<QWidget*>{
             text3_[0], text4_[0],    text4_[1],    text4_[2],  text4_[3],  text4_[4], text1Available_,
             text5_[0], text5_[1],    text5_[2],    text5_[3],  text5_[4],  text5_[5], command1_,
             command2_, command4_[0], command4_[1], command8_,  command3_,  combo2_,   command14_,
             combo3_,   command9_,    command10_,   command11_, command12_, command13_}) {
        setTabOrder(previous, w);
        previous = w;
    }
    // Step buttons leave focus where it is, so typing goes on in the same field.
    for (DcButton* b : command5) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (DcButton* b : command6) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (DcButton* b : command7) {
        b->setFocusPolicy(Qt::NoFocus);
    }

    // Held "-1"/"+1": a step every 70 ms until the level can go no further; a right press steps ten.
    timer1_ = new PressRepeater(this);
    timer1_->setObjectName(ToQ(form4::kTimer1));
    timer1_->setRightStepEnabled(true);
    for (DcButton* b : command7) {
        timer1_->attach(b);
    }
    connect(timer1_, &PressRepeater::step, this, &Form4::onLevelTick);
    connect(timer1_, &PressRepeater::rightStep, this,
            [this](int index) { apply(sim_.PressLevel(index, PetPress::Right)); });
    // Held "+"/"-" of a point row: steps by one until released, even where a step is refused;
    // a right press steps fifty.
    timer2_ = new PressRepeater(this);
    timer2_->setObjectName(ToQ(form4::kTimer2));
    timer2_->setRightStepEnabled(true);
    for (DcButton* b : command5) {
        timer2_->attach(b);
    }
    connect(timer2_, &PressRepeater::step, this, &Form4::onPointTick);
    connect(timer2_, &PressRepeater::rightStep, this, &Form4::onPointRight);

    connect(command1_, &DcButton::clickedIndex, this, &Form4::onStart);
    connect(command2_, &DcButton::clickedIndex, this, [this] { apply(sim_.Reset()); });
    connect(command3_, &DcButton::clickedIndex, this, [this] { apply(sim_.Refund()); });
    connect(command8_, &DcButton::clickedIndex, this, [this] { apply(sim_.Confirm()); });
    connect(command4_[0], &DcButton::clickedIndex, this, [this] { apply(sim_.Save()); });
    connect(command4_[1], &DcButton::clickedIndex, this, [this] { apply(sim_.Load()); });
    // A share button acts on a left click (`clickedIndex`) or on a button-down (`onShareDown`
    // checks which).
    for (DcButton* b : command6) {
        connect(b, &DcButton::clickedIndex, this, &Form4::onShareClick);
        connect(b, &DcButton::mouseDown, this, &Form4::onShareDown);
    }

    // The plans: chosen by the player only (a list rebuilt in code loads nothing).
    connect(combo3_, &QComboBox::activated, this, &Form4::onChoosePlan);
    connect(command9_, &DcButton::clickedIndex, this, &Form4::onSaveAs);
    connect(command10_, &DcButton::clickedIndex, this, &Form4::onDeletePlan);
    connect(command11_, &DcButton::clickedIndex, this, &Form4::compareRequested);
    connect(command12_, &DcButton::clickedIndex, this, &Form4::onCopyCode);
    connect(command13_, &DcButton::clickedIndex, this, &Form4::onPasteCode);
    connect(command14_, &DcButton::clickedIndex, this, &Form4::onFillAptitudes);
    // The kind is part of the current plan.
    connect(combo2_, &QComboBox::currentIndexChanged, this, &Form4::plansChanged);

    // A load problem is kept in `loadMessage_` until the first `showEvent`, so the box can appear
    // over the window.
    loadMessage_ = store_.Load().message();
    // `render` sets the inputs' lock state and values before `renderPlans` fills the list.
    render();
    renderPlans();
}

Form4::~Form4() = default;

void Form4::render()
{
    // While the simulation waits for a start the inputs hold what the player is typing: only a
    // view that changed is written over them.
    PetSimulationView v = sim_.view();
    // `shown_` is empty on the first call, so the first render always writes every field.
    if (shown_ && *shown_ == v) {
        return;
    }
    // A level text not found in the list leaves the combo unchanged.
    if (const int at = combo1_->findText(ToQ(v.level)); at >= 0) {
        combo1_->setCurrentIndex(at);
    }
    // Lock states are set before the values, because `SetShown` picks the length limit from
    // `isReadOnly`.
    for (NumericField* f : text5_) {
        SetLocked(f, v.inputsLocked);
    }
    SetLocked(text3_[0], v.inputsLocked);
    for (NumericField* f : text4_) {
        SetLocked(f, v.inputsLocked);
    }
    SetLocked(text1Available_, v.inputsLocked);

    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        SetShown(text5_[i], v.aptitudes[i], 4);
    }
    // 气血 keeps a typed limit of 5. The computed stats get the default limit, so nothing cuts them.
    SetShown(text3_[0], v.stats[0], 5);
    for (std::size_t k = 1; k < kPetStatCount; ++k) {
        SetShown(text3_[k], v.stats[k], 32767);
    }
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        SetShown(text4_[i], v.points[i], 4);
    }
    SetShown(text1Available_, v.available, 4);
    SetShown(text1Remaining_, v.remaining, 32767);
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        SetShown(text6_[i], v.shares[i], 32767);
    }
    SetShown(text2_[0], v.growthNew, 32767);
    SetShown(text2_[1], v.growthOld, 32767);
    SetShown(text7_, v.status, 32767);

    command1_->setEnabled(v.startEnabled);
    for (DcButton* b : {command2_, command3_, command4_[0], command8_}) {
        b->setEnabled(v.activeEnabled);
    }
    command4_[1]->setEnabled(v.loadEnabled);
    // A plan is taken from a started simulation; the aptitudes are filled in only while typed.
    command9_->setEnabled(v.activeEnabled);
    command12_->setEnabled(v.activeEnabled);
    command14_->setEnabled(!v.inputsLocked);
    // Remembered so the next render can skip an unchanged view and leave the player's typing
    // alone.
    shown_ = std::move(v);
}

void Form4::apply(const Outcome& outcome)
{
    // `plansChanged` is emitted after every action, refused ones included, since the current state
    // may have moved.
    ApplyOutcome(outcome, this, [this] { render(); });
    emit plansChanged();
}

void Form4::renderPlans()
{
    const std::vector<std::string> names = store_.names();
    QStringList items;
    for (const std::string& name : names) {
        items << ToQ(name);
    }
    // Clearing and refilling with signals blocked keeps index changes from reaching listeners
    // mid-rebuild.
    const QSignalBlocker quiet(combo3_);
    combo3_->clear();
    combo3_->addItems(items);
    // The plan on show stays chosen while it exists; a pasted or changed-beyond-recognition state
    // chooses none.
    if (store_.Find(planName_) == nullptr) {
        // A plan deleted or renamed away leaves no name on show.
        planName_.clear();
    }
    // Index -1 shows no choice. After the `Find` check above, the name is expected to be in
    // `items`.
    combo3_->setCurrentIndex(planName_.empty() ? -1 : static_cast<int>(items.indexOf(ToQ(planName_))));
    // Only a plan on show can be deleted.
    command10_->setEnabled(!planName_.empty());
    emit plansChanged();
}

std::optional<PetPlan> Form4::currentPlan() const
{
    // The kind is `combo2_`'s index, which is why a change there emits `plansChanged`.
    return sim_.TakePlan(combo2_->currentIndex());
}

bool Form4::restore(const PetPlan& plan)
{
    // Success is read from the outcome: it counts as taken only when no message comes with it.
    const Outcome outcome = sim_.RestorePlan(plan);
    // A refused plan comes with its warning and leaves everything as it was, the kind included.
    const bool taken = !outcome.message().has_value();
    if (taken) {
        // The kind is set before `apply` so that the view and listeners see the restored plan's
        // kind.
        combo2_->setCurrentIndex(plan.kind);
    }
    apply(outcome);
    return taken;
}

void Form4::onChoosePlan(int index)
{
    const std::string name = ToStd(combo3_->itemText(index));
    if (const PetPlan* plan = store_.Find(name)) {
        // A copy is taken, so `restore` works on its own value rather than on a pointer into
        // `store_`.
        const PetPlan chosen = *plan;
        // When the restore is refused, no plan is marked as on show.
        planName_ = restore(chosen) ? name : std::string();
    }
    renderPlans();
}

void Form4::onSaveAs()
{
    // The plan is taken before the name dialog, so what gets saved is the state at the click.
    const std::optional<PetPlan> plan = currentPlan();
    if (!plan) {
        return;
    }
    // The program may be closed (from the tray) while the name is asked.
    const QPointer<Form4> self(this);
    const std::optional<QString> typed = AskPlanName(ToQ(planName_), this);
    // `self` becomes null if the window was destroyed while the dialog ran, and the method stops.
    if (self.isNull() || !typed) {
        return;
    }
    // Stops if the prompt is declined.
    if (!ApplyOutcome(AskBeforeSavingPlan(store_, ToStd(*typed)), this)) {
        return;
    }
    apply(store_.Save(ToStd(*typed), *plan));
    // The name is marked as on show only when the stored plan under the normalised name equals
    // this one, which confirms the save took.
    const std::optional<std::string> name = NormalisePetPlanName(ToStd(*typed));
    if (name && store_.Find(*name) != nullptr && *store_.Find(*name) == *plan) {
        planName_ = *name;
    }
    renderPlans();
}

void Form4::onDeletePlan()
{
    // The name is copied because `apply` and `renderPlans` can clear `planName_`.
    const std::string name = planName_;
    if (name.empty() || store_.Find(name) == nullptr) {
        return;
    }
    if (!ApplyOutcome(AskBeforeDeletingPlan(name), this)) {
        return;
    }
    apply(store_.Remove(name));
    renderPlans();
}

void Form4::onCopyCode()
{
    const std::optional<PetPlan> plan = currentPlan();
    // Nothing is copied when there is no current plan or the plan cannot be encoded.
    const std::optional<std::string> code = plan ? EncodePetPlan(*plan) : std::nullopt;
    if (!code) {
        return;
    }
    QGuiApplication::clipboard()->setText(ToQ(*code));
    ApplyOutcome(PlanCodeCopied(), this);
}

void Form4::onPasteCode()
{
    const auto decoded = DecodePetPlan(ToStd(QGuiApplication::clipboard()->text()));
    // A clipboard text that does not decode as a code shows a warning through `apply`, and nothing
    // changes.
    if (const auto* error = std::get_if<PetPlanCodeError>(&decoded)) {
        apply(Outcome().Warn(PetPlanCodeMessage(*error)));
        return;
    }
    // A new plan: not one of the saved ones until it is saved under a name.
    if (restore(std::get<DecodedPetPlan>(decoded).plan)) {
        planName_.clear();
    }
    renderPlans();
}

void Form4::onFillAptitudes()
{
    // The aptitudes are filled from the chosen kind's name. The active flag is passed so
    // `FillAptitudes` can take it into account.
    apply(FillAptitudes(ToStd(combo2_->currentText()), sim_.active()));
}

void Form4::onStart()
{
    // Inputs are gathered as raw text; any checking is done by `sim_.Start`. The level is taken as
    // the combo index, which equals the level.
    PetEntry e;
    e.level = combo1_->currentIndex();
    e.hp = ToStd(text3_[0]->text());
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        e.points[i] = ToStd(text4_[i]->text());
    }
    e.potential = ToStd(text1Available_->text());
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        e.aptitudes[i] = ToStd(text5_[i]->text());
    }
    apply(sim_.Start(e));
}

void Form4::onLevelTick(int index)
{
    // The repeat ends where the level can go no further.
    if (!sim_.CanPressLevel(index, PetPress::Left)) {
        timer1_->stop();
    }
    apply(sim_.PressLevel(index, PetPress::Left));
}

void Form4::onPointTick(int index)
{
    // A refused step does nothing; the repeat runs on until the button is released.
    apply(sim_.PressPoint(index, PetPress::Left));
}

void Form4::onPointRight(int index)
{
    apply(sim_.PressPoint(index, PetPress::Right));
}

void Form4::onShareClick(int index)
{
    apply(sim_.PressShare(index, PetPress::Left));
}

void Form4::onShareDown(int button, int index)
{
    // Only button code 2 acts here, as a right press. Left clicks come through `onShareClick`.
    if (button == 2) {
        apply(sim_.PressShare(index, PetPress::Right));
    }
}

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo1_ && sim_.active()) {
        // The level is locked while the simulation runs: no mouse, wheel or key changes it,
        // though Tab still passes through.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
                // Returning true swallows the event, so the combo never sees it.
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Every key except Tab and Backtab is swallowed, so focus can still move on.
                return key != Qt::Key_Tab && key != Qt::Key_Backtab;
            }
            default:
                break;
        }
    }
    // A click on a point field takes all remaining potential there; on the potential, it undoes
    // the placing. Both fields are inputs too, so they are watched rather than made clickable.
    if (event->type() == QEvent::MouseButtonRelease && watched != combo1_) {
        const auto* me = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        // The release must be a left button and inside the field, the same test as a click.
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
            if (watched == text1Available_) {
                apply(sim_.UndoPlacing());
            }
            for (std::size_t i = 0; i < kPetPointCount; ++i) {
                if (watched == text4_[i]) {
                    apply(sim_.TakeAllRemaining(i));
                }
            }
        }
    }
    // The base filter lets the field still receive the event, so typing and cursor placement work
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void Form4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // `exchange` returns the old flag, so everything below runs on the first show only.
    if (std::exchange(shownOnce_, true)) {
        return;
    }
    // A damaged plans file is told once the window is up, over it.
    if (std::optional<Message> message = std::exchange(loadMessage_, std::nullopt)) {
        ShowBoxLater(this, std::move(*message));
    }
}

void Form4::changeEvent(QEvent* event)
{
    // Another window took over in the middle of a hold: its release may never reach us.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        timer1_->stop();
        timer2_->stop();
    }
    QWidget::changeEvent(event);
}

}  // namespace zicalc
