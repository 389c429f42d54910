#include "core/exam/FuzzyMatch.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/app/Utf8.h"
#include "core/exam/QuestionBank.h"

namespace zicalc {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Similarities are quotients: compared with this much slack, one exactly at a threshold reaches it.
constexpr double kTolerance = 1e-9;

// The code point starting at text[i], advancing i; kInvalid (one byte consumed) for a byte that
// starts no well-formed sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    if (const std::optional<char32_t> c = DecodeUtf8At(text, i)) {
        return *c;
    }
    ++i;
    return kInvalid;
}

// Full-width forms to their ordinary ones; anything else unchanged.
char32_t HalfWidth(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return c - 0xFEE0;
    }
    switch (c) {
        case 0x3000:
            return U' ';
        case 0xFFE0:
            return 0xA2;
        case 0xFFE1:
            return 0xA3;
        case 0xFFE2:
            return 0xAC;
        case 0xFFE3:
            return 0xAF;
        case 0xFFE4:
            return 0xA6;
        case 0xFFE5:
            return 0xA5;
        case 0xFFE6:
            return 0x20A9;
        default:
            return c;
    }
}

// Blanks, control characters, punctuation, quotes and brackets of every script the game's text
// or a misread of it holds. Mathematical and currency symbols (+ = $ ~) carry meaning and stay.
bool IsDropped(char32_t c)
{
    if (c < 0x80) {
        if (c <= 0x20 || c == 0x7F) {
            return true;
        }
        switch (c) {
            case U'!':
            case U'"':
            case U'#':
            case U'%':
            case U'&':
            case U'\'':
            case U'(':
            case U')':
            case U'*':
            case U',':
            case U'-':
            case U'.':
            case U'/':
            case U':':
            case U';':
            case U'<':  // angle brackets: a misread 《》
            case U'>':
            case U'?':
            case U'@':
            case U'[':
            case U'\\':
            case U']':
            case U'_':
            case U'{':
            case U'}':
                return true;
            default:
                return false;
        }
    }
    if (c < 0xA0) {
        return true;  // C1 controls
    }
    switch (c) {
        case 0xA0:    // no-break space
        case 0xA1:    // ¡
        case 0xA7:    // §
        case 0xAB:    // «
        case 0xAD:    // soft hyphen
        case 0xB6:    // ¶
        case 0xB7:    // · (in transliterated names)
        case 0xBB:    // »
        case 0xBF:    // ¿
        case 0x3030:  // 〰
        case 0x303D:  // 〽
        case 0x30FB:  // ・
        case 0xFEFF:  // byte order mark
            return true;
        default:
            break;
    }
    return (c >= 0x2000 && c <= 0x206F) ||  // spaces, dashes, quotes, ellipsis, zero-width marks
           (c >= 0x2E00 && c <= 0x2E7F) ||  // supplemental punctuation
           (c >= 0x3000 && c <= 0x3003) ||  // ideographic space, 、 。 〃
           (c >= 0x3008 && c <= 0x3011) ||  // 〈〉《》「」『』【】
           (c >= 0x3014 && c <= 0x301F) ||  // 〔〕〖〗〘〙〚〛〜〝〞〟
           (c >= 0xFE10 && c <= 0xFE19) ||  // vertical forms
           (c >= 0xFE30 && c <= 0xFE6B) ||  // compatibility and small forms (﹁﹂, ﹐, ﹖)
           (c >= 0xFF5F && c <= 0xFF65);    // half-width CJK punctuation
}

std::uint64_t BigramKey(char32_t first, char32_t second)
{
    return (static_cast<std::uint64_t>(first) << 21) | second;
}

// A question of one character: no code point is 0 after normalising, so these keys never meet a
// bigram's.
std::uint64_t UnigramKey(char32_t c)
{
    return c;
}

std::size_t Utf8Length(std::u32string_view text)
{
    std::size_t n = 0;
    for (char32_t c : text) {
        n += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return n;
}

// A character as the matcher compares it, or nothing for one it drops.
std::optional<char32_t> Normalised(char32_t c)
{
    if (c == kInvalid) {
        return std::nullopt;
    }
    c = HalfWidth(c);
    if (IsDropped(c)) {
        return std::nullopt;
    }
    if (c >= U'A' && c <= U'Z') {
        c += U'a' - U'A';
    }
    return c;
}

}  // namespace

bool IsCloseSimilarity(double similarity)
{
    return similarity + kTolerance >= kFuzzyMinSimilarity;
}

void NormaliseForMatching(std::string_view utf8, std::u32string& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (const std::optional<char32_t> c = Normalised(NextCodePoint(utf8, i))) {
            out.push_back(*c);
        }
    }
}

std::u32string NormaliseForMatching(std::string_view utf8)
{
    std::u32string out;
    NormaliseForMatching(utf8, out);
    return out;
}

bool ContainsCjkIdeograph(std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
            (c >= 0x20000 && c <= 0x3134F) || c == 0x3007) {
            return true;
        }
    }
    return false;
}

std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::vector<std::uint32_t>& row)
{
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    // One row over the shorter text.
    row.resize(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = static_cast<std::uint32_t>(j);
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::uint32_t diagonal = row[0];
        row[0] = static_cast<std::uint32_t>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::uint32_t above = row[j];
            const std::uint32_t substitute = diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u);
            row[j] = std::min({substitute, above + 1, row[j - 1] + 1});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::size_t FragmentEditDistance(std::u32string_view part, std::u32string_view text, std::vector<std::uint32_t>& row)
{
    // One row over the text; a start anywhere in it costs nothing.
    row.assign(text.size() + 1, 0);
    for (std::size_t i = 1; i <= part.size(); ++i) {
        std::uint32_t diagonal = row[0];
        row[0] = static_cast<std::uint32_t>(i);
        for (std::size_t j = 1; j <= text.size(); ++j) {
            const std::uint32_t above = row[j];
            const std::uint32_t substitute = diagonal + (part[i - 1] == text[j - 1] ? 0u : 1u);
            row[j] = std::min({substitute, above + 1, row[j - 1] + 1});
            diagonal = above;
        }
    }
    // ...and so does an end anywhere.
    return *std::min_element(row.begin(), row.end());
}

void FuzzyQuestionIndex::KeysOf(std::string_view question)
{
    NormaliseForMatching(question, text_);
    KeysOfNormalised(text_);
}

void FuzzyQuestionIndex::KeysOfNormalised(std::u32string_view text)
{
    keys_.clear();
    if (text.size() == 1) {
        keys_.push_back(UnigramKey(text[0]));
        return;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        keys_.push_back(BigramKey(text[i - 1], text[i]));
    }
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

void FuzzyQuestionIndex::Clear()
{
    built_ = false;
    postings_ = {};
    shared_ = {};
    touched_ = {};
}

void FuzzyQuestionIndex::Build(const std::vector<QuestionRecord>& records)
{
    Clear();
    postings_.reserve(records.size() * 2);
    for (std::size_t k = 0; k < records.size(); ++k) {
        KeysOf(records[k].question);
        for (std::uint64_t key : keys_) {
            postings_[key].push_back(static_cast<std::uint32_t>(k));
        }
    }
    built_ = true;
}

void FuzzyQuestionIndex::Add(std::size_t record, std::string_view question)
{
    KeysOf(question);
    for (std::uint64_t key : keys_) {
        postings_[key].push_back(static_cast<std::uint32_t>(record));
    }
}

void FuzzyQuestionIndex::Remove(std::size_t record, std::string_view question)
{
    KeysOf(question);
    const auto target = static_cast<std::uint32_t>(record);
    for (std::uint64_t key : keys_) {
        auto it = postings_.find(key);
        if (it == postings_.end()) {
            continue;
        }
        std::vector<std::uint32_t>& list = it->second;
        // Lists are in no particular order once edited: the last entry fills the hole.
        auto at = std::find(list.begin(), list.end(), target);
        if (at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
        if (list.empty()) {
            postings_.erase(it);
        }
    }
}

std::size_t FuzzyQuestionIndex::SelectCandidates(const std::vector<QuestionRecord>& records, std::size_t keep)
{
    KeysOfNormalised(query_);
    lists_.clear();
    for (std::uint64_t key : keys_) {
        auto it = postings_.find(key);
        if (it != postings_.end()) {
            lists_.push_back(&it->second);
        }
    }
    std::sort(lists_.begin(), lists_.end(), [](const auto* a, const auto* b) { return a->size() < b->size(); });
    const std::size_t common = std::max<std::size_t>(records.size() / kFuzzyCommonListDivisor, 1);

    // Shared bigrams per record: each of the query's distinct bigrams counts once.
    if (shared_.size() < records.size()) {
        shared_.resize(records.size(), 0);
    }
    touched_.clear();
    for (std::size_t l = 0; l < lists_.size(); ++l) {
        if (lists_[l]->size() > common && l >= kFuzzyMinRarerLists) {
            break;  // sorted by length: every list from here on is as common
        }
        for (std::uint32_t r : *lists_[l]) {
            if (shared_[r]++ == 0) {
                touched_.push_back(r);
            }
        }
    }

    // The best by shared bigrams, then by length closest to the text's, then in bank order.
    const std::size_t queryBytes = Utf8Length(query_);
    order_.clear();
    order_.reserve(touched_.size());
    for (std::uint32_t r : touched_) {
        const std::size_t length = records[r].question.size();
        const std::size_t lengthGap = length > queryBytes ? length - queryBytes : queryBytes - length;
        const std::uint64_t shared = std::min<std::uint32_t>(shared_[r], 0xFFFF);
        order_.push_back(shared << 48 | (0xFFFFu - std::min<std::size_t>(lengthGap, 0xFFFF)) << 32 | (0xFFFFFFFFu - r));
        shared_[r] = 0;
    }
    keep = std::min(order_.size(), keep);
    std::nth_element(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(keep), order_.end(),
                     std::greater<>());
    order_.resize(keep);
    for (std::uint64_t& entry : order_) {
        entry = 0xFFFFFFFFu - (entry & 0xFFFFFFFFu);  // the record
    }
    return keep;
}

FuzzyQuestionIndex::Scored FuzzyQuestionIndex::Measure(std::u32string_view query, std::u32string_view candidate)
{
    Scored one{0, 0, EditDistance(query, candidate, row_), std::max(query.size(), candidate.size())};
    const bool fragment = query.size() >= kFuzzyFragmentMinLength && query.size() <= kFuzzyFragmentMaxLength;
    if (fragment && candidate.size() >= kFuzzyFragmentQuestionRatio * query.size()) {
        // d/l against d'/l' in integers, as below: the nearer stretch wins when it is nearer.
        const std::size_t part = FragmentEditDistance(query, candidate, row_);
        if (part * one.longer < one.distance * query.size()) {
            one.distance = part;
            one.longer = query.size();
        }
    }
    return one;
}

namespace {

// Similarity d/l against d'/l' compared exactly in integers: d·l' against d'·l.
template <typename Scored>
bool Nearer(const Scored& a, const Scored& b)
{
    const std::uint64_t left = static_cast<std::uint64_t>(a.distance) * b.longer;
    const std::uint64_t right = static_cast<std::uint64_t>(b.distance) * a.longer;
    return left < right;
}

}  // namespace

FuzzyRanking FuzzyQuestionIndex::Verdict(std::size_t max)
{
    FuzzyRanking ranking;
    std::sort(scored_.begin(), scored_.end(), [](const Scored& a, const Scored& b) {
        if (Nearer(a, b) || Nearer(b, a)) {
            return Nearer(a, b);
        }
        return a.record < b.record;
    });
    ranking.candidates.reserve(std::min(max, scored_.size()));
    for (const Scored& s : scored_) {
        if (ranking.candidates.size() == max) {
            break;
        }
        ranking.candidates.push_back({s.record, 1.0 - static_cast<double>(s.distance) / static_cast<double>(s.longer)});
    }
    if (scored_.empty()) {
        return ranking;
    }

    // The lead is over the best question of another text: a question the bank holds twice is one
    // candidate, not its own rival.
    const double best = ranking.candidates.front().similarity;
    double rival = 0;
    const std::u32string& bestText = candidateTexts_[scored_.front().slot];
    for (const Scored& s : scored_) {
        if (candidateTexts_[s.slot] != bestText) {
            rival = 1.0 - static_cast<double>(s.distance) / static_cast<double>(s.longer);
            break;
        }
    }
    ranking.verdict = IsCloseSimilarity(best) && best - rival + kTolerance >= kFuzzyMinLead ? FuzzyVerdict::Close
                                                                                            : FuzzyVerdict::NoneClose;
    return ranking;
}

FuzzyRanking FuzzyQuestionIndex::Rank(const std::vector<QuestionRecord>& records, std::string_view text,
                                      std::size_t max)
{
    const std::array<std::string_view, 1> readings{text};
    return RankReadings(records, readings, max);
}

FuzzyRanking FuzzyQuestionIndex::RankReadings(const std::vector<QuestionRecord>& records,
                                              std::span<const std::string_view> readings, std::size_t max)
{
    if (!built_) {
        Build(records);
    }
    readings_.clear();
    for (std::string_view reading : readings) {
        NormaliseForMatching(reading, query_);
        if (!query_.empty() && std::find(readings_.begin(), readings_.end(), query_) == readings_.end()) {
            readings_.push_back(query_);
        }
    }
    if (readings_.empty() || max == 0) {
        return {};
    }

    // The candidates of every reading, each once.
    pool_.clear();
    for (const std::u32string& reading : readings_) {
        query_ = reading;
        SelectCandidates(records, std::max(kFuzzyRerankCount, max));
        pool_.insert(pool_.end(), order_.begin(), order_.end());
    }
    std::sort(pool_.begin(), pool_.end());
    pool_.erase(std::unique(pool_.begin(), pool_.end()), pool_.end());

    // Each candidate against the reading nearest to it, by edit distance on the normalised texts.
    if (candidateTexts_.size() < pool_.size()) {
        candidateTexts_.resize(pool_.size());
    }
    scored_.clear();
    for (std::size_t s = 0; s < pool_.size(); ++s) {
        const auto record = static_cast<std::uint32_t>(pool_[s]);
        NormaliseForMatching(records[record].question, candidateTexts_[s]);
        Scored nearest{};
        for (std::size_t r = 0; r < readings_.size(); ++r) {
            const Scored one = Measure(readings_[r], candidateTexts_[s]);
            if (r == 0 || Nearer(one, nearest)) {
                nearest = one;
            }
        }
        nearest.slot = s;
        nearest.record = record;
        scored_.push_back(nearest);
    }
    return Verdict(max);
}

std::optional<FuzzyTie> FindTie(const std::vector<QuestionRecord>& records, const FuzzyRanking& ranking)
{
    if (ranking.verdict == FuzzyVerdict::Close || ranking.candidates.empty() ||
        !IsCloseSimilarity(ranking.candidates.front().similarity)) {
        return std::nullopt;
    }
    const double best = ranking.candidates.front().similarity;
    FuzzyTie tie;
    std::vector<std::u32string> texts;
    for (const FuzzyCandidate& c : ranking.candidates) {
        if (best - c.similarity + kTolerance >= kFuzzyMinLead) {
            break;  // led clearly: not part of the tie (the candidates are best first)
        }
        std::u32string text = NormaliseForMatching(records[c.record].question);
        if (std::find(texts.begin(), texts.end(), text) != texts.end()) {
            continue;  // the same question held twice is one
        }
        if (texts.size() == kFuzzyMaxTied) {
            return std::nullopt;
        }
        texts.push_back(std::move(text));
        tie.records.push_back(c.record);
    }
    if (tie.records.size() < 2) {
        return std::nullopt;
    }
    std::u32string seen;
    const auto add = [&](char32_t c) {
        if (seen.find(c) == std::u32string::npos) {
            seen.push_back(c);
            AppendUtf8(tie.alphabet, c);
        }
    };
    for (std::size_t record : tie.records) {
        const std::string& question = records[record].question;
        std::size_t i = 0;
        while (i < question.size()) {
            const char32_t c = NextCodePoint(question, i);
            if (c != kInvalid) {
                add(c);
                add(HalfWidth(c));  // the engine writes ？ as ?
            }
        }
    }
    return tie;
}

FuzzyRanking SettleTie(const std::vector<QuestionRecord>& records, FuzzyRanking ranking, const FuzzyTie& tie,
                       std::span<const ReadCharacter> reading)
{
    std::vector<std::u32string> texts;
    for (std::size_t record : tie.records) {
        texts.push_back(NormaliseForMatching(records[record].question));
    }
    std::u32string read;  // every character read
    std::u32string sure;  // those read with confidence
    for (const ReadCharacter& r : reading) {
        if (const std::optional<char32_t> c = Normalised(r.character)) {
            read.push_back(*c);
            if (r.confidence >= kFuzzyTieMinConfidence) {
                sure.push_back(*c);
            }
        }
    }
    const auto heldBySure = [&](char32_t c) { return sure.find(c) != std::u32string::npos; };
    // Each question's own characters: those none of the other tied questions holds.
    std::optional<std::size_t> settled;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        std::u32string own;
        for (char32_t c : texts[t]) {
            const bool shared = std::any_of(texts.begin(), texts.end(), [&](const std::u32string& other) {
                return &other != &texts[t] && other.find(c) != std::u32string::npos;
            });
            if (!shared) {
                own.push_back(c);
            }
        }
        if (own.empty()) {
            return ranking;  // a question inside another: nothing of its own to read
        }
        const bool all = std::all_of(own.begin(), own.end(), heldBySure);
        const bool any = std::any_of(own.begin(), own.end(), heldBySure);
        if (all && !settled) {
            settled = t;
        } else if (any) {
            return ranking;  // something of two questions, or of one only in part
        }
    }
    if (!settled) {
        return ranking;
    }
    // And the reading as a whole must be near that question and clearly nearer than to the others.
    std::vector<std::uint32_t> row;
    const auto similarity = [&](const std::u32string& text) {
        const std::size_t longer = std::max(text.size(), read.size());
        return 1.0 - static_cast<double>(EditDistance(read, text, row)) / static_cast<double>(longer);
    };
    const double chosen = similarity(texts[*settled]);
    if (!IsCloseSimilarity(chosen)) {
        return ranking;
    }
    for (std::size_t t = 0; t < texts.size(); ++t) {
        if (t != *settled && chosen - similarity(texts[t]) + kTolerance < kFuzzyMinLead) {
            return ranking;
        }
    }
    const std::size_t record = tie.records[*settled];
    const auto it = std::find_if(ranking.candidates.begin(), ranking.candidates.end(),
                                 [&](const FuzzyCandidate& c) { return c.record == record; });
    if (it == ranking.candidates.end() || !IsCloseSimilarity(it->similarity)) {
        return ranking;  // what was read first must still be near the question shown
    }
    std::rotate(ranking.candidates.begin(), it, it + 1);
    ranking.verdict = FuzzyVerdict::Close;
    return ranking;
}

namespace {

// How many of the reading's characters at `level` or above no in-order matching with the text can
// account for: their count less the most of them a common subsequence holds.
std::size_t UnmatchedAtLevel(std::u32string_view read, const std::vector<int>& confidence, std::u32string_view text,
                             int level)
{
    std::size_t sure = 0;
    for (int c : confidence) {
        sure += c >= level ? 1 : 0;
    }
    if (sure == 0) {
        return 0;
    }
    // best[j]: the most sure characters matched between the reading so far and text[0, j).
    std::vector<std::size_t> best(text.size() + 1, 0);
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t weight = confidence[i] >= level ? 1 : 0;
        std::size_t diagonal = 0;  // best[j - 1] of the row before
        for (std::size_t j = 1; j <= text.size(); ++j) {
            const std::size_t above = best[j];
            best[j] = std::max({above, best[j - 1], read[i] == text[j - 1] ? diagonal + weight : 0});
            diagonal = above;
        }
    }
    return sure - best.back();
}

}  // namespace

bool SurelyAnotherQuestion(std::span<const ReadCharacter> reading, std::string_view question)
{
    std::u32string read;
    std::vector<int> confidence;
    for (const ReadCharacter& r : reading) {
        if (const std::optional<char32_t> c = Normalised(r.character)) {
            read.push_back(*c);
            confidence.push_back(r.confidence);
        }
    }
    const std::u32string text = NormaliseForMatching(question);
    return UnmatchedAtLevel(read, confidence, text, kFuzzySureConfidence) >= kFuzzySureMismatches ||
           UnmatchedAtLevel(read, confidence, text, kFuzzyFairlySureConfidence) >= kFuzzyFairlySureMismatches;
}

FuzzyRanking CheckAgainstReadings(const std::vector<QuestionRecord>& records, FuzzyRanking ranking,
                                  std::span<const std::vector<ReadCharacter>> readings)
{
    if (ranking.verdict != FuzzyVerdict::Close || ranking.candidates.empty()) {
        return ranking;
    }
    // A reading at another scale that reads the question's own characters where this one was
    // sure of others speaks for the question: all must be against it.
    const std::string& question = records[ranking.candidates.front().record].question;
    bool any = false;
    for (const std::vector<ReadCharacter>& reading : readings) {
        if (reading.empty()) {
            continue;
        }
        if (!SurelyAnotherQuestion(reading, question)) {
            return ranking;
        }
        any = true;
    }
    if (any) {
        ranking.verdict = FuzzyVerdict::NoneClose;
    }
    return ranking;
}

}  // namespace zicalc
