/*
 * Tests merging another question bank into ours. PreviewMerge compares two byte buffers and sorts
 * their questions into new ones (renumbered after our last id), ones we already have, and
 * conflicts where the correct answer differs. Each conflict carries a takeTheirs choice.
 * MergedBankBytes turns a preview plus those choices into the new file. ApplyMerge writes that
 * file to disk only after a backup succeeds and the file still matches what was previewed.
 * PreviewMergeFiles adds the file checks: regular files only, with line-level errors reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "../app/TimeLimit.h"
#include "ExamTestSupport.h"
#include "core/exam/BankMerge.h"
#include "core/exam/QuestionStore.h"

namespace zicalc {
namespace {

using testing_support::Gbk;
using testing_support::Slurp;
using testing_support::Spit;

// Ours: three questions. Theirs: one we have as it is (other wrong answers), one we have with
// another correct answer, two new ones, and one of the new ones again.
const std::string kOurs =
    "1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n"
    "2,历史知识,唐僧从哪里出发？,长安,洛阳,开封,西凉\r\n"
    "3,游戏知识,悟空的师父是谁？,唐僧,八戒,沙僧,白龙马\r\n";
const std::string kTheirs =
    "7,古代常识,一年有几个季节？,四个,两个,八个,十个\r\n"
    "8,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"
    "9,其它题目,西游记的作者是谁？,吴承恩,施耐庵,罗贯中,曹雪芹\r\n"
    "10,诗词对联,床前明月光的下一句？,疑是地上霜,低头思故乡,举头望明月,夜来风雨声\r\n"
    "11,其它题目,西游记的作者是谁？,吴承恩,甲,乙,丙\r\n";

TEST(BankMergeTest, SortsTheirQuestionsIntoNewSameAndConflicts)
{
    const MergePreviewResult result = PreviewMerge(Gbk(kOurs), Gbk(kTheirs));
    ASSERT_TRUE(result.preview) << result.message;
    const MergePreview& p = *result.preview;
    // Only the first copy of a repeated new question is added, with theirs' wrong answers. Ids
    // continue from our last one, 3.
    ASSERT_EQ(p.added.size(), 2U);
    EXPECT_EQ(p.added[0],
              (QuestionRecord{"4", "其它题目", "西游记的作者是谁？", "吴承恩", "施耐庵", "罗贯中", "曹雪芹"}));
    EXPECT_EQ(p.added[1].id, "5");
    EXPECT_EQ(p.added[1].question, "床前明月光的下一句？");
    EXPECT_EQ(p.same, 2U);
    ASSERT_EQ(p.conflicts.size(), 1U);
    // ours is the 0-based position of our conflicting question, here our third line.
    EXPECT_EQ(p.conflicts[0].ours, 2U);
    EXPECT_EQ(p.conflicts[0].mine.correct, "唐僧");
    EXPECT_EQ(p.conflicts[0].theirs.correct, "菩提祖师");
}

TEST(BankMergeTest, KeepsOursUnlessTheirsIsTicked)
{
    const MergePreview p = *PreviewMerge(Gbk(kOurs), Gbk(kTheirs)).preview;
    const std::string appended =
        "4,其它题目,西游记的作者是谁？,吴承恩,施耐庵,罗贯中,曹雪芹\r\n"
        "5,诗词对联,床前明月光的下一句？,疑是地上霜,低头思故乡,举头望明月,夜来风雨声\r\n";
    // One choice per conflict. False keeps our line, and new questions are always appended after
    // ours with CRLF endings.
    EXPECT_EQ(MergedBankBytes(p, {false}), Gbk(kOurs + appended));
    const std::string theirsTaken =
        "1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n"
        "2,历史知识,唐僧从哪里出发？,长安,洛阳,开封,西凉\r\n"
        "3,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n";
    // Taking theirs replaces our third line with their record but keeps our id 3 in place of their
    // 8.
    EXPECT_EQ(MergedBankBytes(p, {true}), Gbk(theirsTaken + appended));
}

struct MalformedCase {
    const char* name;
    std::string theirs;
    const char* message;
};

class BankMergeMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(BankMergeMalformedTest, IsRefusedWithTheLine)
{
    const MergePreviewResult result = PreviewMerge(Gbk(kOurs), GetParam().theirs);
    EXPECT_FALSE(result.preview);
    // A refusal carries no preview, and the message names the first bad line by its 1-based
    // number.
    EXPECT_EQ(result.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BankMergeMalformedTest,
    ::testing::Values(
        MalformedCase{"BadBytes", Gbk("1,古代常识,问？,答,甲,乙,丙\r\n") + "2,\x80\xFF,q,a,b,c,d\r\n",
                      "无法合并：所选文件第2行有无法识别的字符，没有写入任何内容！"},
        MalformedCase{"SixFields",
                      Gbk("1,古代常识,问？,答,甲,乙,丙\r\n2,古代常识,问？,答,甲,乙\r\n3,古代常识,问？,答,甲,乙,丙\r\n"),
                      "无法合并：所选文件第2行不是七项的完整题目，没有写入任何内容！"},
        MalformedCase{"NoQuestion", "", "无法合并：所选文件中没有题目，没有写入任何内容！"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class BankMergeFileTest : public testing_support::TempDirTest {};

TEST_F(BankMergeFileTest, WritesAfterABackupAndOnlyWhatWasPreviewed)
{
    const std::filesystem::path bank = dir_ / "test.dat";
    Spit(bank, Gbk(kOurs));
    FakeClock clock(LocalMoment{2026, 12, 10, 16, 30, 0, 0, 5});
    BankBackups backups(bank, clock);
    const MergePreview p = *PreviewMerge(Slurp(bank), Gbk(kTheirs)).preview;

    // The backup is taken before the bank is rewritten and holds the bank as it was, kOurs.
    const BankEditResult done = ApplyMerge(bank, backups, p, {true});
    ASSERT_TRUE(done.done) << done.message;
    EXPECT_EQ(done.message, "合并完毕！新增2道题，1道冲突的题改用了对方的答案。");
    EXPECT_EQ(Slurp(bank), *MergedBankBytes(p, {true}));
    ASSERT_EQ(backups.List().size(), 1U);
    EXPECT_EQ(Slurp(backups.List().front().path), Gbk(kOurs));

    // The file has moved on since the preview: nothing is written.
    const std::string now = Slurp(bank);
    // The preview still describes kOurs, but the bank now holds the merge, so the stale preview is
    // refused. No write and no new backup follow.
    EXPECT_EQ(ApplyMerge(bank, backups, p, {false}).message, kMergeChangedMessage);
    EXPECT_EQ(Slurp(bank), now);
    EXPECT_EQ(backups.List().size(), 1U);
}

// Nothing new and no conflict taken: nothing is written and no backup is used up.
TEST_F(BankMergeFileTest, AMergeThatChangesNothingIsRefusedUntouched)
{
    const std::filesystem::path bank = dir_ / "test.dat";
    Spit(bank, Gbk(kOurs));
    FakeClock clock(LocalMoment{2026, 12, 10, 16, 30, 0, 0, 5});
    BankBackups backups(bank, clock);
    MergePreview p = *PreviewMerge(Slurp(bank), Gbk("5,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"
                                                    "6,古代常识,一年有几个季节？,四个,两个,八个,十个\r\n"))
                          .preview;
    // Both lines are either the same or an unticked conflict, so the merge would leave the file
    // byte for byte as it was.
    EXPECT_FALSE(p.HasChanges());
    EXPECT_EQ(ApplyMerge(bank, backups, p).message, kNothingToMergeMessage);
    EXPECT_EQ(Slurp(bank), Gbk(kOurs));
    EXPECT_TRUE(backups.List().empty());
    // "全部用对方的" makes it one.
    p.TakeTheirsEverywhere(true);
    EXPECT_TRUE(p.HasChanges());
    const BankEditResult done = ApplyMerge(bank, backups, p);
    ASSERT_TRUE(done.done) << done.message;
    EXPECT_EQ(done.message, "合并完毕！新增0道题，1道冲突的题改用了对方的答案。");
}

TEST_F(BankMergeFileTest, AnOutsideWriteDuringTheBackupStopsTheMerge)
{
    const std::filesystem::path bank = dir_ / "test.dat";
    Spit(bank, Gbk(kOurs));
    FakeClock clock(LocalMoment{2026, 12, 10, 16, 30, 0, 0, 5});
    BankBackups backups(bank, clock);
    const std::string outside = Gbk("4,古代常识,外来的题？,答,甲,乙,丙\r\n");
    // Appends to the bank while the backup is being written. The bank then no longer matches the
    // preview, and the outside line must survive.
    backups.SetWriterForTest([&](const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream(bank, std::ios::binary | std::ios::app) << outside;
        return WriteFileAtomically(path, bytes);
    });
    const MergePreview p = *PreviewMerge(Slurp(bank), Gbk(kTheirs)).preview;
    EXPECT_EQ(ApplyMerge(bank, backups, p, {true}).message, kMergeChangedMessage);
    EXPECT_EQ(Slurp(bank), Gbk(kOurs) + outside);
}

// Whatever the player picks to merge, it is read without blocking and within the bound.
TEST_F(BankMergeFileTest, OnlyARegularFileOfSaneSizeIsMerged)
{
    const std::filesystem::path bank = dir_ / "test.dat";
    Spit(bank, Gbk(kOurs));
    // The FIFO case runs only where one can be made. A merge that opened the FIFO and read from it
    // could block.
    if (const std::filesystem::path fifo = dir_ / "fifo"; test::MakeFifo(fifo)) {
        EXPECT_EQ(PreviewMergeFiles(bank, fifo).message,
                  "无法合并：“" + PathText(fifo) + "”不是普通文件，没有写入任何内容！");
    }
    // A device that never ends must be refused as not a regular file before anything reads it.
    const std::string device = test::kWindows ? "NUL" : "/dev/zero";
    EXPECT_EQ(PreviewMergeFiles(bank, device).message, "无法合并：“" + device + "”不是普通文件，没有写入任何内容！");
    // A line broken by a lone CR is named a line break, not a quote.
    Spit(dir_ / "theirs.dat", Gbk("1,古代常识,新题\r二,答,甲,乙,丙\r\n"));
    EXPECT_EQ(PreviewMergeFiles(bank, dir_ / "theirs.dat").message,
              "无法合并：所选文件第1行中间有单独的回车符（换行），没有写入任何内容！");
    Spit(dir_ / "theirs.dat", Gbk(kTheirs));
    // The same path with well-formed content passes, so the refusals above came from the content
    // and not from the path.
    ASSERT_TRUE(PreviewMergeFiles(bank, dir_ / "theirs.dat").preview);
}

// Many conflicts are rows with a choice each: cheap to hold and to tick all at once.
TEST(BankMergeTest, AHundredThousandConflictsPreviewQuickly)
{
    std::string ours;
    std::string theirs;
    // Every line conflicts, because only the correct answer differs, which yields 100000
    // conflicts.
    for (int k = 1; k <= 100000; ++k) {
        const std::string s = std::to_string(k);
        ours += s + ",古代常识,问题" + s + "？,答" + s + ",甲,乙,丙\r\n";
        theirs += s + ",古代常识,问题" + s + "？,另" + s + ",甲,乙,丙\r\n";
    }
    const auto start = std::chrono::steady_clock::now();
    MergePreviewResult result = PreviewMerge(Gbk(ours), Gbk(theirs));
    ASSERT_TRUE(result.preview);
    // Ticking all conflicts is timed as part of the preview, and the last conflict shows every row
    // was reached.
    result.preview->TakeTheirsEverywhere(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, test::TimeLimit(std::chrono::seconds(3)));
    EXPECT_EQ(result.preview->conflicts.size(), 100000u);
    EXPECT_TRUE(result.preview->conflicts.back().takeTheirs);
}

}  // namespace
}  // namespace zicalc
