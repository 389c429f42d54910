/*
 * Finds pets and certification fees by exact text match over the fixed tables, and turns a chosen
 * pet's twelve texts into updates of the fields Text16(0) … Text16(11).
 */
#include "core/pets/PetCatalogue.h"

#include <string>

namespace zicalc {

// A linear scan where the first matching row wins; the carry level is compared as text, so "5"
// matches but "05" does not.
std::optional<std::string_view> CertificationFee(std::string_view carryLevel)
{
    for (const auto& row : CertificationFeeTable) {
        if (row.carryLevel == carryLevel) {
            return row.fee;
        }
    }
    return std::nullopt;
}

const PetRecord* FindPet(std::string_view name)
{
    for (const auto& pet : PetCatalogue) {
        if (pet.name == name) {
            return &pet;
        }
    }
    return nullptr;
}

Outcome PetLookup(std::string_view name)
{
    Outcome out;
    // For an unknown name the outcome stays empty, so no field changes.
    if (const PetRecord* pet = FindPet(name)) {
        const auto texts = pet->texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out.Text(pet_encyclopedia_frame::kText16.at(i), std::string(texts[i]));
        }
    }
    return out;
}

}  // namespace zicalc
