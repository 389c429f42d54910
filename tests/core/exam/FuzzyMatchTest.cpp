/*
 * Tests the fuzzy question search. It covers normalising text for matching, spotting CJK
 * ideographs, and ranking bank questions against one or several OCR readings. It also covers
 * finding and settling ties between twin questions using per-character confidences, vetoing a
 * close match that sure readings contradict, the edit distances underneath, and keeping the lazily
 * built search index in step with edits. Most cases are parameter tables whose expected similarity
 * is one minus an edit distance over a length, so each number can be traced by counting characters
 * after normalisation. Records are named by their index in the bank, because Q gives every record
 * the same id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/exam/FuzzyMatch.h"
#include "core/exam/QuestionBank.h"

using namespace zicalc;

namespace {

// UTF-8 input and the exact UTF-32 text NormaliseForMatching must return for it.
struct NormaliseCase {
    const char* text;
    std::u32string expected;
};

class Normalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalise, Text)
{
    EXPECT_EQ(NormaliseForMatching(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, Normalise,
                         ::testing::Values(
                             // Full-width letters and digits become ASCII; letters fold to one case.
                             NormaliseCase{"Ａｂｃ１２３", U"abc123"}, NormaliseCase{"ABC abc", U"abcabc"},
                             // Quotes of every kind, full- and half-width punctuation, brackets.
                             NormaliseCase{"被后人尊为“画圣”的唐代画家是谁？", U"被后人尊为画圣的唐代画家是谁"},
                             NormaliseCase{"被后人尊为\"画圣\"的唐代画家是谁?", U"被后人尊为画圣的唐代画家是谁"},
                             NormaliseCase{"「画圣」『诗仙』‘a’'b'〝c〞", U"画圣诗仙abc"},
                             NormaliseCase{"（唐）(宋)【甲】[乙]《书》<经>〔丙〕{丁}", U"唐宋甲乙书经丙丁"},
                             NormaliseCase{"填空：床前明月光，疑是地上霜。", U"填空床前明月光疑是地上霜"},
                             NormaliseCase{"……——·、；！？﹁﹂︰｢｣・", U""},
                             // Blanks of every width, line breaks and tabs (a recognised block of two lines).
                             NormaliseCase{" 孙 悟\t空\u3000的\r\n如意 ", U"孙悟空的如意"},
                             // Symbols that carry meaning stay; a misread character stays itself.
                             NormaliseCase{"１＋１＝几", U"1+1=几"}, NormaliseCase{"长安城有几个内", U"长安城有几个内"},
                             NormaliseCase{"〇", U"〇"},
                             // Bytes that are no UTF-8 are skipped, not turned into a character that could match.
                             NormaliseCase{"a\xFF"
                                           "b\xE5",
                                           U"ab"},
                             NormaliseCase{"\xC0\xAF"
                                           "天",
                                           U"天"}));

// Only ideographs make text count as CJK. ASCII, full-width letters and digits, and CJK
// punctuation do not, while 〇 and an ideograph outside the Basic Multilingual Plane do.
TEST(ContainsCjk, OnlyIdeographsCount)
{
    struct Case {
        const char* text;
        bool cjk;
    };
    for (const Case& c : {Case{"", false}, Case{"xzqj", false}, Case{"？，：【】", false}, Case{"Ａ１", false},
                          Case{"a门", true}, Case{"〇", true}, Case{"\xF0\xA0\x80\x80", true} /* U+20000 */}) {
        EXPECT_EQ(ContainsCjkIdeograph(c.text), c.cjk) << c.text;
    }
}

// Builds a record with the fixed id "1", a fixed category and fixed wrong answers, so records
// differ only by question and correct answer. Tests name them by the bank index that
// RankSimilarQuestions reports.
QuestionRecord Q(const std::string& question, const std::string& correct = "答")
{
    return {"1", "其它题目", question, correct, "甲", "乙", "丙"};
}

// Real questions, two near-twins (3/4, 11/12), one held twice (9/10) and one of a single character.
std::vector<QuestionRecord> FixtureQuestions()
{
    // The tables below refer to records by these indices, so the order matters. Records 9 and 10
    // share their question text, which lets the ranking tests check that copies of one text are
    // not rivals.
    return {
        Q("孙悟空的如意金箍棒原本是哪里的宝物？"),  // 0
        Q("孙悟空最初拜谁为师学艺？"),              // 1
        Q("唐僧出家前俗家姓什么？"),                // 2
        Q("猪八戒被贬下凡之前在天庭任什么职？"),    // 3
        Q("沙僧被贬之前在天庭任什么职？"),          // 4
        Q("故宫的正门叫什么门？"),                  // 5
        Q("《三国演义》中已故的蜀汉丞相是谁？"),    // 6
        Q("被后人尊为“画圣”的唐代画家是谁？"),      // 7
        Q("填空：床前明月光，疑是什么霜？"),        // 8
        Q("端午节的传统食品是什么？", "粽子"),      // 9
        Q("端午节的传统食品是什么？", "粽子(旧)"),  // 10
        Q("中秋节的传统食品是什么？", "月饼"),      // 11
        Q("孙悟空被如来压在哪座山下五百年？"),      // 12
        Q("茶"),                                    // 13
    };
}

// Written in tables where no record may be ranked first. The similarity beside it is then not
// checked.
constexpr std::optional<std::size_t> kNone = std::nullopt;

// The similarity is one minus the edit distance over the longer normalised text. For example,
// 故宫的正门叫什么门 has 9 characters once ？ is dropped, and one substitution gives 1 − 1/9. A typed
// keyword is instead measured against its nearest stretch of a question over its own length, so
// 如意金箍捧 scores 1 − 1/5.
struct MisreadCase {
    const char* what;
    const char* text;
    std::optional<std::size_t> best;  // the record ranked first when the verdict is Close
    double similarity;                // of the best
};

// The bank is built once for the whole suite and shared by every case. The first ranking also
// builds its search index, which later cases then reuse.
class Misreads : public ::testing::TestWithParam<MisreadCase> {
protected:
    static void SetUpTestSuite()
    {
        bank_ = new QuestionBank;
        bank_->Assign(FixtureQuestions());
    }
    static void TearDownTestSuite()
    {
        delete bank_;
        bank_ = nullptr;
    }
    static QuestionBank* bank_;
};
QuestionBank* Misreads::bank_ = nullptr;

// After the leader, candidates must come in non-increasing similarity.
TEST_P(Misreads, RankFirstOrSayNoneIsClose)
{
    const MisreadCase& c = GetParam();
    const FuzzyRanking r = bank_->RankSimilarQuestions(c.text);
    if (!c.best) {
        EXPECT_EQ(r.verdict, FuzzyVerdict::NoneClose) << c.what;
        return;
    }
    ASSERT_EQ(r.verdict, FuzzyVerdict::Close) << c.what;
    ASSERT_FALSE(r.candidates.empty());
    EXPECT_EQ(r.candidates[0].record, *c.best) << c.what;
    EXPECT_NEAR(r.candidates[0].similarity, c.similarity, 1e-9) << c.what;
    for (std::size_t k = 1; k < r.candidates.size(); ++k) {
        EXPECT_LE(r.candidates[k].similarity, r.candidates[k - 1].similarity) << c.what;
    }
}

// Swapped characters cost two substitutions, so the 16-character 猪八戒 question scores 1 − 2/16, and
// the cut-short line is 3 deletions from 15 characters. Text equally near several questions gives
// NoneClose: 孙悟宫, or 重阳节 against both 端午节 and 中秋节. So does text that normalises to nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Misreads,
    ::testing::Values(MisreadCase{"门 read as 内", "故宫的正内叫什么门？", 5, 1 - 1.0 / 9},
                      MisreadCase{"已 read as 己", "《三国演义》中己故的蜀汉丞相是谁？", 6, 1 - 1.0 / 14},
                      MisreadCase{"已 read as 巳", "《三国演义》中巳故的蜀汉丞相是谁?", 6, 1 - 1.0 / 14},
                      MisreadCase{"“” read as \"", "被后人尊为\"画圣\"的唐代画家是谁?", 7, 1.0},
                      MisreadCase{"full-width ： and ？ read as ASCII", "填空:床前明月光,疑是什么霜?", 8, 1.0},
                      MisreadCase{"a character missing", "孙悟空最初拜谁为学艺？", 1, 1 - 1.0 / 11},
                      MisreadCase{"a character added", "唐僧出家前的俗家姓什么？", 2, 1 - 1.0 / 11},
                      MisreadCase{"two characters swapped", "猪八戒被贬下凡之前在庭天任什么职？", 3, 1 - 2.0 / 16},
                      MisreadCase{"the line cut short", "孙悟空被如来压在哪座山下", 12, 1 - 3.0 / 15},
                      MisreadCase{"blanks and a line break inside", "孙悟空的如意金箍棒 原本是\n哪里的宝物", 0, 1.0},
                      MisreadCase{"a one-character question", "茶？", 13, 1.0},
                      MisreadCase{"a typed keyword with a typo", "如意金箍捧", 0, 1 - 1.0 / 5},
                      MisreadCase{"a typed keyword with a character missing", "压在哪山下", 12, 1 - 1.0 / 5},
                      MisreadCase{"a typed keyword as near to three questions", "孙悟宫", kNone, 0},
                      MisreadCase{"not in the bank", "围棋棋盘共有多少个交叉点？", kNone, 0},
                      MisreadCase{"as near to two questions: no lead", "重阳节的传统食品是什么？", kNone, 0},
                      MisreadCase{"mostly other characters", "孙悟空的师父是谁？", kNone, 0},
                      MisreadCase{"nothing left to compare", "？？ ……", kNone, 0}));

// Records 9 and 10 hold the same question, so they tie with each other, yet the verdict stays
// Close. Both come first in bank order, followed by 11, whose text differs.
TEST(Ranking, AQuestionHeldTwiceIsNotItsOwnRival)
{
    QuestionBank bank;
    bank.Assign(FixtureQuestions());
    const FuzzyRanking r = bank.RankSimilarQuestions("端午节的传统食晶是什么？");
    EXPECT_EQ(r.verdict, FuzzyVerdict::Close);
    ASSERT_GE(r.candidates.size(), 3u);
    // Both copies first (bank order), then the twin with another text.
    EXPECT_EQ(r.candidates[0].record, 9u);
    EXPECT_EQ(r.candidates[1].record, 10u);
    EXPECT_DOUBLE_EQ(r.candidates[0].similarity, r.candidates[1].similarity);
    EXPECT_EQ(r.candidates[2].record, 11u);
}

// The optional second argument caps the number of candidates, and 0 gives none. An empty bank
// gives none whatever the text.
TEST(Ranking, AtMostMaxCandidates)
{
    QuestionBank bank;
    bank.Assign(FixtureQuestions());
    EXPECT_EQ(bank.RankSimilarQuestions("端午节的传统食品是什么", 2).candidates.size(), 2u);
    EXPECT_TRUE(bank.RankSimilarQuestions("端午节的传统食品是什么", 0).candidates.empty());
    EXPECT_TRUE(QuestionBank().RankSimilarQuestions("端午节").candidates.empty());
}

// Twins of the starter bank, told apart by the one or two characters that small text misreads,
// and how they were read at the three scales.
std::vector<QuestionRecord> TwinQuestions()
{
    return {
        Q("湖笔出产于今天哪个省？"),         // 0
        Q("徽墨出产于今天哪个省？"),         // 1
        Q("端砚出产于今天哪个省？"),         // 2
        Q("被后人称为“诗仙”的是谁？"),       // 3
        Q("被后人称为“诗圣”的是谁？"),       // 4
        Q("秦始皇统一六国是在哪一年？"),     // 5
        Q("孙悟空最初拜谁为师学艺？"),       // 6
        Q("孙悟空最初拜谁为师学艺？", "2"),  // 7
    };
}

// Several readings of one picture, with each question scored against the reading nearest to it.
// For example, 徽墨出产于今天哪个省 (10 characters) against 徽半出产于今天哪个省7 (11, the 7 kept as a digit) is one
// substitution plus one insertion, giving 1 − 2/11. Records 0 and 2 stay 3 away from both
// readings, so record 1 leads.
struct ReadingsCase {
    const char* what;
    std::vector<const char*> readings;
    std::optional<std::size_t> best;  // the record ranked first when the verdict is Close
    double similarity;                // of the best
};

class Readings : public ::testing::TestWithParam<ReadingsCase> {};

TEST_P(Readings, EachQuestionAgainstTheNearestReading)
{
    const ReadingsCase& c = GetParam();
    QuestionBank bank;
    bank.Assign(TwinQuestions());
    const std::vector<std::string_view> readings(c.readings.begin(), c.readings.end());
    const FuzzyRanking r = bank.RankSimilarQuestions(readings);
    if (!c.best) {
        EXPECT_EQ(r.verdict, FuzzyVerdict::NoneClose) << c.what;
        return;
    }
    ASSERT_EQ(r.verdict, FuzzyVerdict::Close) << c.what;
    ASSERT_FALSE(r.candidates.empty());
    EXPECT_EQ(r.candidates[0].record, *c.best) << c.what;
    EXPECT_NEAR(r.candidates[0].similarity, c.similarity, 1e-9) << c.what;
    for (std::size_t k = 1; k < r.candidates.size(); ++k) {
        EXPECT_LE(r.candidates[k].similarity, r.candidates[k - 1].similarity) << c.what;
    }
}

// A reading that differs from another only by punctuation normalises to the same text and adds
// nothing, so the "twice" case stays a tie. Readings that are empty after normalisation are
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, Readings,
    ::testing::Values(
        ReadingsCase{"one reading: the twins tie", {"黎间出产于今天哪个省7"}, kNone, 0},
        ReadingsCase{"the second reading holds the character that tells them apart",
                     {"黎间出产于今天哪个省7", "徽半出产于今天哪个省7"},
                     1,
                     1 - 2.0 / 11},
        ReadingsCase{"the order of the readings does not matter",
                     {"徽半出产于今天哪个省7", "黎间出产于今天哪个省7"},
                     1,
                     1 - 2.0 / 11},
        ReadingsCase{"each reading nearer another twin: a tie, nothing shown",
                     {"徽半出产于今天哪个省？", "湖半出产于今天哪个省？"},
                     kNone,
                     0},
        ReadingsCase{"all three misread where it matters",
                     {"委昌出产于今天哪个省7", "数时出产于今天哪个省?7", "灼晶出产于今天哪个省?7"},
                     kNone,
                     0},
        ReadingsCase{"诗革 ties 诗仙 and 诗圣 until another reading reads 圣",
                     {"被后人称为“诗革”的是谁7", "被后人称为“诗圣”的是准?"},
                     4,
                     1 - 1.0 / 10},
        ReadingsCase{"a question only the second reading shares bigrams with is found",
                     {"覃和和理撤", "泰始皇统一六国是在对一年?"},
                     5,
                     1 - 2.0 / 12},
        ReadingsCase{
            "the same reading twice counts once", {"黎间出产于今天哪个省7", "黎间出产于今天哪个省?7"}, kNone, 0},
        ReadingsCase{"a question held twice is still not its own rival",
                     {"孙悟空最初拜谁为学艺", "孙悟空最初拜准为师学艺"},
                     6,
                     1 - 1.0 / 11},
        ReadingsCase{"not in the bank, read three ways",
                     {"围棋棋盘共有多少个交叉点？", "围棋棋盘共有多少个交又点", "国棋棋盘共有多少个交叉点"},
                     kNone,
                     0},
        ReadingsCase{"empty readings are passed over", {"", "？", "被后人称为“诗圣”的是谁？"}, 4, 1.0},
        ReadingsCase{"nothing to compare", {"", "……"}, kNone, 0}));

// A restricted reading as the engine gives it: every character at one confidence, but those at
// the positions listed (counted in characters) at another.
std::vector<ReadCharacter> Restricted(std::u32string_view text, int confidence = 90,
                                      std::vector<std::pair<std::size_t, int>> unsure = {})
{
    // Every character first gets the given confidence, then each listed position is overridden.
    // read.at throws on a position past the text, so a bad table entry fails loudly.
    std::vector<ReadCharacter> read;
    for (char32_t c : text) {
        read.push_back({c, confidence});
    }
    for (const auto& [at, level] : unsure) {
        read.at(at).confidence = level;
    }
    return read;
}

// A misread of 徽墨 sits equally near records 0, 1 and 2. TieOf therefore names all three, with an
// alphabet holding their characters and both kinds of question mark, but nothing from other
// questions such as 诗.
TEST(Ties, TheTwinsABestCannotLeadAndTheirCharacters)
{
    QuestionBank bank;
    bank.Assign(TwinQuestions());
    const std::optional<FuzzyTie> tie = bank.TieOf(bank.RankSimilarQuestions("微星出产于今天个省?"));
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->records, (std::vector<std::size_t>{0, 1, 2}));
    for (const char* c : {"湖", "笔", "徽", "墨", "端", "砚", "出", "省", "？", "?"}) {
        EXPECT_NE(tie->alphabet.find(c), std::string::npos) << c;
    }
    EXPECT_EQ(tie->alphabet.find("诗"), std::string::npos);

    // A close ranking, a far one, one question alone within reach: nothing to settle.
    for (const char* text : {"被后人称为“诗圣”的是谁？", "围棋棋盘共有多少个交叉点？", "秦始皇统一六国是在那一年"}) {
        EXPECT_FALSE(bank.TieOf(bank.RankSimilarQuestions(text))) << text;
    }
    // More twins than a restricted reading can tell apart.
    std::vector<QuestionRecord> many = TwinQuestions();
    // With five questions of that pattern, TieOf gives no tie to settle.
    for (const char* question : {"宣纸出产于今天哪个省？", "丝绸出产于今天哪个省？"}) {
        many.push_back(Q(question));
    }
    bank.Assign(std::move(many));
    EXPECT_FALSE(bank.TieOf(bank.RankSimilarQuestions("微星出产于今天哪个省?")));
}

// read must tie. A twin is settled on only when every character that tells it apart appears in the
// restricted reading. 徽墨 read whole settles even at confidence 77 throughout. It stays unsettled
// when 墨 is read at confidence 1, when 徽 or 砚 appears alone, when the reading mixes 徽笔, when none
// of the characters appear, or when nothing is read.
struct SettleCase {
    const char* what;
    const char* read;  // the first reading, which ties
    std::vector<ReadCharacter> restricted;
    std::optional<std::size_t> shown;  // the question settled on, or none
};

class Settle : public ::testing::TestWithParam<SettleCase> {};

// Settling never changes the number of candidates. When it fails, the verdict turns NoneClose and
// the first candidate is unchanged. When it succeeds, the chosen record moves first.
TEST_P(Settle, OnlyAllOfOneTwinsOwnCharactersReadSurely)
{
    const SettleCase& c = GetParam();
    QuestionBank bank;
    bank.Assign(TwinQuestions());
    const FuzzyRanking ranking = bank.RankSimilarQuestions(c.read);
    const std::optional<FuzzyTie> tie = bank.TieOf(ranking);
    ASSERT_TRUE(tie) << c.what;
    const FuzzyRanking settled = bank.SettleTie(ranking, *tie, c.restricted);
    if (!c.shown) {
        EXPECT_EQ(settled.verdict, FuzzyVerdict::NoneClose) << c.what;
        ASSERT_EQ(settled.candidates.size(), ranking.candidates.size());
        EXPECT_EQ(settled.candidates[0].record, ranking.candidates[0].record) << c.what;
        return;
    }
    EXPECT_EQ(settled.verdict, FuzzyVerdict::Close) << c.what;
    ASSERT_EQ(settled.candidates.size(), ranking.candidates.size());
    EXPECT_EQ(settled.candidates[0].record, *c.shown) << c.what;
    // Its similarity is still that of what was read first, not of the restricted reading.
    const auto before = std::find_if(ranking.candidates.begin(), ranking.candidates.end(),
                                     [&](const FuzzyCandidate& k) { return k.record == *c.shown; });
    EXPECT_DOUBLE_EQ(settled.candidates[0].similarity, before->similarity) << c.what;
}

// Restricted readings as the engine gave them for pictures of 徽墨 and 茶圣 at 12-16 px.
INSTANTIATE_TEST_SUITE_P(
    Table, Settle,
    ::testing::Values(
        SettleCase{"徽墨 read whole", "微星出产于今天个省?", Restricted(U"徽墨出产于今天个省?"), 1},
        SettleCase{"the punctuation read as ASCII or not at all", "微旱出产于今天哪个省?",
                   Restricted(U"徽墨出产于今天哪个省", 77), 1},
        SettleCase{"诗圣 against 诗仙", "被后人称为“诗革”的是谁7", Restricted(U"被后人称为“诗圣”的是谁?"), 4},
        SettleCase{"墨 read, but unsure", "微罚出产于今天包个省?", Restricted(U"徽墨出产于今天个省?", 90, {{1, 1}}),
                   kNone},
        SettleCase{"half of 徽墨 only", "微星出产于今天个省?", Restricted(U"徽出产于今天个省?"), kNone},
        SettleCase{"砚 alone: half of 端砚, though nearer it than the others", "砚蝇出产于今天哪个省7",
                   Restricted(U"砚出产于今天哪个省?"), kNone},
        SettleCase{"a character of two twins", "微星出产于今天个省?", Restricted(U"徽笔出产于今天哪个省?"), kNone},
        SettleCase{"the word dropped: the picture holds none of them", "向如出产于今天哪个省?",
                   Restricted(U"出产于今天哪个省?", 99, {{0, 0}}), kNone},
        SettleCase{"nothing read", "微星出产于今天个省?", {}, kNone}));

// another is whether SurelyAnotherQuestion should judge that the reading holds a different
// question from the one given.
struct SureCase {
    const char* what;
    std::vector<ReadCharacter> reading;
    const char* question;
    bool another;
};

class Sure : public ::testing::TestWithParam<SureCase> {};

// The verdict turns on the characters the question lacks and how surely each was read. Two lacking
// characters at 99 are enough, but the same two at 94 are not. Three lacking at 95–97 are enough,
// but two at 95 and 96 are not. Punctuation is not counted.
TEST_P(Sure, CharactersReadSurelyThatTheQuestionLacks)
{
    EXPECT_EQ(SurelyAnotherQuestion(GetParam().reading, GetParam().question), GetParam().another) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sure,
    ::testing::Values(
        // As the engine read 徽墨 at 14 px: 微 at 97, 星 at 99, 哪 lost.
        SureCase{"two misreads, one of them at 99", Restricted(U"微星出产于今天个省?", 99, {{0, 97}}),
                 "徽墨出产于今天哪个省？", false},
        SureCase{"read right, a word lost", Restricted(U"徽墨出产于今天省", 100), "徽墨出产于今天哪个省？", false},
        // A question not in the bank sharing most of its text with one in it, read perfectly.
        SureCase{"two characters at 99 the question lacks", Restricted(U"不属于中五位的者是指什么?", 99),
                 "不属于中第五位的了过指什么？", true},
        SureCase{"the same, read less surely", Restricted(U"不属于中五位的者是指什么?", 94),
                 "不属于中第五位的了过指什么？", false},
        SureCase{"three at 95 the question lacks",
                 Restricted(U"端午节的传统美味小吃是什么", 99, {{6, 95}, {7, 96}, {8, 97}, {9, 90}}),
                 "端午节的传统食品是什么？", true},
        SureCase{"two at 95 only", Restricted(U"端午节的传统美味是什么", 99, {{6, 95}, {7, 96}}),
                 "端午节的传统食品是什么？", false},
        // Order counts: a character the question holds elsewhere accounts for only one place.
        SureCase{"characters swapped twice", Restricted(U"午端节的统传食品是什么", 99), "端午节的传统食品是什么？",
                 true},
        SureCase{"punctuation is not a character", Restricted(U"端午节的传统食品是什么？?！", 99),
                 "端午节的传统食品是什么", false},
        SureCase{"no characters given", {}, "端午节的传统食品是什么", false}));

// 秦始皇统一全球 ranks close to record 5 by two substitutions. A reading at 99 that holds 全球, which
// record 5 lacks, turns the check NoneClose, unless another reading at 99 reads record 5's own 六国.
// A reading at 90, no readings, or a single empty reading leaves it Close. The candidates are kept
// either way.
TEST(Sure, ACloseRankingEveryReadingContradictsIsNotClose)
{
    QuestionBank bank;
    bank.Assign(TwinQuestions());
    const FuzzyRanking ranking = bank.RankSimilarQuestions("秦始皇统一全球是在哪一年？");
    ASSERT_EQ(ranking.verdict, FuzzyVerdict::Close);
    const auto check = [&](std::vector<std::vector<ReadCharacter>> readings) {
        return bank.CheckAgainstReadings(ranking, readings).verdict;
    };
    const std::vector<ReadCharacter> sure = Restricted(U"秦始皇统一全球是在哪一年?", 99);
    EXPECT_EQ(check({Restricted(U"秦始皇统一全球是在哪一年?", 90)}), FuzzyVerdict::Close);
    EXPECT_EQ(check({sure}), FuzzyVerdict::NoneClose);
    EXPECT_EQ(check({sure, {}, sure}), FuzzyVerdict::NoneClose);
    EXPECT_EQ(bank.CheckAgainstReadings(ranking, std::vector<std::vector<ReadCharacter>>{sure}).candidates.size(),
              ranking.candidates.size());
    // Another scale that read the question's own characters speaks for it.
    EXPECT_EQ(check({sure, Restricted(U"秦始皇统一六国是在哪一年?", 99)}), FuzzyVerdict::Close);
    EXPECT_EQ(check({}), FuzzyVerdict::Close);
    EXPECT_EQ(check({{}}), FuzzyVerdict::Close);
}

// A one-element span must give the same verdict, order and similarities as the single text.
TEST(Ranking, ReadingsRankAsOneTextWhenThereIsOne)
{
    QuestionBank bank;
    bank.Assign(FixtureQuestions());
    for (const char* text :
         {"故宫的正内叫什么门？", "端午节的传统食晶是什么？", "重阳节的传统食品是什么？", "如意金箍捧"}) {
        const std::array<std::string_view, 1> one{text};
        const FuzzyRanking single = bank.RankSimilarQuestions(text);
        const FuzzyRanking readings = bank.RankSimilarQuestions(one);
        EXPECT_EQ(readings.verdict, single.verdict) << text;
        ASSERT_EQ(readings.candidates.size(), single.candidates.size()) << text;
        for (std::size_t k = 0; k < single.candidates.size(); ++k) {
            EXPECT_EQ(readings.candidates[k].record, single.candidates[k].record) << text;
            EXPECT_DOUBLE_EQ(readings.candidates[k].similarity, single.candidates[k].similarity) << text;
        }
    }
}

// Loading a bank never pays for the index: the first ranking makes it, a replaced bank drops it.
TEST(Ranking, TheIndexIsMadeOnTheFirstSearch)
{
    QuestionBank bank;
    bank.Assign(FixtureQuestions());
    // Edits made before any search leave the index unbuilt. The first ranking builds it, and
    // Assign discards it.
    bank.Set(0, Q("长城最东端的关口叫什么？"));
    bank.RemoveMovingLast(1);
    EXPECT_FALSE(bank.SimilarSearchPrepared());
    EXPECT_EQ(bank.RankSimilarQuestions("长城最东端的关口叫什么").candidates.at(0).record, 0u);
    EXPECT_TRUE(bank.SimilarSearchPrepared());
    bank.Assign(FixtureQuestions());
    EXPECT_FALSE(bank.SimilarSearchPrepared());
}

TEST(EditDistanceOf, Texts)
{
    // row is scratch space reused across calls. This is plain edit distance: swapping two
    // characters costs 2, and the distance is symmetric. FragmentEditDistance measures the first
    // text against its best-matching stretch of the second, so 金箍捧 is one substitution from 金箍棒.
    // An empty second text costs the whole first text, and an empty first text costs nothing.
    std::vector<std::uint32_t> row;
    EXPECT_EQ(EditDistance(U"", U"", row), 0u);
    EXPECT_EQ(EditDistance(U"", U"天地", row), 2u);
    EXPECT_EQ(EditDistance(U"天地玄黄", U"天玄黄", row), 1u);
    EXPECT_EQ(EditDistance(U"天地玄黄", U"地天玄黄", row), 2u);
    EXPECT_EQ(EditDistance(U"kitten", U"sitting", row), 3u);
    EXPECT_EQ(EditDistance(U"sitting", U"kitten", row), 3u);
    // A part against the stretch of the text nearest to it.
    EXPECT_EQ(FragmentEditDistance(U"金箍棒", U"如意金箍棒原本", row), 0u);
    EXPECT_EQ(FragmentEditDistance(U"金箍捧", U"如意金箍棒原本", row), 1u);
    EXPECT_EQ(FragmentEditDistance(U"意金棒", U"如意金箍棒原本", row), 1u);
    EXPECT_EQ(FragmentEditDistance(U"天地", U"", row), 2u);
    EXPECT_EQ(FragmentEditDistance(U"", U"天地", row), 0u);
}

// The index follows every edit: the rankings of an edited bank are those of a bank made afresh
// from the same records, whether the index was made before the edits or only after them.
class IndexInStep : public ::testing::TestWithParam<bool> {
protected:
    // When the parameter is true, the index is built before the test's edits, so the edits must
    // update it. When it is false, the first search after the edits builds it.
    void SetUp() override
    {
        bank_.Assign(FixtureQuestions());
        if (GetParam()) {
            bank_.PrepareSimilarSearch();
        }
    }
    // Copies the edited records into a new bank. Both banks must then rank every fixture question
    // with the same verdict and the same records in the same order.
    void ExpectSameAsFresh()
    {
        std::vector<QuestionRecord> records;
        for (std::size_t k = 0; k < bank_.Count(); ++k) {
            records.push_back(bank_.Record(k));
        }
        QuestionBank fresh;
        fresh.Assign(records);
        for (const QuestionRecord& r : FixtureQuestions()) {
            const FuzzyRanking a = bank_.RankSimilarQuestions(r.question);
            const FuzzyRanking b = fresh.RankSimilarQuestions(r.question);
            EXPECT_EQ(a.verdict, b.verdict) << r.question;
            ASSERT_EQ(a.candidates.size(), b.candidates.size()) << r.question;
            for (std::size_t k = 0; k < a.candidates.size(); ++k) {
                EXPECT_EQ(a.candidates[k].record, b.candidates[k].record) << r.question;
            }
        }
    }
    // The leading record when the ranking is Close, otherwise none.
    std::optional<std::size_t> Best(const char* text)
    {
        const FuzzyRanking r = bank_.RankSimilarQuestions(text);
        if (r.verdict != FuzzyVerdict::Close) {
            return std::nullopt;
        }
        return r.candidates.at(0).record;
    }

    QuestionBank bank_;
};

TEST_P(IndexInStep, AModifiedQuestionIsFoundUnderItsNewTextOnly)
{
    // After Set(2, …), only the new text finds record 2, and record 5 keeps its place when only
    // its answer changes.
    bank_.Set(2, Q("玄奘西行取经历时多少年？"));
    EXPECT_EQ(Best("玄奘西行取经历时多少午"), 2u);
    EXPECT_EQ(Best("唐僧出家前俗家姓什么"), kNone);
    // Changing only the answer leaves the question where it was.
    bank_.Set(5, Q("故宫的正门叫什么门？", "午门"));
    EXPECT_EQ(Best("故宫的正内叫什么门"), 5u);
    ExpectSameAsFresh();
}

TEST_P(IndexInStep, ADeletedQuestionIsGoneAndTheMovedLastIsFoundInItsPlace)
{
    // RemoveMovingLast fills the gap with the last record, so the index must follow 茶 from 13 to
    // 12 and then to 0.
    bank_.RemoveMovingLast(12);  // 茶 moves from 13 to 12
    EXPECT_EQ(Best("孙悟空被如来压在哪座山下五百年"), kNone);
    EXPECT_EQ(Best("茶"), 12u);
    bank_.RemoveMovingLast(0);  // 茶 again, now from 12 to 0
    EXPECT_EQ(Best("茶"), 0u);
    EXPECT_EQ(Best("孙悟空的如意金箍棒原本是哪里的宝物"), kNone);
    // This removes the last record itself. 中秋 is gone while its twins 9 and 10 remain, and no
    // candidate may point past Count.
    bank_.RemoveMovingLast(bank_.Count() - 1);  // the last itself, 中秋 (11)
    const FuzzyRanking r = bank_.RankSimilarQuestions("中秋节的传统食品是什么");
    ASSERT_FALSE(r.candidates.empty());
    EXPECT_EQ(r.candidates[0].record, 9u);  // its twin 端午 is what is left
    for (const FuzzyCandidate& c : r.candidates) {
        EXPECT_LT(c.record, bank_.Count());
    }
    ExpectSameAsFresh();
}

TEST_P(IndexInStep, AReplacedBankIsSearchedWhole)
{
    // Assign replaces every record, so the earlier bank's questions are no longer found and the
    // new bank's are.
    bank_.Assign({Q("长城最东端的关口叫什么？"), Q("围棋棋盘共有多少个交叉点？")});
    EXPECT_EQ(Best("围棋棋盘共有多少个交叉点"), 1u);
    EXPECT_EQ(Best("孙悟空最初拜谁为师学艺"), kNone);
    bank_.Assign(FixtureQuestions());
    EXPECT_EQ(Best("孙悟空最初拜谁为师学艺"), 1u);
    ExpectSameAsFresh();
}

// Runs every IndexInStep test both ways.
INSTANTIATE_TEST_SUITE_P(IndexMadeBeforeOrAfter, IndexInStep, ::testing::Bool());

}  // namespace
