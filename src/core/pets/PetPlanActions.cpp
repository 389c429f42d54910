#include "core/pets/PetPlanActions.h"

#include <optional>
#include <string>

#include "core/pets/Form4Names.h"
#include "core/pets/PetPlan.h"

namespace zicalc {

Outcome AskBeforeSavingPlan(const PetPlanStore& store, std::string_view typedName)
{
    const std::optional<std::string> name = NormalisePetPlanName(typedName);
    if (!name || !store.Exists(*name)) {
        return Outcome();
    }
    return Outcome().Confirm("存为方案", "已有名为“" + *name + "”的方案，要替换它吗？");
}

Outcome AskBeforeDeletingPlan(std::string_view name)
{
    return Outcome().Confirm("删除方案", "要删除方案“" + std::string(name) + "”吗？");
}

Outcome PlanCodeCopied()
{
    // In the status field, as 保存 says its own: no box to close before pasting into the chat.
    return Outcome().Text(form4::kText7, "方案码已复制");
}

Outcome FillAptitudes(std::string_view kindName, bool simulationActive)
{
    if (simulationActive) {
        return Outcome();
    }
    const std::optional<CatalogueAptitudes> found = CatalogueAptitudesFor(kindName);
    if (!found) {
        // The 泡泡 and 超级 kinds have no page in the encyclopedia.
        return Outcome().Warn("图鉴中没有“" + std::string(kindName) + "”的资质，请照游戏中显示的填写。");
    }
    Outcome out;
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        out.Text(form4::kText5[i], found->texts[i]);
    }
    return out;
}

}  // namespace zicalc
