/*
 * Fills the experience and money of the seven sealing areas from a level and the 领双 box.
 * SealingRewards clamps the level to 155 and takes each area's SealingMultiplier by the distance
 * from its centre level. It scales that by 1 with double reward or 0.5 without, times the area's
 * unit reward. SealingDefaults is the level-0 state, and SealingRewards appends it after the
 * warning for an empty level.
 */
#include "core/calc/MonsterSealing.h"

#include <cstdlib>

#include "core/app/Numeric.h"
#include "core/calc/Experience.h"

namespace zicalc {

std::int32_t SealingMultiplier(std::int32_t level, std::int32_t centreLevel)
{
    const std::int32_t d = std::abs(level - centreLevel);
    if (d <= 2) {
        return 10;
    }
    // Integer division gives 10 − ⌊d ÷ 3⌋ here: d = 3 … 5 gives 9 and d = 6 gives 8. The floor of
    // 1 is first reached at d = 27.
    const std::int32_t m = 10 - (d - 2 + 2) / 3;  // 10 − ⌈(d − 2) ÷ 3⌉
    return m < 1 ? 1 : m;
}

std::string_view SealingExperienceField(std::size_t k)
{
    return sealing_frame::kText10.at(k);
}

std::string_view SealingMoneyField(std::size_t k)
{
    return sealing_frame::kText11.at(k);
}

Outcome SealingDefaults()
{
    Outcome out;
    out.Text(kSealingLevelField, "0").Checked(sealing_frame::kCheck2, false);
    for (std::size_t k = 0; k < SealingAreas.size(); ++k) {
        // These are the level-0 rewards of area 0. The distance is 30, so the multiplier is
        // clamped to 1, and 0.5·1·1200 = 600 and 0.5·150 = 75.
        out.Text(SealingExperienceField(k), k == 0 ? "600" : "0");
        out.Text(SealingMoneyField(k), k == 0 ? "75" : "0");
    }
    return out;
}

Outcome SealingRewards(std::string_view level, bool doubleDrawn)
{
    Outcome out;
    if (level.empty()) {
        // The warning comes first; the frame is reset once it is answered.
        out.Warn("待输入项不能为空！");
        return out.Then(SealingDefaults());
    }
    // Only digits reach here, so a value too wide to read is simply above 155.
    std::int32_t l = ParseInt32(level).value_or(kMaxCharacterLevel + 1);
    // Below level 10 double reward is not offered: the box is unticked and the half factor is
    // forced.
    if (l <= 9) {
        out.Checked(sealing_frame::kCheck2, false);
        doubleDrawn = false;
    }
    const float f = doubleDrawn ? 1.0F : 0.5F;
    if (l > kMaxCharacterLevel) {
        out.Text(kSealingLevelField, FormatInt(kMaxCharacterLevel));
        l = kMaxCharacterLevel;
    }
    for (std::size_t k = 0; k < SealingAreas.size(); ++k) {
        // Below level 10 only the first area pays; the others show 0.
        if (k >= 1 && l < 10) {
            out.Text(SealingExperienceField(k), "0");
            out.Text(SealingMoneyField(k), "0");
            continue;
        }
        const SealingArea& area = SealingAreas[k];
        const auto m = static_cast<float>(SealingMultiplier(l, area.centreLevel));
        // Example: level 30 with double reward drawn gives 1·10·1200 = 12000 experience and 1500
        // money in area 0.
        out.Text(SealingExperienceField(k), FormatSingle(f * m * static_cast<float>(area.unitExperience)));
        out.Text(SealingMoneyField(k), FormatSingle(f * m * static_cast<float>(area.unitMoney)));
    }
    return out;
}

}  // namespace zicalc
