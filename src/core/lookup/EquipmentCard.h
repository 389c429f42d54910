#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app/Outcome.h"

namespace zicalc {

// The control names of the crafted-equipment window Form7.
namespace form7 {
inline constexpr std::string_view kWindow = "Form7";
inline constexpr std::string_view kFrame1 = "Frame1";
inline constexpr std::array<std::string_view, 6> kPicture1{"Picture1(0)", "Picture1(1)", "Picture1(2)",
                                                           "Picture1(3)", "Picture1(4)", "Picture1(5)"};
inline constexpr std::string_view kCombo1 = "Combo1";
inline constexpr std::array<std::string_view, 4> kOption1{"Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)"};
inline constexpr std::array<std::string_view, 2> kLabel1{"Label1(0)", "Label1(1)"};
inline constexpr std::array<std::string_view, 2> kLabel2{"Label2(0)", "Label2(1)"};
inline constexpr std::array<std::string_view, 2> kText1{"Text1(0)", "Text1(1)"};
inline constexpr std::array<std::string_view, 2> kButton2{"Button2(0)", "Button2(1)"};
inline constexpr std::array<std::string_view, 6> kLabel3{"Label3(0)", "Label3(1)", "Label3(2)",
                                                         "Label3(3)", "Label3(4)", "Label3(5)"};
inline constexpr std::array<std::string_view, 8> kButton1{"Button1(0)", "Button1(1)", "Button1(2)", "Button1(3)",
                                                          "Button1(4)", "Button1(5)", "Button1(6)", "Button1(7)"};
}  // namespace form7

// What the crafted-equipment window shows, control by control, as it shows it.
struct EquipmentCardView final {
    int equipment = 0;                   // CurrentEquipment: the value table shown (Picture1(k))
    std::string levelCaption;            // Label1(0), "武器等级:"
    std::string attributesCaption;       // Label1(1), "武器属性:"
    std::array<std::string, 2> labels;   // Label2(0), Label2(1) ("无" when there is no second one)
    std::array<std::string, 2> values;   // Text1(0), Text1(1)
    bool secondLocked = false;           // Text1(1) read-only (衣服, 项链)
    std::string level;                   // Combo1
    int quality = 0;                     // the selected Option1(i)
    std::array<std::string, 6> results;  // Label3(0) … Label3(5)
};

// The crafted-equipment window's state and its handlers. The window copies what the user typed or
// chose into the model (SetValue, SetLevel, SetQuality) and renders view() after every handler.
class EquipmentCard final {
public:
    EquipmentCard();

    const EquipmentCardView& view() const { return view_; }

    void SetValue(int field, std::string text);
    void SetLevel(std::string text);
    void SetQuality(int option);

    // Button1(0) … Button1(5): shows another type and starts it afresh; the type shown: nothing.
    void ChooseType(int type);
    // Button1(6) "说明": the six note lines, inputs kept.
    void ShowNotes();
    // Button2(1) "重设".
    void Reset();
    // Button2(0) "确定": the player's values against the base values of level and quality.
    void Confirm();

    // The window's buttons by index: Button1(0 … 5) a type, Button1(6) the notes, and
    // kEquipmentCloseButton "关闭" closes the window; Button2(0) 确定, Button2(1) 重设, after which
    // the focus goes to the first type button.
    static constexpr int kNotesButton = 6;
    static constexpr int kEquipmentCloseButton = 7;
    Outcome PressType(int index);
    Outcome PressAction(int index);

private:
    void ClearResults();

    EquipmentCardView view_;
};

}  // namespace zicalc
