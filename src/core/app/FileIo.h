#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zicalc {

// Why a file operation failed, for callers that answer some failures in their own words.
enum class FileError {
    None,
    Missing,       // no such file
    NoPermission,  // the system refused access
    NotRegular,    // a folder, a device, a pipe: nothing the program reads
    TooLarge,      // beyond the bound the caller gave
    ReadOnly,      // the file's own mode bits say nobody writes it
    Changed,       // someone else wrote the file since it was read
    NoSpace,       // disk or quota full, or the file size limit reached
    Busy,          // another program holds the file open and shares it with nobody (Windows)
    Other,
};

// The outcome of a file operation: empty `error` means it worked; otherwise a sentence in Chinese
// saying what failed and where (never the system's own English), for the window to show.
struct FileStatus final {
    std::string error;
    FileError kind = FileError::Other;
    bool ok() const { return error.empty(); }
};

// No file the program reads legitimately comes near this; anything larger is refused unread.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

// A whole read of a file.
struct FileRead final {
    std::string bytes;
    FileError error = FileError::None;
    std::string message;  // Chinese, when !ok()
    bool ok() const { return error == FileError::None; }
};

// Reads a whole regular file of at most `maxBytes` bytes. The open never blocks (a FIFO or a
// device is refused after the open, unread), and nothing beyond the bound is held in memory.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);

// The same, reduced to the bytes: nothing when the file is missing, unreadable or refused.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);

// The file that a write to `path` replaces: symbolic links followed to the end (the end may not
// exist yet). A link the player made on purpose stays a link: the file it points to is written.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

// Whether the regular file at `path` holds exactly `expected`, compared a block at a time (nothing
// as large as the file is allocated; a different size answers at once). Missing, unreadable or not a
// regular file: false.
bool FileHolds(const std::filesystem::path& path, std::string_view expected);

// Called once the new bytes are safely on disk beside the file, right before they replace it, with
// the file to be replaced (symbolic links followed). A failure stops the write and leaves the file
// as it is; a caller uses it to make sure nobody else wrote the file since it was read, and to back
// up exactly the bytes it compared.
using BeforeReplace = std::function<FileStatus(const std::filesystem::path& target)>;

// Replaces `path` (or the file its symbolic links lead to) with `bytes` so that a crash, a kill
// or a full disk never leaves a half-written file: a temporary file beside the target takes every
// byte (each write's length checked), is flushed and fsynced, `beforeReplace` runs, the temporary
// file is renamed over the target and the directory is fsynced. A target whose mode has no write
// bit is refused untouched, unless `replaceUnusable` is set and the owner cannot even read it (a
// restore puts a readable file in its place, readable and writable by its owner). On any failure
// the old file is left byte for byte as it was and the temporary file is removed.
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const BeforeReplace& beforeReplace = {}, bool replaceUnusable = false);

// Appends `bytes` to `path` (creating it), checking the full length and syncing it. Used where a
// format grows by whole lines; a failure is returned, never ignored.
FileStatus AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// "64MB", "4KB": a bound as the messages show it.
std::string SizeText(std::size_t bytes);

// A path as UTF-8 text, for messages and for names made from it. (path.string() would be in the
// ANSI code page on Windows, and throws on a Chinese name there.)
std::string PathText(const std::filesystem::path& path);

// The path that UTF-8 text names.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// Whether the file says "do not write me": no write bit in its mode on Linux, the read-only
// attribute on Windows. Symbolic links are followed; a missing file is not read-only.
bool IsMarkedReadOnly(const std::filesystem::path& path);

// When the regular file at `path` was last written, in nanoseconds since 1970-01-01 UTC; nothing
// for a missing file, a folder or a symbolic link (which is not followed).
std::optional<std::int64_t> RegularFileWrittenNs(const std::filesystem::path& path);

enum class MoveOutcome { Moved, NameTaken, Failed };

// Gives the file `from` the name `to` unless something has that name already: nothing is ever
// replaced, even when another program takes the name at the same moment.
MoveOutcome MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zicalc
