/*
 * Computes a pet's growth rate on the new and old scales from either the HP row or the MP row, and
 * tells a pet's origin from seven figures. Every entry point returns an Outcome holding either
 * text updates for the frame's fields or a single warning. GrowthRateButton routes the frame's
 * three buttons, and the two reset functions write "0" into the inputs and clear the results.
 */
#include "core/pets/GrowthRate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/app/Numeric.h"

namespace zicalc {

namespace {

constexpr const char* kGrowthEmpty = "待输入项不能为空！";
constexpr const char* kGrowthLevel = "等级不能大于160！";
constexpr const char* kGrowthWrong = "输入有误,导致结果错误！";
constexpr const char* kOriginEmpty = "待输入项均不能为空！";
constexpr const char* kOriginWrong = "输入有误,导致结果出错！";
// The two result fields are Text14(0) and Text14(1). The verdict is Text15(7), the slot after the
// seven origin inputs.
constexpr std::string_view kNewRate = growth_rate_frame::kText14[0];
constexpr std::string_view kOldRate = growth_rate_frame::kText14[1];
constexpr std::string_view kVerdict = origin_test_frame::kText15[7];

// Both rows share everything but the constants: the aptitude's divisor and the factors of the
// points for the new and the old scale (old = 3 × new).
Outcome Growth(Outcome out, std::string_view level, std::string_view value, std::string_view points,
               std::string_view aptitude, double aptitudeDivisor, double newFactor, double oldFactor)
{
    const auto lv = ParseInt16(level);
    const auto v = ParseInt16(value);
    const auto pt = ParseInt16(points);
    const auto apt = ParseInt16(aptitude);
    // The level is checked first, so a bad level gives the level warning even when other inputs
    // are also bad.
    if (!lv || *lv > kMaxPetLevel) {
        out.Warn(kGrowthLevel);
        return out;
    }
    // Points must lie within 10 to 1020.
    if (!pt || *pt < 10 || *pt > 1020 || !v || !apt) {
        out.Warn(kGrowthWrong);
        return out;
    }
    // For example, in the HP row (divisor 1000), level 100, HP 5000, constitution 500 and aptitude
    // 1500 give x = (5000 − 150) × 1000 = 4,850,000.
    const double x = (*v - *apt / aptitudeDivisor * *lv) * 1000;
    // The rate is rounded to three decimals by flooring x / (factor × points) + 0.5. Continuing
    // the example, 4,850,000 / 3000 gives 1.617 and 4,850,000 / 1000 gives 4.850.
    const auto newRate = static_cast<float>(static_cast<double>(FloorInt(x / (newFactor * *pt) + 0.5)) / 1000);
    const auto oldRate = static_cast<float>(static_cast<double>(FloorInt(x / (oldFactor * *pt) + 0.5)) / 1000);
    // If either rate is zero or negative, as when the value is below the aptitude's share, the row
    // warns instead of showing results.
    if (newRate > 0 && oldRate > 0) {
        out.Text(kNewRate, FormatFixed(newRate, 3));
        out.Text(kOldRate, FormatFixed(oldRate, 3));
    } else {
        out.Warn(kGrowthWrong);
    }
    return out;
}

}  // namespace

Outcome GrowthFromHp(std::string_view level, std::string_view hp, std::string_view constitution,
                     std::string_view aptitude)
{
    Outcome out;
    if (level.empty() || hp.empty() || constitution.empty() || aptitude.empty()) {
        out.Warn(kGrowthEmpty);
        return out;
    }
    return Growth(std::move(out), level, hp, constitution, aptitude, 1000, 6, 2);
}

Outcome GrowthFromMp(std::string_view level, std::string_view mana, std::string_view magic, std::string_view aptitude)
{
    Outcome out;
    if (level.empty() || mana.empty() || magic.empty() || aptitude.empty()) {
        // Only the MP row writes "0" into its inputs (Text13 0, 4, 5, 6) when one is empty. The HP
        // row only warns.
        for (int i : {0, 4, 5, 6}) {
            out.Text(growth_rate_frame::kText13.at(static_cast<std::size_t>(i)), "0");
        }
        out.Warn(kGrowthEmpty);
        return out;
    }
    return Growth(std::move(out), level, mana, magic, aptitude, 500, 3, 1);
}

Outcome GrowthRateButton(int index, const std::array<std::string_view, kGrowthInputs>& inputs)
{
    // Index 0 uses inputs 0–3 and index 1 uses input 0 plus inputs 4–6. Any other index resets the
    // frame.
    switch (index) {
        case 0:
            return GrowthFromHp(inputs[0], inputs[1], inputs[2], inputs[3]);
        case 1:
            return GrowthFromMp(inputs[0], inputs[4], inputs[5], inputs[6]);
        default:
            return GrowthRateReset();
    }
}

Outcome GrowthRateReset()
{
    Outcome out;
    for (int i = 0; i < kGrowthInputs; ++i) {
        out.Text(growth_rate_frame::kText13.at(static_cast<std::size_t>(i)), "0");
    }
    out.Text(kNewRate, "").Text(kOldRate, "");
    return out;
}

Outcome OriginTest(const std::array<std::string_view, 7>& inputs)
{
    Outcome out;
    std::array<std::int32_t, 7> v{};
    // All seven inputs are checked for emptiness before any parsing, so an empty field gets the
    // empty warning even if another field would fail to parse.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].empty()) {
            out.Warn(kOriginEmpty);
            return out;
        }
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto parsed = ParseInt16(inputs[i]);
        if (!parsed) {
            out.Warn(kOriginWrong);
            return out;
        }
        v[i] = *parsed;
    }
    const std::int32_t lv = v[0];
    const std::int32_t potential = v[6];
    // The figures are plausible only if the level is at most kMaxPetLevel, the potential is at
    // most 5 × level, and each of figures 1–5 lies between level + 10 and 6 × (level + 10).
    bool plausible = lv <= kMaxPetLevel && potential <= 5 * lv;
    // The score is potential − 10 × level plus the five figures. For example, level 10, potential
    // 50 and five figures of 20 give 50 − 100 + 100 = 50.
    std::int32_t s = potential - 10 * lv;
    for (std::size_t i = 1; i <= 5; ++i) {
        plausible = plausible && v[i] >= lv + 10 && v[i] <= 6 * (lv + 10);
        s += v[i];
    }
    // Only a score of exactly 100 or 50 picks the first two verdicts. Any other score up to 100
    // falls to the third.
    if (!plausible || s > 100) {
        out.Warn(kOriginWrong);
    } else if (s == 100) {
        out.Text(kVerdict, "是天生的宝宝!");
    } else if (s == 50) {
        out.Text(kVerdict, "可能是合成的宝宝!");
    } else {
        out.Text(kVerdict, "是野生召唤兽!");
    }
    return out;
}

Outcome OriginTestReset()
{
    Outcome out;
    for (int i = 0; i < kOriginInputs; ++i) {
        out.Text(origin_test_frame::kText15.at(static_cast<std::size_t>(i)), "0");
    }
    out.Text(kVerdict, "");
    return out;
}

}  // namespace zicalc
