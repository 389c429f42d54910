#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Outcome.h"
#include "core/exam/QuestionBank.h"

namespace zicalc {

// Everything the mini query window shows.
struct MiniView final {
    std::string searchText;        // Text1
    std::string question;          // Text2
    std::string answer;            // Text3
    std::string position;          // Label1(0): the match shown, counted from 1; "0" when none
    std::string count;             // Label1(1): the number of matches; "0" when none
    bool previousEnabled = false;  // Button2(0) 上翻
    bool nextEnabled = false;      // Button2(1) 下翻
    // Label2: "" for exact matches and an empty text; kMiniCloseStatus with the similarity of the
    // question shown when the matches are the closest questions instead; kMiniNoneCloseStatus
    // when even the closest is too far to trust (nothing is shown then).
    std::string status;
};

inline constexpr std::string_view kMiniCloseStatus = "近似匹配";
inline constexpr std::string_view kMiniNoneCloseStatus = "没有相近的题目";

// Label2's text for a close match: "近似匹配 87%" (the similarity rounded down, so only a text
// identical once punctuation and blanks are set aside reads 100%).
std::string MiniCloseStatus(double similarity);

// The keys the search field hands to the model.
enum class MiniKey { Up, Down, PageUp, PageDown, Escape };

// The mini query window's model: its own copy of the bank, searched by question text on every
// change of the search field, with paging through the matches. When that finds nothing in a text
// with Chinese characters (recognised off the screen, or typed with a slip), the matches are the
// closest questions instead, best first.
class MiniQuery final {
public:
    // Reads the bank file into this window's own copy. A missing or empty file leaves nothing to
    // find and says so in a warning.
    Outcome Load(const std::filesystem::path& path);

    // The search field's text changed (typed or set by the program).
    void SetSearchText(std::string_view text);
    // Text read off a picture, read more than once: the first reading becomes the search text, and
    // while it stays unchanged the closest questions are ranked against all the readings. Their
    // characters with the engine's confidence in each (by reading, in the same order), when
    // given, may turn the closest question away (see CheckAgainstReadings).
    void SetRecognisedReadings(std::vector<std::string> readings,
                               std::vector<std::vector<ReadCharacter>> characters = {});
    // Twin questions the readings could not tell apart (see FindTie), while the search text is
    // still what was read: a reading restricted to their characters may settle it.
    const std::optional<FuzzyTie>& tie() const { return tie_; }
    // That reading: the question it points to is shown as close, or nothing changes.
    void SettleTie(std::span<const ReadCharacter> reading);
    // 下翻 and 上翻.
    void Next();
    void Previous();
    // A key in the search field; true when the field must not see it (the arrows that paged).
    bool Key(MiniKey key);

    // How a search finds questions: exact unless a finder is set (the pinyin search).
    using Finder = std::function<std::vector<std::size_t>(std::string_view)>;
    void SetFinder(Finder finder) { finder_ = std::move(finder); }
    const QuestionBank& bank() const { return bank_; }

    const MiniView& view() const { return view_; }
    std::size_t bankCount() const { return bank_.Count(); }
    std::size_t matchCount() const { return matches_.size(); }
    std::size_t index() const { return index_; }
    // True when the matches are the closest questions rather than exact ones.
    bool fuzzy() const { return !similarities_.empty(); }

private:
    // The close questions as the matches, or the status that none is close.
    void FindClosest(std::string_view text);
    // A close ranking's candidates as the matches.
    void ListClosest(const FuzzyRanking& ranking);
    void ShowMatch();
    // The first match shown and paging allowed when there are more.
    void ShowMatches();

    QuestionBank bank_;
    std::vector<std::size_t> matches_;  // MiniMatches, as bank indices in bank order (or rank order)
    std::vector<double> similarities_;  // per match, when they are the closest questions
    std::size_t index_ = 0;             // MiniIndex
    bool pagingAllowed_ = false;
    Finder finder_;
    std::vector<std::string> readings_;  // of the picture the search text was read from, that text first
    std::vector<std::vector<ReadCharacter>> readCharacters_;  // of readings_
    std::optional<FuzzyTie> tie_;                             // left by the last ranking of readings_
    FuzzyRanking tiedRanking_;                                // that ranking
    MiniView view_{{}, {}, {}, "0", "0", false, false, {}};
};

// A search text that is one of these single characters lists nothing here (a list of its own,
// not the browser's).
bool IsIgnoredMiniSearchText(std::string_view text);

// Where the mini window goes. Sizes in pixels; the screen rectangle is the one the window is on.
struct MiniScreen final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
struct MiniPoint final {
    int left = 0;
    int top = 0;
    bool operator==(const MiniPoint&) const = default;
};

// The gap kept below the bottom corners: 1200 twips.
inline constexpr int kMiniBottomGap = 80;

enum class MiniCornerPlace { BottomLeft, TopRight, BottomRight };

// The window's place in a corner. The bottom corners sit the window's width (not its height)
// plus the gap above the screen's bottom; the result is clamped so the window stays on screen.
MiniPoint MiniCornerPoint(MiniCornerPlace place, const MiniScreen& screen, int windowWidth, int windowHeight);

// The corner button: MiniCorner 1 → bottom left (next 2), 2 → top right (next 3), 3 → bottom
// right (next 1). The window starts bottom right with MiniCorner 1.
class MiniCorner final {
public:
    int value() const { return value_; }
    MiniCornerPlace Press();

private:
    int value_ = 1;
};

}  // namespace zicalc
