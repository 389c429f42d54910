#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zicalc {

struct QuestionRecord;

// The text as the matcher compares it: code points, full-width forms made half-width, every kind
// of punctuation, quote, bracket and blank dropped, ASCII letters in lower case. A character read
// as another one (门 for 内) stays itself: the ranking absorbs such misreads, not the normaliser.
// Invalid UTF-8 bytes are skipped.
std::u32string NormaliseForMatching(std::string_view utf8);
// The same into a buffer the caller reuses (cleared first).
void NormaliseForMatching(std::string_view utf8, std::u32string& out);

// True when the text holds a CJK ideograph: fuzzy matching of latin letters or pinyin means
// nothing, so only such texts fall back to it.
bool ContainsCjkIdeograph(std::string_view utf8);

// When a ranking is trusted. Recognised text carries misread, missing and extra characters, so the
// best question is rarely identical; these say how far it may be and still be shown as the answer.
// The values are tuned on a measured corpus of recognised questions (bench/README.md).
//
// The best candidate's similarity must reach this: below it, most of the characters differ and
// the question shown would be a guess (half of a short typed text is not enough).
inline constexpr double kFuzzyMinSimilarity = 0.54;
// ...and it must lead the best question of a different text by this much: two bank questions
// that differ in a word are both close to a reading of either, and a tie means the misread hit
// exactly what tells them apart.
inline constexpr double kFuzzyMinLead = 0.07;
// True when a candidate's similarity reaches kFuzzyMinSimilarity (with a hair of tolerance, so
// a quotient exactly at the threshold reaches it): a close ranking lists its candidates down to there.
bool IsCloseSimilarity(double similarity);

// A short text is what a player types: a few characters of the question, perhaps with a typo.
// Against a whole question it would always be far, so a text of kFuzzyFragmentMinLength to
// kFuzzyFragmentMaxLength characters is also measured against the stretch of the question it is
// closest to (edits / the text's length), and the better of the two counts, when the question is
// at least kFuzzyFragmentQuestionRatio times as long: a recognised short question, read whole,
// must not pass as a part of a longer one that merely shares most of its words (measured on the
// corpus: that let questions not in the bank through). A recognised question is measured whole.
inline constexpr std::size_t kFuzzyFragmentMinLength = 3;
inline constexpr std::size_t kFuzzyFragmentMaxLength = 8;
inline constexpr std::size_t kFuzzyFragmentQuestionRatio = 2;

// How many of the candidates with the most shared bigrams are compared character by character.
inline constexpr std::size_t kFuzzyRerankCount = 48;
// A posting list longer than this share of the bank (a bigram in nearly every question) is
// skipped while enough rarer bigrams of the text remain: it hardly tells questions apart and
// costs the most to walk.
inline constexpr std::size_t kFuzzyCommonListDivisor = 4;
inline constexpr std::size_t kFuzzyMinRarerLists = 3;

struct FuzzyCandidate final {
    std::size_t record;  // index in the bank
    double similarity;   // 1 − edit distance / longer length, on the normalised texts (for a short
                         // text at best 1 − edits to a stretch of the question / its length); 0..1
};

enum class FuzzyVerdict { Close, NoneClose };

struct FuzzyRanking final {
    std::vector<FuzzyCandidate> candidates;  // best first (ties in bank order), far ones included
    FuzzyVerdict verdict = FuzzyVerdict::NoneClose;
};

// Twin questions that differ in a word (湖笔 and 徽墨 出产于今天哪个省) tie when that word is
// misread. Read once more with the engine allowed only the characters of the tied questions, the
// picture's misread word comes out as one of theirs, or as nothing: a word the picture does not
// hold is dropped rather than put in (measured: a question left out of the bank never read as one
// of its twins). The tie is settled only when that reading holds all of one question's own
// characters (those none of the others has), each at least this sure, and none of the others'.
inline constexpr std::size_t kFuzzyMaxTied = 4;
inline constexpr int kFuzzyTieMinConfidence = 50;

struct FuzzyTie final {
    std::vector<std::size_t> records;  // the tied questions, one per text, best first
    std::string alphabet;              // UTF-8: every character of their texts, each once
};

// A character of a reading with the engine's confidence in it, 0-100.
struct ReadCharacter final {
    char32_t character;
    int confidence;
};

// The tie behind a ranking that is not close: the questions of different texts the best does not
// lead by kFuzzyMinLead, when the best is close in similarity and there are two to kFuzzyMaxTied
// of them. Nothing otherwise (a close ranking, a far one, or too many alike to read apart).
std::optional<FuzzyTie> FindTie(const std::vector<QuestionRecord>& records, const FuzzyRanking& ranking);

// The ranking with the tie settled by a reading restricted to the tie's alphabet: the one question
// it points to first and the verdict close; the ranking unchanged when the reading settles nothing.
FuzzyRanking SettleTie(const std::vector<QuestionRecord>& records, FuzzyRanking ranking, const FuzzyTie& tie,
                       std::span<const ReadCharacter> reading);

// What the engine reads at its highest confidence it nearly always reads right, while a misread
// character mostly comes with less. A reading holding this many characters read that surely that
// the question shown cannot account for (kept in order, as a common subsequence) shows another
// question, however near its text: two at 99 or more, or three at 95 or more. (Measured on the
// corpus: this turned away most questions not in the bank that share a long stretch with one in
// it, and no right answer.)
inline constexpr int kFuzzySureConfidence = 99;
inline constexpr std::size_t kFuzzySureMismatches = 2;
inline constexpr int kFuzzyFairlySureConfidence = 95;
inline constexpr std::size_t kFuzzyFairlySureMismatches = 3;

// True when the reading's sure characters say the question is not the one read (see above).
bool SurelyAnotherQuestion(std::span<const ReadCharacter> reading, std::string_view question);

// A close ranking whose best every reading given surely contradicts (each reading's characters
// with their confidences; readings without characters say nothing), made not close; any other
// unchanged.
FuzzyRanking CheckAgainstReadings(const std::vector<QuestionRecord>& records, FuzzyRanking ranking,
                                  std::span<const std::vector<ReadCharacter>> readings);

// Edit distance (insertions, deletions, substitutions) between two code point strings.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::vector<std::uint32_t>& row);

// The fewest edits that turn `part` into some stretch of `text` (the text's start and end are free).
std::size_t FragmentEditDistance(std::u32string_view part, std::u32string_view text, std::vector<std::uint32_t>& row);

// An inverted index of the character bigrams of a bank's normalised questions (a question of one
// character has a unigram entry). The bank owns one and keeps it in step with its records; the
// scratch buffers make ranking allocation-free once warm, so one index serves one thread at a time.
class FuzzyQuestionIndex final {
public:
    bool Built() const { return built_; }
    void Build(const std::vector<QuestionRecord>& records);
    // Forgets everything; the next ranking builds afresh.
    void Clear();
    void Add(std::size_t record, std::string_view question);
    void Remove(std::size_t record, std::string_view question);

    FuzzyRanking Rank(const std::vector<QuestionRecord>& records, std::string_view text, std::size_t max);
    // Several readings of one picture (read twice, at two scales), ranked as one: each question is
    // measured against the reading nearest to it, so a character misread in one reading and read
    // right in the other counts as read. The verdict's rules are those of a single text: two
    // readings that each favour another question leave the two tied, and neither is shown.
    FuzzyRanking RankReadings(const std::vector<QuestionRecord>& records, std::span<const std::string_view> readings,
                              std::size_t max);

private:
    // The distinct keys of a question's normalised text into keys_.
    void KeysOf(std::string_view question);
    void KeysOfNormalised(std::u32string_view text);

    struct Scored final {
        std::size_t slot;  // in candidateTexts_
        std::uint32_t record;
        std::size_t distance;
        std::size_t longer;
    };
    // The records sharing the most bigrams with query_ into order_, at most `keep` of them.
    std::size_t SelectCandidates(const std::vector<QuestionRecord>& records, std::size_t keep);
    // Edit distance of the query to a candidate (for a short query, to its nearest stretch).
    Scored Measure(std::u32string_view query, std::u32string_view candidate);
    // scored_ sorted, the best `max` listed and the verdict taken.
    FuzzyRanking Verdict(std::size_t max);

    bool built_ = false;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> postings_;

    // Scratch, reused from call to call.
    std::u32string text_;
    std::u32string query_;
    std::vector<std::u32string> readings_;
    std::vector<std::uint64_t> pool_;
    std::vector<std::uint64_t> keys_;
    std::vector<const std::vector<std::uint32_t>*> lists_;
    std::vector<std::uint32_t> shared_;  // per record: the query's bigrams it holds (0 between calls)
    std::vector<std::uint32_t> touched_;
    std::vector<std::uint64_t> order_;
    std::vector<std::u32string> candidateTexts_;
    std::vector<Scored> scored_;
    std::vector<std::uint32_t> row_;
};

}  // namespace zicalc
