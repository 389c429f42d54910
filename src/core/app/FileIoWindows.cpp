#include "core/app/FileIo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <windows.h>

#include "core/app/FileIoText.h"

// Every path goes to the system as UTF-16 (path.wstring() and the ...W calls): a narrow path would
// be read in the ANSI code page, and the tool lives in folders such as D:\游戏工具\计算器.
namespace zicalc {

namespace {

class Handle final {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (valid()) {
            ::CloseHandle(h_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // False (with the error in GetLastError) when the close fails.
    bool Close() { return ::CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE h_;
};

// The system's reason in our words.
std::string Reason(DWORD err)
{
    switch (err) {
        case ERROR_ACCESS_DENIED:
            return "没有权限";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "磁盘空间不足";
        case ERROR_FILE_TOO_LARGE:
            return "超出了文件大小的限制";
        case ERROR_WRITE_PROTECT:
            return "所在的磁盘是只读的";
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return "文件或文件夹不存在";
        case ERROR_DIRECTORY:
            return "路径中有一项不是文件夹";
        case ERROR_CANT_RESOLVE_FILENAME:
            return "符号链接的层数太多";
        case ERROR_FILENAME_EXCED_RANGE:
            return "路径太长";
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return "磁盘读写出错";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "文件正被其他程序占用";
        default:
            return "系统错误" + std::to_string(err);
    }
}

FileError KindOf(DWORD err)
{
    switch (err) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return FileError::Missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return FileError::NoPermission;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE:
            return FileError::NoSpace;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileError::Busy;
        default:
            return FileError::Other;
    }
}

FileStatus Failed(std::string what, DWORD err)
{
    return FileStatus{std::move(what) + "（" + Reason(err) + "）", KindOf(err)};
}

bool IsBusy(DWORD err)
{
    return err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION;
}

// A virus scanner or an editor that holds the file without sharing it usually lets go within a
// moment: `attempt` is tried for about a second while the system answers "in use". The last
// error stays in GetLastError.
template <typename Attempt>
auto RetryWhileBusy(Attempt attempt, bool alsoWhenDenied = false)
{
    constexpr int kTries = 20;
    constexpr auto kPause = std::chrono::milliseconds(50);
    for (int i = 1;; ++i) {
        auto result = attempt();
        const DWORD err = ::GetLastError();
        if (result || i == kTries || !(IsBusy(err) || (alsoWhenDenied && err == ERROR_ACCESS_DENIED))) {
            ::SetLastError(err);
            return result;
        }
        std::this_thread::sleep_for(kPause);
    }
}

// Opens for reading whatever `path` names, folders and devices included, sharing it with every
// other reader and writer; retried while another program holds it.
HANDLE OpenForReading(const std::filesystem::path& path)
{
    const std::wstring wide = path.wstring();
    HANDLE h = INVALID_HANDLE_VALUE;
    RetryWhileBusy([&] {
        h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        return h != INVALID_HANDLE_VALUE;
    });
    return h;
}

// A regular file on a disk: not a folder, a device (NUL, CON) or a pipe.
bool IsRegular(HANDLE h, std::uint64_t* size)
{
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    *size = std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    return true;
}

// Reads up to `size` bytes; the count read, or nothing on failure (error in GetLastError).
std::optional<std::size_t> ReadSome(HANDLE h, char* into, std::size_t size)
{
    DWORD got = 0;
    const auto want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(h, into, want, &got, nullptr)) {
        return std::nullopt;
    }
    return std::size_t{got};
}

// Writes every byte; 0 or the error of the failure.
DWORD WriteAll(HANDLE h, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        if (!::WriteFile(h, p, chunk, &written, nullptr)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;  // no progress and no reason given: do not spin
        }
        p += written;
        left -= written;
    }
    return 0;
}

// A name no other writer (in this process or another) picks at the same moment.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path)
{
    static std::atomic<unsigned long> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path name = L".";
    name += path.filename();
    name += L".tmp-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter.fetch_add(1)) + L"-" +
            std::to_wstring(ticks % 1000000000);
    return path.parent_path() / name;
}

// Whether "access denied" on a replace means another program holds the file without sharing it,
// rather than a lack of rights.
bool HeldByAnother(const std::wstring& path)
{
    const HANDLE h = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::CloseHandle(h);
        return false;
    }
    return IsBusy(::GetLastError());
}

std::string BusyMessage(const std::filesystem::path& path, const char* outcome)
{
    return "文件" + Quoted(path) + "正被其他程序占用（例如编辑器或杀毒软件），" + outcome +
           "。请关闭占用它的程序后再试";
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileRead read;
    auto fail = [&](FileError error, std::string message) {
        read.bytes.clear();
        read.bytes.shrink_to_fit();
        read.error = error;
        read.message = std::move(message);
        return std::move(read);
    };
    Handle h(OpenForReading(path));
    if (!h.valid()) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) {
            return fail(FileError::Missing, "找不到文件" + Quoted(path));
        }
        if (err == ERROR_ACCESS_DENIED) {
            return fail(FileError::NoPermission, "没有读取文件" + Quoted(path) + "的权限");
        }
        if (IsBusy(err)) {
            return fail(FileError::Busy, BusyMessage(path, "无法读取"));
        }
        return fail(KindOf(err), "无法打开文件" + Quoted(path) + "（" + Reason(err) + "）");
    }
    std::uint64_t size = 0;
    if (!IsRegular(h.get(), &size)) {
        return fail(FileError::NotRegular, Quoted(path) + "不是普通文件");
    }
    const std::string tooLarge = Quoted(path) + "超过了" + SizeText(maxBytes) + "，不是本程序的文件";
    if (size > maxBytes) {
        return fail(FileError::TooLarge, tooLarge);
    }
    // The size may change while we read; one byte beyond the bound is enough to know.
    read.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t have = 0;
    while (true) {
        if (have == read.bytes.size()) {
            if (have > maxBytes) {
                return fail(FileError::TooLarge, tooLarge);
            }
            read.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(have * 2, 65536)));
        }
        const std::optional<std::size_t> n = ReadSome(h.get(), read.bytes.data() + have, read.bytes.size() - have);
        if (!n) {
            const DWORD err = ::GetLastError();
            return fail(KindOf(err), "读取文件" + Quoted(path) + "时出错（" + Reason(err) + "）");
        }
        if (*n == 0) {
            break;
        }
        have += *n;
    }
    if (have > maxBytes) {
        return fail(FileError::TooLarge, tooLarge);
    }
    read.bytes.resize(have);
    return read;
}

bool FileHolds(const std::filesystem::path& path, std::string_view expected)
{
    Handle h(OpenForReading(path));
    std::uint64_t size = 0;
    if (!h.valid() || !IsRegular(h.get(), &size) || size != expected.size()) {
        return false;
    }
    char buffer[65536];
    std::size_t at = 0;
    while (true) {
        const std::optional<std::size_t> n = ReadSome(h.get(), buffer, sizeof buffer);
        if (!n) {
            return false;
        }
        if (*n == 0) {
            return at == expected.size();
        }
        if (*n > expected.size() - at || std::memcmp(buffer, expected.data() + at, *n) != 0) {
            return false;
        }
        at += *n;
    }
}

std::filesystem::path ResolveLinks(const std::filesystem::path& path)
{
    // Links are rare on Windows and the system follows them when a file is opened; a write
    // through one replaces the link with a file.
    return path;
}

FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const BeforeReplace& beforeReplace, bool /*replaceUnusable*/)
{
    // Nothing on Windows makes a file unreadable to its owner the way a mode without a read bit
    // does, so there is nothing for a restore to override.
    const std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const std::filesystem::path target = path.parent_path().empty() ? dir / path : path;
    const std::wstring wideTarget = target.wstring();

    // The read-only attribute is the owner saying "do not touch", as a mode without write bits is
    // on Linux. The replacement keeps the old file's hidden, system and archive attributes.
    const DWORD attributes = ::GetFileAttributesW(wideTarget.c_str());
    const bool hadOld = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {"无法用新内容替换" + Quoted(path) + "（同名的是一个文件夹）", FileError::Other};
    }
    if (hadOld && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return {"文件" + Quoted(path) + "是只读的，没有改动", FileError::ReadOnly};
    }
    const DWORD kept = hadOld ? attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)
                              : FILE_ATTRIBUTE_NORMAL;

    std::filesystem::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = TemporaryNameFor(target);
        created = ::CreateFileW(temp.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                kept == 0 ? FILE_ATTRIBUTE_NORMAL : kept, nullptr);
        const DWORD err = ::GetLastError();
        if (created == INVALID_HANDLE_VALUE && err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) {
            return Failed("无法在文件夹" + Quoted(dir) + "中创建临时文件", err);
        }
    }
    if (created == INVALID_HANDLE_VALUE) {
        return Failed("无法在文件夹" + Quoted(dir) + "中创建临时文件", ERROR_FILE_EXISTS);
    }
    Handle h(created);
    const std::wstring wideTemp = temp.wstring();

    auto fail = [&](FileStatus status) {
        if (h.valid()) {
            h.Close();
        }
        ::DeleteFileW(wideTemp.c_str());
        return status;
    };
    const std::string writing = "写入" + Quoted(path) + "的新内容时出错";

    if (const DWORD err = WriteAll(h.get(), bytes)) {
        return fail(Failed(writing, err));
    }
    if (!::FlushFileBuffers(h.get())) {
        return fail(Failed(writing, ::GetLastError()));
    }
    if (!h.Close()) {
        return fail(Failed(writing, ::GetLastError()));
    }
    // The new bytes are safe on disk, so what is left between this look and the replace is the
    // replace itself.
    if (beforeReplace) {
        if (FileStatus refused = beforeReplace(target); !refused.ok()) {
            return fail(std::move(refused));
        }
    }
    // WRITE_THROUGH: the call returns once the rename itself is on disk, as the folder's fsync
    // does on Linux. A file held open without sharing answers "in use" or "denied" meanwhile.
    const bool moved = RetryWhileBusy(
        [&] {
            return ::MoveFileExW(wideTemp.c_str(), wideTarget.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        true);
    if (!moved) {
        const DWORD err = ::GetLastError();
        if (IsBusy(err) || (hadOld && err == ERROR_ACCESS_DENIED && HeldByAnother(wideTarget))) {
            return fail({BusyMessage(path, "没有改动"), FileError::Busy});
        }
        return fail(Failed("无法用新内容替换" + Quoted(path), err));
    }
    return {"", FileError::None};
}

FileStatus AppendToFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string writing = "向" + Quoted(path) + "追加内容时出错";
    const std::wstring wide = path.wstring();
    HANDLE opened = INVALID_HANDLE_VALUE;
    RetryWhileBusy([&] {
        opened = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        return opened != INVALID_HANDLE_VALUE;
    });
    Handle h(opened);
    if (!h.valid()) {
        const DWORD err = ::GetLastError();
        if (IsBusy(err)) {
            return {BusyMessage(path, "没有改动"), FileError::Busy};
        }
        return Failed(writing, err);
    }
    std::uint64_t size = 0;
    if (!IsRegular(h.get(), &size)) {
        return {Quoted(path) + "不是普通文件", FileError::NotRegular};
    }
    LARGE_INTEGER end{};
    if (!::SetFilePointerEx(h.get(), LARGE_INTEGER{}, &end, FILE_END)) {
        return Failed(writing, ::GetLastError());
    }
    if (const DWORD err = WriteAll(h.get(), bytes)) {
        // Never leave half a line behind: cut back to what was there before.
        FileStatus status = Failed(writing, err);
        if (!::SetFilePointerEx(h.get(), end, nullptr, FILE_BEGIN) || !::SetEndOfFile(h.get())) {
            status.error += "，文件末尾可能留下了半行";
        }
        return status;
    }
    if (!::FlushFileBuffers(h.get())) {
        return Failed(writing, ::GetLastError());
    }
    if (!h.Close()) {
        return Failed(writing, ::GetLastError());
    }
    return {"", FileError::None};
}

bool IsMarkedReadOnly(const std::filesystem::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.wstring().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::optional<std::int64_t> RegularFileWrittenNs(const std::filesystem::path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.wstring().c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return std::nullopt;
    }
    // 100 ns steps since 1601-01-01.
    constexpr std::int64_t kFrom1601To1970 = 116444736000000000;
    const std::int64_t ticks = static_cast<std::int64_t>(std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 |
                                                         data.ftLastWriteTime.dwLowDateTime);
    return (ticks - kFrom1601To1970) * 100;
}

MoveOutcome MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails rather than replace what is there.
    if (::MoveFileExW(from.wstring().c_str(), to.wstring().c_str(), MOVEFILE_WRITE_THROUGH)) {
        return MoveOutcome::Moved;
    }
    const DWORD err = ::GetLastError();
    return err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS ? MoveOutcome::NameTaken : MoveOutcome::Failed;
}

}  // namespace zicalc
