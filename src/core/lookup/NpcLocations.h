#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/app/Outcome.h"

namespace zicalc {

// The control names of the frame "NPC位置查询".
namespace npc_search_frame {
inline constexpr std::string_view kFrame = "Frame9(5)";
inline constexpr std::string_view kText24 = "Text24";
inline constexpr std::string_view kButton21 = "Button21";
inline constexpr std::string_view kList1 = "List1";
}  // namespace npc_search_frame

inline constexpr std::size_t kNpcLocationCount = 507;

// Where each NPC stands, one display line per entry (defined in NpcLocationsData.cpp).
extern const std::array<std::string_view, kNpcLocationCount> NpcLocations;

// Indices of the entries that contain `text` (UTF-8) as a contiguous substring, in table order.
// Nothing for an empty text, and nothing for a lone "：", "(" or ")", which nearly every entry holds.
// The test is byte for byte: no case folding, no trimming, full- and half-width forms kept apart.
std::vector<std::size_t> SearchNpcLocations(std::string_view text);
// "清空": the search field emptied, and the focus back in it.
Outcome NpcSearchClear();

}  // namespace zicalc
