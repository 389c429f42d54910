/*
 * Turns the item level chosen in Combo4 into its needs in the four value labels. CraftingDefaults
 * picks the list's first level and appends what CraftingNeeds gives for it.
 */
#include "core/calc/Crafting.h"

#include <string>

#include "core/app/Numeric.h"

namespace zicalc {

Outcome CraftingNeeds(std::string_view levelText, int position)
{
    Outcome out;
    // Text that does not parse counts as level 0. Between 30 and 40, or above 150, Label16(0)
    // keeps what it shows; level 50 gives 2500 / 10 = 250.
    const double level = ParseDouble(levelText).value_or(0);
    if (level <= 30) {
        out.Text(crafting_frame::kLabel16[0], "0");
    } else if (level >= 40 && level <= 150) {
        out.Text(crafting_frame::kLabel16[0], FormatDouble(level * level / 10));
    }
    out.Text(crafting_frame::kLabel16[1], FormatDouble(2 * level + 30));
    out.Text(crafting_frame::kLabel16[2], FormatDouble(100 * level));
    // Position −1 leaves Label16(3) untouched.
    if (position >= 0 && position < static_cast<int>(StrengtheningStones.size())) {
        out.Text(crafting_frame::kLabel16[3], FormatInt(StrengtheningStones[static_cast<std::size_t>(position)]));
    }
    return out;
}

Outcome CraftingDefaults()
{
    const std::string first = FormatInt(CraftingLevels[0]);
    Outcome out;
    out.Text(crafting_frame::kCombo4, first);
    return out.Then(CraftingNeeds(first, 0));
}

}  // namespace zicalc
