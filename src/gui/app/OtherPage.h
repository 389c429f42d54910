// The main window's 其它 page, with the buttons to the reference windows.

#pragma once

#include "gui/widgets/PageFrame.h"

namespace zicalc {

// The 其它 page, Frame2(6): scenes, crafting, NPC search and the buttons to the reference windows.
class OtherPage final : public PageFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OtherPage)

public:
    explicit OtherPage(QWidget* parent = nullptr);

signals:
    // The buttons to the windows this page opens (the main window opens them).
    void attributeListRequested();     // Form7, from the crafting frame
    void officialPostsRequested();     // Button15 官职贡献, Form6
    void furnitureRecipesRequested();  // Button20 家具配方, Form11
    void commerceRequested();          // dcButton2 商会系统, Form19
    void storylineRequested();         // dcButton3 剧情任务, Form18
    void tradeClockRequested();        // dcButton5 跑商辅助, Form20
};

}  // namespace zicalc
