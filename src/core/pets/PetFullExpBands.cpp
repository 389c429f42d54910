/*
 * Maps a level text to the full-experience band that holds it and reports that band's scene and
 * experience in the two labels.
 */
#include "core/pets/PetFullExpBands.h"

#include <string>

#include "core/app/Numeric.h"

namespace zicalc {

const PetExpBand* FindFullExpBand(double level)
{
    for (const auto& band : PetFullExpBands) {
        // Both ends are inclusive, so a fractional level can fall between bands: 10.5 fails {8,
        // 10} and {11, 11}, and no band matches.
        if (band.low <= level && level <= band.high) {
            return &band;
        }
    }
    return nullptr;
}

Outcome FullExpScene(std::string_view levelText)
{
    Outcome out;
    const auto level = ParseDouble(levelText);
    // Text that does not parse leaves every label as it was.
    if (!level) {
        return out;
    }
    if (const PetExpBand* band = FindFullExpBand(*level)) {
        out.Text(pet_full_exp_frame::kLabel14[0], std::string(band->scene));
        out.Text(pet_full_exp_frame::kLabel14[1], FormatInt(band->experience));
    }
    return out;
}

}  // namespace zicalc
