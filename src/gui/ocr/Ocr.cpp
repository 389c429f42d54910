#include "gui/ocr/Ocr.h"

#include "gui/ocr/TesseractLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace zicalc {

namespace {

constexpr auto kModelName = "chi_sim";
constexpr auto kDebianModelFolder = "/usr/share/tesseract-ocr/5/tessdata";

// The grey levels of a picture of text: its background (the median: text covers less than half of
// it), the extremes on either side, and which of them the text is.
struct Levels {
    int background = 0;
    int ink = 0;
    bool inkIsLight = false;
    bool flat = true;  // no contrast worth reading

    // Halfway from background to ink: enough to find the rows that hold text.
    bool isInk(uchar grey) const
    {
        const int threshold = (background + ink) / 2;
        return inkIsLight ? grey > threshold : grey < threshold;
    }
};

// Contrast below this (grey levels between the darkest and lightest few pixels) holds no text.
constexpr int kMinimumContrast = 40;

Levels Analyse(const QImage& grey)
{
    std::array<qint64, 256> histogram{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            ++histogram[row[x]];
        }
    }
    const qint64 total = qint64{grey.width()} * grey.height();
    // The darkest and lightest half percent are ignored: a few stray pixels are not text.
    const qint64 tail = total / 200;
    int low = 0;
    for (qint64 seen = 0; low < 255; ++low) {
        seen += histogram[static_cast<std::size_t>(low)];
        if (seen > tail) {
            break;
        }
    }
    int high = 255;
    for (qint64 seen = 0; high > 0; --high) {
        seen += histogram[static_cast<std::size_t>(high)];
        if (seen > tail) {
            break;
        }
    }
    qint64 seen = 0;
    int median = 0;
    while (median < 255 && (seen += histogram[static_cast<std::size_t>(median)]) * 2 < total) {
        ++median;
    }
    Levels levels;
    levels.background = median;
    levels.flat = high - low < kMinimumContrast;
    // The text is on the side whose extreme lies farther from the background.
    levels.inkIsLight = high - median > median - low;
    levels.ink = levels.inkIsLight ? high : low;
    return levels;
}

// Heights of the bands of rows that hold ink, a band split from the next by rows without ink.
// Thin bands (the strokes of 一 or 三 alone on their rows) are merged into their neighbours.
std::vector<int> TextBands(const QImage& grey, const Levels& levels)
{
    const int minimumInk = std::max(1, grey.width() / 100);
    std::vector<std::pair<int, int>> bands;  // first row, last row
    int start = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        int ink = 0;
        for (int x = 0; x < grey.width(); ++x) {
            ink += levels.isInk(row[x]) ? 1 : 0;
        }
        if (ink >= minimumInk) {
            if (start < 0) {
                start = y;
            }
        } else if (start >= 0) {
            bands.emplace_back(start, y - 1);
            start = -1;
        }
    }
    if (start >= 0) {
        bands.emplace_back(start, grey.height() - 1);
    }
    if (bands.empty()) {
        return {};
    }
    int tallest = 0;
    for (const auto& [first, last] : bands) {
        tallest = std::max(tallest, last - first + 1);
    }
    std::vector<std::pair<int, int>> merged;
    for (const auto& band : bands) {
        const bool thin = (band.second - band.first + 1) * 5 < tallest * 2;
        const bool previousThin = !merged.empty() && (merged.back().second - merged.back().first + 1) * 5 < tallest * 2;
        const int gap = merged.empty() ? 0 : band.first - merged.back().second - 1;
        if (!merged.empty() && (thin || previousThin) && gap * 3 < tallest) {
            merged.back().second = band.second;
        } else {
            merged.push_back(band);
        }
    }
    std::vector<int> heights;
    for (const auto& [first, last] : merged) {
        heights.push_back(last - first + 1);
    }
    return heights;
}

// Tesseract reads Chinese best when a character is about this many pixels high.
constexpr int kTargetTextHeight = 40;
constexpr int kMaximumScale = 3;
// The grey levels are stretched so that the background and whatever lies within this share of the
// way to the ink (a game's texture, JPEG ringing) is white, and the strokes from this share on
// black. Between the two the edges keep their grey: at 12 to 16 px a hard threshold breaks
// strokes apart or merges them, and the engine reads antialiased edges better than jagged ones.
constexpr double kPaperUpTo = 0.1;
constexpr double kInkFrom = 0.8;
constexpr int kMargin = 12;
// Below this mean confidence what was read is not text. The engine takes a character or two out of
// dense noise at 0; real questions, even at 12 px through blur and JPEG, are read at 30 and above.
constexpr int kMinimumConfidence = 15;

bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool HasInk(const QImage& prepared)
{
    for (int y = 0; y < prepared.height(); ++y) {
        const uchar* row = prepared.constScanLine(y);
        for (int x = 0; x < prepared.width(); ++x) {
            if (row[x] == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

QImage PrepareForOcr(const QImage& image, int scaleStep)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return {};
    }
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const Levels levels = Analyse(grey);
    if (levels.flat) {
        QImage blank(grey.width() + 2 * kMargin, grey.height() + 2 * kMargin, QImage::Format_Grayscale8);
        blank.fill(255);
        return blank;
    }
    // Small text is scaled up first, so the strokes keep their shape.
    const std::vector<int> bands = TextBands(grey, levels);
    const int textHeight = std::max(bands.empty() ? grey.height() : *std::max_element(bands.begin(), bands.end()), 1);
    const int usual = std::clamp((kTargetTextHeight + textHeight / 2) / textHeight, 1, kMaximumScale);
    const int scale = std::max(usual + scaleStep, 1);
    if (scale > 1) {
        grey =
            grey.scaled(grey.width() * scale, grey.height() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Dark text on white, whichever way round it came.
    std::array<uchar, 256> stretch{};
    const double span = levels.ink - levels.background;
    for (int g = 0; g < 256; ++g) {
        const double towardsInk = (g - levels.background) / span;
        const double t = std::clamp((towardsInk - kPaperUpTo) / (kInkFrom - kPaperUpTo), 0.0, 1.0);
        stretch[static_cast<std::size_t>(g)] = static_cast<uchar>(255 - std::lround(255 * t));
    }
    QImage prepared(grey.width() + 2 * kMargin, grey.height() + 2 * kMargin, QImage::Format_Grayscale8);
    prepared.fill(255);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = prepared.scanLine(y + kMargin) + kMargin;
        for (int x = 0; x < grey.width(); ++x) {
            out[x] = stretch[in[x]];
        }
    }
    return prepared;
}

QString OcrMissingModelText()
{
    return QStringLiteral(u"没有找到简体中文识别模型（chi_sim.traineddata），请安装 tesseract-ocr-chi-sim。");
}

QString OcrModelDirectory()
{
    const auto holdsModel = [](const QString& folder) {
        return !folder.isEmpty() &&
               QFileInfo(QDir(folder).filePath(QStringLiteral("%1.traineddata").arg(QLatin1StringView(kModelName))))
                   .isFile();
    };
    const auto clean = [](const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); };
    if (qEnvironmentVariableIsSet("ZICALC_TESSDATA")) {
        const QString only = qEnvironmentVariable("ZICALC_TESSDATA");
        return holdsModel(only) ? clean(only) : QString();
    }
    QStringList candidates;
    if (QCoreApplication::instance() != nullptr) {
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessdata"));
    }
    if (const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX"); !prefix.isEmpty()) {
        // Tesseract's own tools accept either the folder itself or its parent.
        candidates << prefix << QDir(prefix).filePath(QStringLiteral("tessdata"));
    }
    candidates << QString::fromLatin1(kDebianModelFolder);
    for (const QString& folder : candidates) {
        if (holdsModel(folder)) {
            return clean(folder);
        }
    }
    return {};
}

namespace {

// Blanks the engine puts between Chinese characters (and lines of one question) go; runs of other
// blanks become one space.
QString JoinRecognisedText(const QString& raw)
{
    const QList<uint> chars = raw.toUcs4();
    QList<uint> out;
    std::size_t i = 0;
    const std::size_t n = static_cast<std::size_t>(chars.size());
    while (i < n) {
        const auto c = static_cast<char32_t>(chars[static_cast<qsizetype>(i)]);
        if (!QChar::isSpace(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && QChar::isSpace(static_cast<char32_t>(chars[static_cast<qsizetype>(end)]))) {
            ++end;
        }
        if (!out.isEmpty() && end < n) {
            const auto before = static_cast<char32_t>(out.back());
            const auto after = static_cast<char32_t>(chars[static_cast<qsizetype>(end)]);
            if (!IsCjk(before) && !IsCjk(after)) {
                out.push_back(U' ');
            }
        }
        i = end;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

// One engine per thread, made on the thread's first request and kept for the next ones.
class Engine final {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { reset(); }

    // The engine reading with the model in `folder`, or null when it cannot be made.
    TessBaseAPI* forFolder(const Tesseract& t, const QString& folder)
    {
        if (api_ != nullptr && folder_ == folder) {
            return api_;
        }
        reset();
        TessBaseAPI* api = t.create();
        // The engine's progress and warnings go nowhere: they mean nothing to the player.
        std::array<char*, 1> names{const_cast<char*>("debug_file")};
        std::array<char*, 1> values{const_cast<char*>("/dev/null")};
        const QByteArray path = QFile::encodeName(folder);
        if (t.init(api, path.constData(), kModelName, tesseract::OEM_LSTM_ONLY, nullptr, 0, names.data(), values.data(),
                   names.size(), 0) != 0) {
            t.destroy(api);
            return nullptr;
        }
        // The image is already dark text on white.
        t.setVariable(api, "tessedit_do_invert", "0");
        api_ = api;
        library_ = &t;
        folder_ = folder;
        return api_;
    }

private:
    void reset()
    {
        if (api_ != nullptr) {
            library_->end(api_);
            library_->destroy(api_);
            api_ = nullptr;
        }
    }

    TessBaseAPI* api_ = nullptr;
    const Tesseract* library_ = nullptr;
    QString folder_;
};

// One reading of a prepared picture into result.text; false when the engine failed.
// `characters`, when given, gets each character read with the engine's confidence in it.
bool ReadPrepared(const Tesseract& t, TessBaseAPI* api, const QImage& prepared, const std::atomic<bool>* cancel,
                  OcrResult& result, std::vector<ReadCharacter>* characters = nullptr)
{
    const std::vector<int> lines = TextBands(prepared, Levels{255, 0, false, false});
    t.setPageSegMode(api, lines.size() <= 1 ? tesseract::PSM_SINGLE_LINE : tesseract::PSM_SINGLE_BLOCK);
    t.setImage(api, prepared.constBits(), prepared.width(), prepared.height(), 1,
               static_cast<int>(prepared.bytesPerLine()));
    t.setSourceResolution(api, 300);
    const std::unique_ptr<ETEXT_DESC, decltype(t.deleteMonitor)> monitor(t.createMonitor(), t.deleteMonitor);
    if (cancel != nullptr) {
        t.setCancelFunc(monitor.get(),
                        [](void* flag, int) { return static_cast<const std::atomic<bool>*>(flag)->load(); });
        t.setCancelThis(monitor.get(), const_cast<std::atomic<bool>*>(cancel));
    }
    if (t.recognize(api, monitor.get()) != 0) {
        t.clear(api);
        return false;
    }
    char* text = t.getUtf8Text(api);
    result.text = JoinRecognisedText(QString::fromUtf8(text != nullptr ? text : ""));
    t.deleteText(text);
    result.confidence = t.meanTextConf(api);
    if (characters != nullptr) {
        characters->clear();
        if (TessResultIterator* it = t.getIterator(api)) {
            do {
                char* symbol = t.iteratorText(it, tesseract::RIL_SYMBOL);
                const QList<uint> points = QString::fromUtf8(symbol != nullptr ? symbol : "").toUcs4();
                t.deleteText(symbol);
                if (!points.isEmpty()) {
                    const float confidence = t.iteratorConfidence(it, tesseract::RIL_SYMBOL);
                    characters->push_back({static_cast<char32_t>(points.front()), static_cast<int>(confidence)});
                }
            } while (t.next(it, tesseract::RIL_SYMBOL));
            t.deleteIterator(it);
        }
    }
    if (result.confidence < kMinimumConfidence) {
        result.text.clear();  // shapes of noise taken for a character or two
        if (characters != nullptr) {
            characters->clear();
        }
    }
    t.clear(api);
    return true;
}

// The reading itself; a set `cancel` stops the engine early (the worker is going away).
OcrResult Recognise(const QImage& image, OcrPass pass, const std::string& alphabet, const std::atomic<bool>* cancel)
{
    QElapsedTimer clock;
    clock.start();
    OcrResult result;
    const auto done = [&](OcrStatus status) {
        result.status = status;
        result.milliseconds = clock.elapsed();
        return result;
    };
    const QString folder = OcrModelDirectory();
    if (folder.isEmpty()) {
        result.problem = OcrMissingModelText();
        return done(OcrStatus::NoModel);
    }
    const QImage prepared = PrepareForOcr(image);
    if (prepared.isNull() || !HasInk(prepared)) {
        return done(OcrStatus::NoText);
    }
    const Tesseract* t = LoadTesseract();
    if (t == nullptr) {
        result.problem = QStringLiteral(u"没有找到文字识别程序库（%1），请安装 libtesseract5。")
                             .arg(QString::fromLatin1(ZICALC_TESSERACT_LIBRARY));
        return done(OcrStatus::NoModel);
    }
    thread_local Engine engine;
    TessBaseAPI* api = engine.forFolder(*t, folder);
    if (api == nullptr) {
        result.problem = QStringLiteral(u"简体中文识别模型（%1）无法载入，请重新安装 tesseract-ocr-chi-sim。")
                             .arg(QDir(folder).filePath(QStringLiteral("chi_sim.traineddata")));
        return done(OcrStatus::Failed);
    }
    if (pass == OcrPass::Restricted) {
        // Only for this reading: the engine is the thread's, and its next reading is free again.
        t->setVariable(api, "tessedit_char_whitelist", alphabet.c_str());
        std::vector<ReadCharacter> characters;
        const bool read = ReadPrepared(*t, api, prepared, cancel, result, &characters);
        t->setVariable(api, "tessedit_char_whitelist", "");
        if (!read) {
            result.text.clear();
            result.problem = QStringLiteral(u"文字识别失败。");
            return done(OcrStatus::Failed);
        }
        if (!result.text.isEmpty()) {
            result.readings << result.text;
            result.characters.push_back(std::move(characters));
        }
        return done(result.text.isEmpty() ? OcrStatus::NoText : OcrStatus::Recognised);
    }
    std::vector<QImage> pictures;
    if (pass == OcrPass::Usual) {
        pictures.push_back(prepared);
    } else {
        // Larger first: it reads a little better than smaller. A step that gives the usual
        // picture again (text already read at its own size) is left out.
        for (const int step : {1, -1}) {
            QImage other = PrepareForOcr(image, step);
            if (other.size() != prepared.size()) {
                pictures.push_back(std::move(other));
            }
        }
    }
    QStringList readings;
    int confidence = 0;
    for (const QImage& picture : pictures) {
        std::vector<ReadCharacter> characters;
        if (!ReadPrepared(*t, api, picture, cancel, result, &characters)) {
            result.text.clear();
            result.problem = QStringLiteral(u"文字识别失败。");
            return done(OcrStatus::Failed);
        }
        if (!result.text.isEmpty()) {
            if (readings.isEmpty()) {
                confidence = result.confidence;
            }
            readings << result.text;
            result.characters.push_back(std::move(characters));
        }
    }
    result.readings = readings;
    result.text = readings.value(0);
    if (!readings.isEmpty()) {
        result.confidence = confidence;  // of the first reading given
    }
    return done(result.text.isEmpty() ? OcrStatus::NoText : OcrStatus::Recognised);
}

}  // namespace

OcrResult RecogniseText(const QImage& image, OcrPass pass, const std::string& alphabet)
{
    return Recognise(image, pass, alphabet, nullptr);
}

struct OcrWorker::State {
    QThread thread;
    QObject* runner = nullptr;  // lives on the thread
    mutable QMutex mutex;
    struct Request final {
        QImage image;
        OcrPass pass = OcrPass::Usual;
        std::string alphabet;
    };
    std::optional<Request> waiting;
    bool working = false;
    std::atomic<bool> stopping{false};
};

OcrWorker::OcrWorker(QObject* parent) : QObject(parent), state_(std::make_shared<State>())
{
    state_->thread.setObjectName(QStringLiteral("ocr"));
    state_->runner = new QObject;
    state_->runner->moveToThread(&state_->thread);
    state_->thread.start(QThread::LowPriority);
}

OcrWorker::~OcrWorker()
{
    state_->stopping = true;
    state_->thread.quit();
    state_->thread.wait();
    delete state_->runner;
}

void OcrWorker::recognise(const QImage& image, OcrPass pass, const std::string& alphabet)
{
    QMutexLocker lock(&state_->mutex);
    state_->waiting = State::Request{image, pass, alphabet};
    if (state_->working) {
        return;
    }
    state_->working = true;
    State* state = state_.get();
    QMetaObject::invokeMethod(
        state->runner,
        [this, state] {
            for (;;) {
                State::Request next;
                {
                    QMutexLocker waitingLock(&state->mutex);
                    if (!state->waiting || state->stopping) {
                        state->working = false;
                        return;
                    }
                    next = std::move(*state->waiting);
                    state->waiting.reset();
                }
                const OcrResult result = Recognise(next.image, next.pass, next.alphabet, &state->stopping);
                if (state->stopping) {
                    return;
                }
                // Queued to this object, so it arrives on the owner's thread (and not at all once
                // the worker is gone: the destructor waits for this thread first).
                QMetaObject::invokeMethod(
                    this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

bool OcrWorker::busy() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->working || state_->waiting.has_value();
}

}  // namespace zicalc
