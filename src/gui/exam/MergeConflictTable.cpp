/*
 * Presents BankToolsModel's merge conflicts as a Qt table without copying them. rows_ caches the
 * conflict count, while cell text and ticks are asked of the model each time the view needs them,
 * and a tick writes straight back through SetTakeTheirs. The owner must call reload when a new
 * preview replaces the rows, and ticksChanged after changing every tick at once. Otherwise the
 * view keeps the old row count or repaints stale ticks.
 */
#include "gui/exam/MergeConflictTable.h"

#include "core/exam/BankToolsModel.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {
namespace {

// The tick column is the one whose ConflictColumn is TakeTheirs. The tick cell answers only the
// check state role, while the other columns give text.
constexpr int kTickColumn = static_cast<int>(ConflictColumn::TakeTheirs);
// A cell shows the start of a very long field; the tooltip has it whole.
constexpr qsizetype kShownCharacters = 200;

}  // namespace

MergeConflictTable::MergeConflictTable(BankToolsModel& model, QObject* parent)
    : QAbstractTableModel(parent), model_(model)
{
    // Cached here and in reload only. A change in the model's conflict count is not seen until
    // reload.
    rows_ = static_cast<int>(model_.view().conflictCount);
}

int MergeConflictTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int MergeConflictTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kConflictColumns;
}

QVariant MergeConflictTable::data(const QModelIndex& index, int role) const
{
    // Rows are checked against the cached count, so a view asking about a row the model has
    // dropped before reload gets nothing.
    if (!index.isValid() || index.row() >= rows_) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == kTickColumn) {
        if (role == Qt::CheckStateRole) {
            return model_.TakesTheirs(row) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    const QString text = ToQ(model_.ConflictCell(row, static_cast<ConflictColumn>(index.column())));
    // The cell shows the first 200 characters, and the tooltip has the whole field.
    return role == Qt::DisplayRole ? text.left(kShownCharacters) : text;
}

QVariant MergeConflictTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kConflictColumns) {
        return {};
    }
    return ToQ(ConflictHeader(static_cast<ConflictColumn>(section)));
}

Qt::ItemFlags MergeConflictTable::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (index.column() == kTickColumn) {
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    }
    return Qt::ItemIsEnabled;
}

bool MergeConflictTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the tick cell accepts a change, and only as a check state.
    if (!index.isValid() || index.column() != kTickColumn || role != Qt::CheckStateRole || index.row() >= rows_) {
        return false;
    }
    model_.SetTakeTheirs(static_cast<std::size_t>(index.row()),
                         static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Emitted after dataChanged, so listeners outside the view see the model already updated.
    emit tickToggled();
    return true;
}

void MergeConflictTable::reload()
{
    beginResetModel();
    rows_ = static_cast<int>(model_.view().conflictCount);
    endResetModel();
}

void MergeConflictTable::ticksChanged()
{
    // With no rows there is no valid index to name a range, so nothing is signalled.
    if (rows_ > 0) {
        emit dataChanged(index(0, kTickColumn), index(rows_ - 1, kTickColumn), {Qt::CheckStateRole});
    }
}

}  // namespace zicalc
