// The screen reader's measured corpus: every question of the starter bank rendered as the game
// would show it (three CJK fonts, three sizes, light on a dark texture and dark on light, mild blur
// and JPEG noise), read back and ranked in a bank of 100 000 questions; and questions the bank
// does not hold, which must be answered "no close question". Prints accuracy, speed and every
// confusion case as Markdown (bench/README.md has the recipe and the figures).
//
//   ocr_accuracy [--sample N] [--unknown N] [--bank-size N] [--size PX] [--seed N] [--dump DIR] [--csv FILE] [--bank
//   FILE] [--one-pass]
//
// The CSV (in_bank, right_first, similarity, lead) is what the matcher's verdict thresholds are
// tuned on: every reading's best candidate, whether it is the question rendered, and its margin.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GeneratedBank.h"
#include "core/exam/FuzzyMatch.h"
#include "core/exam/QuestionBank.h"
#include "core/exam/QuestionFile.h"
#include "gui/ocr/Ocr.h"

using namespace zicalc;

namespace {

// The generated part of the bank, the same on every run.
constexpr std::uint32_t kBankSeed = 20261213;

struct Rendering final {
    QString family;
    int pixelSize;
    bool lightOnDark;
};

// The game's dialog box holds this many characters a line; longer questions wrap.
constexpr int kCharactersPerLine = 26;

const QStringList kFamilies{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                            QStringLiteral("WenQuanYi Micro Hei")};
constexpr std::array<int, 3> kPixelSizes{12, 14, 16};

std::vector<Rendering> AllRenderings()
{
    std::vector<Rendering> all;
    for (const QString& family : kFamilies) {
        for (int size : kPixelSizes) {
            for (bool light : {true, false}) {
                all.push_back({family, size, light});
            }
        }
    }
    return all;
}

QString Describe(const Rendering& r)
{
    return QStringLiteral("%1 %2px %3")
        .arg(r.family)
        .arg(r.pixelSize)
        .arg(r.lightOnDark ? u"light/dark" : u"dark/light");
}

// Smooth blotches: random values on a coarse grid, interpolated.
class ValueNoise final {
public:
    ValueNoise(int width, int height, int cell, QRandomGenerator& random)
        : cell_(cell), columns_(width / cell + 2), rows_(height / cell + 2)
    {
        values_.resize(static_cast<std::size_t>(columns_ * rows_));
        for (double& v : values_) {
            v = random.generateDouble() * 2 - 1;
        }
    }
    double at(int x, int y) const
    {
        const double fx = static_cast<double>(x) / cell_;
        const double fy = static_cast<double>(y) / cell_;
        const int x0 = static_cast<int>(fx);
        const int y0 = static_cast<int>(fy);
        const double tx = fx - x0;
        const double ty = fy - y0;
        const auto v = [&](int cx, int cy) { return values_[static_cast<std::size_t>(cy * columns_ + cx)]; };
        const double top = v(x0, y0) * (1 - tx) + v(x0 + 1, y0) * tx;
        const double bottom = v(x0, y0 + 1) * (1 - tx) + v(x0 + 1, y0 + 1) * tx;
        return top * (1 - ty) + bottom * ty;
    }

private:
    int cell_;
    int columns_;
    int rows_;
    std::vector<double> values_;
};

QStringList WrapQuestion(const QString& question)
{
    QStringList lines;
    const QList<uint> chars = question.toUcs4();
    for (qsizetype i = 0; i < chars.size(); i += kCharactersPerLine) {
        const qsizetype n = std::min<qsizetype>(kCharactersPerLine, chars.size() - i);
        lines << QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + i), n);
    }
    return lines;
}

// A 3×3 binomial blur: the softness of a game's scaled text.
QImage Blur(const QImage& source)
{
    QImage out = source.copy();
    const int w = source.width();
    const int h = source.height();
    for (int y = 1; y < h - 1; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const std::array<const QRgb*, 3> rows{reinterpret_cast<const QRgb*>(source.constScanLine(y - 1)),
                                              reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                                              reinterpret_cast<const QRgb*>(source.constScanLine(y + 1))};
        for (int x = 1; x < w - 1; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int weight = (dy == 1 ? 2 : 1) * (dx == 0 ? 2 : 1);
                    const QRgb p = rows[static_cast<std::size_t>(dy)][x + dx];
                    r += qRed(p) * weight;
                    g += qGreen(p) * weight;
                    b += qBlue(p) * weight;
                }
            }
            dst[x] = qRgb(r / 16, g / 16, b / 16);
        }
    }
    return out;
}

QImage ThroughJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    QImage back;
    back.loadFromData(bytes, "JPG");
    return back.convertToFormat(QImage::Format_RGB32);
}

// The question in the game's dialog box: textured background, text with a faint shadow on the
// dark variant, blurred a little and saved as a JPEG of middling quality.
QImage Render(const QString& question, const Rendering& r, quint32 seed)
{
    QFont font(r.family);
    font.setPixelSize(r.pixelSize);
    const QFontMetrics metrics(font);
    const QStringList lines = WrapQuestion(question);
    int textWidth = 0;
    for (const QString& line : lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    const int margin = r.pixelSize;
    const int lineStep = r.pixelSize * 3 / 2;
    const int width = textWidth + 2 * margin;
    const int height = static_cast<int>(lines.size()) * lineStep + margin * 3 / 2;
    QRandomGenerator random(seed);
    const ValueNoise blotches(width, height, 24, random);
    const ValueNoise fibres(width, height, 5, random);
    QImage image(width, height, QImage::Format_RGB32);
    const std::array<int, 3> base = r.lightOnDark ? std::array{46, 34, 52} : std::array{226, 212, 180};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double shade = (static_cast<double>(y) / height - 0.5) * 14;  // a soft vertical gradient
        for (int x = 0; x < width; ++x) {
            const double v = blotches.at(x, y) * 16 + fibres.at(x, y) * 7 + shade + random.bounded(-5, 6);
            const auto channel = [&](int c) { return std::clamp(static_cast<int>(std::lround(c + v)), 0, 255); };
            row[x] = qRgb(channel(base[0]), channel(base[1]), channel(base[2]));
        }
    }
    QPainter painter(&image);
    painter.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int baseline = margin * 3 / 4 + static_cast<int>(i) * lineStep + metrics.ascent();
        if (r.lightOnDark) {
            painter.setPen(QColor(8, 4, 10));
            painter.drawText(margin + 1, baseline + 1, lines[i]);
            painter.setPen(QColor(244, 228, 186));
        } else {
            painter.setPen(QColor(58, 34, 16));
        }
        painter.drawText(margin, baseline, lines[i]);
    }
    painter.end();
    return ThroughJpeg(Blur(image), 70);
}

std::string ToUtf8(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Character errors of a reading: edit distance of the normalised texts.
std::size_t CharacterErrors(const QString& read, const std::string& truth)
{
    std::vector<std::uint32_t> row;
    return EditDistance(NormaliseForMatching(ToUtf8(read)), NormaliseForMatching(truth), row);
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

struct Options final {
    int sample = 0;    // starter questions to render; 0 = all
    int unknown = 40;  // questions not in the bank to render
    int bankSize = 100000;
    QString dump;      // folder for every rendering and its prepared picture
    QString csv;       // one line per reading: the best similarity, its lead, right or not
    int size = 0;      // only the renderings at this pixel size; 0 = all
    quint32 seed = 0;  // another seed: other textures and noise, other questions not in the bank
    QString bankFile = QStringLiteral(ZICALC_STARTER_BANK);
    bool onePass = false;               // never read a picture a second time
    std::vector<std::size_t> only;      // these starter questions only (1 = the first), instead of a sample
    std::vector<std::size_t> leaveOut;  // starter questions (1 = the first) kept out of the bank and read as unknown
    bool noTies = false;                // never read a picture restricted to the characters of tied twins
    bool noSureCheck = false;           // never turn a question away for the sure characters of the readings
};

Options Parse(const QStringList& args)
{
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto next = [&] {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "%s needs a value\n", qPrintable(a));
                std::exit(2);
            }
            return args[++i];
        };
        if (a == u"--sample") {
            o.sample = next().toInt();
        } else if (a == u"--unknown") {
            o.unknown = next().toInt();
        } else if (a == u"--bank-size") {
            o.bankSize = next().toInt();
        } else if (a == u"--dump") {
            o.dump = next();
        } else if (a == u"--seed") {
            o.seed = next().toUInt();
        } else if (a == u"--size") {
            o.size = next().toInt();
        } else if (a == u"--csv") {
            o.csv = next();
        } else if (a == u"--bank") {
            o.bankFile = next();
        } else if (a == u"--only") {
            for (const QString& n : next().split(u',')) {
                o.only.push_back(n.toULongLong() - 1);
            }
        } else if (a == u"--leave-out") {
            for (const QString& n : next().split(u',')) {
                o.leaveOut.push_back(n.toULongLong() - 1);
            }
        } else if (a == u"--no-sure-check") {
            o.noSureCheck = true;
        } else if (a == u"--no-ties") {
            o.noTies = true;
        } else if (a == u"--one-pass") {
            o.onePass = true;
        } else {
            std::fprintf(
                stderr,
                "usage: ocr_accuracy [--sample N] [--unknown N] [--bank-size N] [--size PX] [--seed N] "
                "[--dump DIR] [--csv FILE] [--bank FILE] [--one-pass] [--no-ties] [--no-sure-check] [--only N,N...] "
                "[--leave-out N,N...]\n");
            std::exit(2);
        }
    }
    return o;
}

struct Case final {
    QString rendering;
    std::string truth;
    QString read;
    std::size_t errors = 0;
    std::string got;  // the question ranked first
    double similarity = 0;
    double lead = 0;
    bool close = false;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const Options options = Parse(app.arguments());

    for (const QString& family : kFamilies) {
        if (QFontInfo(QFont(family)).family() != family) {
            std::fprintf(stderr, "font %s is not installed\n", qPrintable(family));
            return 1;
        }
    }
    if (OcrModelDirectory().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(OcrMissingModelText()));
        return 1;
    }

    // The starter bank, then generated questions up to the bank's size; more generated ones
    // beyond it are the questions the bank does not hold.
    QFile file(options.bankFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(options.bankFile));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const QuestionFileContent content =
        ParseQuestionFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    std::vector<QuestionRecord> starter = content.records;
    const std::size_t generatedInBank =
        static_cast<std::size_t>(std::max<qsizetype>(options.bankSize - static_cast<qsizetype>(starter.size()), 0));
    // The bank is the same whatever the seed; the questions it lacks are the generator's next ones,
    // or with another seed another generator's (any that the bank happens to hold left out).
    std::vector<QuestionRecord> generated =
        GenerateQuestions(generatedInBank + static_cast<std::size_t>(options.unknown), kBankSeed);
    std::vector<QuestionRecord> unknown(generated.end() - options.unknown, generated.end());
    generated.resize(generatedInBank);
    if (options.seed != 0) {
        std::set<std::u32string> held;
        for (const auto& records : {std::cref(starter), std::cref(generated)}) {
            for (const QuestionRecord& r : records.get()) {
                held.insert(NormaliseForMatching(r.question));
            }
        }
        unknown.clear();
        for (QuestionRecord& r :
             GenerateQuestions(static_cast<std::size_t>(options.unknown) * 2, kBankSeed + options.seed)) {
            if (unknown.size() < static_cast<std::size_t>(options.unknown) &&
                !held.contains(NormaliseForMatching(r.question))) {
                unknown.push_back(std::move(r));
            }
        }
    }
    std::vector<QuestionRecord> records = starter;
    // A starter question left out of the bank becomes one not in it: the hard case of a question
    // whose twin (湖笔 for 徽墨) the bank holds. Its place goes to a question of another generator.
    const std::vector<QuestionRecord> fillers = GenerateQuestions(options.leaveOut.size(), kBankSeed - 1);
    for (std::size_t k = 0; k < options.leaveOut.size(); ++k) {
        if (const std::size_t q = options.leaveOut[k]; q < starter.size()) {
            records[q] = fillers[k];
            unknown.push_back(starter[q]);
        }
    }
    records.insert(records.end(), std::make_move_iterator(generated.begin()), std::make_move_iterator(generated.end()));
    QuestionBank bank;
    bank.Assign(std::move(records));
    bank.RankSimilarQuestions("唐僧");  // the index is made here, not in the first timed reading

    // First use: a fresh thread makes its engine and reads one question.
    double firstUse = 0;
    std::thread([&] {
        QElapsedTimer t;
        t.start();
        RecogniseText(Render(FromUtf8(starter.front().question), AllRenderings().front(), 1));
        firstUse = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }).join();

    std::vector<std::size_t> chosen;
    const std::size_t count = options.sample > 0
                                  ? std::min<std::size_t>(static_cast<std::size_t>(options.sample), starter.size())
                                  : starter.size();
    for (std::size_t k = 0; k < count; ++k) {
        chosen.push_back(k * starter.size() / count);
    }
    if (!options.only.empty()) {
        chosen.clear();
        std::copy_if(options.only.begin(), options.only.end(), std::back_inserter(chosen),
                     [&](std::size_t q) { return q < starter.size(); });
    }
    std::erase_if(chosen, [&](std::size_t q) {
        return std::find(options.leaveOut.begin(), options.leaveOut.end(), q) != options.leaveOut.end();
    });
    std::vector<Rendering> renderings = AllRenderings();
    if (options.size != 0) {
        std::erase_if(renderings, [&](const Rendering& r) { return r.pixelSize != options.size; });
    }
    if (!options.dump.isEmpty()) {
        QDir().mkpath(options.dump);
    }

    std::vector<double> oneLineMs;
    std::vector<double> prepareRecogniseMs;
    std::vector<double> rankMs;
    std::vector<Case> wrong;         // in the bank: another question answered
    std::vector<Case> withheld;      // in the bank: right question ranked first, but not trusted
    std::vector<Case> missed;        // in the bank: not even ranked first, and not trusted
    std::vector<Case> falseAnswers;  // not in the bank, answered anyway
    std::size_t right = 0;
    std::size_t total = 0;
    std::size_t readAgain = 0;
    std::size_t readRestricted = 0;
    std::size_t settled = 0;
    std::size_t characters = 0;
    std::size_t characterErrors = 0;
    std::vector<std::size_t> rightBy(renderings.size(), 0);
    std::vector<std::size_t> totalBy(renderings.size(), 0);

    const auto read = [&](const std::string& question, std::size_t r, quint32 seed, Case& c) {
        const QImage image = Render(FromUtf8(question), renderings[r], seed);
        QElapsedTimer t;
        t.start();
        const OcrResult result = RecogniseText(image);
        qint64 afterRead = t.nsecsElapsed();
        // The readings' sure characters may turn the closest question away (as in the mini
        // window, unless --no-sure-check).
        std::vector<std::vector<ReadCharacter>> readCharacters = result.characters;
        const auto check = [&](FuzzyRanking ranked) {
            return options.noSureCheck ? ranked : bank.CheckAgainstReadings(std::move(ranked), readCharacters);
        };
        FuzzyRanking ranking = check(bank.RankSimilarQuestions(ToUtf8(result.text), 8));
        // As the mini window does: a reading it cannot trust is read again at the other scales,
        // and all readings are ranked together.
        if (!options.onePass && ranking.verdict != FuzzyVerdict::Close && result.status == OcrStatus::Recognised) {
            const OcrResult others = RecogniseText(image, OcrPass::Others);
            afterRead = t.nsecsElapsed();
            std::vector<std::string> texts{ToUtf8(result.text)};
            for (const QString& reading : others.readings) {
                texts.push_back(ToUtf8(reading));
            }
            readCharacters.insert(readCharacters.end(), others.characters.begin(), others.characters.end());
            const std::vector<std::string_view> views(texts.begin(), texts.end());
            ranking = check(bank.RankSimilarQuestions(views, 8));
            ++readAgain;
            // Twins still tied: read once more, allowed only their characters.
            if (const std::optional<FuzzyTie> tie = options.noTies ? std::nullopt : bank.TieOf(ranking)) {
                const OcrResult restricted = RecogniseText(image, OcrPass::Restricted, tie->alphabet);
                afterRead = t.nsecsElapsed();
                ++readRestricted;
                if (!restricted.characters.empty()) {
                    ranking = check(bank.SettleTie(std::move(ranking), *tie, restricted.characters.front()));
                }
                if (ranking.verdict == FuzzyVerdict::Close) {
                    ++settled;
                }
            }
        }
        const qint64 afterRank = t.nsecsElapsed();
        prepareRecogniseMs.push_back(static_cast<double>(afterRead) / 1e6);
        rankMs.push_back(static_cast<double>(afterRank - afterRead) / 1e6);
        if (WrapQuestion(FromUtf8(question)).size() == 1) {
            oneLineMs.push_back(static_cast<double>(afterRank) / 1e6);
        }
        c.rendering = Describe(renderings[r]);
        c.truth = question;
        c.read = result.text;
        c.errors = CharacterErrors(result.text, question);
        c.close = ranking.verdict == FuzzyVerdict::Close;
        if (!ranking.candidates.empty()) {
            c.got = bank.Record(ranking.candidates[0].record).question;
            c.similarity = ranking.candidates[0].similarity;
            // As the verdict takes it: the lead over the best question of another text.
            const std::u32string best = NormaliseForMatching(c.got);
            double rival = 0;
            for (const FuzzyCandidate& other : ranking.candidates) {
                if (NormaliseForMatching(bank.Record(other.record).question) != best) {
                    rival = other.similarity;
                    break;
                }
            }
            c.lead = c.similarity - rival;
        }
        if (!options.dump.isEmpty()) {
            image.save(QDir(options.dump).filePath(QStringLiteral("%1-%2.png").arg(seed).arg(r)));
            PrepareForOcr(image).save(
                QDir(options.dump).filePath(QStringLiteral("%1-%2-prepared.png").arg(seed).arg(r)));
        }
        return ranking;
    };

    std::ofstream csv;
    if (!options.csv.isEmpty()) {
        csv.open(options.csv.toStdString());
        csv << "in_bank,right_first,similarity,lead\n";
    }
    QElapsedTimer wall;
    wall.start();
    for (std::size_t n = 0; n < chosen.size(); ++n) {
        const std::size_t q = chosen[n];
        const std::string& question = starter[q].question;
        for (std::size_t r = 0; r < renderings.size(); ++r) {
            Case c;
            const FuzzyRanking ranking =
                read(question, r, options.seed * 1000003u + static_cast<quint32>(q * 100 + r), c);
            ++total;
            ++totalBy[r];
            characters += NormaliseForMatching(question).size();
            characterErrors += c.errors;
            const bool first = !ranking.candidates.empty() && ranking.candidates[0].record == q;
            if (csv.is_open()) {
                csv << 1 << ',' << (first ? 1 : 0) << ',' << c.similarity << ',' << c.lead << '\n';
            }
            if (c.close && first) {
                ++right;
                ++rightBy[r];
            } else if (c.close) {
                wrong.push_back(c);
            } else if (first) {
                withheld.push_back(c);
            } else {
                missed.push_back(c);
            }
        }
        std::fprintf(stderr, "\r%zu/%zu questions", n + 1, chosen.size());
    }
    std::size_t unknownTotal = 0;
    for (std::size_t u = 0; u < unknown.size(); ++u) {
        for (std::size_t r = 0; r < renderings.size(); ++r) {
            Case c;
            read(unknown[u].question, r, options.seed * 1000003u + static_cast<quint32>(900000 + u * 100 + r), c);
            ++unknownTotal;
            if (csv.is_open()) {
                csv << 0 << ',' << 0 << ',' << c.similarity << ',' << c.lead << '\n';
            }
            if (c.close) {
                falseAnswers.push_back(c);
            }
        }
        std::fprintf(stderr, "\r%zu/%zu questions not in the bank", u + 1, unknown.size());
    }
    std::fprintf(stderr, "\n");

    const auto percent = [](std::size_t part, std::size_t whole) {
        return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    };
    std::printf("## Corpus run\n\n");
    std::printf("- bank: %zu questions (%zu starter + %zu generated)\n", bank.Count(), starter.size(), generatedInBank);
    std::printf("- in the bank: %zu questions x %zu renderings = %zu readings\n", chosen.size(), renderings.size(),
                total);
    std::printf("- not in the bank: %zu questions x %zu renderings = %zu readings\n", unknown.size(), renderings.size(),
                unknownTotal);
    std::printf("- wall time: %.0f s\n\n", static_cast<double>(wall.elapsed()) / 1000);
    std::printf("| Figure | Value | Target |\n|---|---|---|\n");
    std::printf("| Top-1 right and shown as close | %.2f %% (%zu/%zu) | >= 98 %% |\n", percent(right, total), right,
                total);
    std::printf("| in the bank, another question shown | %zu | |\n", wrong.size());
    std::printf("| in the bank, right one first but withheld | %zu | |\n", withheld.size());
    std::printf("| in the bank, not first and withheld | %zu | |\n", missed.size());
    std::printf("| not in the bank, \"no close question\" | %.2f %% (%zu/%zu) | >= 95 %% |\n",
                percent(unknownTotal - falseAnswers.size(), unknownTotal), unknownTotal - falseAnswers.size(),
                unknownTotal);
    std::printf("| character error rate (normalised, first reading) | %.2f %% | |\n",
                percent(characterErrors, characters));
    std::printf("| readings read again at the other scales | %.2f %% (%zu/%zu) | |\n",
                percent(readAgain, total + unknownTotal), readAgain, total + unknownTotal);
    std::printf(
        "| readings read once more, restricted to tied twins' characters | %.2f %% (%zu/%zu), %zu settled | |\n",
        percent(readRestricted, total + unknownTotal), readRestricted, total + unknownTotal, settled);
    std::printf("| one line, prepared + read + ranked: median | %.0f ms | <= 400 ms |\n", Percentile(oneLineMs, 0.5));
    std::printf("| one line, prepared + read + ranked: 95th percentile | %.0f ms | <= 800 ms |\n",
                Percentile(oneLineMs, 0.95));
    std::printf("| every reading, prepared + read: median / 95th | %.0f / %.0f ms | |\n",
                Percentile(prepareRecogniseMs, 0.5), Percentile(prepareRecogniseMs, 0.95));
    std::printf("| ranking alone: median / 95th | %.2f / %.2f ms | <= 20 ms |\n", Percentile(rankMs, 0.5),
                Percentile(rankMs, 0.95));
    std::printf("| first use (engine made, one question read) | %.0f ms | <= 2000 ms |\n\n", firstUse);

    std::printf("### Top-1 by rendering\n\n| Rendering | Right |\n|---|---|\n");
    for (std::size_t r = 0; r < renderings.size(); ++r) {
        std::printf("| %s | %zu/%zu |\n", qPrintable(Describe(renderings[r])), rightBy[r], totalBy[r]);
    }
    const auto list = [](const char* title, const std::vector<Case>& cases) {
        std::printf("\n### %s (%zu)\n\n", title, cases.size());
        if (cases.empty()) {
            return;
        }
        std::printf(
            "| Rendering | Question | Read | Errors | Ranked first | Similarity | Lead "
            "|\n|---|---|---|---|---|---|---|\n");
        for (const Case& c : cases) {
            std::printf("| %s | %s | %s | %zu | %s | %.3f | %.3f |\n", qPrintable(c.rendering), c.truth.c_str(),
                        qPrintable(c.read), c.errors, c.got.c_str(), c.similarity, c.lead);
        }
    };
    list("In the bank, another question shown", wrong);
    list("In the bank, right one first but withheld", withheld);
    list("In the bank, not first and withheld", missed);
    list("Not in the bank, answered anyway", falseAnswers);
    return 0;
}
