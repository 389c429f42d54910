#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Outcome.h"
#include "core/exam/BankBackups.h"
#include "core/exam/BankMerge.h"

namespace zicalc {

// The controls of Form23 (题库备份与合并), named once for the window and its model.
namespace form23 {
inline constexpr std::string_view kWindow = "Form23";
inline constexpr std::string_view kBackupFrame = "Frame1";
inline constexpr std::string_view kBackupList = "List1";
inline constexpr std::string_view kPreviewFrame = "Frame2";
inline constexpr std::string_view kCounts = "Label1";
inline constexpr std::string_view kAllTheirs = "Check2";
inline constexpr std::string_view kConflicts = "Grid1";
inline constexpr std::string_view kRestore = "Button1(0)";
inline constexpr std::string_view kMerge = "Button1(1)";
inline constexpr std::string_view kClose = "Button1(2)";
inline constexpr std::string_view kConfirmMerge = "Button1(3)";

inline constexpr std::string_view kTitle = "题库备份与合并";
inline constexpr std::string_view kBackupCaption = "备份（最新的在前，保留最近20个）";
inline constexpr std::string_view kPreviewCaption = "合并预览";
inline constexpr std::string_view kAllTheirsCaption = "全部用对方的";
inline constexpr std::string_view kRestoreCaption = "恢复";
inline constexpr std::string_view kMergeCaption = "合并题库";
inline constexpr std::string_view kCloseCaption = "关闭";
inline constexpr std::string_view kConfirmMergeCaption = "确认合并";
inline constexpr std::string_view kChooseFileTitle = "选择要合并的题库";
inline constexpr std::string_view kChooseFileFilter = "题库 (*.dat);;所有文件 (*)";
inline constexpr std::string_view kConfirmTitle = "请确认";
inline constexpr std::string_view kNothingToMergeTip = "没有新题，也没有选用对方答案的冲突题，无需合并";
}  // namespace form23

// The columns of the conflict table: the tick first, so the scroll bar never covers it.
enum class ConflictColumn { TakeTheirs = 0, Question = 1, OurAnswer = 2, TheirAnswer = 3 };
inline constexpr int kConflictColumns = 4;
std::string_view ConflictHeader(ConflictColumn column);

// Whether "全部用对方的" is ticked: for none, some or all of the conflicts.
enum class TickState { None, Some, All };

// What Form23 shows, whole.
struct BankToolsView final {
    std::vector<std::string> backupLines;  // "2026-12-10 16:05:03    3道题", or the one line saying there is none
    bool backupsSelectable = false;        // false while the list only says there is none
    int selectedBackup = -1;
    bool restoreEnabled = false;
    bool previewVisible = false;
    std::size_t previewNumber = 0;  // changes whenever the preview is replaced or dropped
    std::string counts;             // "新题：2道    已有：2道    冲突：1道"
    std::size_t conflictCount = 0;
    TickState allTheirs = TickState::None;
    bool allTheirsEnabled = false;  // only with conflicts to tick
    bool mergeEnabled = false;      // only when the merge would add or change something
    std::string mergeToolTip;
};

// The model behind Form23: the backups of the bank file (restore one) and the merge of another
// player's bank (preview, choose per conflict, carry it out). Every file is read and written
// here; the window asks, renders view() and shows the outcome's message.
//
// A restore or merge is asked first: the action returns a confirmation, and the window calls
// Confirmed() on "yes" or Declined() on "no". Afterwards TakeBankChanged() says whether the bank
// file was replaced, so its owner reads it again.
class BankToolsModel final {
public:
    BankToolsModel(std::filesystem::path bankPath, BankBackups& backups);

    const BankToolsView& view() const { return view_; }

    // Reads the backups folder again (the window's opening).
    void Refresh();

    void SelectBackup(int row);
    // 恢复: asks whether to restore the selected backup.
    Outcome Restore();

    // 合并题库 with the file the player chose (an empty path: cancelled, nothing happens).
    Outcome PreviewFile(const std::filesystem::path& theirs);
    // Whether conflict `row` takes their answer; all of them at once.
    void SetTakeTheirs(std::size_t row, bool take);
    void SetAllTheirs(bool take);
    bool TakesTheirs(std::size_t row) const;
    // The text of one cell of the conflict table (the tick column has none).
    std::string_view ConflictCell(std::size_t row, ConflictColumn column) const;
    // 确认合并: asks whether to merge.
    Outcome Merge();

    // The answer to the question the last action asked.
    bool awaitingAnswer() const { return pending_ != Pending::None; }
    Outcome Confirmed();
    Outcome Declined();

    // True once after the bank file was replaced.
    bool TakeBankChanged();

private:
    enum class Pending { None, Restore, Merge };

    void ListBackups();
    void DropPreview();
    void Update();
    std::size_t TickedCount() const;

    std::filesystem::path bankPath_;
    BankBackups& backups_;
    std::vector<BankBackup> listed_;
    std::vector<std::size_t> listedCounts_;
    int selected_ = -1;
    std::optional<MergePreview> preview_;  // the per-conflict choices live in its rows
    std::size_t previewNumber_ = 0;
    Pending pending_ = Pending::None;
    bool bankChanged_ = false;
    BankToolsView view_;
};

}  // namespace zicalc
