/*
 * Computes the guild maintenance frame: an hourly fee from the guild level and the six building
 * counts, a 48-hour reserve, and tooltips saying what the chosen counts give. MaintenanceDefaults
 * sets the frame up at start-up. Choosing a level goes through MaintenanceForLevel, which refills
 * and zeroes the building lists and then appends MaintenanceForBuildings for all-zero counts.
 * Choosing a count goes straight to MaintenanceForBuildings, which adds GuildBaseFee to one
 * BuildingFee per kind and writes the fee, the reserve and the tooltips. Every function returns an
 * Outcome of control changes and touches no control itself.
 */
#include "core/calc/GuildMaintenance.h"

#include <string>
#include <vector>

#include "core/app/Numeric.h"

namespace zicalc {

// The loop runs k = 0 … count inclusive, and entry 0 is 0, so count 0 gives 0; count must lie in 0
// … 20 or at() throws. Example, a vault (0.6, rounded) with count 2: floor(1950·0.6 + 0.5) = 1170,
// plus floor(2535·0.6 + 0.5) = 1521, giving 2691. For the academy the table entries are added as
// they are and feeFactor is not used.
std::int32_t BuildingFee(const BuildingKind& kind, int count)
{
    std::int32_t sum = 0;
    for (int k = 0; k <= count; ++k) {
        const std::int16_t base = MaintenanceTable.at(static_cast<std::size_t>(k));
        // Each building's share is rounded on its own before it is added.
        sum += kind.roundsEachFee ? static_cast<std::int32_t>(FloorInt(base * kind.feeFactor + 0.5)) : base;
    }
    return sum;
}

std::int32_t GuildBaseFee(int level)
{
    // Example: level 2 gives 2·10000 + 15200 = 35200.
    return level * 10000 + 15200;
}

namespace {

// Steps of the merchant bonus limit per vault, by vault count.
int VaultBonusSteps(int n)
{
    // Piecewise steps: n = 8 gives 14, n = 9 gives 17, n = 11 gives 22, n = 14 gives 30, so the
    // steps grow by 2 per vault up to 10 vaults and by 3 after that, with jumps where the pieces
    // meet.
    if (n <= 1) {
        return n;
    }
    if (n <= 8) {
        return 2 * (n - 1);
    }
    if (n <= 10) {
        return 2 * (n - 9) + 17;
    }
    if (n <= 13) {
        return 3 * (n - 11) + 22;
    }
    return 3 * (n - 14) + 30;
}

std::string VaultTooltip(int level, int vaults)
{
    // Example: 3 vaults hold (3 + 2)·1000 = 5000 万两.
    const std::string capacity = std::to_string((vaults + 2) * 1000);
    const std::string count = std::to_string(vaults);
    // From level 3 up, the bonus limit is 80·steps + 1000; with 3 vaults the steps are 4, giving
    // 1320 万两.
    if (level >= 3) {
        return count + "个金库可容纳资金上限是" + capacity + "万两, 商人跑商有额外奖励的资金上限是" +
               std::to_string(80 * VaultBonusSteps(vaults) + 1000) + "万两.";
    }
    if (level == 1 || level == 2) {
        // No space after the comma at these two levels: the text has always read so.
        return count + "个金库可容纳资金上限是" + capacity + "万两,商人跑商有额外奖励的资金上限是" +
               (level == 2 ? "1000" : "500") + "万两.";
    }
    // Any level below 1 gives an empty vault tooltip.
    return {};
}

// Combo7(1) … Combo7(6).
std::string_view BuildingList(std::size_t k)
{
    // The index is shifted by one because Combo7(0) is the guild-level list.
    return maintenance_frame::kCombo7.at(k + 1);
}

constexpr std::string_view kFee = maintenance_frame::kText28[0];
constexpr std::string_view kReserve = maintenance_frame::kText28[1];

// Gives the texts "0" … last; with last 0 the list holds only "0".
std::vector<std::string> Counts(int last)
{
    std::vector<std::string> items;
    for (int n = 0; n <= last; ++n) {
        items.push_back(std::to_string(n));
    }
    return items;
}

// The entries are in BuildingKinds order. The fourth kind has a fixed text. The wing-room cap 10·n
// + 40 already reaches 200 at n = 16, so the cap of 200 above 16 continues that line without a
// jump.
std::array<std::string, kBuildingKinds> Tooltips(int level, const BuildingCounts& c)
{
    const auto s = [](int v) { return std::to_string(v); };
    return {
        VaultTooltip(level, c[0]),
        s(c[1]) + "个书院,每小时正常维护时辅助技能可增加" + s(500 * c[1] + 2000) + "点经验.",
        s(c[2]) + "个药房,每小时正常维护时每种药的刷新数量是" + s(5 * c[2] + 10) + "个.",
        "暂无描述",
        s(c[4]) + "个厢房,可容纳帮众上限为" + s(c[4] > 16 ? 200 : 10 * c[4] + 40) + "人.",
        s(c[5]) + "个仓库,最大资材量为" + s(50 * c[5] + 300) + ",每小时正常维护刷资材量为" + s(25 * c[5] + 50) + ".",
    };
}

}  // namespace

Outcome MaintenanceForBuildings(int level, const BuildingCounts& counts)
{
    Outcome out;
    std::int32_t fee = GuildBaseFee(level);
    for (std::size_t i = 0; i < BuildingKinds.size(); ++i) {
        fee += BuildingFee(BuildingKinds[i], counts[i]);
    }
    out.Text(kFee, FormatInt(fee));
    // The fee is widened to 64 bits before it is multiplied by 48 hours.
    out.Text(kReserve, FormatInt(static_cast<std::int64_t>(fee) * 48));
    const auto tooltips = Tooltips(level, counts);
    for (std::size_t k = 0; k < tooltips.size(); ++k) {
        out.ToolTip(maintenance_frame::kLabel17.at(k), tooltips[k]);
    }
    return out;
}

Outcome MaintenanceForLevel(int level)
{
    Outcome out;
    for (std::size_t k = 0; k < BuildingKinds.size(); ++k) {
        if (level > 0) {
            // At level 0 the items are left as they were, and the lists are only reset to "0" and
            // disabled.
            out.Items(BuildingList(k), Counts(MaxBuildings(level)));
        }
        out.Text(BuildingList(k), "0").Enabled(BuildingList(k), level > 0);
    }
    // The fee for zero buildings is appended here. At level 0 or below, the two fields are blanked
    // afterwards, so the blanks are the last values written.
    out.Then(MaintenanceForBuildings(level, BuildingCounts{}));
    if (level <= 0) {
        out.Text(kFee, "").Text(kReserve, "");
    }
    return out;
}

Outcome MaintenanceDefaults()
{
    Outcome out;
    // The level list offers 0 … kMaxGuildLevel and starts on 0.
    out.Items(maintenance_frame::kCombo7[0], Counts(kMaxGuildLevel)).Text(maintenance_frame::kCombo7[0], "0");
    for (std::size_t k = 0; k < BuildingKinds.size(); ++k) {
        out.Text(maintenance_frame::kLabel17.at(k), BuildingKinds[k].label);
        out.Items(BuildingList(k), Counts(0)).Text(BuildingList(k), "0").Enabled(BuildingList(k), false);
    }
    out.Text(kFee, "").Text(kReserve, "");
    return out;
}

}  // namespace zicalc
