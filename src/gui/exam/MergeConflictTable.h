#pragma once

#include <QAbstractTableModel>

namespace zicalc {

class BankToolsModel;

// The merge preview's conflicts as a table: rows are read from the bank tools' model on demand
// (a merge may bring 100,000 conflicts), and the tick in the first column is that model's choice.
class MergeConflictTable final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MergeConflictTable)

public:
    explicit MergeConflictTable(BankToolsModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The rows changed whole (a new preview, or none).
    void reload();
    // Every tick changed at once.
    void ticksChanged();

signals:
    // The player ticked or cleared a conflict.
    void tickToggled();

private:
    BankToolsModel& model_;
    int rows_ = 0;
};

}  // namespace zicalc
