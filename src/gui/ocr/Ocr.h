// Reading text off an image: the question on the game's screen, captured or pasted.

#pragma once

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "core/exam/FuzzyMatch.h"

namespace zicalc {

enum class OcrStatus { Recognised, NoText, NoModel, Failed };

// Small text read at one scale comes out with about one character in five wrong, and at another
// scale with other characters wrong: a reading that cannot be trusted is worth reading again.
enum class OcrPass {
    Usual,       // the picture at the scale that reads best
    Others,      // the picture again one step larger and one step smaller
    Restricted,  // the usual picture, the engine allowed only the characters of an alphabet
};

struct OcrResult final {
    OcrStatus status = OcrStatus::Failed;
    QString text;          // the text read, blanks between Chinese characters removed, lines joined
    QStringList readings;  // every text read in the pass (the first is `text`), none of them empty
    QString problem;       // why nothing was read, for the player (NoModel, Failed)
    int confidence = 0;    // the engine's mean confidence in the words it read, 0-100
    // Each reading's characters with the engine's confidence in each, in the order of `readings`.
    std::vector<std::vector<ReadCharacter>> characters;
    qint64 milliseconds = 0;
};

// Grey, scaled up when the text is small (×2–3), light-on-dark inverted, and thresholded to dark
// text on white with a margin: the background and faint texture go white, the strokes black, only
// their antialiased edges stay grey. A picture without contrast gives a white one; a null or empty
// image gives a null image.
// `scaleStep` moves the scale that far from the usual one (never below 1).
QImage PrepareForOcr(const QImage& image, int scaleStep = 0);

// Reads the image on the calling thread. Each thread has its own engine, made on its first use
// (loading the model takes about a second): call it from a worker thread, never the GUI thread.
// `alphabet` (UTF-8) is what a restricted pass may read.
OcrResult RecogniseText(const QImage& image, OcrPass pass = OcrPass::Usual, const std::string& alphabet = {});

// The folder holding chi_sim.traineddata, or empty when there is none. ZICALC_TESSDATA, when set,
// is the only place looked at; otherwise a tessdata folder beside the executable, then
// $TESSDATA_PREFIX (or its tessdata subfolder), then Debian's folder.
QString OcrModelDirectory();

// The text shown when the model is missing.
QString OcrMissingModelText();

// Reads images on a thread of its own, one at a time; its engine is made there on first use.
class OcrWorker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OcrWorker)

public:
    explicit OcrWorker(QObject* parent = nullptr);
    ~OcrWorker() override;

    // Reads the image; a request still waiting for the thread is replaced by this newer one.
    void recognise(const QImage& image, OcrPass pass = OcrPass::Usual, const std::string& alphabet = {});
    // True while a request waits or is being read (its result may still be on its way to the
    // owner's thread when this turns false).
    bool busy() const;

signals:
    // Delivered on the thread that owns the worker.
    void finished(const zicalc::OcrResult& result);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace zicalc

Q_DECLARE_METATYPE(zicalc::OcrResult)
