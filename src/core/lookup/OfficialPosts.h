#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zicalc {

// The control names of the official posts window Form6.
namespace form6 {
inline constexpr std::string_view kWindow = "Form6";
inline constexpr std::string_view kLabel1 = "Label1";
inline constexpr std::string_view kFrame1 = "Frame1";
inline constexpr std::string_view kPicture1 = "Picture1";
}  // namespace form6

// An official post, its number in the list and the contribution it needs.
struct OfficialPost final {
    std::int16_t number;
    std::string_view name;
    std::int32_t contribution;
};

// The 43 official posts, lowest first. The names are the game's as players know them, odd
// characters included.
extern const std::array<OfficialPost, 43> OfficialPostTable;

// The table is shown in two halves side by side: this many rows, posts 1 … 22 left.
inline constexpr int kOfficialPostRows = 22;

}  // namespace zicalc
