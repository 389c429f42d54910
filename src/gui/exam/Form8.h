// The mini exam query window: a question's answer from a few of its characters, always on top.

#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/exam/MiniQuery.h"
#include "core/exam/Pinyin.h"
#include "gui/exam/RegionOverlay.h"

class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRect;
class QScreen;

namespace zicalc {

class CaptureRegions;
class DcButton;
class OcrWorker;
enum class OcrPass;
class ScreenCapture;
struct OcrResult;

// 科举查询(迷你): a small window above all others in a corner of the screen that finds a question
// by a few of its characters and shows its correct answer. It reads its own copy of the bank when
// it is created.
class Form8 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form8)

public:
    explicit Form8(const std::filesystem::path& bankFile = "test.dat", QWidget* parent = nullptr);
    ~Form8() override;

    const MiniQuery& model() const { return mini_; }
    int miniCorner() const { return corner_.value(); }

    // 识屏: reads the rectangle chosen with 选区 off the screen and searches for what it says.
    void captureScreen();
    // 选区: the layer over the screen on which the player drags that rectangle.
    void chooseRegion();
    // Reads the text in `image` (a capture, or a picture pasted into the search field) on the
    // recogniser's own thread and searches for it.
    void recogniseImage(const QImage& image);
    bool recognising() const { return recognising_; }
    // Where the rectangles are kept (the user's settings file unless set).
    void setRegionsFile(const QString& file);
    // The layer of 选区 while it is up.
    RegionOverlay* overlay() const { return overlay_; }

signals:
    // A recognition has ended and its outcome is shown, whatever it was.
    void recognitionFinished();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void moveTo(MiniCornerPlace place);
    void focusSearch();
    void showNotice(const QString& text);
    void captureRegion(QScreen* screen, const QRect& region);
    void onCaptured(const QImage& image);
    void onCaptureFailed(const QString& message);
    void onRecognised(const OcrResult& result);
    void comeBackAfterCapture();

    MiniQuery mini_;
    PinyinSearch pinyin_{mini_.bank()};  // Check1 拼音
    MiniCorner corner_;
    std::optional<Message> loadMessage_;  // what the bank's loading says, once the window is up
    bool shownOnce_ = false;
    bool startCorner_ = true;  // still where it opened: bottom right
    QSize placedFrameSize_;
    std::unique_ptr<CaptureRegions> regions_;
    ScreenCapture* capture_ = nullptr;  // made on first use
    OcrWorker* ocr_ = nullptr;          // made on first use: the engine loads on its own thread then
    QPointer<RegionOverlay> overlay_;
    bool recognising_ = false;
    // A first reading not close to any question: the picture is read again at other scales, and
    // when that leaves twin questions tied, once more restricted to their characters.
    QImage recognisedImage_;
    std::string firstReading_;
    std::vector<ReadCharacter> firstCharacters_;  // its characters, each with the engine's confidence
    OcrPass pass_{};                              // the pass being read (value 0: the usual one)
    bool hiddenForCapture_ = false;
    QString notice_;  // what a capture or recognition has to say, until the search text changes

    QLineEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    std::array<QLabel*, 2> fraction_{};  // Label1(0) over Label1(1)
    std::array<DcButton*, 2> paging_{};  // Button2(0) 上翻, Button2(1) 下翻
    QLabel* status_ = nullptr;           // Label2
};

}  // namespace zicalc
