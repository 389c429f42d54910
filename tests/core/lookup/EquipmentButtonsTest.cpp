#include <gtest/gtest.h>

#include "core/lookup/EquipmentCard.h"

using namespace zicalc;

namespace {

void ExpectSameView(const EquipmentCard& a, const EquipmentCard& b)
{
    EXPECT_EQ(a.view().equipment, b.view().equipment);
    EXPECT_EQ(a.view().labels, b.view().labels);
    EXPECT_EQ(a.view().values, b.view().values);
    EXPECT_EQ(a.view().results, b.view().results);
}

// The window's buttons by index: types, the notes, and 确定/重设 sending the focus to 武器.
TEST(EquipmentButtons, IndexPicksTheHandler)
{
    EquipmentCard pressed;
    EquipmentCard direct;
    pressed.PressType(3);
    direct.ChooseType(3);
    ExpectSameView(pressed, direct);
    EXPECT_EQ(pressed.view().equipment, 3);

    pressed.PressType(EquipmentCard::kNotesButton);
    direct.ShowNotes();
    ExpectSameView(pressed, direct);
    EXPECT_NE(pressed.view().results[0], "");

    // 关闭 is the window's own: the card stays as it is.
    EXPECT_FALSE(pressed.PressType(EquipmentCard::kEquipmentCloseButton).HasUpdates());
    ExpectSameView(pressed, direct);

    for (const int action : {0, 1}) {
        pressed.SetValue(0, "");
        direct.SetValue(0, "");
        const Outcome out = pressed.PressAction(action);
        action == 0 ? direct.Confirm() : direct.Reset();
        ExpectSameView(pressed, direct);
        EXPECT_EQ(out.focus(), "Button1(0)");
        EXPECT_FALSE(out.message());
    }
}

}  // namespace
