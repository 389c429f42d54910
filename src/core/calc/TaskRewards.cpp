/*
 * Computes the rewards of three task frames, each from text fields validated in a fixed order,
 * with a warning returned before any result is written. Guild tasks give two rewards linear in the
 * level. The school task looks up the level's band in SchoolTaskBands and multiplies by 2 for each
 * ticked box. The task chain sums ChainRingMultiplier over a ring range times a per-ring base.
 * Each reset writes fixed texts, and SchoolTaskDefaults also ticks both boxes and sets their
 * captions.
 */
#include "core/calc/TaskRewards.h"

#include "core/app/Numeric.h"
#include "core/calc/Experience.h"

namespace zicalc {

namespace {

constexpr const char* kEmptyInput = "待输入项不能为空！";

}  // namespace

GuildTaskReward GuildTaskRound(std::int32_t level)
{
    // Example: level 100 gives 215·100 + 27750 = 49250 and 585·100 + 5750 = 64250.
    return {215 * level + 27750, 585 * level + 5750};
}

Outcome GuildTasks(std::string_view level)
{
    Outcome out;
    if (level.empty()) {
        out.Warn(kEmptyInput);
        return out;
    }
    const auto l = ParseInt32(level);
    // Only levels 11 … 155 are accepted; unparsable text gets the same warning.
    if (!l || *l > kMaxCharacterLevel || *l < 11) {
        out.Warn("输入等级要在11和155之间！");
        return out;
    }
    const GuildTaskReward reward = GuildTaskRound(*l);
    out.Text(task_frames::kText7[1], FormatInt(reward.qinglong));
    out.Text(task_frames::kText7[2], FormatInt(reward.xuanwu));
    return out;
}

std::string GuildTasksToolTip()
{
    return "角色等级输入20-" + FormatInt(kMaxCharacterLevel) + "级";
}

Outcome GuildTasksReset()
{
    Outcome out;
    out.Text(task_frames::kText7[0], "0").Text(task_frames::kText7[1], "0").Text(task_frames::kText7[2], "0");
    return out;
}

std::optional<SchoolTaskReward> SchoolTaskRound(std::int32_t level)
{
    // The first band whose range holds the level is used; a level in no band gives nullopt and the
    // warning below.
    for (const SchoolTaskBand& band : SchoolTaskBands) {
        if (level >= band.fromLevel && level <= band.toLevel) {
            return SchoolTaskReward{band.experienceSlope * level + band.experienceBase,
                                    band.moneySlope * level + band.moneyBase};
        }
    }
    return std::nullopt;
}

Outcome SchoolTask(std::string_view level, bool doubleReward, bool twoRounds)
{
    Outcome out;
    if (level.empty()) {
        out.Warn(kEmptyInput);
        return out;
    }
    const auto l = ParseInt32(level);
    // Unparsable text is treated like a level outside every band.
    const auto round = l ? SchoolTaskRound(*l) : std::nullopt;
    if (!round) {
        out.Warn("等级要在20到155之间！");
        return out;
    }
    // With both boxes ticked the round's reward is shown four times over.
    const std::int32_t g = doubleReward ? 2 : 1;
    const std::int32_t r = twoRounds ? 2 : 1;
    out.Text(task_frames::kText9[1], FormatInt(g * r * round->experience));
    out.Text(task_frames::kText9[2], FormatInt(g * r * round->money));
    return out;
}

Outcome SchoolTaskReset()
{
    Outcome out;
    out.Text(task_frames::kText9[0], "0").Text(task_frames::kText9[1], "0").Text(task_frames::kText9[2], "0");
    return out;
}

Outcome DoubleRewardClicked(bool ticked)
{
    Outcome out;
    // The box caption follows its state, "双倍" when ticked and "单倍" when not.
    out.Text(task_frames::kCheck1, ticked ? "双倍" : "单倍");
    return out;
}

Outcome TwoRoundsClicked(bool ticked)
{
    Outcome out;
    out.Text(task_frames::kCheck3, ticked ? "两轮" : "一轮");
    return out;
}

Outcome SchoolTaskDefaults()
{
    Outcome out;
    // Both boxes start ticked, with the captions their click handlers give, and all three fields
    // at "0".
    out.Checked(task_frames::kCheck1, true).Checked(task_frames::kCheck3, true);
    return out.Then(DoubleRewardClicked(true)).Then(TwoRoundsClicked(true)).Then(SchoolTaskReset());
}

std::int32_t ChainRingMultiplier(std::int32_t ring)
{
    // Ring r gives r − 9·⌊(r − 1) ÷ 10⌋ + 1: rings 1 … 10 give 2 … 11, ring 11 gives 3 and ring 20
    // gives 12, so each block of ten rings starts one higher than the last.
    return ring - 9 * static_cast<std::int32_t>(FloorInt((ring - 1) / 10.0)) + 1;
}

std::int32_t ChainExperience(std::int32_t level, std::int32_t firstRing, std::int32_t lastRing)
{
    std::int32_t sum = 0;
    for (std::int32_t c = firstRing; c <= lastRing; ++c) {
        // Each ring pays its multiplier times 20·level + 150. Example: level 60 with rings 1 … 2
        // gives (2 + 3)·1350 = 6750.
        sum += ChainRingMultiplier(c) * (20 * level + 150);
    }
    return sum;
}

Outcome TaskChain(std::string_view level, std::string_view firstRing, std::string_view lastRing)
{
    Outcome out;
    if (level.empty() || firstRing.empty() || lastRing.empty()) {
        out.Warn(kEmptyInput);
        return out;
    }
    const auto l = ParseInt16(level);
    const auto c1 = ParseInt16(firstRing);
    const auto c2 = ParseInt16(lastRing);
    // The level is judged first, even when the rings are wrong as well.
    if (!l || *l < 60 || *l > kMaxCharacterLevel) {
        out.Warn("等级要在60到155之间！");
    } else if (!c1 || !c2 || *c1 > kMaxChainRing || *c1 < 1 || *c2 > kMaxChainRing || *c2 < 1) {
        out.Warn("环数要在1到300之间！");
    } else if (*c1 > *c2) {
        out.Warn("环数1不能大于环数2！");
    } else {
        out.Text(task_frames::kText8[3], FormatInt(ChainExperience(*l, *c1, *c2)));
    }
    return out;
}

std::string TaskChainToolTip()
{
    return "角色等级60-" + FormatInt(kMaxCharacterLevel) + ",环数1-" + FormatInt(kMaxChainRing) + "环";
}

Outcome TaskChainReset()
{
    Outcome out;
    // Resets to the lowest accepted level, rings 1 to 300, and a result of 0.
    out.Text(task_frames::kText8[0], "60")
        .Text(task_frames::kText8[1], "1")
        .Text(task_frames::kText8[2], "300")
        .Text(task_frames::kText8[3], "0");
    return out;
}

}  // namespace zicalc
