/*
 * Keeps three pieces of state: the backups listed with each one's question count, an optional
 * merge preview whose conflict rows hold the player's ticks, and the confirmation awaiting an
 * answer. Every action that changes any of them ends in Update(), which rebuilds the whole view
 * from that state. Restore() and Merge() only record what is pending and return a question.
 * Confirmed() carries it out and reads the backups again. A restore or merge that was done sets
 * bankChanged_, which TakeBankChanged() hands out once.
 */
#include "core/exam/BankToolsModel.h"

#include <algorithm>

#include "core/exam/QuestionStore.h"

namespace zicalc {
namespace {

constexpr std::string_view kNoBackupsLine = "还没有备份：修改、删除、恢复或合并题库之前会自动备份。";
constexpr std::string_view kRestoredMessage = "恢复完毕!";

// For example the backup's time text, four spaces, then "3道题".
std::string BackupLine(const BankBackup& backup, std::size_t count)
{
    return backup.TimeText() + "    " + std::to_string(count) + "道题";
}

}  // namespace

std::string_view ConflictHeader(ConflictColumn column)
{
    switch (column) {
        case ConflictColumn::TakeTheirs:
            return "用对方的";
        case ConflictColumn::Question:
            return "题目";
        case ConflictColumn::OurAnswer:
            return "我们的答案";
        case ConflictColumn::TheirAnswer:
            return "对方的答案";
    }
    return {};
}

BankToolsModel::BankToolsModel(std::filesystem::path bankPath, BankBackups& backups)
    : bankPath_(std::move(bankPath)), backups_(backups)
{
    // ListBackups() must come first: Update() indexes listedCounts_ alongside listed_, so the two
    // need the same length.
    ListBackups();
    Update();
}

void BankToolsModel::Refresh()
{
    ListBackups();
    Update();
}

void BankToolsModel::ListBackups()
{
    listed_ = backups_.List();
    listedCounts_.clear();
    for (const BankBackup& b : listed_) {
        listedCounts_.push_back(BackupQuestionCount(b.path));
    }
    // A new listing may order the backups differently, so an old row number is dropped rather than
    // kept.
    selected_ = -1;
}

void BankToolsModel::SelectBackup(int row)
{
    // Any row outside the list, negative included, becomes -1 and disables 恢复. With 3 backups, row
    // 5 gives -1.
    selected_ = row >= 0 && static_cast<std::size_t>(row) < listed_.size() ? row : -1;
    Update();
}

Outcome BankToolsModel::Restore()
{
    Outcome out;
    // With nothing selected the outcome is empty and pending_ is left as it was.
    if (selected_ < 0) {
        return out;
    }
    const auto row = static_cast<std::size_t>(selected_);
    pending_ = Pending::Restore;
    out.Confirm(std::string(form23::kConfirmTitle), "用" + listed_[row].TimeText() + "的备份（" +
                                                        std::to_string(listedCounts_[row]) +
                                                        "道题）恢复题库吗？现在的题库会先备份。");
    return out;
}

Outcome BankToolsModel::PreviewFile(const std::filesystem::path& theirs)
{
    Outcome out;
    if (theirs.empty()) {
        return out;
    }
    // Dropped before reading, so a file that fails to read leaves no stale preview behind.
    // previewNumber_ still changes.
    DropPreview();
    MergePreviewResult result = PreviewMergeFiles(bankPath_, theirs);
    preview_ = std::move(result.preview);
    if (!preview_) {
        out.Warn(std::move(result.message));
    }
    Update();
    return out;
}

void BankToolsModel::SetTakeTheirs(std::size_t row, bool take)
{
    // An unchanged tick or a row past the conflicts returns without rebuilding the view.
    if (!preview_ || row >= preview_->conflicts.size() || preview_->conflicts[row].takeTheirs == take) {
        return;
    }
    preview_->conflicts[row].takeTheirs = take;
    Update();
}

void BankToolsModel::SetAllTheirs(bool take)
{
    if (!preview_) {
        return;
    }
    preview_->TakeTheirsEverywhere(take);
    Update();
}

bool BankToolsModel::TakesTheirs(std::size_t row) const
{
    return preview_ && row < preview_->conflicts.size() && preview_->conflicts[row].takeTheirs;
}

std::size_t BankToolsModel::TickedCount() const
{
    if (!preview_) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(preview_->conflicts.begin(), preview_->conflicts.end(),
                                                  [](const MergeConflict& c) { return c.takeTheirs; }));
}

std::string_view BankToolsModel::ConflictCell(std::size_t row, ConflictColumn column) const
{
    if (!preview_ || row >= preview_->conflicts.size()) {
        return {};
    }
    const MergeConflict& c = preview_->conflicts[row];
    switch (column) {
        case ConflictColumn::Question:
            return c.mine.question;
        case ConflictColumn::OurAnswer:
            return c.mine.correct;
        case ConflictColumn::TheirAnswer:
            return c.theirs.correct;
        case ConflictColumn::TakeTheirs:
            break;
    }
    return {};
}

Outcome BankToolsModel::Merge()
{
    Outcome out;
    // Also refused while the view says 确认合并 is disabled. The view is current because every change
    // calls Update().
    if (!preview_ || !view_.mergeEnabled) {
        return out;
    }
    pending_ = Pending::Merge;
    out.Confirm(std::string(form23::kConfirmTitle), "合并吗？将新增" + std::to_string(preview_->added.size()) +
                                                        "道题，" + std::to_string(TickedCount()) +
                                                        "道冲突的题改用对方的答案；现在的题库会先备份。");
    return out;
}

Outcome BankToolsModel::Confirmed()
{
    Outcome out;
    // Cleared before acting, so a second call finds nothing pending and returns an empty outcome
    // without listing again.
    const Pending pending = pending_;
    pending_ = Pending::None;
    // selected_ is read now, not when Restore() asked. A selection of -1 at this point restores
    // nothing.
    if (pending == Pending::Restore && selected_ >= 0) {
        const BankEditResult result =
            RestoreBankBackup(bankPath_, backups_, listed_[static_cast<std::size_t>(selected_)]);
        if (result.done) {
            bankChanged_ = true;
            // The preview was worked out against the file just replaced.
            DropPreview();
        }
        out.Warn(result.done ? std::string(kRestoredMessage) : result.message);
    } else if (pending == Pending::Merge && preview_) {
        const BankEditResult result = ApplyMerge(bankPath_, backups_, *preview_);
        // The preview is dropped even when the merge was refused, since it was refused against
        // this file or already used.
        bankChanged_ = result.done;
        DropPreview();
        out.Warn(result.message);
    } else {
        return out;
    }
    // Both actions back the file up first, so the list gains an entry. Listing again also clears
    // the selection.
    ListBackups();
    Update();
    return out;
}

void BankToolsModel::DropPreview()
{
    preview_.reset();
    // The number changes on every drop, so the window can tell a new preview from the old even
    // when their counts match.
    ++previewNumber_;
}

Outcome BankToolsModel::Declined()
{
    pending_ = Pending::None;
    return {};
}

bool BankToolsModel::TakeBankChanged()
{
    const bool changed = bankChanged_;
    bankChanged_ = false;
    return changed;
}

void BankToolsModel::Update()
{
    BankToolsView v;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        v.backupLines.push_back(BackupLine(listed_[i], listedCounts_[i]));
    }
    v.backupsSelectable = !listed_.empty();
    if (listed_.empty()) {
        v.backupLines.emplace_back(kNoBackupsLine);
    }
    v.selectedBackup = selected_;
    v.restoreEnabled = selected_ >= 0;
    v.previewVisible = preview_.has_value();
    v.previewNumber = previewNumber_;
    if (preview_) {
        v.counts = "新题：" + std::to_string(preview_->added.size()) + "道    已有：" + std::to_string(preview_->same) +
                   "道    冲突：" + std::to_string(preview_->conflicts.size()) + "道";
        v.conflictCount = preview_->conflicts.size();
        const std::size_t ticked = TickedCount();
        // With 3 conflicts and 1 ticked this is Some. With no conflicts, ticked is 0 and the state
        // is None.
        v.allTheirs = ticked == 0 ? TickState::None : ticked == v.conflictCount ? TickState::All : TickState::Some;
        v.allTheirsEnabled = v.conflictCount > 0;
        // A merge that adds and changes nothing would only rewrite the file and use up a backup.
        v.mergeEnabled = preview_->HasChanges();
        if (!v.mergeEnabled) {
            v.mergeToolTip = std::string(form23::kNothingToMergeTip);
        }
    }
    // The view is replaced whole, never patched, so no field keeps a value from an earlier
    // preview.
    view_ = std::move(v);
}

}  // namespace zicalc
