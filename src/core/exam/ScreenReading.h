// Reading a question off the screen: the rectangle the player chose, and the text read from it.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zicalc {

// A rectangle on a screen, relative to the screen's top-left corner, in device-independent pixels.
struct ScreenRect final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The smallest rectangle worth reading: a click, or a drag of a few pixels, holds no line of text.
inline constexpr int kMinRegionSide = 8;

// Whether a chosen rectangle is big enough to read.
bool IsUsableRegion(const ScreenRect& region);

// The part of `region` on a screen of this size; empty when nothing usable is left (wholly off
// the screen, or what is left is too small to read).
std::optional<ScreenRect> ClipRegionToScreen(const ScreenRect& region, int screenWidth, int screenHeight);

// The settings key of a screen: its name and geometry, so a rectangle chosen on one monitor
// is not used on another, nor after the monitor's resolution changed. Only letters, digits,
// '_' and '-' (settings files treat others specially).
std::string ScreenRegionKey(std::string_view screenName, const ScreenRect& geometry);

// The recognised text as a search text: one line; the blanks a recogniser puts between Chinese
// characters or around punctuation go; a blank between two Latin words or numbers stays, one.
std::string CleanRecognisedText(std::string_view text);

}  // namespace zicalc
