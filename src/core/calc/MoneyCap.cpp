/*
 * Validates the level text of the money-carry frame and writes MoneyCap of it into Text4(1), or
 * raises a warning and leaves the fields unchanged. MoneyCapReset writes level "0" with its cap of
 * 10000.
 */
#include "core/calc/MoneyCap.h"

#include "core/app/Numeric.h"
#include "core/calc/Experience.h"

namespace zicalc {

double MoneyCap(double level)
{
    // Example: level 99 gives 2000·9801 + 10000 = 19 612 000, and level 100 already gives the flat
    // 20 000 000.
    if (level <= 99) {
        return 2000 * level * level + 10000;
    }
    return 20000000;
}

Outcome MoneyCapOutcome(std::string_view level)
{
    Outcome out;
    if (level.empty()) {
        out.Warn("待输入项不能为空！");
        return out;
    }
    const auto l = ParseDouble(level);
    // Text that does not parse gets the same warning as a level above 155.
    if (!l || *l > kMaxCharacterLevel) {
        out.Warn("输入等级不能大于155！");
        return out;
    }
    out.Text(money_cap_frame::kText4[1], FormatDouble(MoneyCap(*l)));
    return out;
}

std::string MoneyCapToolTip()
{
    return "等级输入0-" + FormatInt(kMaxCharacterLevel) + "级";
}

Outcome MoneyCapReset()
{
    Outcome out;
    out.Text(money_cap_frame::kText4[0], "0").Text(money_cap_frame::kText4[1], "10000");
    return out;
}

}  // namespace zicalc
