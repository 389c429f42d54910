/*
 * Keeps time-stamped copies of the question bank in a folder beside it and puts them back. Each
 * name carries the moment and a number within that second; List parses the names of the regular
 * files in that folder, attaches their modification times and sorts them newest-written first.
 * Keep writes a new copy with the next free number and prunes by that same order.
 * KeepBeforeReplace and RestoreBankBackup run inside the atomic writer's before-replace hook, so a
 * backup holds the bytes that were compared just before the replace.
 */
#include "core/exam/BankBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <tuple>

#include "core/app/FileIo.h"
#include "core/app/Numeric.h"
#include "core/exam/QuestionFile.h"
#include "core/exam/QuestionStore.h"

namespace zicalc {
namespace {

// The moment and number in a backup's name, when it is one of ours for this bank.
std::optional<BankBackup> ParseBackupName(const std::filesystem::path& path, std::string_view stem,
                                          std::string_view extension)
{
    const std::string name = PathText(path.filename());
    // stem + "_YYYY-MM-DD_HH-MM-SS_" + sequence + extension
    constexpr std::size_t kMomentLength = 21;
    // Only names longer than stem, the 21-character moment and the extension together pass, so at
    // least one digit is left after the moment.
    if (name.size() <= stem.size() + kMomentLength + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return std::nullopt;
    }
    const std::string_view rest =
        std::string_view(name).substr(stem.size(), name.size() - stem.size() - extension.size());
    // Every 'd' must be a digit and every other position must match exactly, so the offsets read
    // below (year at 1, month 6, day 9, hour 12, minute 15, second 18) always hold digits.
    const std::string_view pattern = "_dddd-dd-dd_dd-dd-dd_";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = rest[i] >= '0' && rest[i] <= '9';
        if (pattern[i] == 'd' ? !digit : rest[i] != pattern[i]) {
            return std::nullopt;
        }
    }
    auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        // The result of from_chars is not looked at: the digits were checked beforehand and at
        // most six are read, which fits an int.
        std::from_chars(rest.data() + at, rest.data() + at + length, value);
        return value;
    };
    BankBackup backup;
    backup.path = path;
    backup.moment.year = number(1, 4);
    backup.moment.month = number(6, 2);
    backup.moment.day = number(9, 2);
    backup.moment.hour = number(12, 2);
    backup.moment.minute = number(15, 2);
    backup.moment.second = number(18, 2);
    const std::string_view sequence = rest.substr(kMomentLength);
    // Up to six digits are accepted, more than the two BankBackupName pads to, so numbers past 99
    // are still listed.
    if (sequence.empty() || sequence.size() > 6 ||
        !std::all_of(sequence.begin(), sequence.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    backup.sequence = number(kMomentLength, sequence.size());
    return backup;
}

auto Key(const BankBackup& b)
{
    // Write time first, then the named moment and number; List sorts by this key in descending
    // order.
    return std::make_tuple(b.writtenNs, b.moment.year, b.moment.month, b.moment.day, b.moment.hour, b.moment.minute,
                           b.moment.second, b.sequence);
}

}  // namespace

std::string BankBackup::TimeText() const
{
    return std::to_string(moment.year) + "-" + TwoDigits(moment.month) + "-" + TwoDigits(moment.day) + " " +
           TwoDigits(moment.hour) + ":" + TwoDigits(moment.minute) + ":" + TwoDigits(moment.second);
}

std::string BankBackupName(std::string_view stem, std::string_view extension, const LocalMoment& moment, int sequence)
{
    char buffer[64];
    // %02d pads the number to two digits without cutting it: 7 gives "_07", 123 gives "_123".
    std::snprintf(buffer, sizeof buffer, "_%04d-%02d-%02d_%02d-%02d-%02d_%02d", moment.year, moment.month, moment.day,
                  moment.hour, moment.minute, moment.second, sequence);
    return std::string(stem) + buffer + std::string(extension);
}

BankBackups::BankBackups(std::filesystem::path bankPath, const Clock& clock)
    : bankPath_(std::move(bankPath)),
      folder_(bankPath_.parent_path() / kBankBackupFolder),
      clock_(clock),
      writer_(
          [](const std::filesystem::path& path, std::string_view bytes) { return WriteFileAtomically(path, bytes); })
{
}

std::vector<BankBackup> BankBackups::List() const
{
    std::vector<BankBackup> out;
    std::error_code ec;
    const std::string stem = PathText(bankPath_.stem());
    const std::string extension = PathText(bankPath_.extension());
    // With the error_code overload, a missing or unreadable folder yields no entries and an empty
    // list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::optional<std::int64_t> written = RegularFileWrittenNs(entry.path());
        // Entries without a write time are skipped, as are names that do not parse.
        if (!written) {
            continue;
        }
        if (std::optional<BankBackup> b = ParseBackupName(entry.path(), stem, extension)) {
            b->writtenNs = *written;
            out.push_back(std::move(*b));
        }
    }
    std::sort(out.begin(), out.end(), [](const BankBackup& a, const BankBackup& b) { return Key(a) > Key(b); });
    return out;
}

std::optional<std::string> BankBackups::Keep(std::string_view bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        return std::string(kBackupFailedMessage);
    }
    LocalMoment now = clock_.Now();
    // The name holds whole seconds only, so the moment is cut to the second it shows.
    now.millisecond = 0;
    // Within one second the number goes on from the highest one there.
    int sequence = 1;
    const std::vector<BankBackup> existing = List();
    // Example: backups numbered 1 and 3 in this same second give the new one 4; none in this
    // second gives 1.
    for (const BankBackup& b : existing) {
        if (std::make_tuple(b.moment.year, b.moment.month, b.moment.day, b.moment.hour, b.moment.minute,
                            b.moment.second) ==
            std::make_tuple(now.year, now.month, now.day, now.hour, now.minute, now.second)) {
            sequence = std::max(sequence, b.sequence + 1);
        }
    }
    const std::filesystem::path path =
        folder_ / BankBackupName(PathText(bankPath_.stem()), PathText(bankPath_.extension()), now, sequence);
    // An existing file of that name is never overwritten; it and a failed write both report
    // failure before anything is removed.
    if (std::filesystem::exists(path, ec) || !writer_(path, bytes).ok()) {
        return std::string(kBackupFailedMessage);
    }
    // The oldest written go; the one just made stays whatever the others' names or times say.
    std::size_t kept = 0;
    // The list is newest-written first, so after skipping the new backup the first
    // kBankBackupsKept − 1 others stay and each later one is removed.
    for (const BankBackup& b : List()) {
        if (b.path == path) {
            continue;
        }
        if (kept < kBankBackupsKept - 1) {
            ++kept;
            continue;
        }
        std::filesystem::remove(b.path, ec);
    }
    return std::nullopt;
}

FileStatus BankBackups::KeepBeforeReplace(const std::filesystem::path& target, std::string_view onDisk,
                                          std::string_view changedMessage, bool& backupFailed)
{
    if (std::optional<std::string> failed = Keep(onDisk)) {
        backupFailed = true;
        return {std::move(*failed), FileError::Other};
    }
    if (!FileHolds(target, onDisk)) {
        return {std::string(changedMessage), FileError::Changed};
    }
    return {"", FileError::None};
}

std::size_t BackupQuestionCount(const std::filesystem::path& backup)
{
    const std::optional<std::string> bytes = ReadFileBytes(backup);
    // An unreadable backup counts as 0; lines the parser rejects are not counted.
    return bytes ? ParseQuestionFile(*bytes).records.size() : 0;
}

BankEditResult RestoreBankBackup(const std::filesystem::path& bankPath, BankBackups& backups, const BankBackup& backup)
{
    // Nothing is written unless the backup's bytes were read.
    const FileRead restored = ReadRegularFile(backup.path);
    if (!restored.ok()) {
        return {false, std::string(kBackupUnreadableMessage)};
    }
    const FileRead before = ReadRegularFile(bankPath);
    // A missing bank or one without read permission does not stop the restore; any other read
    // failure does.
    if (!before.ok() && before.error != FileError::Missing && before.error != FileError::NoPermission) {
        return {false, BankReadFailureMessage(before)};
    }
    bool hookRefused = false;
    const BeforeReplace guard = [&](const std::filesystem::path& target) -> FileStatus {
        const FileRead current = ReadRegularFile(target);
        // The file must be as first read down to the kind of read error, not only the same bytes.
        const bool same = current.error == before.error && current.bytes == before.bytes;
        if (!same) {
            return {std::string(kRestoreChangedMessage), FileError::Changed};
        }
        if (current.ok()) {
            return backups.KeepBeforeReplace(target, current.bytes, kRestoreChangedMessage, hookRefused);
        }
        return {"", FileError::None};
    };
    const FileStatus status = WriteFileAtomically(bankPath, restored.bytes, guard, true);
    if (status.ok()) {
        return {true, {}};
    }
    // hookRefused marks a failed backup; its message, like the changed-file message, is passed on
    // as it stands.
    if (status.kind == FileError::Changed || hookRefused) {
        return {false, status.error};
    }
    if (status.kind == FileError::ReadOnly) {
        return {false, std::string(kBankReadOnlyMessage)};
    }
    return {false, std::string(kSaveFailedMessage) + "\n" + status.error};
}

}  // namespace zicalc
