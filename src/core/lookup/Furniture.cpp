/*
 * Maps each furniture window label index to one of three tables: materials 0–17, recipes 18–55 and
 * name-only pieces 56–74, with 75 as the "nothing selected" sentinel. FurnitureCard holds the
 * FurnitureView the window renders and the selected label. ClickLabel repaints the old selection
 * blue and the new one red, then copies the label's table row into the panel fields. ClickPage
 * always drops the selection, and only a real page change moves the highlighted page button and
 * empties the panel. PressLabel and PressButton route the window's actions to these handlers.
 */
#include "core/lookup/Furniture.h"

namespace zicalc {

// Each range is indexed by subtracting its first label. For example, label 20 reads
// FurnitureRecipes[2]. The sentinel 75 and anything outside 0–74 give an empty caption.
std::string_view FurnitureLabelCaption(int label)
{
    if (label >= 0 && label < kFirstRecipeLabel) {
        return MaterialPrices[static_cast<std::size_t>(label)].caption;
    }
    if (label >= kFirstRecipeLabel && label < kFirstNameOnlyLabel) {
        return FurnitureRecipes[static_cast<std::size_t>(label - kFirstRecipeLabel)].caption;
    }
    if (label >= kFirstNameOnlyLabel && label < kNoFurnitureLabel) {
        return FurnitureNamesOnly[static_cast<std::size_t>(label - kFirstNameOnlyLabel)].caption;
    }
    return {};
}

// The page bounds are 0–17 on page 0, 18–33 on page 1, 34–55 on page 2, 56–69 on page 3 and 70–74
// on page 4. The sentinel and higher labels give -1, and negative labels pass the first test and
// give 0.
int FurnitureLabelPage(int label)
{
    if (label < kFirstRecipeLabel) {
        return 0;
    }
    if (label < 34) {
        return 1;
    }
    if (label < kFirstNameOnlyLabel) {
        return 2;
    }
    if (label < 70) {
        return 3;
    }
    return label < kNoFurnitureLabel ? 4 : -1;
}

// Matches on the shown name, not the caption, by a linear scan in which the first match wins.
std::int32_t MaterialPriceOf(std::string_view name)
{
    for (const MaterialPrice& m : MaterialPrices) {
        if (m.name == name) {
            return m.price;
        }
    }
    return 0;
}

// Page 0 is marked as selected here because view_.page starts at 0.
FurnitureCard::FurnitureCard()
{
    view_.labelColours.fill(colours::kBlue);
    view_.pageButtons.fill(kFurniturePageButton);
    view_.pageButtons[0] = colours::kSelectedCategory;
}

void FurnitureCard::ClearSelection()
{
    // selected_ may be the sentinel 75, which is still a valid index because labelColours has 76
    // entries.
    view_.labelColours[static_cast<std::size_t>(selected_)] = colours::kBlue;
    selected_ = kNoFurnitureLabel;
}

void FurnitureCard::ClickLabel(int label)
{
    // The sentinel is rejected as well, so a click can never select "nothing".
    if (label < 0 || label >= kNoFurnitureLabel) {
        return;
    }
    // Clicking the already selected label skips the recolouring but still rewrites the panel
    // below.
    if (label != selected_) {
        view_.labelColours[static_cast<std::size_t>(selected_)] = colours::kBlue;
        view_.labelColours[static_cast<std::size_t>(label)] = colours::kRed;
        selected_ = label;
    }
    // A material writes only the name and the total column. Materials, the other prices and the
    // level keep whatever they held before.
    if (label < kFirstRecipeLabel) {
        const MaterialPrice& m = MaterialPrices[static_cast<std::size_t>(label)];
        view_.name = m.name;
        view_.prices[4] = std::to_string(m.price);
    } else if (label < kFirstNameOnlyLabel) {
        const FurnitureRecipe& r = FurnitureRecipes[static_cast<std::size_t>(label - kFirstRecipeLabel)];
        // All four columns are written. A two-material recipe leaves columns 2 and 3 with empty
        // names and blank prices.
        for (std::size_t i = 0; i < r.materials.size(); ++i) {
            view_.materials[i] = r.materials[i];
            // A column without a material stays blank, not "0".
            view_.prices[i] = r.materials[i].empty() ? std::string() : std::to_string(MaterialPriceOf(r.materials[i]));
        }
        view_.level = r.level;
        view_.name = r.name;
        // The total comes from the table, not from summing the column prices.
        view_.prices[4] = std::to_string(r.total);
    } else {
        view_.name = FurnitureNamesOnly[static_cast<std::size_t>(label - kFirstNameOnlyLabel)].name;
    }
}

void FurnitureCard::ClickPage(int page)
{
    if (page < 0 || page >= kFurniturePageCount) {
        return;
    }
    // Clearing happens before the same-page test, so clicking the current page deselects the label
    // but keeps the panel's text.
    ClearSelection();
    if (page == view_.page) {
        return;
    }
    view_.pageButtons[static_cast<std::size_t>(view_.page)] = kFurniturePageButton;
    view_.pageButtons[static_cast<std::size_t>(page)] = colours::kSelectedCategory;
    view_.page = page;
    for (auto& s : view_.materials) {
        s.clear();
    }
    for (auto& s : view_.prices) {
        s.clear();
    }
    view_.level.clear();
    view_.name.clear();
}

Outcome FurnitureCard::PressLabel(int label)
{
    ClickLabel(label);
    return {};
}

Outcome FurnitureCard::PressButton(int index)
{
    // Index 5 closes the window. Every other index goes to ClickPage, which ignores values outside
    // 0–4.
    if (index == kFurnitureCloseButton) {
        ClearSelection();
    } else {
        ClickPage(index);
    }
    return {};
}

}  // namespace zicalc
