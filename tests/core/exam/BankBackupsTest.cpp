#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ExamTestSupport.h"
#include "core/exam/BankBackups.h"
#include "core/exam/QuestionStore.h"

namespace zicalc {
namespace {

using testing_support::Gbk;
using testing_support::NumberedBank;
using testing_support::Slurp;
using testing_support::Spit;

class BankBackupsTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        bankPath = dir_ / "test.dat";
        Spit(bankPath, Gbk(NumberedBank(3)));
        storePtr = std::make_unique<QuestionStore>(bank, bankPath);
        backupsPtr = std::make_unique<BankBackups>(bankPath, clock);
        ASSERT_FALSE(store().Load().has_value());
        store().SetBeforeRewrite([this](std::string_view bytes) { return backups().Keep(bytes); });
    }
    // A modify of question 1: its correct answer becomes `answer`.
    BankEditResult Modify(const std::string& answer)
    {
        const QuestionRecord opened = bank.Record(0);
        QuestionRecord changed = opened;
        changed.correct = answer;
        return store().Replace(0, opened, changed);
    }

    FakeClock clock{LocalMoment{2026, 12, 10, 16, 5, 3, 0, 5}};
    std::filesystem::path bankPath;
    QuestionBank bank;
    std::unique_ptr<QuestionStore> storePtr;
    std::unique_ptr<BankBackups> backupsPtr;
    QuestionStore& store() { return *storePtr; }
    BankBackups& backups() { return *backupsPtr; }
};

TEST_F(BankBackupsTest, NamesCarryTheMomentAndStayUniqueWithinOneSecond)
{
    EXPECT_EQ(BankBackupName("test", ".dat", clock.Now(), 1), "test_2026-12-10_16-05-03_01.dat");
    ASSERT_TRUE(Modify("一").done);
    ASSERT_TRUE(Modify("二").done);
    const std::vector<BankBackup> list = backups().List();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].path.filename(), "test_2026-12-10_16-05-03_02.dat");
    EXPECT_EQ(list[1].path.filename(), "test_2026-12-10_16-05-03_01.dat");
    EXPECT_EQ(list[0].TimeText(), "2026-12-10 16:05:03");
    // Each holds the file as it was before its rewrite.
    EXPECT_EQ(Slurp(list[1].path), Gbk(NumberedBank(3)));
    EXPECT_EQ(BackupQuestionCount(list[0].path), 3U);
    EXPECT_NE(Slurp(list[0].path).find(Gbk(",一,")), std::string::npos);
}

TEST_F(BankBackupsTest, TwentyOneRewritesKeepTheNewestTwenty)
{
    std::filesystem::create_directories(backups().folder());
    Spit(backups().folder() / "notes.txt", "mine");  // not ours: never removed
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(Modify("答案" + std::to_string(i)).done) << i;
        clock.AdvanceSeconds(1);
    }
    const std::vector<BankBackup> list = backups().List();
    ASSERT_EQ(list.size(), 20U);
    EXPECT_EQ(list.front().TimeText(), "2026-12-10 16:05:23");
    EXPECT_EQ(list.back().TimeText(), "2026-12-10 16:05:04");  // the first one (16:05:03) went
    EXPECT_TRUE(std::filesystem::exists(backups().folder() / "notes.txt"));
    // Deletes are backed up too.
    ASSERT_TRUE(store().Remove(2, bank.Record(2)).done);
    EXPECT_EQ(backups().List().front().TimeText(), "2026-12-10 16:05:24");
}

TEST_F(BankBackupsTest, AFailedBackupStopsTheRewrite)
{
    backups().SetWriterForTest([](const std::filesystem::path&, std::string_view) { return FileStatus{"disk full"}; });
    const BankEditResult result = Modify("新答案");
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.message, kBackupFailedMessage);
    EXPECT_EQ(Slurp(bankPath), Gbk(NumberedBank(3)));
    EXPECT_EQ(bank.Record(0).correct, "答1");
}

TEST_F(BankBackupsTest, RestoreBringsTheOldFileBackAndKeepsTheCurrentOne)
{
    ASSERT_TRUE(Modify("改过").done);
    const std::string modified = Slurp(bankPath);
    clock.AdvanceSeconds(60);
    const BankBackup before = backups().List().front();
    ASSERT_TRUE(RestoreBankBackup(bankPath, backups(), before).done);
    EXPECT_EQ(Slurp(bankPath), Gbk(NumberedBank(3)));
    const std::vector<BankBackup> list = backups().List();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(Slurp(list.front().path), modified);
    EXPECT_EQ(list.front().TimeText(), "2026-12-10 16:06:03");

    // And a failed backup of the current file leaves it as it is.
    backups().SetWriterForTest([](const std::filesystem::path&, std::string_view) { return FileStatus{"denied"}; });
    EXPECT_EQ(RestoreBankBackup(bankPath, backups(), list.front()).message, kBackupFailedMessage);
    EXPECT_EQ(Slurp(bankPath), Gbk(NumberedBank(3)));
}

// Backups named in the future (the clock was set back, or the folder came from another machine) are
// older than what this session writes: they go first, and the backup just made never goes.
TEST_F(BankBackupsTest, BackupsNamedInTheFutureDoNotEvictTodaysOnes)
{
    std::filesystem::create_directories(backups().folder());
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (int i = 1; i <= static_cast<int>(kBankBackupsKept); ++i) {
        const std::filesystem::path future =
            backups().folder() / BankBackupName("test", ".dat", LocalMoment{2099, 1, 1, 0, 0, 0, 0, 5}, i);
        Spit(future, Gbk(NumberedBank(1)));
        std::filesystem::last_write_time(future, longAgo + std::chrono::minutes(i));
    }
    ASSERT_TRUE(Modify("一").done);
    clock.AdvanceSeconds(1);
    ASSERT_TRUE(Modify("二").done);
    const std::vector<BankBackup> list = backups().List();
    ASSERT_EQ(list.size(), kBankBackupsKept);
    EXPECT_EQ(list[0].path.filename(), "test_2026-12-10_16-05-04_01.dat");
    EXPECT_EQ(list[1].path.filename(), "test_2026-12-10_16-05-03_01.dat");
    EXPECT_EQ(Slurp(list[1].path), Gbk(NumberedBank(3)));
    // The two oldest written of the future-named ones went.
    EXPECT_EQ(list.back().path.filename(), "test_2099-01-01_00-00-00_03.dat");
}

// A write from outside while the current file is being backed up stops the restore: the line
// stays in the file and the backup holds what was compared.
TEST_F(BankBackupsTest, RestoreStopsForAnOutsideWriteAndLosesNothing)
{
    ASSERT_TRUE(Modify("改过").done);
    const BankBackup older = backups().List().front();
    const std::string modified = Slurp(bankPath);
    const std::string outside = Gbk("4,古代常识,外来的题？,答,甲,乙,丙\r\n");
    backups().SetWriterForTest([&](const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream(bankPath, std::ios::binary | std::ios::app) << outside;
        return WriteFileAtomically(path, bytes);
    });
    clock.AdvanceSeconds(1);
    EXPECT_EQ(RestoreBankBackup(bankPath, backups(), older).message, kRestoreChangedMessage);
    EXPECT_EQ(Slurp(bankPath), modified + outside);
    EXPECT_EQ(Slurp(backups().List().front().path), modified);
}

// The moment a restore is needed most: the bank cannot be read. Nothing readable to back up, so
// the backup simply comes back, readable again.
TEST_F(BankBackupsTest, RestoreWorksWhenTheCurrentFileIsUnreadable)
{
    ZICALC_SKIP_ON_WINDOWS("no mode bits take the right to read away");
    ASSERT_TRUE(Modify("改过").done);
    const BankBackup older = backups().List().front();
    std::filesystem::permissions(bankPath, std::filesystem::perms::none);
    std::filesystem::permissions(backups().folder(), std::filesystem::perms::all);
    std::filesystem::permissions(older.path, std::filesystem::perms::all);
    const std::filesystem::path bankFile = bankPath;
    EXPECT_TRUE(testing_support::AsOrdinaryUser(dir_, [&] {
        FakeClock later(LocalMoment{2026, 12, 10, 17, 0, 0, 0, 5});
        BankBackups mine(bankFile, later);
        const BankEditResult r = RestoreBankBackup(bankFile, mine, older);
        std::cerr << r.message << "\n";
        return r.done && ReadFileBytes(bankFile) == Gbk(NumberedBank(3)) && mine.List().size() == 1;
    }));
}

}  // namespace
}  // namespace zicalc
