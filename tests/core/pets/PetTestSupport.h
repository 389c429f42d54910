#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pets/PetSimulation.h"

namespace zicalc::testing_support {

// A pet as typed into the window; aptitudes 攻击 1200, 防御 1200, 体力 1200, 法力 1500, 速度 1200,
// 躲闪 1000 unless a case says otherwise.
inline PetEntry Entry(std::int32_t level, const char* hp, std::array<const char*, kPetPointCount> points,
                      const char* potential,
                      std::array<const char*, kPetAptitudeCount> aptitudes = {"1200", "1200", "1200", "1500", "1200",
                                                                              "1000"})
{
    PetEntry e;
    e.level = level;
    e.hp = hp;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        e.points[i] = points[i];
    }
    e.potential = potential;
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        e.aptitudes[i] = aptitudes[i];
    }
    return e;
}

}  // namespace zicalc::testing_support
