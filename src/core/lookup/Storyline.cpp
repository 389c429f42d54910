/*
 * Links storyline list lines to storylines through StorylineItems and numbers the text areas as 0
 * for the preface and 1 + 5 × storyline + page for the rest. StorylineGuide::Select starts every
 * selection at page 0 and chooses the text area, and ShowPage then moves within the current
 * storyline.
 */
#include "core/lookup/Storyline.h"

namespace zicalc {

namespace {

// Indices outside the list are treated like blank lines.
int StorylineOf(int item)
{
    if (item < 0 || item >= static_cast<int>(StorylineItems.size())) {
        return kNoStoryline;
    }
    return StorylineItems[static_cast<std::size_t>(item)].storyline;
}

}  // namespace

std::string StorylineTextName(int text)
{
    if (text == 0) {
        return "Text1";
    }
    // For example, text 12 gives story 2 and page 1, so its name is "Text4(1)".
    const int story = (text - 1) / kStorylinePageCount;
    const int page = (text - 1) % kStorylinePageCount;
    return "Text" + std::to_string(story + 2) + "(" + std::to_string(page) + ")";
}

std::string_view StorylineText(int text)
{
    if (text == 0) {
        return StorylinePreface;
    }
    if (text < 0 || text >= kStorylineTextCount) {
        return {};
    }
    const auto story = static_cast<std::size_t>((text - 1) / kStorylinePageCount);
    const auto page = static_cast<std::size_t>((text - 1) % kStorylinePageCount);
    return StorylinePages[story].pages[page];
}

StorylineGuide::StorylineGuide()
{
    // Item 1 is the preface line of the list.
    Select(1);
}

Outcome StorylineGuide::Select(int item)
{
    view_.page = 0;
    view_.item = item;
    const int story = StorylineOf(item);
    // The preface has a single text area, so the page buttons are disabled.
    if (story == kPreface) {
        view_.text = 0;
        view_.buttonsEnabled = false;
    } else if (story >= 0) {
        view_.text = StorylineTextIndex(story, 0);
        view_.buttonsEnabled = true;
    } else {
        view_.text = kNoStorylineText;
        view_.buttonsEnabled = false;
    }
    return {};
}

Outcome StorylineGuide::ShowPage(int page)
{
    const int story = StorylineOf(view_.item);
    // Clicking the current page does nothing. The preface and blank lines have negative story
    // values, so page buttons are ignored for them.
    if (story >= 0 && page != view_.page && page >= 0 && page < kStorylinePageCount) {
        view_.page = page;
        view_.text = StorylineTextIndex(story, page);
    }
    return {};
}

}  // namespace zicalc
