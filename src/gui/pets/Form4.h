// The pet attribute simulator window (召唤兽属性预测).

#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "core/pets/PetPlanStore.h"
#include "core/pets/PetSimulation.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zicalc {

class ClickableField;
class DcButton;
class NumericField;
class PressRepeater;

// "召唤兽属性预测": the pet attribute simulator. The window holds one PetSimulation and shows its
// view whole after every operation that changed something.
class Form4 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form4)

public:
    explicit Form4(QWidget* parent = nullptr);
    ~Form4() override;

    // The saved plans and the current state as a plan (nothing before 确定), for the comparison.
    const PetPlanStore& plans() const { return store_; }
    std::optional<PetPlan> currentPlan() const;

signals:
    // 对比: the shell opens the comparison window beside the simulator.
    void compareRequested();
    // The saved plans or the simulation changed.
    void plansChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void apply(const Outcome& outcome);

    void onStart();
    void onLevelTick(int index);
    void onPointTick(int index);
    void onPointRight(int index);
    void onShareClick(int index);
    void onShareDown(int button, int index);

    void renderPlans();
    void onChoosePlan(int index);
    void onSaveAs();
    void onDeletePlan();
    void onCopyCode();
    void onPasteCode();
    void onFillAptitudes();
    // Shows `plan` in the simulator; true when it was taken.
    bool restore(const PetPlan& plan);

    PetSimulation sim_;
    std::optional<PetSimulationView> shown_;  // what render() last wrote
    PetPlanStore store_;
    std::string planName_;                // the saved plan on show, if the state came from one
    std::optional<Message> loadMessage_;  // what reading pets.json had to say, once the window is up
    bool shownOnce_ = false;

    QComboBox* combo1_ = nullptr;  // 等级
    QComboBox* combo2_ = nullptr;  // 名称
    std::array<NumericField*, kPetAptitudeCount> text5_{};
    std::array<QLineEdit*, kPetStatCount> text3_{};  // [0] is a NumericField, the HP input
    std::array<NumericField*, kPetPointCount> text4_{};
    std::array<ClickableField*, kPetShareFieldCount> text6_{};
    NumericField* text1Available_ = nullptr;    // Text1(0), also the potential input
    ClickableField* text1Remaining_ = nullptr;  // Text1(1)
    std::array<QLineEdit*, 2> text2_{};
    QLineEdit* text7_ = nullptr;
    DcButton* command1_ = nullptr;
    DcButton* command2_ = nullptr;
    DcButton* command3_ = nullptr;
    DcButton* command8_ = nullptr;
    std::array<DcButton*, 2> command4_{};

    // The plans: the saved ones by name, and what a plan can be done with.
    QComboBox* combo3_ = nullptr;    // 方案
    DcButton* command9_ = nullptr;   // 存为方案…
    DcButton* command10_ = nullptr;  // 删除方案
    DcButton* command11_ = nullptr;  // 对比
    DcButton* command12_ = nullptr;  // 复制方案码
    DcButton* command13_ = nullptr;  // 粘贴方案码
    DcButton* command14_ = nullptr;  // 填入资质

    // Held "-1"/"+1" (Timer1) and held "+"/"-" of the points (Timer2).
    PressRepeater* timer1_ = nullptr;
    PressRepeater* timer2_ = nullptr;
};

}  // namespace zicalc
