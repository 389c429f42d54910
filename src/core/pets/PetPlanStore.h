#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/Outcome.h"
#include "core/pets/PetSimulation.h"

namespace zicalc {

inline constexpr std::string_view kPetPlanFileName = "pets.json";
// Characters (not bytes) of a plan's name.
inline constexpr std::size_t kPetPlanNameMaxLength = 20;
// More plans than a drop-down list serves; it keeps the file far below the size it is read to.
inline constexpr std::size_t kPetPlanMaxCount = 500;

struct NamedPetPlan final {
    std::string name;
    PetPlan plan;
};

// A plan's name as typed, trimmed; nothing when it is empty, longer than kPetPlanNameMaxLength
// characters, or holds a control character or broken UTF-8.
std::optional<std::string> NormalisePetPlanName(std::string_view typed);

// The named plans of pets.json: a JSON object of name → plan code, in the order the plans were
// first saved (a replace keeps its place). Every change is written at once through the atomic
// writer; a change the file refuses is undone in memory, so the list always matches the file.
class PetPlanStore final {
public:
    explicit PetPlanStore(std::filesystem::path file);

    // Reads the file. Missing: no plans, silently. A file that is not such a JSON object is set
    // aside as pets.json.bad (or .bad2, .bad3 … , never over an older one) and reported; an entry
    // whose code does not read is dropped from the list and reported, the others kept. The warning
    // says what happened; nothing is written by reading.
    Outcome Load();

    const std::vector<NamedPetPlan>& plans() const { return plans_; }
    std::vector<std::string> names() const;
    // Whether a plan of that (normalised) name exists: saving it replaces, which the window asks first.
    bool Exists(std::string_view name) const;
    const PetPlan* Find(std::string_view name) const;

    // Saves `plan` under `name`, replacing a plan of that name. A bad name, an invalid plan or a
    // new plan beyond kPetPlanMaxCount is refused with a warning; so is a write the file system refuses, and then
    // nothing changes. A file changed elsewhere since it was read is not replaced: it is read again (the list then
    // shows what it holds) and the save is refused, to be tried again.
    Outcome Save(std::string_view name, const PetPlan& plan);
    // Deletes the plan of that name (nothing if there is none), writing the file at once.
    Outcome Remove(std::string_view name);

    const std::filesystem::path& file() const { return file_; }

private:
    // One entry of the file; an entry whose code does not read has no plan and is written back
    // as it was, so that nothing the player saved is lost by a save of another plan.
    struct Entry final {
        std::string name;
        std::string code;
        std::optional<PetPlan> plan;
    };

    Outcome Write(std::vector<Entry> next);
    void Rebuild();

    std::filesystem::path file_;
    std::vector<Entry> entries_;
    std::vector<NamedPetPlan> plans_;
    // The file's bytes as last read or written here; none when there was no file.
    std::optional<std::string> lastBytes_;
    // Set when the file could neither be read nor set aside: writing would lose it.
    std::optional<std::string> blocked_;
};

}  // namespace zicalc
