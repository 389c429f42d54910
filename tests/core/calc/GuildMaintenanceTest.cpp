/*
 * Checks the guild maintenance calculator. MaintenanceForBuildings takes a guild level and a
 * BuildingCounts of six counts, and is read for the hourly fee in Text28(0), the reserve in
 * Text28(1) and the tooltips of Label17(0) … Label17(5). The six counts map in order onto those
 * labels and onto the lists Combo7(1) … Combo7(6), while Combo7(0) offers the guild level.
 * MaintenanceForLevel is checked as the state reached by choosing a level with no buildings, and
 * MaintenanceDefaults as the starting state.
 */
#include <gtest/gtest.h>

#include "core/calc/GuildMaintenance.h"

using namespace zicalc;

namespace {

// reserve is nullptr when a case checks only the fee.
struct FeeCase {
    const char* name;
    int level;
    BuildingCounts counts;
    const char* fee;
    const char* reserve;
};

class MaintenanceFees : public testing::TestWithParam<FeeCase> {};

TEST_P(MaintenanceFees, HourlyFeeAndReserve)
{
    const auto& c = GetParam();
    const Outcome out = MaintenanceForBuildings(c.level, c.counts);
    EXPECT_EQ(out.Final("Text28(0)").text, c.fee);
    if (c.reserve != nullptr) {
        EXPECT_EQ(out.Final("Text28(1)").text, c.reserve);
    }
}

// LevelOneEmpty costs 25200 per hour with a reserve of 1209600, which is 48 hours of the fee.
// AllFull's reserve of 46760352 is likewise 974174 × 48.
INSTANTIATE_TEST_SUITE_P(Frame, MaintenanceFees,
                         testing::Values(FeeCase{"LevelOneEmpty", 1, {0, 0, 0, 0, 0, 0}, "25200", "1209600"},
                                         FeeCase{"OneVault", 3, {1, 0, 0, 0, 0, 0}, "46370", nullptr},
                                         // The academy's fee is not rounded, the others' are, one building at a time.
                                         FeeCase{"OneAcademy", 3, {0, 1, 0, 0, 0, 0}, "47150", nullptr},
                                         FeeCase{"OneOfEach", 2, {1, 1, 1, 1, 1, 1}, "42610", nullptr},
                                         FeeCase{"AllFull", 5, {20, 20, 20, 20, 20, 20}, "974174", "46760352"}),
                         [](const testing::TestParamInfo<FeeCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(MaintenanceTooltips, VaultBonusLimitByCount)
{
    // Merchant bonus limit (万两) for 0 … 20 vaults at guild level 3 and above, as published.
    const std::array<int, 21> bonus{1000, 1080, 1160, 1320, 1480, 1640, 1800, 1960, 2120, 2360, 2520,
                                    2760, 3000, 3240, 3400, 3640, 3880, 4120, 4360, 4600, 4840};
    // The capacity part is (n + 2) × 1000 万两, so 20 vaults give 22000. The bonus part comes from
    // the published list, which does not rise by a fixed step.
    for (int n = 0; n <= 20; ++n) {
        const std::string expected = std::to_string(n) + "个金库可容纳资金上限是" + std::to_string((n + 2) * 1000) +
                                     "万两, 商人跑商有额外奖励的资金上限是" +
                                     std::to_string(bonus[static_cast<std::size_t>(n)]) + "万两.";
        EXPECT_EQ(MaintenanceForBuildings(4, {n, 0, 0, 0, 0, 0}).Final("Label17(0)").toolTip, expected)
            << n << " vaults";
    }
}

TEST(MaintenanceTooltips, PublishedTexts)
{
    EXPECT_EQ(MaintenanceForBuildings(5, {20, 0, 0, 0, 0, 0}).Final("Label17(0)").toolTip,
              "20个金库可容纳资金上限是22000万两, 商人跑商有额外奖励的资金上限是4840万两.");
    EXPECT_EQ(MaintenanceForBuildings(3, {12, 0, 0, 0, 0, 0}).Final("Label17(0)").toolTip,
              "12个金库可容纳资金上限是14000万两, 商人跑商有额外奖励的资金上限是3000万两.");
    // Levels 1 and 2: no space after the comma, and a fixed bonus limit.
    EXPECT_EQ(MaintenanceForBuildings(1, {1, 0, 0, 0, 0, 0}).Final("Label17(0)").toolTip,
              "1个金库可容纳资金上限是3000万两,商人跑商有额外奖励的资金上限是500万两.");
    EXPECT_EQ(MaintenanceForBuildings(2, {8, 0, 0, 0, 0, 0}).Final("Label17(0)").toolTip,
              "8个金库可容纳资金上限是10000万两,商人跑商有额外奖励的资金上限是1000万两.");

    // One call covers the other five tooltips. The third building type has no description, and
    // each of the others states a value that follows its own count.
    const Outcome some = MaintenanceForBuildings(4, {0, 3, 7, 9, 15, 11});
    EXPECT_EQ(some.Final("Label17(1)").toolTip, "3个书院,每小时正常维护时辅助技能可增加3500点经验.");
    EXPECT_EQ(some.Final("Label17(2)").toolTip, "7个药房,每小时正常维护时每种药的刷新数量是45个.");
    EXPECT_EQ(some.Final("Label17(3)").toolTip, "暂无描述");
    EXPECT_EQ(some.Final("Label17(4)").toolTip, "15个厢房,可容纳帮众上限为190人.");
    EXPECT_EQ(some.Final("Label17(5)").toolTip, "11个仓库,最大资材量为850,每小时正常维护刷资材量为325.");
}

TEST(MaintenanceTooltips, WingRoomsStopAt200Members)
{
    // At level 4, 15 rooms give 190 members; here 16 rooms reach 200, and more rooms add nothing.
    EXPECT_EQ(MaintenanceForBuildings(5, {0, 0, 0, 0, 16, 0}).Final("Label17(4)").toolTip,
              "16个厢房,可容纳帮众上限为200人.");
    EXPECT_EQ(MaintenanceForBuildings(5, {0, 0, 0, 0, 17, 0}).Final("Label17(4)").toolTip,
              "17个厢房,可容纳帮众上限为200人.");
    EXPECT_EQ(MaintenanceForBuildings(5, {0, 0, 0, 0, 20, 0}).Final("Label17(4)").toolTip,
              "20个厢房,可容纳帮众上限为200人.");
}

TEST(MaintenanceForLevel, ChoosingALevelStartsFromNoBuildings)
{
    const Outcome one = MaintenanceForLevel(1);
    EXPECT_EQ(one.Final("Text28(0)").text, "25200");
    EXPECT_EQ(one.Final("Text28(1)").text, "1209600");
    EXPECT_EQ(one.Final("Label17(0)").toolTip,
              "0个金库可容纳资金上限是2000万两,商人跑商有额外奖励的资金上限是500万两.");
    EXPECT_EQ(one.Final("Label17(4)").toolTip, "0个厢房,可容纳帮众上限为40人.");

    // Level 0: no guild, so no fee and no vault description.
    const Outcome none = MaintenanceForLevel(0);
    // Level 0 writes empty strings rather than leaving the fields as they were.
    EXPECT_EQ(none.Final("Text28(0)").text, "");
    EXPECT_EQ(none.Final("Text28(1)").text, "");
    EXPECT_EQ(none.Final("Label17(0)").toolTip, "");
    for (int k = 1; k <= 6; ++k) {
        const std::string list = "Combo7(" + std::to_string(k) + ")";
        EXPECT_EQ(none.Final(list).enabled, false) << list;
        EXPECT_EQ(none.Final(list).text, "0") << list;
        EXPECT_FALSE(none.Final(list).items) << list;  // the lists keep what they offer
        // Level 1 offers 0 … 4 of each building, and level 5 goes up to 20, the same 20 that
        // MaxBuildings(5) returns.
        EXPECT_EQ(one.Final(list).enabled, true) << list;
        EXPECT_EQ(one.Final(list).items, (std::vector<std::string>{"0", "1", "2", "3", "4"})) << list;
        EXPECT_EQ(MaintenanceForLevel(5).Final(list).items->back(), "20") << list;
    }
    EXPECT_EQ(MaxBuildings(0), 0);
    EXPECT_EQ(MaxBuildings(5), 20);
}

TEST(MaintenanceDefaults, NoLevelNoBuildings)
{
    const Outcome out = MaintenanceDefaults();
    EXPECT_EQ(out.Final("Combo7(0)").items, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(out.Final("Combo7(0)").text, "0");
    // Combo7(3) is sampled as one of the count lists: while no level is chosen it offers only 0
    // and is disabled.
    EXPECT_EQ(out.Final("Combo7(3)").items, (std::vector<std::string>{"0"}));
    EXPECT_EQ(out.Final("Combo7(3)").enabled, false);
    EXPECT_EQ(out.Final("Label17(2)").text, "药房:");
    EXPECT_EQ(out.Final("Text28(0)").text, "");
}

}  // namespace
