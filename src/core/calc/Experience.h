#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"

namespace zicalc {

// The control names of the two experience frames.
namespace experience_frames {
inline constexpr std::array<std::string_view, 2> kFrame3{"Frame3(0)", "Frame3(1)"};
inline constexpr std::array<std::string_view, 3> kText1{"Text1(0)", "Text1(1)", "Text1(2)"};
inline constexpr std::array<std::string_view, 4> kText2{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)"};
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kButton2 = "Button2";
}  // namespace experience_frames

inline constexpr int kMaxCharacterLevel = 155;

// Experience from level 145 + i to 146 + i, for the levels where no polynomial applies.
inline constexpr std::array<std::int32_t, 10> HighLevelExperienceTable{
    43635044, 44842648, 46075148, 47332886, 48616200, 74888150, 76891401, 78934581, 81018219, 83142834};

// Experience needed to rise from level n to n + 1, for n = 0 … 154.
std::int32_t LevelExperience(int n);

// Sum of LevelExperience(n) for n = from … to − 1 (0 when from >= to).
std::int32_t ExperienceBetween(int from, int to);

// "等级->经验": the texts of start level Text1(0) and target level Text1(1) in; the result
// Text1(2) out.
Outcome LevelToExperience(std::string_view startLevel, std::string_view targetLevel);

// Its "重设", also the frame's start-up state: "0" everywhere, the result's colour kept.
Outcome LevelToExperienceReset();
// The tooltip of its 计算.
std::string LevelToExperienceToolTip();

// "经验->等级": experience Text2(0) and start level Text2(1) in; the level reached Text2(2) and
// the experience left Text2(3) out.
Outcome ExperienceToLevel(std::string_view experience, std::string_view startLevel);

// Its "重设", also the start-up state: the experience left black, "0" everywhere.
Outcome ExperienceToLevelReset();
// The tooltip of its 计算.
std::string ExperienceToLevelToolTip();

}  // namespace zicalc
