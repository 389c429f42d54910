/*
 * Gives the experience each character level takes, and for two frames turns levels into experience
 * and experience into a level. LevelExperience uses a cubic below 100, a rounded quartic for 100 …
 * 144 and a table from 145 on. ExperienceBetween sums it over from … to − 1. Both frame actions
 * build on these, and each frame has a reset that zeros its fields.
 */
#include "core/calc/Experience.h"

#include "core/app/Numeric.h"

namespace zicalc {

std::int32_t LevelExperience(int n)
{
    const double x = n;
    // n = 0 gives floor(40.5) = 40, and n = 1 gives floor(110.1) = 110.
    if (n < 100) {
        return static_cast<std::int32_t>(FloorInt(4.8 * x * x * x + 14.4 * x * x + 50.4 * x + 40.5));
    }
    if (n < 145) {
        return static_cast<std::int32_t>(FloorInt(0.04802928326 * x * x * x * x + 0.1778756813 * x * x * x +
                                                  3.188324427 * x * x - 201.0488948 * x + 5988.638224 + 0.5));
    }
    // Index n − 145; at throws past the table's end.
    return HighLevelExperienceTable.at(static_cast<std::size_t>(n - 145));
}

std::int32_t ExperienceBetween(int from, int to)
{
    std::int32_t sum = 0;
    // The sum is 0 when from is not below to.
    for (int n = from; n < to; ++n) {
        sum += LevelExperience(n);
    }
    return sum;
}

namespace {
constexpr std::string_view kResult1 = experience_frames::kText1[2];
constexpr std::string_view kReached = experience_frames::kText2[2];
constexpr std::string_view kLeft = experience_frames::kText2[3];
}  // namespace

std::string LevelToExperienceToolTip()
{
    return "等级0-" + FormatInt(kMaxCharacterLevel) + "级";
}

std::string ExperienceToLevelToolTip()
{
    return "经验最高可输入9个9," + LevelToExperienceToolTip();
}

Outcome LevelToExperience(std::string_view startLevel, std::string_view targetLevel)
{
    Outcome out;
    if (startLevel.empty() || targetLevel.empty()) {
        out.Colour(kResult1, colours::kBlack);
        out.Warn("输入项均不能为空！");
        return out;
    }
    const auto l1 = ParseLevel(startLevel, kMaxCharacterLevel);
    const auto l2 = ParseLevel(targetLevel, kMaxCharacterLevel);
    std::int32_t sum = 0;
    if (!l1 || !l2) {
        out.Colour(kResult1, colours::kBlack);
        out.Warn("等级1和2均不能大于155！");
    } else if (*l1 < *l2) {
        sum = ExperienceBetween(*l1, *l2);
        out.Text(kResult1, FormatInt(sum));
    } else if (*l1 == *l2) {
        out.Text(kResult1, "0");
    } else {
        out.Warn("等级1不能大于等级2！");
    }
    // The result is coloured last, after any warning (black then, as the sum is 0).
    out.Colour(kResult1, MagnitudeColour(sum));
    return out;
}

Outcome LevelToExperienceReset()
{
    Outcome out;
    for (const std::string_view f : experience_frames::kText1) {
        out.Text(f, "0");
    }
    return out;
}

Outcome ExperienceToLevel(std::string_view experience, std::string_view startLevel)
{
    Outcome out;
    if (experience.empty() || startLevel.empty()) {
        out.Colour(kLeft, colours::kBlack);
        out.Warn("待输入项不能为空！");
        return out;
    }
    const auto level = ParseLevel(startLevel, kMaxCharacterLevel);
    const auto exp = ParseInt32(experience);
    if (!level || !exp) {
        out.Colour(kLeft, colours::kBlack);
        out.Warn("输入等级不能大于155！");
        return out;
    }
    int l = *level;
    std::int32_t x = *exp;
    // Whole levels are taken while the remaining experience covers them, stopping at
    // kMaxCharacterLevel. From level 0 with 200: paying 40 leaves 160 at level 1, and paying 110
    // leaves 50 at level 2. Level 2 costs 237, which is more than 50, so level 2 and 50 left are
    // shown.
    while (l < kMaxCharacterLevel && LevelExperience(l) <= x) {
        x -= LevelExperience(l);
        ++l;
    }
    out.Text(kReached, FormatInt(l));
    out.Text(kLeft, FormatInt(x));
    out.Colour(kLeft, MagnitudeColour(x));
    return out;
}

Outcome ExperienceToLevelReset()
{
    Outcome out;
    // The colour and the zeros merge into one entry per field, so their order here does not
    // matter.
    out.Colour(kLeft, colours::kBlack);
    for (const std::string_view f : experience_frames::kText2) {
        out.Text(f, "0");
    }
    return out;
}

}  // namespace zicalc
