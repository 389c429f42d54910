/*
 * Keeps the question records in memory together with what is derived from them for reading and
 * searching. Each record has a list line, and all question texts are joined into one
 * '\n'-separated search text with the offset where each one ends and a count of every byte value.
 * Assign rebuilds all of this from scratch. Set and RemoveMovingLast patch it in place, and every
 * change bumps the generation counter. The fuzzy index is built on demand and kept in step by
 * later edits.
 */
#include "core/exam/QuestionBank.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace zicalc {

std::string NextFreeQuestionId(const QuestionBank& bank)
{
    // Holds the numeric values of ids that start with digits. An id such as "04" counts as 4,
    // "12a" as 12, and an id with no leading digit or one too large for size_t is ignored.
    std::unordered_set<std::size_t> taken;
    for (std::size_t k = 0; k < bank.Count(); ++k) {
        const std::string& id = bank.Record(k).id;
        std::size_t value = 0;
        const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
        if (ec == std::errc{} && end != id.data()) {
            taken.insert(value);
        }
    }
    // For example, with three records whose ids are 1, 2 and 4, the search starts at 4, finds it
    // taken and proposes "5".
    std::size_t next = bank.Count() + 1;
    while (taken.count(next) != 0) {
        ++next;
    }
    return std::to_string(next);
}

std::string ListLine(const QuestionRecord& record)
{
    std::string line;
    line.reserve(record.id.size() + record.category.size() + record.question.size() + 5);
    line += '<';
    line += record.id;
    line += ">[";
    line += record.category;
    line += "] ";
    line += record.question;
    return line;
}

void QuestionBank::Assign(std::vector<QuestionRecord> records)
{
    // A new generation is taken even when the records are equal, so any copy a reader holds is
    // treated as stale.
    ++generation_;
    records_ = std::move(records);
    // The old index refers to records that are gone, so it is dropped and is only made again by a
    // later ranking or PrepareSimilarSearch.
    fuzzy_.Clear();
    listLines_.clear();
    listLines_.reserve(records_.size());
    questionText_.clear();
    questionEnds_.clear();
    questionEnds_.reserve(records_.size());
    // The size is summed first so the joined text is allocated once; the +1 is each question's
    // '\n'.
    std::size_t textSize = 0;
    for (const auto& record : records_) {
        textSize += record.question.size() + 1;
    }
    questionText_.reserve(textSize);
    for (const auto& record : records_) {
        questionText_ += record.question;
        questionEnds_.push_back(questionText_.size());
        questionText_ += '\n';
        listLines_.push_back(ListLine(record));
    }
    byteCounts_.fill(0);
    // The '\n' separators are counted too, and SpliceQuestion and RemoveMovingLast keep these
    // counts exact.
    CountBytes(questionText_, true);
}

void QuestionBank::CountBytes(std::string_view text, bool add)
{
    for (const char c : text) {
        std::size_t& n = byteCounts_[static_cast<unsigned char>(c)];
        n = add ? n + 1 : n - 1;
    }
}

void QuestionBank::SpliceQuestion(std::size_t k, std::string_view question)
{
    // Question k starts one byte past the previous question's '\n'.
    const std::size_t start = k == 0 ? 0 : questionEnds_[k - 1] + 1;
    const std::size_t oldLength = questionEnds_[k] - start;
    CountBytes(std::string_view(questionText_).substr(start, oldLength), false);
    CountBytes(question, true);
    questionText_.replace(start, oldLength, question);
    // Every end from k on shifts by the change in length. Subtracting before adding stays within
    // unsigned range, because each of these ends is at least oldLength.
    for (std::size_t i = k; i < questionEnds_.size(); ++i) {
        questionEnds_[i] = questionEnds_[i] - oldLength + question.size();
    }
}

void QuestionBank::Set(std::size_t k, QuestionRecord record)
{
    // at() throws on a bad k before any state or the generation has changed.
    QuestionRecord& entry = records_.at(k);
    ++generation_;
    // The search text and the index are only touched when the question text itself changes. The
    // old text must still be in entry when it is removed from the index, which is why the record
    // is moved in last.
    if (entry.question != record.question) {
        SpliceQuestion(k, record.question);
        if (fuzzy_.Built()) {
            fuzzy_.Remove(k, entry.question);
            fuzzy_.Add(k, record.question);
        }
    }
    listLines_[k] = ListLine(record);
    entry = std::move(record);
}

void QuestionBank::RemoveMovingLast(std::size_t k)
{
    if (records_.empty()) {
        return;
    }
    const std::size_t last = records_.size() - 1;
    if (k > last) {
        return;
    }
    ++generation_;
    // The last slot leaves the index under its own number. Set below then re-files slot k with the
    // moved question.
    if (fuzzy_.Built()) {
        fuzzy_.Remove(last, records_[last].question);
    }
    if (k != last) {
        Set(k, std::move(records_[last]));
    }
    // After Set, the tail of the search text still holds the last question and its '\n'. Both are
    // uncounted and cut off here.
    const std::size_t start = last == 0 ? 0 : questionEnds_[last - 1] + 1;
    CountBytes(std::string_view(questionText_).substr(start), false);
    questionText_.resize(start);
    questionEnds_.pop_back();
    records_.pop_back();
    listLines_.pop_back();
}

FuzzyRanking QuestionBank::RankSimilarQuestions(std::string_view text, std::size_t max) const
{
    return fuzzy_.Rank(records_, text, max);
}

FuzzyRanking QuestionBank::RankSimilarQuestions(std::span<const std::string_view> readings, std::size_t max) const
{
    return fuzzy_.RankReadings(records_, readings, max);
}

void QuestionBank::PrepareSimilarSearch() const
{
    if (!fuzzy_.Built()) {
        // The index is built only once and is then kept up to date by Set and RemoveMovingLast.
        fuzzy_.Build(records_);
    }
}

namespace {

// The first place `needle` (not empty) starts in `haystack`, or nullptr. memchr looks for the
// needle's byte at `anchor`, then memcmp checks the whole needle there. With the needle's rarest
// byte in the text as the anchor this runs as fast as glibc's memmem or faster (in UTF-8 Chinese
// the first byte of a character is one of a handful of values, so a search led by it stops
// every few bytes).
const char* FindBytes(const char* haystack, std::size_t size, std::string_view needle, std::size_t anchor)
{
    // With a haystack of 10, a needle of 3 and an anchor of 1, matches of the anchor byte are
    // sought in [1, 9), so a whole needle at hit-1 always fits.
    const std::size_t m = needle.size();
    if (m > size) {
        return nullptr;
    }
    const int byte = static_cast<unsigned char>(needle[anchor]);
    const char* p = haystack + anchor;
    const char* const end = haystack + size - (m - 1 - anchor);
    while (p < end) {
        const auto* hit = static_cast<const char*>(std::memchr(p, byte, static_cast<std::size_t>(end - p)));
        if (hit == nullptr) {
            return nullptr;
        }
        const char* start = hit - anchor;
        if (std::memcmp(start, needle.data(), m) == 0) {
            return start;
        }
        p = hit + 1;
    }
    return nullptr;
}

}  // namespace

std::vector<std::size_t> QuestionBank::FindInQuestions(std::string_view keyword) const
{
    // Each question index appears at most once, in ascending order.
    std::vector<std::size_t> found;
    // A keyword holding a line break could only match across two questions.
    if (keyword.empty() || keyword.find('\n') != std::string_view::npos) {
        return found;
    }
    // A byte only replaces the current anchor if it is strictly rarer in the search text, so ties
    // with the last byte keep the last byte.
    std::size_t anchor = keyword.size() - 1;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (byteCounts_[static_cast<unsigned char>(keyword[i])] <
            byteCounts_[static_cast<unsigned char>(keyword[anchor])]) {
            anchor = i;
        }
    }
    const char* const begin = questionText_.data();
    const char* const end = begin + questionText_.size();
    const char* from = begin;
    std::size_t k = 0;
    while (from < end) {
        const char* hit = FindBytes(from, static_cast<std::size_t>(end - from), keyword, anchor);
        if (hit == nullptr) {
            break;
        }
        const auto at = static_cast<std::size_t>(hit - begin);
        // The question holding the hit is the first whose end lies after it; hits come in order,
        // so the search for it starts where the previous one stopped.
        k = static_cast<std::size_t>(
            std::upper_bound(questionEnds_.begin() + static_cast<std::ptrdiff_t>(k), questionEnds_.end(), at) -
            questionEnds_.begin());
        found.push_back(k);
        // Searching resumes after this question's '\n', so a question with several hits is listed
        // once. Since later hits lie in later questions, k moves past this one.
        from = begin + questionEnds_[k] + 1;
        ++k;
    }
    return found;
}

}  // namespace zicalc
