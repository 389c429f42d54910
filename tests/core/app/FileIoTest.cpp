#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#ifdef _WIN32
#include <thread>

#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "TestPlatform.h"
#include "TimeLimit.h"
#include "core/app/FileIo.h"

using namespace zicalc;
namespace fs = std::filesystem;

namespace {

class FileIo : public testing::Test {
protected:
    void SetUp() override { dir_ = test::MakeTestFolder("fileio"); }
    void TearDown() override { test::RemoveTestFolder(dir_); }

    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.insert(PathText(e.path().filename()));
        }
        return names;
    }

    fs::path dir_;
};

#ifndef _WIN32
// Caps the size of any file this process writes, as a full disk would; SIGXFSZ is ignored so the
// write fails with EFBIG instead of killing the test. Running as root, permissions cannot do this.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};
#endif

std::string Pattern(std::size_t size)
{
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        s[i] = static_cast<char>(i * 131 % 251);  // NULs and high bytes included
    }
    return s;
}

TEST_F(FileIo, WriteReplacesTheFileKeepsItsModeAndLeavesNothingElse)
{
    const fs::path file = dir_ / "test.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "first\r\n").ok());
    EXPECT_EQ(ReadFileBytes(file), "first\r\n");

    constexpr auto kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, kMode);
    const std::string big = Pattern(3 * 1024 * 1024 + 7);
    const FileStatus status = WriteFileAtomically(file, big);
    ASSERT_TRUE(status.ok()) << status.error;
    EXPECT_EQ(ReadFileBytes(file), big);
    if (!test::kWindows) {  // Windows has no mode bits to keep
        EXPECT_EQ(fs::status(file).permissions(), kMode);
    }

    ASSERT_TRUE(WriteFileAtomically(file, "").ok());
    EXPECT_EQ(ReadFileBytes(file), "");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
}

TEST_F(FileIo, ReadOfAMissingFileOrADirectoryIsNothing)
{
    EXPECT_EQ(ReadFileBytes(dir_ / "missing"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_), std::nullopt);
}

#ifndef _WIN32
TEST_F(FileIo, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const fs::path file = dir_ / "setting.ini";
    const std::string old = "[Main]\r\nKey=旧值\r\n";
    Put(file, old);
    FileStatus status;
    {
        FileSizeLimit limit(4096);
        status = WriteFileAtomically(file, Pattern(100000));
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.kind, FileError::NoSpace);
    // Said in the player's language, with where: never the system's English.
    EXPECT_EQ(status.error, "写入“" + PathText(file) + "”的新内容时出错（超出了文件大小的限制）");
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"setting.ini"});
}
#endif

TEST_F(FileIo, AFailedRenameIsReportedAndCleanedUp)
{
    const fs::path target = dir_ / "busy";
    fs::create_directory(target);
    Put(target / "inside", "keep");
    const FileStatus status = WriteFileAtomically(target, "new");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error, "无法用新内容替换“" + PathText(target) + "”（同名的是一个文件夹）");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadFileBytes(target / "inside"), "keep");
    EXPECT_EQ(Entries(), std::set<std::string>{"busy"});

    const FileStatus noDir = WriteFileAtomically(dir_ / "absent" / "f", "x");
    EXPECT_FALSE(noDir.ok());
    EXPECT_EQ(noDir.error, "无法在文件夹“" + PathText(dir_ / "absent") + "”中创建临时文件（文件或文件夹不存在）");
}

TEST_F(FileIo, AppendAddsWholeLinesAndCutsBackAShortWrite)
{
    const fs::path file = dir_ / "log.txt";
    ASSERT_TRUE(AppendToFile(file, "line1\r\n").ok());
    ASSERT_TRUE(AppendToFile(file, "line2\r\n").ok());
    EXPECT_EQ(ReadFileBytes(file), "line1\r\nline2\r\n");
#ifndef _WIN32  // no file size limit cuts a write short on Windows
    FileStatus status;
    {
        // Room for part of the line only: the write is cut short, then fails.
        FileSizeLimit limit(14 + 10);
        status = AppendToFile(file, std::string(100, 'x') + "\r\n");
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.kind, FileError::NoSpace);
    EXPECT_EQ(ReadFileBytes(file), "line1\r\nline2\r\n");
#endif
}

// A link the player made (to a synced folder, say) stays a link: the file it names is replaced,
// in its own directory, and nothing is left behind in either.
TEST_F(FileIo, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    ZICALC_SKIP_ON_WINDOWS("symbolic links need administrator rights there");
    const fs::path synced = dir_ / "synced";
    fs::create_directory(synced);
    Put(synced / "bank.dat", "old\r\n");
    fs::create_symlink("synced/bank.dat", dir_ / "middle");  // relative, and
    fs::create_symlink(dir_ / "middle", dir_ / "test.dat");  // a chain of two
    const FileStatus status = WriteFileAtomically(dir_ / "test.dat", "new\r\n");
    ASSERT_TRUE(status.ok()) << status.error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "test.dat"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "middle"));
    EXPECT_EQ(ReadFileBytes(synced / "bank.dat"), "new\r\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"middle", "synced", "test.dat"}));
    EXPECT_EQ(fs::directory_iterator(synced)->path().filename(), "bank.dat");
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), 1);
}

// No write bit (the read-only attribute on Windows) is the owner's "do not touch"; the bits decide,
// not access(), which says yes to root.
TEST_F(FileIo, AFileWithoutWriteBitsIsRefusedUntouched)
{
    const fs::path file = dir_ / "test.dat";
    Put(file, "keep");
    test::MarkReadOnly(file);
    EXPECT_TRUE(IsMarkedReadOnly(file));
    const FileStatus status = WriteFileAtomically(file, "new");
    EXPECT_EQ(status.kind, FileError::ReadOnly);
    EXPECT_EQ(status.error, "文件“" + PathText(file) + "”是只读的，没有改动");
    EXPECT_EQ(ReadFileBytes(file), "keep");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
    test::MarkWritable(file);
    EXPECT_FALSE(IsMarkedReadOnly(file));
    EXPECT_TRUE(WriteFileAtomically(file, "new").ok());
}

// The check right before the replace sees the file as it is then, after the new bytes are safe;
// its refusal leaves the old file and no temporary one.
TEST_F(FileIo, TheLastLookBeforeTheReplaceSeesTheFileAndCanStopIt)
{
    const fs::path file = dir_ / "test.dat";
    Put(file, "old");
    std::string seen;
    std::size_t entriesSeen = 0;
    const FileStatus status = WriteFileAtomically(file, "new", [&](const fs::path& target) {
        seen = ReadFileBytes(target).value_or("");
        EXPECT_TRUE(FileHolds(target, "old"));
        EXPECT_FALSE(FileHolds(target, "olD"));
        EXPECT_FALSE(FileHolds(target, "old!"));
        entriesSeen = Entries().size();  // the temporary file is already there
        Put(file, "old and more");       // someone else writes meanwhile
        return FileStatus{"改动了", FileError::Changed};
    });
    EXPECT_EQ(status.kind, FileError::Changed);
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(entriesSeen, 2u);
    EXPECT_EQ(ReadFileBytes(file), "old and more");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
}

struct ReadCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    std::size_t bound;
    FileError error;
};

class ReadRefusal : public FileIo, public testing::WithParamInterface<ReadCase> {};

// Nothing the program reads may block it or fill its memory: a FIFO is refused at once (its open
// would wait for a writer), a device or a folder is not a file, and a file beyond the bound is not
// read at all.
TEST_P(ReadRefusal, IsQuickAndSaysWhy)
{
    const fs::path path = GetParam().make(dir_);
    if (path.empty()) {
        GTEST_SKIP() << "not on Windows: no FIFOs there";
    }
    const auto start = std::chrono::steady_clock::now();
    const FileRead read = ReadRegularFile(path, GetParam().bound);
    EXPECT_LT(std::chrono::steady_clock::now() - start, test::TimeLimit(std::chrono::seconds(1)));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_NE(read.message.find(PathText(path)), std::string::npos) << read.message;
    EXPECT_EQ(ReadFileBytes(path, GetParam().bound), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    FileIo, ReadRefusal,
    testing::Values(
        ReadCase{"Fifo", [](const fs::path& dir) { return test::MakeFifo(dir / "fifo") ? dir / "fifo" : fs::path(); },
                 kMaxReadBytes, FileError::NotRegular},
        ReadCase{"DevZero", [](const fs::path&) { return fs::path(test::kWindows ? "NUL" : "/dev/zero"); },
                 kMaxReadBytes, FileError::NotRegular},
        ReadCase{"Folder", [](const fs::path& dir) { return dir; }, kMaxReadBytes, FileError::NotRegular},
        ReadCase{"Missing", [](const fs::path& dir) { return dir / "missing"; }, kMaxReadBytes, FileError::Missing},
        ReadCase{"OverTheBound",
                 [](const fs::path& dir) {
                     std::ofstream(dir / "big", std::ios::binary) << std::string(4097, 'x');
                     return dir / "big";
                 },
                 4096, FileError::TooLarge},
        ReadCase{"HugeSparseFile",
                 [](const fs::path& dir) {
                     std::ofstream(dir / "huge", std::ios::binary).close();
                     fs::resize_file(dir / "huge", kMaxReadBytes + 1);
                     return dir / "huge";
                 },
                 kMaxReadBytes, FileError::TooLarge}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FileIo, AFileAtTheBoundIsReadWhole)
{
    const std::string bytes = Pattern(4096);
    Put(dir_ / "setting.ini", bytes);
    const FileRead read = ReadRegularFile(dir_ / "setting.ini", 4096);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.bytes, bytes);
}

// The names players give folders and files: Chinese and spaces, in the folder and the file name, in
// every operation and in the messages (as UTF-8, whatever the system's own code page).
TEST_F(FileIo, ChineseNamesWithSpacesWorkEverywhere)
{
    const fs::path folder = dir_ / PathFromUtf8("游戏 工具") / PathFromUtf8("计算器");
    fs::create_directories(folder);
    const fs::path file = folder / PathFromUtf8("题库 备份.dat");
    ASSERT_TRUE(WriteFileAtomically(file, "一\r\n").ok());
    ASSERT_TRUE(AppendToFile(file, "二\r\n").ok());
    EXPECT_EQ(ReadFileBytes(file), "一\r\n二\r\n");
    EXPECT_TRUE(FileHolds(file, "一\r\n二\r\n"));
    EXPECT_TRUE(RegularFileWrittenNs(file).has_value());
    EXPECT_EQ(MoveWithoutReplacing(file, folder / PathFromUtf8("旧 题库.bad")), MoveOutcome::Moved);
    EXPECT_EQ(ReadFileBytes(folder / PathFromUtf8("旧 题库.bad")), "一\r\n二\r\n");
    EXPECT_EQ(PathText(folder / PathFromUtf8("旧 题库.bad")).substr(PathText(dir_).size()),
              std::string(1, static_cast<char>(fs::path::preferred_separator)) + "游戏 工具" +
                  static_cast<char>(fs::path::preferred_separator) + "计算器" +
                  static_cast<char>(fs::path::preferred_separator) + "旧 题库.bad");
    const FileRead missing = ReadRegularFile(folder / PathFromUtf8("没有 这个.ini"));
    EXPECT_EQ(missing.message,
              "找不到文件“" + PathText(folder) + static_cast<char>(fs::path::preferred_separator) + "没有 这个.ini”");
}

// Setting a file aside never replaces one that already has the name.
TEST_F(FileIo, MoveWithoutReplacingLeavesATakenNameAlone)
{
    Put(dir_ / "plan.json", "damaged");
    Put(dir_ / "plan.json.bad", "older");
    EXPECT_EQ(MoveWithoutReplacing(dir_ / "plan.json", dir_ / "plan.json.bad"), MoveOutcome::NameTaken);
    EXPECT_EQ(ReadFileBytes(dir_ / "plan.json.bad"), "older");
    EXPECT_EQ(ReadFileBytes(dir_ / "plan.json"), "damaged");
    EXPECT_EQ(MoveWithoutReplacing(dir_ / "missing", dir_ / "elsewhere"), MoveOutcome::Failed);
}

#ifdef _WIN32
// Another program (an editor, a virus scanner) holds the file open and shares it with nobody.
class HeldOpen final {
public:
    explicit HeldOpen(const fs::path& file)
        : h_(::CreateFileW(file.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
        EXPECT_NE(h_, INVALID_HANDLE_VALUE);
    }
    ~HeldOpen() { Release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    void Release()
    {
        if (h_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h_);
            h_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE h_;
};

TEST_F(FileIo, AFileHeldOpenWithoutSharingIsRefusedAfterABriefWaitAndKept)
{
    const fs::path file = dir_ / PathFromUtf8("题库.dat");
    Put(file, "old");
    FileStatus status;
    FileRead read;
    const auto start = std::chrono::steady_clock::now();
    {
        HeldOpen held(file);
        status = WriteFileAtomically(file, "new");
        read = ReadRegularFile(file);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(status.kind, FileError::Busy);
    EXPECT_EQ(status.error, "文件“" + PathText(file) +
                                "”正被其他程序占用（例如编辑器或杀毒软件），没有改动。请关闭占用它的程序后再试");
    EXPECT_EQ(read.error, FileError::Busy);
    EXPECT_EQ(ReadFileBytes(file), "old");
    EXPECT_EQ(Entries(), std::set<std::string>{"题库.dat"});
}

TEST_F(FileIo, AFileLetGoWithinTheWaitIsWritten)
{
    const fs::path file = dir_ / "test.dat";
    Put(file, "old");
    HeldOpen held(file);
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        held.Release();
    });
    const FileStatus status = WriteFileAtomically(file, "new");
    releaser.join();
    EXPECT_TRUE(status.ok()) << status.error;
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
}
#endif

}  // namespace
