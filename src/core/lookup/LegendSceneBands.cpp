/*
 * Turns the level text from Combo3 into the places string for Text22 by a linear search of the
 * ascending bands. Unparseable levels and levels in no band produce no change.
 */
#include "core/lookup/LegendSceneBands.h"

#include <string>

#include "core/app/Numeric.h"

namespace zicalc {

std::optional<std::string_view> LegendScenesFor(std::string_view levelText)
{
    const auto level = ParseDouble(levelText);
    if (!level) {
        return std::nullopt;
    }
    for (const auto& band : LegendSceneBands) {
        // Both ends are inclusive, so 91 falls in {90, 92}, while a parsed 61.5 lies between two
        // bands and finds none.
        if (band.low <= *level && *level <= band.high) {
            return band.places;
        }
    }
    return std::nullopt;
}

Outcome LegendLevelChosen(std::string_view levelText)
{
    Outcome out;
    if (const auto places = LegendScenesFor(levelText)) {
        out.Text(legend_scene_frame::kText22, std::string(*places));
    }
    return out;
}

}  // namespace zicalc
