#pragma once

#include <string_view>

#include "core/app/Outcome.h"
#include "core/pets/PetPlanStore.h"

// What the simulator's plan buttons say and fill in, beside the plans themselves.
namespace zicalc {

// 存为方案…: a yes/no question when a plan of the typed name exists (saving replaces it); an
// empty outcome otherwise (a new name, or one the store will refuse with its own message).
Outcome AskBeforeSavingPlan(const PetPlanStore& store, std::string_view typedName);

// 删除方案: the question before the plan of that name goes.
Outcome AskBeforeDeletingPlan(std::string_view name);

// 复制方案码: the code is on the clipboard, said in the status field.
Outcome PlanCodeCopied();

// 填入资质: Text5(0 … 5) from the encyclopedia for the 名称 entry `kindName` (a cell without a
// number empties its field); a kind the encyclopedia does not list is told and nothing changes.
// While the simulation runs the aptitudes are fixed: nothing at all.
Outcome FillAptitudes(std::string_view kindName, bool simulationActive);

}  // namespace zicalc
