/*
 * Computes the frame's results for learning an auxiliary skill between two levels, at the guild or
 * from an NPC, as Outcomes of text, colour and visibility updates. AuxiliarySkillCost checks for
 * empty inputs and hands over to the way's helper. The helper parses both levels against that
 * way's limit, sums the per-level costs over from … to − 1 and writes the totals or a warning.
 * AuxiliaryWayChosen sets the captions and which controls show for a way, then appends the reset,
 * whose zeros land in the same phase.
 */
#include "core/calc/AuxiliarySkills.h"

#include <optional>
#include <string>

#include "core/app/Numeric.h"
#include "core/calc/SkillCost.h"

namespace zicalc {

namespace {

// Output fields by position in kText5; Text5(0) and Text5(1) are the level inputs.
constexpr std::string_view kExperience = auxiliary_skill_frame::kText5[2];
constexpr std::string_view kMoney = auxiliary_skill_frame::kText5[3];
constexpr std::string_view kUsed = auxiliary_skill_frame::kText5[4];
constexpr std::string_view kNeeded = auxiliary_skill_frame::kText5[5];
constexpr const auto& kLabel2 = auxiliary_skill_frame::kLabel2;  // Label2(5) … Label2(8)

void GuildWay(Outcome& out, std::string_view fromLevel, std::string_view toLevel)
{
    const auto a = ParseLevel(fromLevel, kMaxGuildAuxiliaryLevel);
    const auto b = ParseLevel(toLevel, kMaxGuildAuxiliaryLevel);
    // These stay 0 on every path but the summing one, so the colours set at the end are those of 0
    // after a warning or after equal levels.
    std::int32_t experience = 0;
    std::int32_t money = 0;
    if (!a || !b) {
        // Set before Warn, so black shows under the box. The closing colours below come after the
        // message and go into the after phase.
        out.Colour(kExperience, colours::kBlack).Colour(kMoney, colours::kBlack);
        // The message has always read so, though the guild limit is 150; kept word for word.
        out.Warn("等级1和1不能大于160！");
    } else if (*a < *b) {
        std::int16_t used = 0;
        // Each step j → j + 1 adds the table row's experience, half its money rounded half up, and
        // j + 1 to the contribution used. From 2 to 4: used = 3 + 4 = 7, and needed = 7 + 4·4 =
        // 23.
        for (int j = *a; j < *b; ++j) {
            const SkillCostRow& row = SkillCostTable.at(static_cast<std::size_t>(j));
            experience += row.experience;
            money += static_cast<std::int32_t>(FloorInt(row.money / 2.0 + 0.5));
            used = static_cast<std::int16_t>(used + j + 1);
        }
        out.Text(kExperience, FormatInt(experience));
        out.Text(kMoney, FormatInt(money));
        out.Text(kUsed, FormatInt(used));
        out.Text(kNeeded, FormatInt(used + 4 * *b));
    } else if (*a > *b) {
        out.Warn("等级1不能大于等级2！");
    } else {
        for (const std::string_view f : {kExperience, kMoney, kUsed, kNeeded}) {
            out.Text(f, "0");
        }
    }
    out.Colour(kExperience, MagnitudeColour(experience));
    out.Colour(kMoney, MagnitudeColour(money));
}

// No colours in this way: the switch to it made the results black.
void NpcWay(Outcome& out, std::string_view fromLevel, std::string_view toLevel)
{
    const auto a = ParseLevel(fromLevel, kMaxNpcAuxiliaryLevel);
    const auto b = ParseLevel(toLevel, kMaxNpcAuxiliaryLevel);
    if (!a || !b) {
        out.Warn("等级1和2不能大于40!");
    } else if (*a < *b) {
        std::int32_t experience = 0;
        std::int32_t money = 0;
        std::int16_t popularity = 0;
        // Step n = j + 1 costs n³ + 2000 experience and n³ + 300 money. From 0 to 2: experience
        // 2001 + 2008 = 4009, money 301 + 308 = 609, popularity 1 + 1 = 2. Text5(5) is not written
        // in this way.
        for (int j = *a; j < *b; ++j) {
            const std::int32_t n = j + 1;
            experience += n * n * n + 2000;
            money += n * n * n + 300;
            popularity = static_cast<std::int16_t>(popularity + PopularityTable.at(static_cast<std::size_t>(j)));
        }
        out.Text(kExperience, FormatInt(experience));
        out.Text(kMoney, FormatInt(money));
        out.Text(kUsed, FormatInt(popularity));
    } else if (*a > *b) {
        out.Warn("等级1不能大于等级2！");
    } else {
        for (const std::string_view f : {kExperience, kMoney, kUsed}) {
            out.Text(f, "0");
        }
    }
}

}  // namespace

Outcome AuxiliarySkillCost(AuxiliaryWay way, std::string_view fromLevel, std::string_view toLevel)
{
    Outcome out;
    // Emptiness is checked before any parsing, and the money and experience go black under the
    // warning.
    if (fromLevel.empty() || toLevel.empty()) {
        out.Colour(kMoney, colours::kBlack).Colour(kExperience, colours::kBlack);
        out.Warn("待输入项不能为空！");
        return out;
    }
    if (way == AuxiliaryWay::Guild) {
        GuildWay(out, fromLevel, toLevel);
    } else {
        NpcWay(out, fromLevel, toLevel);
    }
    return out;
}

Outcome AuxiliarySkillReset()
{
    Outcome out;
    // All six fields get "0", the two level inputs included.
    for (const std::string_view field : auxiliary_skill_frame::kText5) {
        out.Text(field, "0");
    }
    out.Colour(kExperience, colours::kBlack).Colour(kMoney, colours::kBlack);
    return out;
}

std::string AuxiliarySkillToolTip()
{
    return "等级输入0-" + FormatInt(kMaxGuildAuxiliaryLevel) + "级或者0-" + FormatInt(kMaxNpcAuxiliaryLevel) + "级";
}

Outcome AuxiliaryWayChosen(AuxiliaryWay way)
{
    Outcome out;
    const bool guild = way == AuxiliaryWay::Guild;
    // Only the chosen option is set checked; the other option is not touched here.
    out.Checked(auxiliary_skill_frame::kOption1[guild ? 0 : 1], true);
    if (guild) {
        out.Text(kLabel2[0], "消耗帮贡").Text(kLabel2[1], "点,").Text(kLabel2[2], "至少要有帮贡");
        out.Text(kLabel2[3], "点(技能上限" + FormatInt(kMaxGuildAuxiliaryLevel) + "级).");
    } else {
        out.Text(kLabel2[0], "消耗人气").Text(kLabel2[1], "点.");
        out.Text(kLabel2[2], "(技能上限" + FormatInt(kMaxNpcAuxiliaryLevel) + "级)");
    }
    // The NPC way has no second figure: Label2(7) carries the level limit, Label2(8) goes.
    out.Visible(kLabel2[2], true).Visible(kLabel2[3], guild).Visible(kNeeded, guild);
    // With no message set, the reset's zeros and black colours join the before phase, after the
    // captions.
    return out.Then(AuxiliarySkillReset());
}

}  // namespace zicalc
