/*
 * Drives the small lookup window: a typed or recognised search text is looked up in the loaded
 * bank, and when nothing matches exactly and the text holds a CJK ideograph, a fuzzy ranking of
 * the bank is listed instead, down to the last close candidate. matches_, similarities_ and index_
 * hold the current list and the shown entry, and Next, Previous and Key page through it while
 * ShowMatch fills the view. Recognised readings and their character confidences are kept only
 * while the search text equals the first reading. A tie left by the fuzzy ranking waits in tie_
 * for one later SettleTie call. The file also places the window in a screen corner and cycles
 * through the corners.
 */
#include "core/exam/MiniQuery.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/app/Numeric.h"
#include "core/exam/QuestionStore.h"

namespace zicalc {

namespace {

// Characters in nearly every question: alone they would list almost the whole bank.
constexpr std::array<std::string_view, 8> kIgnoredMiniSearchTexts{"？", "，", "：", "）", "（", "】", "【", " "};

}  // namespace

std::string MiniCloseStatus(double similarity)
{
    // Out-of-range values are clamped first, so 1.3 shows 100% and a negative value shows 0%.
    const double percent = std::clamp(similarity, 0.0, 1.0) * 100.0;
    // Floored with a hair of tolerance, so 0.87 (stored as 0.86999…) still reads 87.
    return std::string(kMiniCloseStatus) + " " + FormatInt(static_cast<std::int64_t>(percent + 1e-9)) + "%";
}

bool IsIgnoredMiniSearchText(std::string_view text)
{
    return std::find(kIgnoredMiniSearchTexts.begin(), kIgnoredMiniSearchTexts.end(), text) !=
           kIgnoredMiniSearchTexts.end();
}

Outcome MiniQuery::Load(const std::filesystem::path& path)
{
    std::optional<QuestionFileRead> read = ReadQuestionFile(path);
    // A file that cannot be read leaves the bank empty but still marked loaded, and the warning
    // below is returned.
    bank_.Assign(read ? std::move(read->content.records) : std::vector<QuestionRecord>{});
    bank_.MarkLoaded();
    // Re-runs the current search so the view reflects the new bank.
    SetSearchText(view_.searchText);
    if (bank_.Empty()) {
        return Outcome().Warn(std::string(kBankMissingMessage));
    }
    return {};
}

void MiniQuery::SetRecognisedReadings(std::vector<std::string> readings,
                                      std::vector<std::vector<ReadCharacter>> characters)
{
    // An empty list gets one empty reading so front() below is valid; the empty search then just
    // clears the view.
    if (readings.empty()) {
        readings.emplace_back();
    }
    readings_ = std::move(readings);
    readCharacters_ = std::move(characters);
    // Copied, because SetSearchText compares against readings_ and may clear it; the text equals
    // the front, so the readings survive.
    const std::string text = readings_.front();
    SetSearchText(text);
}

void MiniQuery::SetSearchText(std::string_view text)
{
    // Typed text that differs from the reading drops the readings and confidences, so only the
    // typed text is ranked and no tie is kept.
    if (!readings_.empty() && readings_.front() != text) {
        readings_.clear();  // the player changed what was read
        readCharacters_.clear();
    }
    view_.searchText.assign(text);
    view_.previousEnabled = view_.nextEnabled = false;
    view_.position = view_.count = "0";
    view_.question.clear();
    view_.answer.clear();
    view_.status.clear();
    matches_.clear();
    similarities_.clear();
    index_ = 0;
    pagingAllowed_ = false;
    tie_.reset();
    if (text.empty() || IsIgnoredMiniSearchText(text)) {
        return;
    }
    matches_ = finder_ ? finder_(text) : bank_.FindInQuestions(text);
    // Exact matches leave similarities_ empty, so ShowMatch shows no percentage for them.
    if (matches_.empty() && ContainsCjkIdeograph(text)) {
        FindClosest(text);
    }
    if (matches_.empty()) {
        return;
    }
    ShowMatches();
}

void MiniQuery::ShowMatches()
{
    ShowMatch();
    if (matches_.size() >= 2) {
        view_.nextEnabled = true;
        pagingAllowed_ = true;
    }
}

void MiniQuery::SettleTie(std::span<const ReadCharacter> reading)
{
    if (!tie_) {
        return;
    }
    // The tie is used up here, so a second call returns at once, whatever the outcome.
    const FuzzyTie tie = *std::exchange(tie_, std::nullopt);
    const FuzzyRanking ranking =
        bank_.CheckAgainstReadings(bank_.SettleTie(std::move(tiedRanking_), tie, reading), readCharacters_);
    // An unsettled tie leaves the not-close status already on screen.
    if (ranking.verdict != FuzzyVerdict::Close) {
        return;
    }
    view_.status.clear();
    ListClosest(ranking);
    ShowMatches();
}

void MiniQuery::FindClosest(std::string_view text)
{
    std::vector<std::string_view> readings{text};
    // Several recognised readings are ranked together; a single reading or a typed text is ranked
    // alone.
    if (readings_.size() > 1) {
        readings.assign(readings_.begin(), readings_.end());
    }
    FuzzyRanking ranking = bank_.CheckAgainstReadings(bank_.RankSimilarQuestions(readings), readCharacters_);
    if (ranking.verdict != FuzzyVerdict::Close) {
        // Never the nearest question as if it were the answer: the player reads the question.
        view_.status = kMiniNoneCloseStatus;
        // A tie is kept only for recognised text, because settling it needs a second restricted
        // reading.
        if (!readings_.empty()) {
            tie_ = bank_.TieOf(ranking);
            if (tie_) {
                tiedRanking_ = std::move(ranking);
            }
        }
        return;
    }
    ListClosest(ranking);
}

void MiniQuery::ListClosest(const FuzzyRanking& ranking)
{
    // Candidates come best first, so the first one that is not close ends the list.
    for (const FuzzyCandidate& c : ranking.candidates) {
        if (!IsCloseSimilarity(c.similarity)) {
            break;
        }
        matches_.push_back(c.record);
        similarities_.push_back(c.similarity);
    }
}

void MiniQuery::ShowMatch()
{
    const QuestionRecord& r = bank_.Record(matches_.at(index_));
    view_.question = r.question;
    view_.answer = r.correct;
    view_.position = FormatInt(static_cast<std::int64_t>(index_) + 1);
    view_.count = FormatInt(static_cast<std::int64_t>(matches_.size()));
    if (!similarities_.empty()) {
        view_.status = MiniCloseStatus(similarities_.at(index_));
    }
}

void MiniQuery::Next()
{
    if (!view_.nextEnabled) {
        return;
    }
    view_.previousEnabled = true;
    ++index_;
    // With 3 matches, moving from 0 to 1 keeps Next enabled; moving from 1 to 2 disables it, since
    // 2 + 1 >= 3.
    if (index_ + 1 >= matches_.size()) {
        view_.nextEnabled = false;
    }
    ShowMatch();
}

void MiniQuery::Previous()
{
    if (!view_.previousEnabled) {
        return;
    }
    view_.nextEnabled = true;
    --index_;
    if (index_ == 0) {
        view_.previousEnabled = false;
    }
    ShowMatch();
}

bool MiniQuery::Key(MiniKey key)
{
    // Returns true only when Up or Down actually moved or Escape cleared; the page keys move but
    // return false.
    switch (key) {
        case MiniKey::PageDown:
            Next();
            return false;
        case MiniKey::PageUp:
            Previous();
            return false;
        case MiniKey::Down:
            // Unlike PageDown, Down also needs pagingAllowed_, which only ShowMatches sets.
            if (view_.nextEnabled && pagingAllowed_) {
                Next();
                return true;
            }
            return false;
        case MiniKey::Up:
            if (view_.previousEnabled) {
                Previous();
                return true;
            }
            return false;
        case MiniKey::Escape:
            SetSearchText("");
            return true;
    }
    return false;
}

MiniPoint MiniCornerPoint(MiniCornerPlace place, const MiniScreen& screen, int windowWidth, int windowHeight)
{
    const int right = screen.width - windowWidth;
    const int bottom = screen.height - windowWidth - kMiniBottomGap;
    MiniPoint p;
    switch (place) {
        case MiniCornerPlace::BottomLeft:
            p = {0, bottom};
            break;
        case MiniCornerPlace::TopRight:
            p = {right, 0};
            break;
        case MiniCornerPlace::BottomRight:
            p = {right, bottom};
            break;
    }
    // On a short screen the width-based top would put the title bar above the screen (or the
    // window below it), out of reach.
    p.left = std::clamp(p.left, 0, std::max(0, screen.width - windowWidth));
    p.top = std::clamp(p.top, 0, std::max(0, screen.height - windowHeight));
    // Offsets by the screen's origin to give a position on the whole desktop.
    return {screen.x + p.left, screen.y + p.top};
}

MiniCornerPlace MiniCorner::Press()
{
    // The value moves 1→2→3→1, and each press returns the place for the value it found: 1 gives
    // BottomLeft, 2 gives TopRight, any other gives BottomRight and resets to 1.
    switch (value_) {
        case 1:
            value_ = 2;
            return MiniCornerPlace::BottomLeft;
        case 2:
            value_ = 3;
            return MiniCornerPlace::TopRight;
        default:
            value_ = 1;
            return MiniCornerPlace::BottomRight;
    }
}

}  // namespace zicalc
