// The pet plan comparison window (方案对比).

#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>

#include "core/pets/PetPlan.h"

class QComboBox;
class QLineEdit;

namespace zicalc {

class Form4;

// Where a window of `size` goes beside the window `beside` on the screen area `area`, `gap` apart:
// to its right where there is room, else to its left, top edges level (kept on the screen); nothing
// where neither side has room.
std::optional<QPoint> PlaceBeside(const QRect& area, const QRect& beside, const QSize& size, int gap);

// "方案对比": two plans side by side, each the simulator's current state or a saved plan, with
// every figure and the difference coloured. It follows the simulator it was opened from (a plan
// saved, deleted or changed there shows here at once) and closes with it.
class Form24 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form24)

public:
    explicit Form24(Form4& source, QWidget* parent = nullptr);
    ~Form24() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeBesideSource();
    void refresh();
    void fillLists();
    std::optional<PetPlan> chosen(std::size_t side) const;

    QPointer<Form4> source_;
    std::array<QComboBox*, 2> combos_{};
    std::array<QLineEdit*, kPetFigureCount> left_{};
    std::array<QLineEdit*, kPetFigureCount> right_{};
    std::array<QLineEdit*, kPetFigureCount> difference_{};
    bool shownOnce_ = false;
};

}  // namespace zicalc
