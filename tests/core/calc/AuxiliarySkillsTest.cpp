/*
 * Checks the auxiliary-skill calculator through the Outcome it returns, reading each control's
 * final state with Final. PopularityTable is compared with a literal list. AuxiliaryCases runs
 * AuxiliarySkillCost over a table of guild and NPC level pairs and checks the warning and the
 * texts and colours of Text5(2) … Text5(5). AuxiliaryWayChosen is checked for the captions,
 * visibility and zeroed fields that each way sets. A nullopt (kKeep) in any expected slot means
 * the outcome must leave that property untouched.
 */
#include <gtest/gtest.h>

#include "core/calc/AuxiliarySkills.h"

using namespace zicalc;

namespace {

TEST(PopularityTable, StepsByFive)
{
    // Popularity per level as published: 1 for j = 0 … 3, then one more every five levels, 9 at 39.
    const std::array<std::int16_t, 40> expected{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5,
                                                5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9};
    EXPECT_EQ(PopularityTable, expected);
}

// kKeep stands for a property the outcome leaves unset: comparing it with Final's optional text,
// colour or warning requires that nothing was written there.
const auto kKeep = std::nullopt;

// One row of the parameter table holds the inputs for AuxiliarySkillCost, the four expected texts
// in the order Text5(2) … Text5(5), the expected colours of the first two, and the expected
// warning.
struct AuxCase {
    const char* name;
    AuxiliaryWay way;
    const char* from;
    const char* to;
    std::array<std::optional<std::string>, 4> texts;
    std::optional<Rgb> experienceColour;
    std::optional<Rgb> moneyColour;
    std::optional<std::string> warning;
};

class AuxiliaryCases : public testing::TestWithParam<AuxCase> {};

TEST_P(AuxiliaryCases, ShowsWhatTheFrameShows)
{
    const auto& c = GetParam();
    const Outcome out = AuxiliarySkillCost(c.way, c.from, c.to);
    // Maps index 0 … 3 to Text5(2) … Text5(5); for example, i = 1 reads Text5(3), the money field,
    // whose colour is checked below.
    const auto field = [&out](std::size_t i) { return out.Final("Text5(" + std::to_string(i + 2) + ")"); };
    EXPECT_EQ(out.warning(), c.warning);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(field(i).text, c.texts[i]) << "Text5(" << i + 2 << ")";
    }
    EXPECT_EQ(field(0).colour, c.experienceColour);
    EXPECT_EQ(field(1).colour, c.moneyColour);
    // Only the experience and money fields may ever get a colour; the other two must stay
    // uncoloured in every case, warnings included.
    EXPECT_FALSE(field(2).colour);
    EXPECT_FALSE(field(3).colour);
}

constexpr auto kGuild = AuxiliaryWay::Guild;
constexpr auto kNpc = AuxiliaryWay::Npc;
constexpr Rgb kBlack = colours::kBlack;

// Guild rows fill all four fields and both colours. NPC rows leave Text5(5) and the colours alone,
// except NpcEmpty, where the empty field still turns both results black. The full guild range 0 →
// 150 is the case that turns experience red and money magenta. Boundary rows check that equal
// levels at the cap give zeros and that one level over it warns. NpcRangeBeforeOrder shows that
// the range is tested before the order.
INSTANTIATE_TEST_SUITE_P(
    Frame, AuxiliaryCases,
    testing::Values(
        AuxCase{"GuildOneLevel", kGuild, "0", "1", {"16", "3", "1", "5"}, kBlack, kBlack, kKeep},
        AuxCase{"GuildTen", kGuild, "0", "10", {"1491", "280", "55", "95"}, kBlack, kBlack, kKeep},
        AuxCase{"GuildFullRange",
                kGuild,
                "0",
                "150",
                {"103055891", "19323385", "11325", "11925"},
                colours::kRed,
                colours::kMagenta,
                kKeep},
        AuxCase{"GuildEqualLastAccepted", kGuild, "150", "150", {"0", "0", "0", "0"}, kBlack, kBlack, kKeep},
        // The guild message reads 160 and "1和1" as it always has.
        AuxCase{"GuildFirstRefused",
                kGuild,
                "151",
                "3",
                {kKeep, kKeep, kKeep, kKeep},
                kBlack,
                kBlack,
                "等级1和1不能大于160！"},
        AuxCase{"GuildToRefused",
                kGuild,
                "0",
                "151",
                {kKeep, kKeep, kKeep, kKeep},
                kBlack,
                kBlack,
                "等级1和1不能大于160！"},
        AuxCase{
            "GuildReversed", kGuild, "9", "3", {kKeep, kKeep, kKeep, kKeep}, kBlack, kBlack, "等级1不能大于等级2！"},
        AuxCase{"NpcOneLevel", kNpc, "0", "1", {"2001", "301", "1", kKeep}, kKeep, kKeep, kKeep},
        AuxCase{"NpcFullRange", kNpc, "0", "40", {"752400", "684400", "188", kKeep}, kKeep, kKeep, kKeep},
        AuxCase{"NpcMiddle", kNpc, "10", "20", {"61075", "44075", "37", kKeep}, kKeep, kKeep, kKeep},
        AuxCase{"NpcEqualLastAccepted", kNpc, "40", "40", {"0", "0", "0", kKeep}, kKeep, kKeep, kKeep},
        AuxCase{"NpcFirstRefused", kNpc, "0", "41", {kKeep, kKeep, kKeep, kKeep}, kKeep, kKeep, "等级1和2不能大于40!"},
        AuxCase{
            "NpcRangeBeforeOrder", kNpc, "41", "3", {kKeep, kKeep, kKeep, kKeep}, kKeep, kKeep, "等级1和2不能大于40!"},
        AuxCase{"NpcReversed", kNpc, "9", "3", {kKeep, kKeep, kKeep, kKeep}, kKeep, kKeep, "等级1不能大于等级2！"},
        // An empty field turns the results black in either way.
        AuxCase{"NpcEmpty", kNpc, "", "41", {kKeep, kKeep, kKeep, kKeep}, kBlack, kBlack, "待输入项不能为空！"},
        AuxCase{"GuildEmpty", kGuild, "3", "", {kKeep, kKeep, kKeep, kKeep}, kBlack, kBlack, "待输入项不能为空！"}),
    [](const testing::TestParamInfo<AuxCase>& testInfo) { return std::string(testInfo.param.name); });

// Switching the way rewrites the second line and clears the frame, the inputs included.
TEST(AuxiliaryWayChosen, CaptionsAndFieldsFollowTheWay)
{
    // Choosing NPC hides Label2(8) and Text5(5) and leaves Label2(8) with no text, so the NPC way
    // shows only three result fields.
    const Outcome npc = AuxiliaryWayChosen(kNpc);
    EXPECT_EQ(npc.Final("Label2(5)").text, "消耗人气");
    EXPECT_EQ(npc.Final("Label2(6)").text, "点.");
    EXPECT_EQ(npc.Final("Label2(7)").text, "(技能上限40级)");
    EXPECT_FALSE(npc.Final("Label2(8)").text);
    EXPECT_EQ(npc.Final("Label2(8)").visible, false);
    EXPECT_EQ(npc.Final("Text5(5)").visible, false);

    const Outcome guild = AuxiliaryWayChosen(kGuild);
    EXPECT_EQ(guild.Final("Label2(5)").text, "消耗帮贡");
    EXPECT_EQ(guild.Final("Label2(8)").text, "点(技能上限150级).");
    EXPECT_EQ(guild.Final("Label2(8)").visible, true);
    EXPECT_EQ(guild.Final("Text5(5)").visible, true);
    // Both ways reset all six Text5 fields to 0, including the inputs Text5(0) and Text5(1), and
    // turn the two coloured results black.
    for (const Outcome* out : {&npc, &guild}) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(out->Final("Text5(" + std::to_string(i) + ")").text, "0") << i;
        }
        EXPECT_EQ(out->Final("Text5(2)").colour, kBlack);
        EXPECT_EQ(out->Final("Text5(3)").colour, kBlack);
    }
}

}  // namespace
