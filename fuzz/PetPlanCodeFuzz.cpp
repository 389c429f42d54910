// Feeds arbitrary text to the pet plan code reader, and the same bytes sealed as a code (check
// bytes and base32 added) so that the field reader behind the check is reached too; checks what
// an accepted code promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/pets/PetPlan.h"
#include "core/pets/PetSimulation.h"

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// CRC-16/CCITT-FALSE and base32, as the code writes them.
std::string Sealed(std::string_view payload)
{
    std::uint16_t crc = 0xFFFF;
    for (const char c : payload) {
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(c) << 8);
        for (int k = 0; k < 8; ++k) {
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    std::string bytes(payload);
    bytes.push_back(static_cast<char>(crc >> 8));
    bytes.push_back(static_cast<char>(crc & 0xFF));
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string out = "ZJ1-";
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 5) {
            out.push_back(kAlphabet[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0) {
        out.push_back(kAlphabet[(buffer << (5 - bits)) & 31]);
    }
    return out;
}

void CheckDecode(std::string_view text)
{
    using namespace zicalc;
    const auto read = DecodePetPlan(text);
    if (const auto* error = std::get_if<PetPlanCodeError>(&read)) {
        Check(!PetPlanCodeMessage(*error).empty());
        return;
    }
    const DecodedPetPlan& decoded = std::get<DecodedPetPlan>(read);
    // An accepted code is a plan the simulator would accept, written back to the very same code.
    Check(PetPlanValid(decoded.plan));
    const auto code = EncodePetPlan(decoded.plan);
    Check(code && *code == decoded.code);
    Check(code->size() <= MaxPetPlanCodeLength());
    const auto again = DecodePetPlan(*code);
    Check(std::holds_alternative<DecodedPetPlan>(again) && std::get<DecodedPetPlan>(again).plan == decoded.plan);
    // The simulator takes it and gives it back unchanged, and can compare it.
    PetSimulation sim;
    Check(!sim.RestorePlan(decoded.plan).warning());
    Check(sim.TakePlan(decoded.plan.kind) == decoded.plan);
    Check(ComparePetPlans(decoded.plan, decoded.plan).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecode(bytes);
    if (size <= 160) {
        CheckDecode(Sealed(bytes));
    }
    return 0;
}
