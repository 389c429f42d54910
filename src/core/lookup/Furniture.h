#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"
#include "core/app/Rgb.h"

namespace zicalc {

// A furniture material: the label's caption, the name the recipe panel shows, its price in 两.
struct MaterialPrice final {
    std::string_view caption;
    std::string_view name;
    std::int32_t price;
};

// A furniture recipe of grade one or two: two to four materials (by shown name, in order, empty
// past the last) and the total of their prices.
struct FurnitureRecipe final {
    std::string_view caption;
    std::string_view name;
    std::string_view level;
    std::array<std::string_view, 4> materials;
    std::int32_t total;
};

// A piece of grade three or four, of which only the name is known.
struct FurnitureName final {
    std::string_view caption;
    std::string_view name;
};

// The labels of the furniture window, in index order: materials, recipes, names only, then the
// caption-less label that stands for "nothing selected".
inline constexpr int kFirstRecipeLabel = 18;
inline constexpr int kFirstNameOnlyLabel = 56;
inline constexpr int kNoFurnitureLabel = 75;
inline constexpr int kFurnitureLabelCount = 76;
inline constexpr int kFurniturePageCount = 5;

extern const std::array<MaterialPrice, 18> MaterialPrices;      // Label(0) … Label(17)
extern const std::array<FurnitureRecipe, 38> FurnitureRecipes;  // Label(18) … Label(55)
extern const std::array<FurnitureName, 19> FurnitureNamesOnly;  // Label(56) … Label(74)

// Caption of Label(i) ("" for the sentinel) and the page it sits on.
std::string_view FurnitureLabelCaption(int label);
int FurnitureLabelPage(int label);

// The price of a material by its shown name; 0 for a name no material has.
std::int32_t MaterialPriceOf(std::string_view name);

inline constexpr Rgb kFurniturePageButton{210, 209, 228};

// The control names of the furniture window Form11 and its recipe panel.
namespace form11 {
inline constexpr std::string_view kWindow = "Form11";
inline constexpr std::array<std::string_view, 5> kFrame2{"Frame2(0)", "Frame2(1)", "Frame2(2)", "Frame2(3)",
                                                         "Frame2(4)"};
inline constexpr std::array<std::string_view, 76> kLabel{
    "Label(0)",  "Label(1)",  "Label(2)",  "Label(3)",  "Label(4)",  "Label(5)",  "Label(6)",  "Label(7)",  "Label(8)",
    "Label(9)",  "Label(10)", "Label(11)", "Label(12)", "Label(13)", "Label(14)", "Label(15)", "Label(16)", "Label(17)",
    "Label(18)", "Label(19)", "Label(20)", "Label(21)", "Label(22)", "Label(23)", "Label(24)", "Label(25)", "Label(26)",
    "Label(27)", "Label(28)", "Label(29)", "Label(30)", "Label(31)", "Label(32)", "Label(33)", "Label(34)", "Label(35)",
    "Label(36)", "Label(37)", "Label(38)", "Label(39)", "Label(40)", "Label(41)", "Label(42)", "Label(43)", "Label(44)",
    "Label(45)", "Label(46)", "Label(47)", "Label(48)", "Label(49)", "Label(50)", "Label(51)", "Label(52)", "Label(53)",
    "Label(54)", "Label(55)", "Label(56)", "Label(57)", "Label(58)", "Label(59)", "Label(60)", "Label(61)", "Label(62)",
    "Label(63)", "Label(64)", "Label(65)", "Label(66)", "Label(67)", "Label(68)", "Label(69)", "Label(70)", "Label(71)",
    "Label(72)", "Label(73)", "Label(74)", "Label(75)"};
inline constexpr std::array<std::string_view, 6> kButton1{"Button1(0)", "Button1(1)", "Button1(2)",
                                                          "Button1(3)", "Button1(4)", "Button1(5)"};
inline constexpr std::string_view kText1 = "Text1";  // the recipe panel
inline constexpr std::array<std::string_view, 4> kText2{"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)"};
inline constexpr std::array<std::string_view, 5> kText3{"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)"};
inline constexpr std::string_view kText4 = "Text4";
inline constexpr std::array<std::string_view, 3> kText5{"Text5(0)", "Text5(1)", "Text5(2)"};
inline constexpr std::string_view kText6 = "Text6";
}  // namespace form11

// What the furniture window shows.
struct FurnitureView final {
    int page = 0;                                          // CurrentFurniturePage
    std::array<Rgb, kFurniturePageCount> pageButtons{};    // Button1(0) … Button1(4)
    std::array<Rgb, kFurnitureLabelCount> labelColours{};  // Label(0) … Label(75)
    std::array<std::string, 4> materials;                  // Text2(0) … Text2(3)
    std::array<std::string, 5> prices;                     // Text3(0) … Text3(4), (4) the total
    std::string level;                                     // Text6
    std::string name;                                      // Text4
};

// The furniture window's state and handlers; the window renders view() after each.
class FurnitureCard final {
public:
    FurnitureCard();

    const FurnitureView& view() const { return view_; }
    int selected() const { return selected_; }

    void ClickLabel(int label);  // Label(i)
    void ClickPage(int page);    // Button1(0) … Button1(4)
    void ClearSelection();       // also the first step of "关闭"

    // The window's actions: a click on Label(i); Button1(k), where 0 … 4 show a page and
    // kFurnitureCloseButton "关闭" clears the selection before the window closes.
    static constexpr int kFurnitureCloseButton = kFurniturePageCount;
    Outcome PressLabel(int label);
    Outcome PressButton(int index);

private:
    FurnitureView view_;
    int selected_ = kNoFurnitureLabel;  // SelectedFurnitureLabel
};

}  // namespace zicalc
