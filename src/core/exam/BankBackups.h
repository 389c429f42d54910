#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Clock.h"
#include "core/app/FileIo.h"

namespace zicalc {

struct BankEditResult;  // core/exam/QuestionStore.h

// How many backups of the bank file are kept; a new one beyond this removes the oldest.
inline constexpr std::size_t kBankBackupsKept = 20;

// The folder of the backups, beside the bank file.
inline constexpr std::string_view kBankBackupFolder = "backup";

inline constexpr std::string_view kBackupFailedMessage = "题库备份失败，题库文件没有改动！";
inline constexpr std::string_view kBackupUnreadableMessage = "这个备份已无法读取，题库文件没有改动！";
inline constexpr std::string_view kRestoreChangedMessage = "题库文件刚被其它程序改动了，没有恢复，请重新操作！";

// One backup: its file, when it was made (the name says so), its number within that second, and
// when it was written (its modification time, in nanoseconds since the epoch): the order of the
// list, since a name can come from a clock that was set back or from another machine.
struct BankBackup final {
    std::filesystem::path path;
    LocalMoment moment;
    int sequence = 1;
    std::int64_t writtenNs = 0;
    // "2026-12-10 16:05:03" as the window lists it.
    std::string TimeText() const;
};

// "test_2026-12-10_16-05-03_01.dat": the bank's own name, the moment, and a number that keeps
// names unique within one second.
std::string BankBackupName(std::string_view stem, std::string_view extension, const LocalMoment& moment, int sequence);

// The backups of one bank file, kept in the folder "backup" beside it. Files of other names in
// that folder are never touched.
class BankBackups final {
public:
    BankBackups(std::filesystem::path bankPath, const Clock& clock);

    const std::filesystem::path& folder() const { return folder_; }

    // Keeps `bytes` (the bank file as it is before a rewrite) as a new backup named after the
    // clock's now, then removes the oldest beyond kBankBackupsKept (never the one just made). The
    // message when the backup could not be written: the rewrite must not go on.
    std::optional<std::string> Keep(std::string_view bytes);

    // For a whole rewrite's last check (the writer's BeforeReplace): keeps `onDisk`, the bytes
    // just compared on disk, then checks that `target` still holds them, since the backup took a
    // moment of its own. A file changed meanwhile is refused with `changedMessage`; a backup that
    // failed is refused with its own message and sets `backupFailed`.
    FileStatus KeepBeforeReplace(const std::filesystem::path& target, std::string_view onDisk,
                                 std::string_view changedMessage, bool& backupFailed);

    // The backups (regular files only), newest written first; the name breaks ties.
    std::vector<BankBackup> List() const;

    // Test seam: the writer of each backup (the atomic writer by default).
    using Writer = std::function<FileStatus(const std::filesystem::path&, std::string_view)>;
    void SetWriterForTest(Writer writer) { writer_ = std::move(writer); }

private:
    std::filesystem::path bankPath_;
    std::filesystem::path folder_;
    const Clock& clock_;
    Writer writer_;
};

// The number of questions a backup holds (records read by the bank's reading rule).
std::size_t BackupQuestionCount(const std::filesystem::path& backup);

// Puts a backup back as the bank file: the file as it is now is backed up first (a failed backup
// stops it), then the backup's bytes replace it, byte for byte, through the atomic writer. The
// file is looked at right before it is replaced: the backup holds exactly what was there, and a
// write from outside meanwhile stops the restore. A bank that cannot be read (the moment a restore
// is needed most) is replaced without a backup of it; a readable one without write bits is not.
// The caller reloads the bank afterwards.
BankEditResult RestoreBankBackup(const std::filesystem::path& bankPath, BankBackups& backups, const BankBackup& backup);

}  // namespace zicalc
