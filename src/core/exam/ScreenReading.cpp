/*
 * Clips the rectangle the player chose to the screen and rejects it when too small, builds a
 * settings key from a screen's name and geometry, and turns recognised text into a single search
 * line. The functions share no state: ClipRegionToScreen ends with the same size test as
 * IsUsableRegion, and CleanRecognisedText splits the text with the two character tests above.
 */
#include "core/exam/ScreenReading.h"

#include <algorithm>
#include <cstdint>

namespace zicalc {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsLatinWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsUsableRegion(const ScreenRect& region)
{
    return region.width >= kMinRegionSide && region.height >= kMinRegionSide;
}

std::optional<ScreenRect> ClipRegionToScreen(const ScreenRect& region, int screenWidth, int screenHeight)
{
    // 64 bits: long is 32 on Windows, where x + width could overflow it.
    const std::int64_t left = std::max<std::int64_t>(region.x, 0);
    const std::int64_t top = std::max<std::int64_t>(region.y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{region.x} + region.width, screenWidth);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{region.y} + region.height, screenHeight);
    // Clamping at 0 turns a rectangle wholly off the screen into width or height 0, never
    // negative, so the usability test below rejects it.
    const ScreenRect clipped{static_cast<int>(left), static_cast<int>(top),
                             static_cast<int>(std::max<std::int64_t>(0, right - left)),
                             static_cast<int>(std::max<std::int64_t>(0, bottom - top))};
    if (!IsUsableRegion(clipped)) {
        return std::nullopt;
    }
    return clipped;
}

std::string ScreenRegionKey(std::string_view screenName, const ScreenRect& geometry)
{
    std::string key;
    for (const char c : screenName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        key += plain ? c : '_';
    }
    if (key.empty()) {
        key = "screen";
    }
    // Negative offsets, from monitors left of or above the main one, get an "m" prefix; negating
    // in 64 bits keeps the most negative int from overflowing.
    const auto number = [](int n) { return n < 0 ? "m" + std::to_string(-std::int64_t{n}) : std::to_string(n); };
    // Example: name "DISPLAY 1", size 1920x1080 at (-1920, 0) gives "DISPLAY_1_1920x1080_m1920_0".
    key += '_' + number(geometry.width) + 'x' + number(geometry.height) + '_' + number(geometry.x) + '_' +
           number(geometry.y);
    return key;
}

std::string CleanRecognisedText(std::string_view text)
{
    std::string out;
    bool blankBefore = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            // Set only once something is written, so leading blanks are dropped; trailing blanks
            // are never written, because a space goes out only before a following piece.
            blankBefore = !out.empty();
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        const std::string_view piece = text.substr(i, end - i);
        // Only Latin words and numbers keep a blank between them: "Abc def" stays, "3 个" and
        // "(东西) ?" lose it.
        if (blankBefore && IsLatinWordChar(out.back()) && IsLatinWordChar(piece.front())) {
            out += ' ';
        }
        out += piece;
        blankBefore = false;
        i = end;
    }
    return out;
}

}  // namespace zicalc
