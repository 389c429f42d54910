/*
 * Builds the always-on-top mini query window and routes its input into MiniQuery. Typing, the
 * pinyin box, the paging keys and the buttons each change the model and then call render, which
 * copies the model's view back into the widgets. Reading the screen runs captureScreen,
 * captureRegion, ScreenCapture, onCaptured, recogniseImage, OcrWorker and onRecognised. Along that
 * path recognising_ blocks a second read while one is under way, and hiddenForCapture_ brings the
 * window back after it hid itself. A weak first reading starts a second pass at other scales, and
 * a tie left after that starts a third pass limited to the tied questions' characters.
 * recognitionFinished is emitted only when the last pass is done.
 */
#include "gui/exam/Form8.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/exam/ExamControls.h"
#include "core/exam/ScreenReading.h"
#include "gui/exam/BankTools.h"
#include "gui/exam/CaptureRegions.h"
#include "gui/exam/RegionOverlay.h"
#include "gui/exam/ScreenCapture.h"
#include "gui/ocr/Ocr.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

namespace {

// Time for the desktop to repaint what a hidden window of ours covered before the screen is read.
constexpr int kRepaintDelayMs = 200;

}  // namespace

// Builds the rows of the window and wires each control so that it updates mini_, renders and gives
// the focus back to the search field. The bank is loaded last, and its message waits in
// loadMessage_ until showEvent so that it appears over a visible window.
Form8::Form8(const std::filesystem::path& bankFile, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("科举查询(迷你)"));
    setFont(DefaultFont());
    // Above the game's window while the player reads the answer.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* top = new QHBoxLayout(frame1);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(3);
    text1_ = new QLineEdit(frame1);
    text1_->setObjectName(ToQ(exam::kMiniSearchField));
    text1_->setAccessibleName(QStringLiteral("查询关键字"));
    text1_->installEventFilter(this);
    top->addWidget(text1_, 1);
    auto* check1 = MakePinyinCheckBox(QStringLiteral("Check1"), frame1);
    top->addWidget(check1);
    // Changing the finder alone would leave results from the old matching, so the current text is
    // searched again with the new finder before rendering.
    connect(check1, &QCheckBox::toggled, this, [this](bool on) {
        mini_.SetFinder(on ? MiniQuery::Finder([this](std::string_view k) { return pinyin_.Find(k); })
                           : MiniQuery::Finder());
        mini_.SetSearchText(ToStd(text1_->text()));
        render();
        focusSearch();
    });
    auto* clear = new DcButton(QStringLiteral("Button1"), QStringLiteral("清空"), 0, frame1);
    // No button takes the focus, so a click leaves the caret in the search field, and its keys
    // keep passing through eventFilter.
    clear->setFocusPolicy(Qt::NoFocus);
    top->addWidget(clear);
    auto* corner = new DcButton(QStringLiteral("Button3"), QString(), 0, frame1);
    corner->setFocusPolicy(Qt::NoFocus);
    corner->setBackgroundColour(colours::kBlue);
    corner->setToolTip(QStringLiteral("换个角落"));
    corner->setFixedSize(16, 16);
    top->addWidget(corner);
    layout->addWidget(frame1);

    // The search field keeps the focus while the player reads the results.
    text2_ = MakeResultField(QStringLiteral("Text2"), this, Lines{3});
    SetTextColour(text2_, colours::kBlue);
    text2_->setAccessibleName(QStringLiteral("题目"));
    layout->addWidget(text2_);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(3);
    text3_ = MakeResultField(QStringLiteral("Text3"), this, Lines{2});
    SetTextColour(text3_, colours::kRed);
    text3_->setAccessibleName(QStringLiteral("答案"));
    bottom->addWidget(text3_, 1);
    auto* fraction = new QVBoxLayout();
    fraction->setSpacing(0);
    fraction_[0] = MakeNamedLabel(QStringLiteral("Label1(0)"), QStringLiteral("0"), this);
    auto* bar = MakeNamedLabel(QStringLiteral("Label1(2)"), QStringLiteral("━"), this);
    fraction_[1] = MakeNamedLabel(QStringLiteral("Label1(1)"), QStringLiteral("0"), this);
    for (QLabel* l : {fraction_[0], bar, fraction_[1]}) {
        l->setAlignment(Qt::AlignCenter);
        // Each label is at least four digits wide, so counts up to 9999 fit without shifting the
        // layout as they change.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        fraction->addWidget(l);
    }
    bottom->addLayout(fraction);
    auto* pages = new QVBoxLayout();
    pages->setSpacing(2);
    static constexpr std::array<const char16_t*, 2> kPagingCaptions{u"上翻", u"下翻"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new DcButton(QStringLiteral("Button2(%1)").arg(i),
                               QString::fromUtf16(kPagingCaptions[static_cast<std::size_t>(i)]), i, this);
        b->setFocusPolicy(Qt::NoFocus);
        paging_[static_cast<std::size_t>(i)] = b;
        pages->addWidget(b);
    }
    bottom->addLayout(pages);
    layout->addLayout(bottom);

    // 识屏 and 选区 with the status line beside them: three lines kept for it, so a message never
    // resizes the window.
    auto* reading = new QHBoxLayout();
    reading->setSpacing(3);
    auto* capture = new DcButton(ToQ(exam::kMiniCaptureButton), QStringLiteral("识屏"), 0, this);
    capture->setToolTip(QStringLiteral("读出选区里的题目并查找"));
    auto* region = new DcButton(ToQ(exam::kMiniRegionButton), QStringLiteral("选区"), 0, this);
    region->setToolTip(QStringLiteral("在屏幕上框出题目所在的区域"));
    for (DcButton* b : {capture, region}) {
        b->setFocusPolicy(Qt::NoFocus);
        reading->addWidget(b, 0, Qt::AlignTop);
    }
    status_ = MakeNamedLabel(ToQ(exam::kMiniStatusLabel), QString(), this, colours::kRed);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setFixedHeight(3 * status_->fontMetrics().lineSpacing());
    reading->addWidget(status_, 1);
    layout->addLayout(reading);
    setFixedWidth(320);

    // Any change of the text clears notice_, so a capture's message lasts only until the search
    // changes. This includes a change made by render's setText.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        notice_.clear();
        mini_.SetSearchText(ToStd(text));
        render();
    });
    // Clearing fires textChanged, which does the search, so this handler only needs to refocus.
    connect(clear, &DcButton::clickedIndex, this, [this] {
        text1_->clear();
        focusSearch();
    });
    connect(corner, &DcButton::clickedIndex, this, [this] {
        // Once the player picks a corner, event() and the timers in showEvent stop pulling the
        // window back to the bottom right.
        startCorner_ = false;
        moveTo(corner_.Press());
        focusSearch();
    });
    connect(capture, &DcButton::clickedIndex, this, [this] {
        captureScreen();
        focusSearch();
    });
    // No focusSearch here: chooseRegion hides the window, and the overlay's handlers restore the
    // focus when it closes.
    connect(region, &DcButton::clickedIndex, this, &Form8::chooseRegion);
    connect(paging_[0], &DcButton::clickedIndex, this, [this] {
        mini_.Previous();
        render();
        focusSearch();
    });
    connect(paging_[1], &DcButton::clickedIndex, this, [this] {
        mini_.Next();
        render();
        focusSearch();
    });
    // Clicks in the two result boxes are watched on their viewports so that eventFilter can send
    // the focus back to the search field.
    for (QPlainTextEdit* box : {text2_, text3_}) {
        box->viewport()->installEventFilter(this);
    }

    regions_ = std::make_unique<CaptureRegions>();
    // The message is kept rather than shown, because the window is not up yet.
    loadMessage_ = mini_.Load(bankFile).message();
    render();
}

// chooseRegion does not give the overlay this window as parent, so it is closed here.
// Disconnecting first keeps its chosen and cancelled handlers from calling into a window that is
// being destroyed.
Form8::~Form8()
{
    if (overlay_ != nullptr) {
        overlay_->disconnect(this);
        overlay_->close();
    }
}

void Form8::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placement and the load message happen on the first show only. Later shows, after hiding for
    // a capture or for 选区, leave the window where it was.
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    // A small window of a fixed size: nothing in it grows, and the corners depend on its size.
    setFixedSize(sizeHint());
    moveTo(MiniCornerPlace::BottomRight);
    // Some window managers report the frame only after the window is mapped, without a move of
    // its own, and a busy one takes seconds; place the starting corner again whenever the frame
    // has turned out different.
    for (const int ms : {150, 600, 1500, 3000}) {
        QTimer::singleShot(ms, this, [this] {
            if (startCorner_ && frameGeometry().size() != placedFrameSize_) {
                moveTo(MiniCornerPlace::BottomRight);
            }
        });
    }
    focusSearch();
    // Exchanging leaves nullopt behind, so the message box can never come up a second time.
    if (auto message = std::exchange(loadMessage_, std::nullopt)) {
        // After the window is up, so the player sees what has nothing to find.
        ShowBoxLater(this, std::move(*message), [this] { focusSearch(); });
    }
}

bool Form8::event(QEvent* event)
{
    // The window manager frames the window after it is shown; until the player picks a corner,
    // the starting corner is kept for the outer size as it turns out.
    if (startCorner_ && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) &&
        frameGeometry().size() != placedFrameSize_) {
        // moveTo records the frame size before moving, so the Move event caused by this move finds
        // the sizes equal and does not move again.
        moveTo(MiniCornerPlace::BottomRight);
    }
    return QWidget::event(event);
}

void Form8::moveTo(MiniCornerPlace place)
{
    // Without a screen there is nothing to place against, and the window stays where it is.
    const QScreen* s = screen();
    if (s == nullptr) {
        return;
    }
    const QRect area = s->geometry();
    const QRect outer = frameGeometry();
    // The corner is worked out from the outer frame, title bar included, against the whole
    // screen's geometry. The frame size is remembered so that event() can tell when the window
    // manager changes it.
    const MiniPoint p = MiniCornerPoint(place, MiniScreen{area.x(), area.y(), area.width(), area.height()},
                                        outer.width(), outer.height());
    placedFrameSize_ = outer.size();
    move(p.left, p.top);
}

void Form8::focusSearch()
{
    // setFocus alone does not give keyboard input to a widget in an inactive window, so the window
    // is activated first.
    activateWindow();
    text1_->setFocus(Qt::OtherFocusReason);
}

bool Form8::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A picture on the clipboard (a screenshot tool's copy) is read; text pastes as text.
        if (key->matches(QKeySequence::Paste)) {
            const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
            // Only a clipboard with an image and no text is read. When both are present, the
            // default paste inserts the text.
            if (pasted != nullptr && pasted->hasImage() && !pasted->hasText()) {
                recogniseImage(qvariant_cast<QImage>(pasted->imageData()));
                // Returning true swallows the key, so nothing is pasted into the field.
                return true;
            }
            return false;
        }
        std::optional<MiniKey> k;
        switch (key->key()) {
            case Qt::Key_Up:
                k = MiniKey::Up;
                break;
            case Qt::Key_Down:
                k = MiniKey::Down;
                break;
            case Qt::Key_PageUp:
                k = MiniKey::PageUp;
                break;
            case Qt::Key_PageDown:
                k = MiniKey::PageDown;
                break;
            case Qt::Key_Escape:
                k = MiniKey::Escape;
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // The focus stays in the search field whatever the key.
                return true;
            default:
                break;
        }
        // MiniQuery::Key decides whether the line edit still sees the key, and render runs either
        // way because the key may have moved the selection.
        if (k) {
            const bool consumed = mini_.Key(*k);
            render();
            return consumed;
        }
        return false;
    }
    // The press is not consumed, so the box still gets it (text can still be selected), and the
    // focus then goes back to the search field.
    if (event->type() == QEvent::MouseButtonPress && (watched == text2_->viewport() || watched == text3_->viewport())) {
        focusSearch();
    }
    return QWidget::eventFilter(watched, event);
}

void Form8::render()
{
    const MiniView& v = mini_.view();
    // Setting the text fires textChanged, which searches and renders again. The comparison keeps
    // that nested round from setting the text once more.
    if (ToStd(text1_->text()) != v.searchText) {
        text1_->setText(ToQ(v.searchText));
    }
    text2_->setPlainText(ToQ(v.question));
    text3_->setPlainText(ToQ(v.answer));
    fraction_[0]->setText(ToQ(v.position));
    fraction_[1]->setText(ToQ(v.count));
    paging_[0]->setEnabled(v.previousEnabled);
    paging_[1]->setEnabled(v.nextEnabled);
    // Precedence: 识别中… while recognising, then a non-empty notice_, then the model's own status.
    const QString status = recognising_ ? QStringLiteral("识别中…") : !notice_.isEmpty() ? notice_ : ToQ(v.status);
    status_->setText(status);
    status_->setToolTip(status);
}

void Form8::showNotice(const QString& text)
{
    notice_ = text;
    render();
}

void Form8::setRegionsFile(const QString& file)
{
    // Replaces the object as a whole, so regions read from the previous file are no longer used.
    regions_ = std::make_unique<CaptureRegions>(file);
}

void Form8::chooseRegion()
{
    // A second press while the overlay is up only brings that overlay to the front.
    if (overlay_ != nullptr) {
        overlay_->activateWindow();
        return;
    }
    // The screen the player is looking at: the one under the mouse.
    QScreen* target = QGuiApplication::screenAt(QCursor::pos());
    if (target == nullptr) {
        target = screen();
    }
    // The picture is taken without this window in it: it would cover part of the game.
    hide();
    // The screen is held by QPointer because it may be unplugged during the delay. In that case
    // the window simply comes back and nothing is chosen.
    QTimer::singleShot(kRepaintDelayMs, this, [this, target = QPointer<QScreen>(target)] {
        if (target == nullptr) {
            show();
            return;
        }
        // The frozen picture is taken only after the delay, so this hidden window is not in it.
        // The screen's stored region is handed to the overlay with it.
        overlay_ = new RegionOverlay(target, ScreenCapture::freezeScreen(target), regions_->region(target));
        connect(overlay_, &RegionOverlay::chosen, this, [this, target](const QRect& r) {
            // A region that cannot be saved is still followed by showing the window, and notice_
            // explains the failure.
            if (target != nullptr && !regions_->setRegion(target, r)) {
                notice_ = QStringLiteral("选区没能保存：设置文件写不进去");
            }
            show();
            render();
            focusSearch();
        });
        connect(overlay_, &RegionOverlay::cancelled, this, [this] {
            show();
            focusSearch();
        });
        overlay_->showFullScreen();
        overlay_->activateWindow();
        overlay_->setFocus(Qt::OtherFocusReason);
    });
}

void Form8::captureScreen()
{
    // A second 识屏 during a read is ignored, without a notice and without emitting
    // recognitionFinished.
    if (recognising_) {
        return;  // one question at a time; the one being read answers soon
    }
    QScreen* target = regions_->screenToCapture(screen());
    const std::optional<QRect> stored = regions_->region(target);
    std::optional<ScreenRect> clipped;
    // The stored region is relative to its screen and is clipped to that screen's size. No result
    // means nothing of it lies on the screen.
    if (stored) {
        const QSize size = target->geometry().size();
        clipped = ClipRegionToScreen(ScreenRect{stored->x(), stored->y(), stored->width(), stored->height()},
                                     size.width(), size.height());
    }
    if (!clipped) {
        showNotice(stored ? QStringLiteral("选区不在屏幕上：请重新点“选区”框出题目所在的区域")
                          : QStringLiteral("还没有选区：请先点“选区”框出题目所在的区域"));
        return;
    }
    // Set before the capture, so render shows 识别中… while the picture is being taken and another 识屏
    // returns at once.
    recognising_ = true;
    notice_.clear();
    render();
    const QRect region(clipped->x, clipped->y, clipped->width, clipped->height);
    // This window stays on top: out of the picture while it is taken, where it covers the region.
    if (isVisible() && frameGeometry().intersects(region.translated(target->geometry().topLeft()))) {
        hiddenForCapture_ = true;
        hide();
        QTimer::singleShot(kRepaintDelayMs, this,
                           [this, target = QPointer<QScreen>(target), region] { captureRegion(target, region); });
    } else {
        captureRegion(target, region);
    }
}

void Form8::captureRegion(QScreen* screen, const QRect& region)
{
    // Made on first use and connected only once, so later captures reuse the same handlers.
    if (capture_ == nullptr) {
        capture_ = new ScreenCapture(this);
        connect(capture_, &ScreenCapture::captured, this, &Form8::onCaptured);
        connect(capture_, &ScreenCapture::failed, this, &Form8::onCaptureFailed);
    }
    if (screen == nullptr) {
        // Goes through the failure path so the window comes back, recognising_ is cleared and
        // recognitionFinished is emitted.
        onCaptureFailed(QStringLiteral("选区所在的屏幕已经不在了：请重新选区"));
        return;
    }
    capture_->capture(screen, region);
}

void Form8::comeBackAfterCapture()
{
    // Shows the window only if this read hid it. The flag is reset so a later capture that did not
    // hide it leaves it alone.
    if (std::exchange(hiddenForCapture_, false)) {
        show();
        raise();
    }
}

void Form8::onCaptured(const QImage& image)
{
    comeBackAfterCapture();
    // Cleared before recogniseImage, which returns at once while recognising_ is set.
    recognising_ = false;
    recogniseImage(image);
}

void Form8::onCaptureFailed(const QString& message)
{
    comeBackAfterCapture();
    recognising_ = false;
    showNotice(message);
    // No recognition follows a failed capture, so this is where its outcome ends.
    emit recognitionFinished();
}

void Form8::recogniseImage(const QImage& image)
{
    if (recognising_) {
        return;
    }
    if (image.isNull()) {
        showNotice(QStringLiteral("没有可以识别的图片"));
        emit recognitionFinished();
        return;
    }
    // Made on first use, and connected only once, to onRecognised.
    if (ocr_ == nullptr) {
        ocr_ = new OcrWorker(this);
        connect(ocr_, &OcrWorker::finished, this, &Form8::onRecognised);
    }
    recognising_ = true;
    pass_ = OcrPass::Usual;
    // The picture is kept so that a second or third pass can read it again.
    recognisedImage_ = image;
    notice_.clear();
    render();
    ocr_->recognise(image);
}

void Form8::onRecognised(const OcrResult& result)
{
    recognising_ = false;
    // Both are taken out and reset here, so any further pass must store them again before it
    // starts.
    const QImage image = std::exchange(recognisedImage_, QImage());
    const OcrPass pass = std::exchange(pass_, OcrPass::Usual);
    // Third pass: the tied questions' characters were the only ones allowed.
    if (pass == OcrPass::Restricted) {
        // SettleTie does nothing once the player has typed: the tie is gone with the readings.
        if (result.status == OcrStatus::Recognised) {
            mini_.SettleTie(result.characters.front());
        }
        render();
    } else if (pass == OcrPass::Others) {
        // The player may have typed meanwhile: then the readings no longer serve.
        if (mini_.view().searchText == firstReading_) {
            std::vector<std::string> readings{firstReading_};
            std::vector<std::vector<ReadCharacter>> characters{firstCharacters_};
            if (result.status == OcrStatus::Recognised) {
                // Readings and characters are matched by index, and an empty cleaned reading is
                // skipped together with its characters. For example, readings "ab", "", "ac" give
                // readings {first, ab, ac} and characters {first's, 0's, 2's}.
                for (qsizetype k = 0; k < result.readings.size(); ++k) {
                    if (std::string text = CleanRecognisedText(ToStd(result.readings[k])); !text.empty()) {
                        readings.push_back(std::move(text));
                        characters.push_back(result.characters.at(static_cast<std::size_t>(k)));
                    }
                }
            }
            mini_.SetRecognisedReadings(std::move(readings), std::move(characters));
            if (const std::optional<FuzzyTie>& tie = mini_.tie()) {
                // Twins still tied: the misread word, read with only their characters allowed,
                // may come out as one of theirs.
                recognising_ = true;
                pass_ = OcrPass::Restricted;
                recognisedImage_ = image;
                ocr_->recognise(image, OcrPass::Restricted, tie->alphabet);
                // Returns without emitting recognitionFinished, since the third pass will end the
                // chain.
                return;
            }
        }
        render();
    } else if (const std::string text = CleanRecognisedText(ToStd(result.text));
               result.status == OcrStatus::Recognised && !text.empty()) {
        firstCharacters_ = result.characters.front();
        mini_.SetRecognisedReadings({text}, {firstCharacters_});
        // Only a reading the model finds close to no question starts the second pass.
        if (mini_.view().status == kMiniNoneCloseStatus) {
            // Not close enough to trust: small text read at other scales misreads other
            // characters, and the readings together may tell the question apart.
            recognising_ = true;
            pass_ = OcrPass::Others;
            firstReading_ = text;
            recognisedImage_ = image;
            ocr_->recognise(image, OcrPass::Others);
            return;
        }
        render();
    } else if (result.status == OcrStatus::Recognised || result.status == OcrStatus::NoText) {
        showNotice(QStringLiteral("没有识别到文字：请确认选区框住了题目"));
    } else {
        showNotice(result.problem.isEmpty() ? QStringLiteral("识别失败") : result.problem);
    }
    // Every path that starts no further pass ends here: both later passes, a first reading that
    // was close enough, and each failure.
    focusSearch();
    emit recognitionFinished();
}

}  // namespace zicalc
