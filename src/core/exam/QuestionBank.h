#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exam/FuzzyMatch.h"

namespace zicalc {

// One question of test.dat: its seven fields in file order, as UTF-8 text.
struct QuestionRecord final {
    std::string id;        // the question number as written in the file ("04" stays "04")
    std::string category;  // one of kQuestionCategories, or whatever a hand-edited file holds
    std::string question;
    std::string correct;
    std::string wrong1;
    std::string wrong2;
    std::string wrong3;

    bool operator==(const QuestionRecord&) const = default;
};

// How a record is listed: "<" + id + ">[" + category + "] " + question.
std::string ListLine(const QuestionRecord& record);

// The ten categories, in the order of the drop-down lists and of the browser's options 1-10.
inline constexpr std::array<std::string_view, 10> kQuestionCategories = {
    "游戏知识", "古代常识", "佛道礼仪", "历史知识", "音律棋牌",
    "茶酒中药", "古代工艺", "书画艺术", "诗词对联", "其它题目",
};

// The category a new question starts with.
inline constexpr std::string_view kNewQuestionCategory = "其它题目";

// The question bank in memory: every record of test.dat in file order (record k is the k-th
// question line of the file) with its list line. The main window owns the one bank of the
// process and hands `const QuestionBank&` to the pages that read it (browser, mock exam).
//
// Stable reading API, relied on by the mock exam: Count(), Record(k), ListLineAt(k), Loaded(),
// FindInQuestions(). Only the bank's file store (core/exam/QuestionStore.h) changes it, through
// Assign() and MarkLoaded(), always from a whole read of the file.
class QuestionBank final {
public:
    // QuestionCount: the number of records (a bank may hold more than 32767; nothing here wraps).
    std::size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }

    // Record k and its list line, 0 <= k < Count().
    const QuestionRecord& Record(std::size_t k) const { return records_.at(k); }
    const std::string& ListLineAt(std::size_t k) const { return listLines_.at(k); }

    // BankLoaded: false until the first load of the file, then true for the life of the process.
    bool Loaded() const { return loaded_; }

    // Indices of the records whose question text holds `keyword` (exact, case-sensitive bytes),
    // in bank order. An empty keyword finds nothing.
    std::vector<std::size_t> FindInQuestions(std::string_view keyword) const;

    // The questions most like `text` (recognised off the screen, or typed with a slip), at most
    // `max`, best first, and whether the best is close enough to trust. The bigram index behind it
    // is made on the first call (loading a bank never pays for it) and then follows every edit.
    // Not for calls from two threads at once: the index and its buffers are shared.
    FuzzyRanking RankSimilarQuestions(std::string_view text, std::size_t max = 20) const;
    // The same for several readings of one picture, each question against the reading nearest it.
    FuzzyRanking RankSimilarQuestions(std::span<const std::string_view> readings, std::size_t max = 20) const;
    // The twins a ranking of recognised text could not tell apart (see FindTie), and the ranking
    // with them told apart by a reading restricted to their characters (see SettleTie).
    std::optional<FuzzyTie> TieOf(const FuzzyRanking& ranking) const { return FindTie(records_, ranking); }
    FuzzyRanking SettleTie(FuzzyRanking ranking, const FuzzyTie& tie, std::span<const ReadCharacter> reading) const
    {
        return zicalc::SettleTie(records_, std::move(ranking), tie, reading);
    }
    // The ranking checked against the characters of the readings (see CheckAgainstReadings).
    FuzzyRanking CheckAgainstReadings(FuzzyRanking ranking, std::span<const std::vector<ReadCharacter>> readings) const
    {
        return zicalc::CheckAgainstReadings(records_, std::move(ranking), readings);
    }
    // Makes that index now, for a caller that would rather pay for it before the first search
    // (about 0.1 s at 100 000 questions) than in it.
    void PrepareSimilarSearch() const;
    bool SimilarSearchPrepared() const { return fuzzy_.Built(); }

    // Replaces every record; list lines and the search text are rebuilt.
    void Assign(std::vector<QuestionRecord> records);
    // Replaces record k (k < Count()).
    void Set(std::size_t k, QuestionRecord record);
    // Moves the last record into place k (k < Count()) and drops the last place.
    void RemoveMovingLast(std::size_t k);
    void MarkLoaded() { loaded_ = true; }
    // Changes with every change of the records, so a reader can tell its copy is out of date.
    std::uint64_t generation() const { return generation_; }

private:
    // Puts `question` in place of question k in the search text.
    void SpliceQuestion(std::size_t k, std::string_view question);

    // The records as the file's reader made them (taken over whole, not copied) and beside them
    // their list lines.
    std::vector<QuestionRecord> records_;
    std::vector<std::string> listLines_;
    // Every question text followed by '\n' (which no field can hold), searched in one pass.
    std::string questionText_;
    std::vector<std::size_t> questionEnds_;  // offset of the '\n' after question k
    // How often each byte value occurs in questionText_: a search looks for the keyword's rarest
    // byte first.
    std::array<std::size_t, 256> byteCounts_{};
    void CountBytes(std::string_view text, bool add);
    // Made by the first ranking, not by a load; an Assign drops it to be made again.
    mutable FuzzyQuestionIndex fuzzy_;
    bool loaded_ = false;
    std::uint64_t generation_ = 0;
};

// The id 添加 proposes: one past the count, or the next number after it that no record's id holds
// (after lines were deleted outside the program the count can fall below the highest id).
std::string NextFreeQuestionId(const QuestionBank& bank);

}  // namespace zicalc
