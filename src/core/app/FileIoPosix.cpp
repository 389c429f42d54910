#include "core/app/FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app/Fd.h"
#include "core/app/FileIoText.h"

namespace zicalc {

namespace {

// The system's reason in our words.
std::string Reason(int err)
{
    switch (err) {
        case EACCES:
        case EPERM:
            return "没有权限";
        case ENOSPC:
        case EDQUOT:
            return "磁盘空间不足";
        case EFBIG:
            return "超出了文件大小的限制";
        case EROFS:
            return "所在的磁盘是只读的";
        case ENOENT:
            return "文件或文件夹不存在";
        case EISDIR:
            return "同名的是一个文件夹";
        case ENOTDIR:
            return "路径中有一项不是文件夹";
        case ELOOP:
            return "符号链接的层数太多";
        case ENAMETOOLONG:
            return "路径太长";
        case EIO:
            return "磁盘读写出错";
        case EBUSY:
        case ETXTBSY:
            return "文件正被占用";
        default:
            return "系统错误" + std::to_string(err);
    }
}

FileError KindOf(int err)
{
    switch (err) {
        case ENOENT:
            return FileError::Missing;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::NoPermission;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileError::NoSpace;
        default:
            return FileError::Other;
    }
}

FileStatus Failed(std::string what, int err)
{
    return FileStatus{std::move(what) + "（" + Reason(err) + "）", KindOf(err)};
}

// Writes every byte, retrying interrupted and short writes; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return EIO;  // no progress and no reason given: do not spin
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

int SyncRetrying(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// A name no other writer (in this process or another) picks at the same moment.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path)
{
    static std::atomic<unsigned long> counter{0};
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)) + "-" + std::to_string(ts.tv_nsec);
    return path.parent_path() / name;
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
    // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        const int err = errno;
        if (err == ENOENT) {
            return fail(FileError::Missing, "找不到文件" + Quoted(path));
        }
        if (err == EACCES || err == EPERM) {
            return fail(FileError::NoPermission, "没有读取文件" + Quoted(path) + "的权限");
        }
        return fail(KindOf(err), "无法打开文件" + Quoted(path) + "（" + Reason(err) + "）");
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        const int err = errno;
        return fail(KindOf(err), "无法读取文件" + Quoted(path) + "（" + Reason(err) + "）");
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(FileError::NotRegular, Quoted(path) + "不是普通文件");
    }
    const std::string tooLarge = Quoted(path) + "超过了" + SizeText(maxBytes) + "，不是本程序的文件";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        return fail(FileError::TooLarge, tooLarge);
    }
    // The size may change while we read; one byte beyond the bound is enough to know.
    read.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    while (true) {
        if (have == read.bytes.size()) {
            if (have > maxBytes) {
                return fail(FileError::TooLarge, tooLarge);
            }
            read.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(have * 2, 65536)));
        }
        const ssize_t n = ::read(fd.get(), read.bytes.data() + have, read.bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            return fail(KindOf(err), "读取文件" + Quoted(path) + "时出错（" + Reason(err) + "）");
        }
        if (n == 0) {
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) {
        return fail(FileError::TooLarge, tooLarge);
    }
    read.bytes.resize(have);
    return read;
}

bool FileHolds(const std::filesystem::path& path, std::string_view expected)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) != expected.size()) {
        return false;
    }
    char buffer[65536];
    std::size_t at = 0;
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return at == expected.size();
        }
        const auto got = static_cast<std::size_t>(n);
        if (got > expected.size() - at || std::memcmp(buffer, expected.data() + at, got) != 0) {
            return false;
        }
        at += got;
    }
}

std::filesystem::path ResolveLinks(const std::filesystem::path& path)
{
    std::filesystem::path current = path;
    // The system gives up after 40 links too; a loop then fails at the write with ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return current;
        }
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) {
            return current;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const BeforeReplace& beforeReplace, bool replaceUnusable)
{
    // Through a symbolic link the file it names is replaced, in its own directory, so the link
    // stays and the rename stays within one file system.
    const std::filesystem::path resolved = ResolveLinks(path);
    const std::filesystem::path dir =
        resolved.parent_path().empty() ? std::filesystem::path(".") : resolved.parent_path();
    const std::filesystem::path target = resolved.parent_path().empty() ? dir / resolved : resolved;

    // The replacement keeps the permission bits of the file it replaces; a file without any write
    // bit is the owner saying "do not touch" (access() would say yes to root, so ask the bits).
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    mode_t mode = old.st_mode & 07777;
    if (hadOld && replaceUnusable && (mode & S_IRUSR) == 0) {
        mode |= S_IRUSR | S_IWUSR;
    } else if (hadOld && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return {"文件" + Quoted(path) + "是只读的，没有改动", FileError::ReadOnly};
    }

    std::filesystem::path temp;
    int fdNumber = -1;
    for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
        temp = TemporaryNameFor(target);
        fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && errno != EEXIST) {
            return Failed("无法在文件夹" + Quoted(dir) + "中创建临时文件", errno);
        }
    }
    if (fdNumber < 0) {
        return Failed("无法在文件夹" + Quoted(dir) + "中创建临时文件", EEXIST);
    }
    Fd fd(fdNumber);

    auto fail = [&](FileStatus status) {
        if (fd.valid()) {
            fd.Close();
        }
        ::unlink(temp.c_str());
        return status;
    };
    const std::string writing = "写入" + Quoted(path) + "的新内容时出错";

    if (hadOld && ::fchmod(fd.get(), mode) != 0) {
        return fail(Failed(writing, errno));
    }
    if (const int err = WriteAll(fd.get(), bytes)) {
        return fail(Failed(writing, err));
    }
    if (const int err = SyncRetrying(fd.get())) {
        return fail(Failed(writing, err));
    }
    if (fd.Close() != 0) {
        return fail(Failed(writing, errno));
    }
    // The new bytes are safe on disk, so what is left between this look and the rename is the
    // rename itself.
    if (beforeReplace) {
        if (FileStatus refused = beforeReplace(target); !refused.ok()) {
            return fail(std::move(refused));
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail(Failed("无法用新内容替换" + Quoted(path), errno));
    }

    // Without this the rename itself may not survive a crash.
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.valid()) {
        return Failed("无法确认文件夹" + Quoted(dir) + "已写入磁盘", errno);
    }
    if (const int err = SyncRetrying(dirFd.get()); err != 0 && err != EINVAL) {
        return Failed("无法确认文件夹" + Quoted(dir) + "已写入磁盘", err);
    }
    return {"", FileError::None};
}

FileStatus AppendToFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string writing = "向" + Quoted(path) + "追加内容时出错";
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        return Failed(writing, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Failed(writing, errno);
    }
    if (!S_ISREG(st.st_mode)) {
        return {Quoted(path) + "不是普通文件", FileError::NotRegular};
    }
    if (const int err = WriteAll(fd.get(), bytes)) {
        // Never leave half a line behind: cut back to what was there before.
        FileStatus status = Failed(writing, err);
        int truncated = 0;
        while ((truncated = ::ftruncate(fd.get(), st.st_size)) != 0 && errno == EINTR) {
        }
        if (truncated != 0) {
            status.error += "，文件末尾可能留下了半行";
        }
        return status;
    }
    if (const int err = SyncRetrying(fd.get())) {
        return Failed(writing, err);
    }
    if (fd.Close() != 0) {
        return Failed(writing, errno);
    }
    return {"", FileError::None};
}

bool IsMarkedReadOnly(const std::filesystem::path& path)
{
    // The bits decide, not access(), which says yes to root.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::int64_t> RegularFileWrittenNs(const std::filesystem::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

MoveOutcome MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A hard link and an unlink: the link fails rather than replace what is there.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) != 0) {
            ::unlink(to.c_str());
            return MoveOutcome::Failed;
        }
        return MoveOutcome::Moved;
    }
    if (errno == EEXIST) {
        return MoveOutcome::NameTaken;
    }
    // A file system without hard links: a rename to a name checked free just now.
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        return MoveOutcome::NameTaken;
    }
    if (ec) {
        return MoveOutcome::Failed;
    }
    std::filesystem::rename(from, to, ec);
    return ec ? MoveOutcome::Failed : MoveOutcome::Moved;
}

}  // namespace zicalc
