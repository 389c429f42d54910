#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "GuiTest.h"
#include "core/exam/FuzzyMatch.h"
#include "core/exam/QuestionBank.h"
#include "core/exam/QuestionFile.h"
#include "gui/ocr/Ocr.h"

using zicalc::OcrResult;
using zicalc::OcrStatus;

namespace {

const QColor kDarkBackground(0x2a, 0x22, 0x30);
const QColor kLightText(0xf2, 0xe6, 0xc4);
const QColor kLightBackground(0xec, 0xe2, 0xc8);
const QColor kDarkText(0x3a, 0x24, 0x10);

// A question as a game dialog shows it: a line (or lines, split at '\n') on grained paper with a margin.
QImage Render(const QString& text, const QString& family, int pixelSize, const QColor& ink, const QColor& paper)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const int margin = pixelSize;
    QImage image(width + 2 * margin, static_cast<int>(lines.size()) * metrics.height() + margin, QImage::Format_RGB32);
    // The paper has a grain, as a game's dialog texture has.
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int d = random.bounded(-12, 13);
            image.setPixel(x, y,
                           qRgb(std::clamp(paper.red() + d, 0, 255), std::clamp(paper.green() + d, 0, 255),
                                std::clamp(paper.blue() + d, 0, 255)));
        }
    }
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter.drawText(margin, margin / 2 + static_cast<int>(i) * metrics.height() + metrics.ascent(), lines[i]);
    }
    return image;
}

// What is compared: the characters, without blanks, punctuation, or the line breaks of a layout.
QString Letters(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            out.append(c);
        }
    }
    return out;
}

// Characters to insert, delete or replace to turn one text into the other.
qsizetype EditDistance(const QString& a, const QString& b)
{
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) {
        row[static_cast<std::size_t>(j)] = j;
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto k = static_cast<std::size_t>(j);
            const qsizetype above = row[k];
            row[k] = std::min({row[k] + 1, row[k - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The bank the program ships, as the mini window holds it.
const zicalc::QuestionBank& StarterBank()
{
    static const zicalc::QuestionBank bank = [] {
        QFile file(QStringLiteral(ZICALC_STARTER_BANK));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read the starter bank");
        }
        const QByteArray bytes = file.readAll();
        zicalc::QuestionBank b;
        b.Assign(zicalc::ParseQuestionFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                     .records);
        return b;
    }();
    return bank;
}

zicalc::FuzzyRanking Rank(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return StarterBank().RankSimilarQuestions(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

int DarkPixels(const QImage& grey)
{
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            dark += qGray(grey.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

}  // namespace

class OcrTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (zicalc::OcrModelDirectory().isEmpty()) {
            QFAIL("the Simplified Chinese model is not installed (scripts/install-deps installs it)");
        }
    }

    void prepareGivesDarkTextOnWhite_data()
    {
        QTest::addColumn<bool>("lightOnDark");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("minimumScale");
        QTest::newRow("light on dark, 12 px, scaled up") << true << 12 << 3;
        QTest::newRow("dark on light, 14 px, scaled up") << false << 14 << 2;
        QTest::newRow("light on dark, 48 px, kept") << true << 48 << 1;
    }
    void prepareGivesDarkTextOnWhite()
    {
        QFETCH(bool, lightOnDark);
        QFETCH(int, pixelSize);
        QFETCH(int, minimumScale);
        const QImage source =
            Render(QStringLiteral(u"唐僧出家前俗家姓什么？"), QStringLiteral("Noto Sans CJK SC"), pixelSize,
                   lightOnDark ? kLightText : kDarkText, lightOnDark ? kDarkBackground : kLightBackground);
        const QImage prepared = zicalc::PrepareForOcr(source);
        QCOMPARE(prepared.format(), QImage::Format_Grayscale8);
        QVERIFY(prepared.height() >= source.height() * minimumScale);
        QVERIFY(prepared.height() <= source.height() * 3 + 40);
        // Paper is white, texture included; strokes are black; only their edges are grey. Text
        // is the smaller part.
        int white = 0;
        int black = 0;
        for (int y = 0; y < prepared.height(); ++y) {
            for (int x = 0; x < prepared.width(); ++x) {
                const int grey = qGray(prepared.pixel(x, y));
                white += grey == 255 ? 1 : 0;
                black += grey == 0 ? 1 : 0;
            }
        }
        const int area = prepared.width() * prepared.height();
        QVERIFY(black > 0);
        QVERIFY(black * 8 < area);
        QVERIFY(white * 10 > area * 7);
        QVERIFY(DarkPixels(prepared) * 4 < area);
        QCOMPARE(qGray(prepared.pixel(0, 0)), 255);
        QCOMPARE(qGray(prepared.pixel(prepared.width() - 1, prepared.height() - 1)), 255);
    }

    void readsRenderedQuestion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("lightOnDark");
        QTest::addColumn<bool>("inBank");
        QTest::newRow("sans 14 px light on dark")
            << QStringLiteral(u"孙悟空最初拜谁为师学艺？") << QStringLiteral("Noto Sans CJK SC") << 14 << true << true;
        QTest::newRow("micro hei 12 px dark on light") << QStringLiteral(u"猪八戒被贬下凡之前在天庭任什么职？")
                                                       << QStringLiteral("WenQuanYi Micro Hei") << 12 << false << true;
        QTest::newRow("serif 16 px light on dark, two lines")
            << QStringLiteral(u"孙悟空的如意金箍棒原本\n是哪里的宝物？") << QStringLiteral("Noto Serif CJK SC") << 16
            << true << true;
        QTest::newRow("digits among characters") << QStringLiteral(u"人物等级达到50级可以学习什么？")
                                                 << QStringLiteral("Noto Sans CJK SC") << 16 << false << false;
    }
    void readsRenderedQuestion()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, lightOnDark);
        QFETCH(bool, inBank);
        const QImage image = Render(text, family, pixelSize, lightOnDark ? kLightText : kDarkText,
                                    lightOnDark ? kDarkBackground : kLightBackground);
        const OcrResult result = zicalc::RecogniseText(image);
        QCOMPARE(result.status, OcrStatus::Recognised);
        QVERIFY(result.problem.isEmpty());
        // No blanks between Chinese characters, and a layout's lines come back as one text.
        QVERIFY2(!result.text.contains(u' ') && !result.text.contains(u'\n'), qPrintable(result.text));
        const qsizetype errors = EditDistance(Letters(result.text), Letters(text));
        QVERIFY2(errors <= 1, qPrintable(result.text));
        // What the mini window makes of it: the question, found as a close match.
        const zicalc::FuzzyRanking ranking = Rank(result.text);
        QCOMPARE(ranking.verdict == zicalc::FuzzyVerdict::Close, inBank);
        if (inBank) {
            const std::string& found = StarterBank().Record(ranking.candidates.front().record).question;
            QCOMPARE(QString::fromStdString(found), QString(text).remove(u'\n'));
        }
    }

    // The second pass reads the picture one scale step larger and one smaller: two readings of
    // small text, one of text already read at its own size (it cannot be made smaller).
    void otherScalesReadTheSameText_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("readings");
        QTest::newRow("14 px") << 14 << 2;
        QTest::newRow("44 px") << 44 << 1;
    }
    void otherScalesReadTheSameText()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, readings);
        const QString text = QStringLiteral(u"孙悟空最初拜谁为师学艺？");
        const QImage image = Render(text, QStringLiteral("Noto Sans CJK SC"), pixelSize, kLightText, kDarkBackground);
        const OcrResult usual = zicalc::RecogniseText(image);
        QCOMPARE(usual.readings, QStringList{usual.text});
        const OcrResult others = zicalc::RecogniseText(image, zicalc::OcrPass::Others);
        QCOMPARE(others.status, OcrStatus::Recognised);
        QCOMPARE(others.readings.size(), readings);
        QCOMPARE(others.text, others.readings.front());
        for (const QString& reading : others.readings) {
            // Large text scaled up reads a little worse: evidence beside the usual reading, no more.
            QVERIFY2(EditDistance(Letters(reading), Letters(text)) <= 2, qPrintable(reading));
        }
        // A step is one more (or one fewer) times the picture's size, never below its own size.
        const QImage prepared = zicalc::PrepareForOcr(image);
        QCOMPARE(zicalc::PrepareForOcr(image, 1).width() - prepared.width(), image.width());
        const QImage smallest = zicalc::PrepareForOcr(image, -10);
        QCOMPARE(smallest.width() - image.width(), smallest.height() - image.height());  // its margin alone
    }

    void restrictedReadingKeepsToItsAlphabet()
    {
        // 徽墨 at 14 px reads as 微墨 or 微星; allowed only the characters of its twins, it reads
        // 徽. The engine is the thread's: the reading after it is free again.
        const QString twin = QStringLiteral(u"湖笔出产于今天哪个省？");
        const QString text = QStringLiteral(u"徽墨出产于今天哪个省？");
        const QImage image = Render(text, QStringLiteral("Noto Sans CJK SC"), 16, kDarkText, kLightBackground);
        const std::string alphabet = (text + twin + QStringLiteral("?")).toStdString();
        const OcrResult restricted = zicalc::RecogniseText(image, zicalc::OcrPass::Restricted, alphabet);
        QCOMPARE(restricted.status, OcrStatus::Recognised);
        QCOMPARE(restricted.readings, QStringList{restricted.text});
        QCOMPARE(restricted.characters.size(), std::size_t{1});
        QVERIFY(!restricted.characters.front().empty());
        QString fromCharacters;
        for (const zicalc::ReadCharacter& c : restricted.characters.front()) {
            QVERIFY(c.confidence >= 0 && c.confidence <= 100);
            const QString character = QString::fromUcs4(&c.character, 1);
            QVERIFY2(QString::fromStdString(alphabet).contains(character), qPrintable(restricted.text));
            fromCharacters += character;
        }
        QCOMPARE(fromCharacters, restricted.text);
        QVERIFY2(restricted.text.startsWith(QStringLiteral(u"徽")), qPrintable(restricted.text));

        const QString other = QStringLiteral(u"唐僧出家前俗家姓什么？");
        const OcrResult free =
            zicalc::RecogniseText(Render(other, QStringLiteral("Noto Sans CJK SC"), 16, kDarkText, kLightBackground));
        QVERIFY2(EditDistance(Letters(free.text), Letters(other)) <= 1, qPrintable(free.text));
        // Every reading's characters come with it, reading by reading.
        QCOMPARE(free.characters.size(), std::size_t{1});
        QString freeCharacters;
        for (const zicalc::ReadCharacter& c : free.characters.front()) {
            freeCharacters += QString::fromUcs4(&c.character, 1);
        }
        QCOMPARE(freeCharacters, free.text);
        const OcrResult others = zicalc::RecogniseText(image, zicalc::OcrPass::Others);
        QCOMPARE(others.characters.size(), static_cast<std::size_t>(others.readings.size()));
    }

    void nothingToRead_data()
    {
        QTest::addColumn<QImage>("image");
        QImage white(400, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        QImage dark(300, 60, QImage::Format_RGB32);
        dark.fill(kDarkBackground);
        // A faint gradient: no contrast worth reading, though no two columns are alike.
        QImage gradient(256, 32, QImage::Format_Grayscale8);
        for (int y = 0; y < gradient.height(); ++y) {
            for (int x = 0; x < gradient.width(); ++x) {
                gradient.setPixel(x, y, qRgb(100 + x / 16, 100 + x / 16, 100 + x / 16));
            }
        }
        QTest::newRow("null image") << QImage();
        QTest::newRow("0x0") << QImage(0, 0, QImage::Format_RGB32);
        QTest::newRow("1x1") << QImage(1, 1, QImage::Format_RGB32);
        QTest::newRow("white") << white;
        QTest::newRow("dark") << dark;
        QTest::newRow("faint gradient") << gradient;
        // Dense salt and pepper, which the engine once in a while reads as a character or two.
        for (const quint32 seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
            QRandomGenerator random(seed);
            QImage noise(320, 48, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y) {
                for (int x = 0; x < noise.width(); ++x) {
                    noise.setPixel(x, y, (random.generate() & 1) != 0 ? 0xff202020 : 0xff808080);
                }
            }
            QTest::addRow("salt and pepper %u", seed) << noise;
        }
    }
    void nothingToRead()
    {
        QFETCH(QImage, image);
        for (const zicalc::OcrPass pass :
             {zicalc::OcrPass::Usual, zicalc::OcrPass::Others, zicalc::OcrPass::Restricted}) {
            const OcrResult result = zicalc::RecogniseText(image, pass, "唐僧");
            QCOMPARE(result.status, OcrStatus::NoText);
            QVERIFY(result.text.isEmpty());
            QVERIFY(result.readings.isEmpty());
        }
    }

    void noiseIsNotAQuestion()
    {
        // A photo-like picture: coarse blotches of colour with fine grain on them.
        QRandomGenerator random(7);
        QImage photo(480, 80, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const int blotch = ((x / 23) * 37 + (y / 17) * 91) % 160;
                const int grain = random.bounded(-40, 41);
                const int v = std::clamp(60 + blotch + grain, 0, 255);
                photo.setPixel(x, y, qRgb(v, std::clamp(v - 20, 0, 255), std::clamp(v + 15, 0, 255)));
            }
        }
        const OcrResult result = zicalc::RecogniseText(photo);
        QVERIFY(result.status == OcrStatus::NoText || result.status == OcrStatus::Recognised);
        // Whatever was read is nowhere near a question of the bank.
        QVERIFY2(Rank(result.text).verdict == zicalc::FuzzyVerdict::NoneClose, qPrintable(result.text));
    }

    void missingModelIsSaid()
    {
        QTemporaryDir empty;
        const guitest::ScopedEnvironment only("ZICALC_TESSDATA", QFile::encodeName(empty.path()));
        QVERIFY(zicalc::OcrModelDirectory().isEmpty());
        const OcrResult result = zicalc::RecogniseText(
            Render(QStringLiteral(u"唐僧"), QStringLiteral("Noto Sans CJK SC"), 16, kDarkText, kLightBackground));
        QCOMPARE(result.status, OcrStatus::NoModel);
        QVERIFY(result.text.isEmpty());
        QCOMPARE(result.problem,
                 QStringLiteral(u"没有找到简体中文识别模型（chi_sim.traineddata），请安装 tesseract-ocr-chi-sim。"));
    }

    void modelFolderOverride()
    {
        // The override is taken when it holds the model, whatever else is installed.
        QTemporaryDir folder;
        const QString installed = zicalc::OcrModelDirectory();
        QVERIFY(QFile::link(QDir(installed).filePath(QStringLiteral("chi_sim.traineddata")),
                            folder.filePath(QStringLiteral("chi_sim.traineddata"))));
        const guitest::ScopedEnvironment only("ZICALC_TESSDATA", QFile::encodeName(folder.path()));
        QCOMPARE(zicalc::OcrModelDirectory(), QDir(folder.path()).canonicalPath());
    }

    void workerAnswersOnTheOwnersThread()
    {
        zicalc::OcrWorker worker;
        QStringList read;
        QList<QThread*> threads;
        connect(&worker, &zicalc::OcrWorker::finished, this, [&](const OcrResult& result) {
            read.append(Letters(result.text));
            threads.append(QThread::currentThread());
        });
        const QString family = QStringLiteral("Noto Sans CJK SC");
        const QStringList questions{QStringLiteral(u"唐僧出家前俗家姓什么"),
                                    QStringLiteral(u"沙僧被贬之前在天庭任什么职"),
                                    QStringLiteral(u"孙悟空最初拜谁为师学艺")};
        QVERIFY(!worker.busy());
        // Three requests at once: the first may be under way, the second waits and is replaced by
        // the third, which is served.
        for (const QString& question : questions) {
            worker.recognise(Render(question, family, 16, kLightText, kDarkBackground));
        }
        QVERIFY(worker.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy() && !read.isEmpty() && read.last() == questions.last(), 20000);
        QTest::qWait(50);
        QVERIFY(read.size() <= 2);
        QCOMPARE(read.last(), questions.last());
        for (QThread* thread : threads) {
            QCOMPARE(thread, QThread::currentThread());
        }
        // It keeps serving after it went idle.
        worker.recognise(Render(questions.first(), family, 16, kDarkText, kLightBackground));
        QTRY_COMPARE_WITH_TIMEOUT(read.last(), questions.first(), 20000);
    }

    void workerGoesAwayWhileReading()
    {
        // Closing the mini window mid-reading neither waits for the whole reading nor delivers
        // a result to a worker that is gone.
        int delivered = 0;
        QElapsedTimer clock;
        {
            zicalc::OcrWorker worker;
            connect(&worker, &zicalc::OcrWorker::finished, this, [&] { ++delivered; });
            // Long enough to be still under way when the worker goes.
            worker.recognise(Render(QStringLiteral(u"孙悟空的如意金箍棒原本是哪里的宝物？\n孙悟空最初拜谁为师学艺？\n"
                                                   u"猪八戒被贬下凡之前在天庭任什么职？"),
                                    QStringLiteral("Noto Serif CJK SC"), 16, kLightText, kDarkBackground));
            QTest::qWait(30);
            clock.start();
        }
        QVERIFY(clock.elapsed() < 5000);
        QTest::qWait(100);
        QCOMPARE(delivered, 0);
    }
};

ZICALC_GUI_TEST_MAIN(OcrTest)
#include "OcrTest.moc"
