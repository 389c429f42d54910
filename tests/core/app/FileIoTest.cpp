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

#include <sys/resource.h>
#include <sys/stat.h>

#include "TimeLimit.h"
#include "core/app/FileIo.h"

using namespace zicalc;
namespace fs = std::filesystem;

namespace {

class FileIo : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zicalc-fileio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
};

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

    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::string big = Pattern(3 * 1024 * 1024 + 7);
    const FileStatus status = WriteFileAtomically(file, big);
    ASSERT_TRUE(status.ok()) << status.error;
    EXPECT_EQ(ReadFileBytes(file), big);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_TRUE(WriteFileAtomically(file, "").ok());
    EXPECT_EQ(ReadFileBytes(file), "");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
}

TEST_F(FileIo, ReadOfAMissingFileOrADirectoryIsNothing)
{
    EXPECT_EQ(ReadFileBytes(dir_ / "missing"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_), std::nullopt);
}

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
    EXPECT_EQ(status.error, "写入“" + file.string() + "”的新内容时出错（超出了文件大小的限制）");
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"setting.ini"});
}

TEST_F(FileIo, AFailedRenameIsReportedAndCleanedUp)
{
    const fs::path target = dir_ / "busy";
    fs::create_directory(target);
    Put(target / "inside", "keep");
    const FileStatus status = WriteFileAtomically(target, "new");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error, "无法用新内容替换“" + target.string() + "”（同名的是一个文件夹）");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadFileBytes(target / "inside"), "keep");
    EXPECT_EQ(Entries(), std::set<std::string>{"busy"});

    const FileStatus noDir = WriteFileAtomically(dir_ / "absent" / "f", "x");
    EXPECT_FALSE(noDir.ok());
    EXPECT_EQ(noDir.error, "无法在文件夹“" + (dir_ / "absent").string() + "”中创建临时文件（文件或文件夹不存在）");
}

TEST_F(FileIo, AppendAddsWholeLinesAndCutsBackAShortWrite)
{
    const fs::path file = dir_ / "log.txt";
    ASSERT_TRUE(AppendToFile(file, "line1\r\n").ok());
    ASSERT_TRUE(AppendToFile(file, "line2\r\n").ok());
    EXPECT_EQ(ReadFileBytes(file), "line1\r\nline2\r\n");

    FileStatus status;
    {
        // Room for part of the line only: the write is cut short, then fails.
        FileSizeLimit limit(14 + 10);
        status = AppendToFile(file, std::string(100, 'x') + "\r\n");
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.kind, FileError::NoSpace);
    EXPECT_EQ(ReadFileBytes(file), "line1\r\nline2\r\n");
}

// A link the player made (to a synced folder, say) stays a link: the file it names is replaced,
// in its own directory, and nothing is left behind in either.
TEST_F(FileIo, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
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

// No write bit is the owner's "do not touch"; the bits decide, not access(), which says yes to root.
TEST_F(FileIo, AFileWithoutWriteBitsIsRefusedUntouched)
{
    const fs::path file = dir_ / "test.dat";
    Put(file, "keep");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const FileStatus status = WriteFileAtomically(file, "new");
    EXPECT_EQ(status.kind, FileError::ReadOnly);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(ReadFileBytes(file), "keep");
    EXPECT_EQ(Entries(), std::set<std::string>{"test.dat"});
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
    const auto start = std::chrono::steady_clock::now();
    const FileRead read = ReadRegularFile(path, GetParam().bound);
    EXPECT_LT(std::chrono::steady_clock::now() - start, test::TimeLimit(std::chrono::seconds(1)));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_NE(read.message.find(path.string()), std::string::npos) << read.message;
    EXPECT_EQ(ReadFileBytes(path, GetParam().bound), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(FileIo, ReadRefusal,
                         testing::Values(ReadCase{"Fifo",
                                                  [](const fs::path& dir) {
                                                      EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
                                                      return dir / "fifo";
                                                  },
                                                  kMaxReadBytes, FileError::NotRegular},
                                         ReadCase{"DevZero", [](const fs::path&) { return fs::path("/dev/zero"); },
                                                  kMaxReadBytes, FileError::NotRegular},
                                         ReadCase{"Folder", [](const fs::path& dir) { return dir; }, kMaxReadBytes,
                                                  FileError::NotRegular},
                                         ReadCase{"Missing", [](const fs::path& dir) { return dir / "missing"; },
                                                  kMaxReadBytes, FileError::Missing},
                                         ReadCase{"OverTheBound",
                                                  [](const fs::path& dir) {
                                                      std::ofstream(dir / "big", std::ios::binary)
                                                          << std::string(4097, 'x');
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

}  // namespace
