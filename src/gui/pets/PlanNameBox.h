// The small box that asks the name a pet plan is saved under.

#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;

namespace zicalc {

// "存为方案": one line for the name ("Text1"), 确定 ("Button1", which Enter presses) and 取消
// ("Button2"). Kept in reach like every modal box of the program.
class PlanNameBox final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanNameBox)

public:
    explicit PlanNameBox(const QString& suggestion, QWidget* parent = nullptr);

    QString name() const;

private:
    QLineEdit* field_;
};

// Asks for a plan's name through the program's modal lifecycle; nothing when the player cancels.
// The name comes back as typed: what a name may be is the store's decision.
std::optional<QString> AskPlanName(const QString& suggestion, QWidget* parent);

}  // namespace zicalc
