/*
 * Checks the pet growth-rate page through its functions. GrowthFromHp and GrowthFromMp turn level,
 * HP or mana, 体质 or 法力 and aptitude texts into a new and an old rate. OriginTest judges from
 * level, five points and potential whether a pet was born, possibly synthesised or wild, and
 * GrowthRateButton dispatches by button index. Each returns an Outcome, read back by control name
 * through Final(name).text together with warning(), message() and HasUpdates(). Text14(0) and
 * Text14(1) carry the new and old rate, Text15(7) the origin verdict, and Text13(...) names input
 * fields that some failures reset.
 */
#include <gtest/gtest.h>

#include "core/pets/GrowthRate.h"

using namespace zicalc;

namespace {

// Warning texts the growth rows give for an empty field, a level above 160, and inputs the
// calculation rejects.
constexpr const char* kEmpty = "待输入项不能为空！";
constexpr const char* kLevel = "等级不能大于160！";
constexpr const char* kWrong = "输入有误,导致结果错误！";

struct GrowthCase {
    const char* name;
    const char* level;
    const char* value;   // 气血 or 魔法
    const char* points;  // 体质 or 法力
    const char* aptitude;
    std::optional<std::string> newRate;
    std::optional<std::string> oldRate;
    std::optional<std::string> warning;
};

// Names each instantiated test after its case, so every case name must be a valid test name of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<GrowthCase>& testInfo)
{
    return testInfo.param.name;
}

class GrowthFromHpCases : public testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthFromHpCases, ShowsWhatTheRowShows)
{
    const auto& c = GetParam();
    // The rows fit new = (HP − level × aptitude / 1000) / (6 × 体质) and old = the same over 2 × 体质,
    // printed to three decimals. Level100 gives 1560 − 120 = 1440 and 1440 / 200 = 7.2, so 1.200
    // and 3.600. HpBelowAptitudePart goes below zero (100 − 120) and gets kWrong. At level 0, 体质
    // 10 and 1020 pass while 9 and 1021 do not.
    const auto out = GrowthFromHp(c.level, c.value, c.points, c.aptitude);
    // A nullopt expected text means that control is left as it was, so a warning must come with no
    // rate written.
    EXPECT_EQ(out.warning(), c.warning);
    EXPECT_EQ(out.Final("Text14(0)").text, c.newRate);
    EXPECT_EQ(out.Final("Text14(1)").text, c.oldRate);
}

// The first three cases are the published examples; the others were worked out by hand from the
// formula. After a warning both results keep their texts.
INSTANTIATE_TEST_SUITE_P(
    Row, GrowthFromHpCases,
    testing::Values(GrowthCase{"Level0", "0", "100", "20", "1000", "0.833", "2.500", std::nullopt},
                    GrowthCase{"Level100", "100", "1560", "200", "1200", "1.200", "3.600", std::nullopt},
                    GrowthCase{"HpBelowAptitudePart", "100", "100", "200", "1200", std::nullopt, std::nullopt, kWrong},
                    GrowthCase{"Level160", "160", "1000", "100", "1000", "1.400", "4.200", std::nullopt},
                    GrowthCase{"Level161", "161", "1000", "100", "1000", std::nullopt, std::nullopt, kLevel},
                    GrowthCase{"Constitution9", "0", "100", "9", "1000", std::nullopt, std::nullopt, kWrong},
                    GrowthCase{"Constitution10", "0", "100", "10", "1000", "1.667", "5.000", std::nullopt},
                    GrowthCase{"Constitution1020", "0", "100", "1020", "1000", "0.016", "0.049", std::nullopt},
                    GrowthCase{"Constitution1021", "0", "100", "1021", "1000", std::nullopt, std::nullopt, kWrong},
                    // The old rate rounds to 0.001, the new one to 0: both must be positive.
                    GrowthCase{"NewRateZero", "0", "1", "1000", "0", std::nullopt, std::nullopt, kWrong},
                    // The level is tested before the points.
                    GrowthCase{"LevelBeforePoints", "161", "100", "9", "1000", std::nullopt, std::nullopt, kLevel},
                    GrowthCase{"EmptyLevel", "", "100", "20", "1000", std::nullopt, std::nullopt, kEmpty},
                    GrowthCase{"EmptyHp", "0", "", "20", "1000", std::nullopt, std::nullopt, kEmpty},
                    GrowthCase{"EmptyConstitution", "0", "100", "", "1000", std::nullopt, std::nullopt, kEmpty},
                    GrowthCase{"EmptyAptitude", "0", "100", "20", "", std::nullopt, std::nullopt, kEmpty}),
    CaseName);

// An empty field leaves every control untouched, unlike the mana row below.
TEST(GrowthFromHp, EmptyFieldChangesNoInput)
{
    const auto out = GrowthFromHp("5", "", "20", "1000");
    EXPECT_FALSE(out.HasUpdates());
}

class GrowthFromMpCases : public testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthFromMpCases, ShowsWhatTheRowShows)
{
    const auto& c = GetParam();
    // Mana rows fit old = (mana − level × aptitude / 500) / 法力 and new = old / 3. Level50 gives
    // 480 − 150 = 330 and 330 / 100 = 3.300, so the new rate is 1.100. ManaBelowAptitudePart
    // reaches exactly zero (150 − 150), which also counts as wrong.
    const auto out = GrowthFromMp(c.level, c.value, c.points, c.aptitude);
    EXPECT_EQ(out.warning(), c.warning);
    EXPECT_EQ(out.Final("Text14(0)").text, c.newRate);
    EXPECT_EQ(out.Final("Text14(1)").text, c.oldRate);
    // With every field filled, the four inputs are never rewritten, whether or not there is a
    // warning.
    for (const char* input : {"Text13(0)", "Text13(4)", "Text13(5)", "Text13(6)"}) {
        EXPECT_FALSE(out.Final(input).text) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Row, GrowthFromMpCases,
    testing::Values(GrowthCase{"Level50", "50", "480", "100", "1500", "1.100", "3.300", std::nullopt},
                    GrowthCase{"Level160", "160", "1000", "100", "500", "2.800", "8.400", std::nullopt},
                    GrowthCase{"Level161", "161", "1000", "100", "500", std::nullopt, std::nullopt, kLevel},
                    GrowthCase{"Magic9", "0", "100", "9", "0", std::nullopt, std::nullopt, kWrong},
                    GrowthCase{"Magic10", "0", "100", "10", "0", "3.333", "10.000", std::nullopt},
                    GrowthCase{"Magic1020", "0", "100", "1020", "0", "0.033", "0.098", std::nullopt},
                    GrowthCase{"Magic1021", "0", "100", "1021", "0", std::nullopt, std::nullopt, kWrong},
                    GrowthCase{"ManaBelowAptitudePart", "50", "150", "100", "1500", std::nullopt, std::nullopt,
                               kWrong}),
    CaseName);

// Unlike the HP row, an empty field in the mana row puts "0" back into its four inputs.
TEST(GrowthFromMp, EmptyFieldResetsTheFourInputs)
{
    // Each array blanks one of the four fields in turn: level, mana, 法力, aptitude.
    for (const auto& in :
         {std::array<const char*, 4>{"", "480", "100", "1500"}, std::array<const char*, 4>{"50", "", "100", "1500"},
          std::array<const char*, 4>{"50", "480", "", "1500"}, std::array<const char*, 4>{"50", "480", "100", ""}}) {
        const auto out = GrowthFromMp(in[0], in[1], in[2], in[3]);
        EXPECT_EQ(out.warning(), kEmpty);
        EXPECT_FALSE(out.Final("Text14(0)").text);
        EXPECT_FALSE(out.Final("Text14(1)").text);
        for (const char* input : {"Text13(0)", "Text13(4)", "Text13(5)", "Text13(6)"}) {
            EXPECT_EQ(out.Final(input).text, "0") << input;
        }
    }
}

// In every case below exactly one of verdict and warning is expected.
struct OriginCase {
    const char* name;
    std::array<std::string_view, 7> inputs;  // level, 体质, 法力, 力量, 耐力, 敏捷, 潜能
    std::optional<std::string> verdict;
    std::optional<std::string> warning;
};

class OriginTestCases : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginTestCases, GivesTheVerdict)
{
    const auto& c = GetParam();
    // The cases below are mostly at level 10. There each point must lie between level + 10 = 20
    // and 6 × 20 = 120, and potential may be at most 5 × level = 50. SumAbove100 is
    // BornWithPotential with one more 体质 point and is rejected. The empty-field warning here is
    // worded differently from kEmpty of the growth rows.
    const auto out = OriginTest(c.inputs);
    EXPECT_EQ(out.warning(), c.warning);
    EXPECT_EQ(out.Final("Text15(7)").text, c.verdict);
}

// Verdict texts: born, possibly synthesised, wild, and the origin test's own wording for bad
// input.
constexpr const char* kBorn = "是天生的宝宝!";
constexpr const char* kSynth = "可能是合成的宝宝!";
constexpr const char* kWild = "是野生召唤兽!";
constexpr const char* kOriginWrong = "输入有误,导致结果出错！";

INSTANTIATE_TEST_SUITE_P(
    Frame, OriginTestCases,
    testing::Values(
        OriginCase{"Born", {"0", "20", "20", "20", "20", "20", "0"}, kBorn, std::nullopt},
        OriginCase{"Wild", {"10", "30", "30", "30", "30", "20", "0"}, kWild, std::nullopt},
        OriginCase{"Synthesised", {"10", "30", "30", "30", "30", "20", "10"}, kSynth, std::nullopt},
        OriginCase{"BornWithPotential", {"10", "30", "30", "30", "30", "30", "50"}, kBorn, std::nullopt},
        OriginCase{"SumAbove100", {"10", "31", "30", "30", "30", "30", "50"}, std::nullopt, kOriginWrong},
        // Potential exactly 5 × level passes, one more fails (here S = 90 and 91, both wild if plausible).
        OriginCase{"PotentialAtBound", {"10", "30", "30", "30", "30", "20", "50"}, kWild, std::nullopt},
        OriginCase{"PotentialPastBound", {"10", "30", "30", "30", "30", "20", "51"}, std::nullopt, kOriginWrong},
        // A point exactly level + 10 passes, one less fails.
        OriginCase{"PointAtLowerBound", {"10", "20", "30", "30", "30", "30", "0"}, kWild, std::nullopt},
        OriginCase{"PointBelowLowerBound", {"10", "19", "30", "30", "30", "30", "0"}, std::nullopt, kOriginWrong},
        OriginCase{"LastPointBelowLowerBound", {"10", "30", "30", "30", "30", "19", "0"}, std::nullopt, kOriginWrong},
        // A point exactly 6 × (level + 10) passes, one more fails.
        OriginCase{"PointAtUpperBound", {"10", "20", "20", "20", "20", "120", "0"}, kBorn, std::nullopt},
        OriginCase{"PointPastUpperBound", {"10", "20", "20", "20", "20", "121", "0"}, std::nullopt, kOriginWrong},
        OriginCase{"Level160", {"160", "170", "170", "170", "170", "170", "0"}, kWild, std::nullopt},
        OriginCase{"Level161", {"161", "171", "171", "171", "171", "171", "0"}, std::nullopt, kOriginWrong},
        OriginCase{"EmptyLevel", {"", "20", "20", "20", "20", "20", "0"}, std::nullopt, "待输入项均不能为空！"},
        OriginCase{"EmptyPotential", {"0", "20", "20", "20", "20", "20", ""}, std::nullopt, "待输入项均不能为空！"}),
    [](const testing::TestParamInfo<OriginCase>& testInfo) { return std::string(testInfo.param.name); });

// Button11(0) reads the HP row, Button11(1) the mana row, Button11(2) resets.
TEST(GrowthRateButtons, IndexPicksTheRow)
{
    // Seven inputs shared by both rows: level, HP, 体质, HP aptitude, mana, 法力, mana aptitude. The
    // level feeds either row.
    const std::array<std::string_view, kGrowthInputs> in{"10", "200", "20", "1000", "150", "30", "1100"};
    // Compares both rates, two inputs and the message, since picking the wrong row or a reset
    // would change at least one of them.
    const auto same = [](const Outcome& a, const Outcome& b) {
        for (const std::string_view name : {"Text14(0)", "Text14(1)", "Text13(0)", "Text13(6)"}) {
            EXPECT_EQ(a.Final(name).text, b.Final(name).text) << name;
        }
        EXPECT_EQ(a.message(), b.message());
    };
    same(GrowthRateButton(0, in), GrowthFromHp("10", "200", "20", "1000"));
    same(GrowthRateButton(1, in), GrowthFromMp("10", "150", "30", "1100"));
    same(GrowthRateButton(2, in), GrowthRateReset());
    // Reset writes 0 into the last input, so its Outcome is not empty and the comparison above is
    // meaningful.
    EXPECT_EQ(GrowthRateButton(2, in).Final("Text13(6)").text, "0");
}

}  // namespace
