/*
 * Tests where the player's data folder is chosen and how it is first filled. ChooseDataFolder runs
 * with fake checks, so its paths are never touched, and each case states the place, the folder and
 * the pieces of the player's message it must produce. The seeding tests use real folders under the
 * temporary folder, named in Chinese with a space. They check that SeedFileIfMissing and
 * SeedDataFolder never overwrite what is already there. They also check that the player's files
 * are copied from the other folder before the starter bank is used, and that a read-only choice
 * gets nothing written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/app/DataFolder.h"

namespace zicalc {
namespace {

namespace fs = std::filesystem;

// Never created on disk: they only name folders for the fake checks, with Chinese and a space as
// players' paths have.
const fs::path kProgram = fs::path(u8"D:/游戏 工具/计算器");
const fs::path kUser = fs::path(u8"C:/Users/玩家/AppData/Roaming/zicalc");

struct ChoiceCase {
    const char* name;
    std::set<fs::path> writable;  // folders a file can be made in
    fs::path userFolder;
    // Empty means the folder was made; any other text is the reason it was not, and that text must
    // reach the message.
    std::string makeFails;  // what makeFolder answers
    DataFolderPlace place;
    fs::path folder;
    std::vector<std::string> problemSays;  // pieces the player's message must hold
};

class ChooseDataFolderTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDataFolderTest, PicksTheFolderAndSaysWhy)
{
    const ChoiceCase& c = GetParam();
    std::vector<fs::path> made;
    // The first check answers from the case's set whether a folder is writable. The second records
    // each folder ChooseDataFolder tries to make and answers with the case's makeFails.
    const DataFolderChecks checks{
        [&](const fs::path& folder) { return c.writable.count(folder) > 0; },
        [&](const fs::path& folder) {
            made.push_back(folder);
            return c.makeFails;
        },
    };
    const DataFolderChoice choice = ChooseDataFolder(kProgram, c.userFolder, checks);
    EXPECT_EQ(choice.place, c.place);
    EXPECT_EQ(choice.folder, c.folder);
    if (c.place == DataFolderPlace::BesideProgram) {
        EXPECT_TRUE(made.empty()) << "a writable program folder must not leave a folder in the user's profile";
    }
    // An empty expected list means no message at all; otherwise every listed piece must appear in
    // it.
    EXPECT_EQ(choice.problem.empty(), c.problemSays.empty()) << choice.problem;
    for (const std::string& piece : c.problemSays) {
        EXPECT_NE(choice.problem.find(piece), std::string::npos) << choice.problem << " lacks " << piece;
    }
}

// With no writable folder the choice falls back to read-only. It points at the program folder
// unless the user folder could be made. The message then names the path or the reason the player
// can act on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDataFolderTest,
    testing::Values(
        ChoiceCase{"ProgramFolderWritable", {kProgram, kUser}, kUser, "", DataFolderPlace::BesideProgram, kProgram, {}},
        ChoiceCase{"ProgramFolderReadOnly", {kUser}, kUser, "", DataFolderPlace::UserFolder, kUser, {}},
        ChoiceCase{"NoUserFolderNamed",
                   {},
                   {},
                   "",
                   DataFolderPlace::ReadOnly,
                   kProgram,
                   {"不能写入", "应用数据文件夹", "无法保存"}},
        ChoiceCase{"UserFolderCannotBeMade",
                   {},
                   kUser,
                   "同名的文件占用了这个位置",
                   DataFolderPlace::ReadOnly,
                   kProgram,
                   {"游戏 工具", "同名的文件占用了这个位置", "无法保存"}},
        // It exists and may hold the player's bank: better to show that one than the program's.
        ChoiceCase{
            "UserFolderReadOnly", {}, kUser, "", DataFolderPlace::ReadOnly, kUser, {"只读", "玩家", "无法保存"}}),
    [](const testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.name); });

// A real folder of its own per test, named in Chinese as players name theirs.
class SeedTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        root_ = fs::temp_directory_path() / ("zicalc-datafolder-" + std::to_string(random()));
        program_ = root_ / fs::path(u8"游戏 工具");
        user_ = root_ / fs::path(u8"用户数据");
        fs::create_directories(program_);
        fs::create_directories(user_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Binary streams keep the \r\n line ends byte for byte.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Names are taken as UTF-8 so that a leftover temporary file or a mangled Chinese name shows
    // up in the set comparison.
    static std::set<std::string> Names(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::u8string name = e.path().filename().u8string();
            names.emplace(name.begin(), name.end());
        }
        return names;
    }

    fs::path root_, program_, user_;
};

constexpr char kStarter[] = "starter question,a,b,c,d,1,\r\n";

TEST_F(SeedTest, SeedWritesOnlyWhereNothingIs)
{
    const fs::path target = user_ / "test.dat";
    const SeedOutcome first = SeedFileIfMissing(target, kStarter);
    EXPECT_TRUE(first.written);
    EXPECT_TRUE(first.status.ok()) << first.status.error;
    EXPECT_EQ(Get(target), kStarter);

    // Once anything is at the path, the seed reports written false with an ok status, and the
    // player's bytes stay.
    Put(target, "the player's own\r\n");
    const SeedOutcome again = SeedFileIfMissing(target, kStarter);
    EXPECT_FALSE(again.written);
    EXPECT_TRUE(again.status.ok());
    EXPECT_EQ(Get(target), "the player's own\r\n");
    EXPECT_EQ(Names(user_), std::set<std::string>{"test.dat"}) << "no temporary file left behind";

    // A folder in the file's place is no invitation either.
    fs::create_directory(program_ / "test.dat");
    // A folder at the path counts as something there: nothing is written and the folder stays.
    EXPECT_FALSE(SeedFileIfMissing(program_ / "test.dat", kStarter).written);
    EXPECT_TRUE(fs::is_directory(program_ / "test.dat"));
}

// A link pointing nowhere may be the player's bank on a drive not yet mounted: it stays a link.
TEST_F(SeedTest, SeedLeavesADanglingLink)
{
    std::error_code ec;
    fs::create_symlink(root_ / "elsewhere" / "test.dat", user_ / "test.dat", ec);
    if (ec) {
        GTEST_SKIP() << "no symbolic links here: " << ec.message();
    }
    EXPECT_FALSE(SeedFileIfMissing(user_ / "test.dat", kStarter).written);
    EXPECT_TRUE(fs::is_symlink(user_ / "test.dat"));
    // The link's missing target folder is not created on the way either.
    EXPECT_FALSE(fs::exists(root_ / "elsewhere"));
}

TEST_F(SeedTest, UserFolderTakesThePlayersFilesFromBesideTheProgram)
{
    Put(program_ / "test.dat", "old tool's bank\r\n");
    Put(program_ / "setting.ini", "3\r\n12:00:00\r\n2024/1/5\r\n6\r\n");
    // An empty string back means seeding succeeded; the second argument is the folder the player's
    // files are taken from.
    EXPECT_EQ(SeedDataFolder({user_, DataFolderPlace::UserFolder, {}}, program_, kStarter), "");
    EXPECT_EQ(Get(user_ / "test.dat"), "old tool's bank\r\n");
    EXPECT_EQ(Get(user_ / "setting.ini"), "3\r\n12:00:00\r\n2024/1/5\r\n6\r\n");
    // The files are copied, not moved: the program folder keeps its bank.
    EXPECT_EQ(Get(program_ / "test.dat"), "old tool's bank\r\n");
}

// A player who ran the program from a folder that could not be written has the bank in the user
// folder; a copy of the program in a writable folder starts from it, not from the starter bank.
TEST_F(SeedTest, BesideTheProgramTakesThePlayersFilesFromTheUserFolder)
{
    Put(user_ / "test.dat", "edited under Program Files\r\n");
    EXPECT_EQ(SeedDataFolder({program_, DataFolderPlace::BesideProgram, {}}, user_, kStarter), "");
    EXPECT_EQ(Get(program_ / "test.dat"), "edited under Program Files\r\n");
    // Only files present in the other folder are carried over; no setting.ini is made up.
    EXPECT_FALSE(fs::exists(program_ / "setting.ini"));
}

TEST_F(SeedTest, FreshFolderGetsTheStarterBankAndNoCalibration)
{
    // In both directions the other folder is empty, so the starter bank is written and no
    // calibration file appears.
    for (const DataFolderPlace place : {DataFolderPlace::UserFolder, DataFolderPlace::BesideProgram}) {
        const bool user = place == DataFolderPlace::UserFolder;
        const fs::path folder = user ? user_ : program_;
        EXPECT_EQ(SeedDataFolder({folder, place, {}}, user ? program_ : user_, kStarter), "");
        EXPECT_EQ(Get(folder / "test.dat"), kStarter);
        EXPECT_FALSE(fs::exists(folder / "setting.ini"));
    }
}

TEST_F(SeedTest, FilesAlreadyThereAreKept)
{
    Put(program_ / "test.dat", "old tool's bank\r\n");
    Put(user_ / "test.dat", "bank edited since\r\n");
    Put(user_ / "setting.ini", "calibrated since\r\n");
    Put(program_ / "setting.ini", "old calibration\r\n");
    // Files already in the chosen folder win over the other folder's, even when both hold a bank
    // and a setting.ini.
    EXPECT_EQ(SeedDataFolder({user_, DataFolderPlace::UserFolder, {}}, program_, kStarter), "");
    EXPECT_EQ(Get(user_ / "test.dat"), "bank edited since\r\n");
    EXPECT_EQ(Get(user_ / "setting.ini"), "calibrated since\r\n");
}

TEST_F(SeedTest, NothingIsWrittenToAReadOnlyChoice)
{
    // A read-only choice leaves its folder untouched, and SeedDataFolder returns an empty string.
    EXPECT_EQ(SeedDataFolder({user_, DataFolderPlace::ReadOnly, "…"}, program_, kStarter), "");
    EXPECT_TRUE(Names(user_).empty());
}

TEST_F(SeedTest, AFailedSeedIsToldInChinese)
{
    // The chosen folder does not exist, so placing test.dat fails. The message names the file in
    // Chinese, and the missing folder is not created.
    const std::string problem =
        SeedDataFolder({user_ / "gone", DataFolderPlace::BesideProgram, {}}, program_, kStarter);
    EXPECT_NE(problem.find("无法在数据文件夹中放入test.dat"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(user_ / "gone"));
}

}  // namespace
}  // namespace zicalc
