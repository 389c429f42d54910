/*
 * Tests BankToolsModel over a real GBK bank file in a fresh per-test directory, with a fake clock
 * stamping the backups. Each test builds the model over the bank path and a BankBackups, reads its
 * state only through view() and the conflict accessors, and then checks the file's bytes and the
 * backup folder. Actions that write, Restore and Merge, first return a Confirmation message and
 * leave the model awaiting an answer. Confirmed carries the action out, Declined drops it, and
 * TakeBankChanged reports a finished write once. Previews and refusals must leave the bank and the
 * backup folder untouched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ExamTestSupport.h"
#include "core/app/Clock.h"
#include "core/exam/BankToolsModel.h"

namespace zicalc {
namespace {

using testing_support::Gbk;
using testing_support::Slurp;
using testing_support::Spit;

// Three seven-field records (id, category, question, correct answer, three wrong answers), each
// ending in CR LF and written here as UTF-8. Every test starts with them as its bank, and the
// other side's files below are matched against their questions and answers.
const std::string kOurs =
    "1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n"
    "2,历史知识,唐僧从哪里出发？,长安,洛阳,开封,西凉\r\n"
    "3,游戏知识,悟空的师父是谁？,唐僧,八戒,沙僧,白龙马\r\n";

class BankToolsModelTest : public testing_support::TempDirTest {
protected:
    // The base SetUp must run first because it makes dir_. The bank is written as GBK before
    // backups_ is built over its path, and backups_ is optional so that it can be built here once
    // bank_ is known.
    void SetUp() override
    {
        TempDirTest::SetUp();
        bank_ = dir_ / "test.dat";
        Spit(bank_, Gbk(kOurs));
        backups_.emplace(bank_, clock_);
    }
    // Spit truncates, so each call overwrites the same theirs.dat and one test can preview several
    // files in turn.
    std::filesystem::path Theirs(const std::string& utf8)
    {
        const auto path = dir_ / "theirs.dat";
        Spit(path, Gbk(utf8));
        return path;
    }

    std::filesystem::path bank_;
    // Its start moment is the stamp expected on a first backup (16:05:03). AdvanceSeconds moves it
    // on: 90 seconds gives 16:06:33.
    FakeClock clock_{LocalMoment{2026, 12, 10, 16, 5, 3, 0, 5}};
    std::optional<BankBackups> backups_;
};

TEST_F(BankToolsModelTest, ListsBackupsNewestFirstAndRestoresOnlyOnYes)
{
    BankBackups backups(bank_, clock_);
    const std::string older = Gbk("1,古代常识,一年有几个季节？,四个,三个,五个,六个\r\n");
    ASSERT_FALSE(backups.Keep(older));
    clock_.AdvanceSeconds(90);
    ASSERT_FALSE(backups.Keep(Gbk(kOurs)));

    BankToolsModel model(bank_, backups);
    EXPECT_EQ(model.view().backupLines,
              (std::vector<std::string>{"2026-12-10 16:06:33    3道题", "2026-12-10 16:05:03    1道题"}));
    EXPECT_TRUE(model.view().backupsSelectable);
    EXPECT_FALSE(model.view().restoreEnabled);
    EXPECT_FALSE(model.Restore().message());  // nothing chosen: nothing asked

    // Row 1 is the older one-question backup, because rows run newest first.
    model.SelectBackup(1);
    EXPECT_TRUE(model.view().restoreEnabled);
    const Outcome ask = model.Restore();
    ASSERT_TRUE(ask.message());
    EXPECT_EQ(ask.message()->kind, Message::Kind::Confirmation);
    EXPECT_EQ(ask.message()->text, "用2026-12-10 16:05:03的备份（1道题）恢复题库吗？现在的题库会先备份。");
    EXPECT_TRUE(model.awaitingAnswer());
    // Declining writes nothing and raises no change flag.
    EXPECT_FALSE(model.Declined().message());
    EXPECT_EQ(Slurp(bank_), Gbk(kOurs));
    EXPECT_FALSE(model.TakeBankChanged());
    EXPECT_FALSE(model.Confirmed().message());  // the "no" closed the question

    // Another 60 seconds gives the safety backup made by the restore its own stamp, 16:07:33. That
    // backup then heads the list with the three questions the bank held.
    clock_.AdvanceSeconds(60);
    model.Restore();
    EXPECT_EQ(model.Confirmed().warning(), "恢复完毕!");
    EXPECT_EQ(Slurp(bank_), older);
    EXPECT_TRUE(model.TakeBankChanged());
    // TakeBankChanged reports the write and clears the flag, so a second call is false.
    EXPECT_FALSE(model.TakeBankChanged());
    ASSERT_EQ(model.view().backupLines.size(), 3U);
    EXPECT_EQ(model.view().backupLines[0], "2026-12-10 16:07:33    3道题");
    // After a restore no backup is selected, so restore is off again.
    EXPECT_FALSE(model.view().restoreEnabled);
}

// With no backup kept, the list holds one explanatory line that cannot be chosen, and selecting
// row 0 must not enable restore.
TEST_F(BankToolsModelTest, WithoutBackupsTheListSaysSoAndCannotBeChosen)
{
    BankToolsModel model(bank_, *backups_);
    EXPECT_EQ(model.view().backupLines,
              std::vector<std::string>{"还没有备份：修改、删除、恢复或合并题库之前会自动备份。"});
    EXPECT_FALSE(model.view().backupsSelectable);
    model.SelectBackup(0);
    EXPECT_FALSE(model.view().restoreEnabled);
}

// Theirs: one we have as it is, one conflict, two new.
const std::string kTheirs =
    "7,古代常识,一年有几个季节？,四个,两个,八个,十个\r\n"
    "8,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n"
    "9,其它题目,西游记的作者是谁？,吴承恩,施耐庵,罗贯中,曹雪芹\r\n"
    "10,诗词对联,床前明月光的下一句？,疑是地上霜,低头思故乡,举头望明月,夜来风雨声\r\n";

// Here is how kTheirs compares with kOurs. Record 7 has our question 1 with its correct answer, so
// it counts as already held even though its id and wrong answers differ. Record 8 gives question 3
// another correct answer, which is a conflict. Records 9 and 10 are new. That gives counts of 2, 1
// and 1.
TEST_F(BankToolsModelTest, PreviewShowsCountsAndConflictsAndWritesNothing)
{
    BankToolsModel model(bank_, *backups_);
    EXPECT_FALSE(model.view().previewVisible);
    // An empty path stands for a cancelled file choice and yields an outcome with no updates.
    EXPECT_FALSE(model.PreviewFile({}).HasUpdates());  // cancelled
    const Outcome shown = model.PreviewFile(Theirs(kTheirs));
    EXPECT_FALSE(shown.message());
    const BankToolsView& v = model.view();
    EXPECT_TRUE(v.previewVisible);
    EXPECT_EQ(v.counts, "新题：2道    已有：1道    冲突：1道");
    ASSERT_EQ(v.conflictCount, 1U);
    // A conflict row shows the question, our correct answer, theirs, and an empty tick cell while
    // it is unticked. A row past the end gives empty text.
    EXPECT_EQ(model.ConflictCell(0, ConflictColumn::Question), "悟空的师父是谁？");
    EXPECT_EQ(model.ConflictCell(0, ConflictColumn::OurAnswer), "唐僧");
    EXPECT_EQ(model.ConflictCell(0, ConflictColumn::TheirAnswer), "菩提祖师");
    EXPECT_EQ(model.ConflictCell(0, ConflictColumn::TakeTheirs), "");
    EXPECT_EQ(model.ConflictCell(1, ConflictColumn::Question), "");
    EXPECT_TRUE(v.mergeEnabled);
    EXPECT_EQ(Slurp(bank_), Gbk(kOurs));
    EXPECT_FALSE(std::filesystem::exists(backups_->folder()));
}

// All three records conflict, because each correct answer differs from ours. The header tick reads
// None, Some or All from the per-row ticks.
TEST_F(BankToolsModelTest, TicksPerConflictAndAllAtOnce)
{
    const std::string theirs =
        "1,古代常识,一年有几个季节？,三个,两个,八个,十个\r\n"
        "2,历史知识,唐僧从哪里出发？,洛阳,长安,开封,西凉\r\n"
        "3,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n";
    BankToolsModel model(bank_, *backups_);
    model.PreviewFile(Theirs(theirs));
    ASSERT_EQ(model.view().conflictCount, 3U);
    EXPECT_TRUE(model.view().allTheirsEnabled);
    EXPECT_EQ(model.view().allTheirs, TickState::None);
    model.SetTakeTheirs(1, true);
    EXPECT_TRUE(model.TakesTheirs(1));
    EXPECT_EQ(model.view().allTheirs, TickState::Some);
    model.SetTakeTheirs(1, true);  // ticking twice counts once
    model.SetAllTheirs(true);
    EXPECT_EQ(model.view().allTheirs, TickState::All);
    model.SetTakeTheirs(0, false);
    EXPECT_EQ(model.view().allTheirs, TickState::Some);
    model.SetAllTheirs(false);
    EXPECT_EQ(model.view().allTheirs, TickState::None);
    EXPECT_FALSE(model.TakesTheirs(2));
    model.SetTakeTheirs(7, true);  // no such row
    EXPECT_EQ(model.view().allTheirs, TickState::None);

    // With every conflict ticked and nothing new, Merge asks with the counts 0 and 3.
    model.SetAllTheirs(true);
    const Outcome ask = model.Merge();
    ASSERT_TRUE(ask.message());
    EXPECT_EQ(ask.message()->text, "合并吗？将新增0道题，3道冲突的题改用对方的答案；现在的题库会先备份。");
    EXPECT_EQ(model.Confirmed().warning(), "合并完毕！新增0道题，3道冲突的题改用了对方的答案。");
    // The bank equals theirs byte for byte, ids and wrong answers included, so taking their side
    // of a conflict takes the whole line.
    EXPECT_EQ(Slurp(bank_), Gbk(theirs));
    EXPECT_TRUE(model.TakeBankChanged());
    EXPECT_FALSE(model.view().previewVisible);
    // The merge kept one backup of the bank as it was, stamped at the clock's start with its three
    // questions, and it closed the preview.
    EXPECT_EQ(model.view().backupLines, std::vector<std::string>{"2026-12-10 16:05:03    3道题"});
}

// A merge that would add and change nothing must not rewrite the file nor use up a backup.
TEST_F(BankToolsModelTest, NothingToMergeLeavesTheMergeButtonOff)
{
    // tickAll sets every conflict tick before merging. enabled is both the expected state of the
    // merge button and whether Merge asks at all.
    struct Case {
        const char* name;
        std::string theirs;
        bool tickAll;
        bool enabled;
    };
    // Their record 5 with our question 1 and its correct answer adds nothing. With question 3 and
    // another answer it adds something only when ticked. An unknown question is new.
    const std::vector<Case> cases = {
        {"all already there", "5,古代常识,一年有几个季节？,四个,甲,乙,丙\r\n", false, false},
        {"conflict not ticked", "5,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n", false, false},
        {"conflict ticked", "5,游戏知识,悟空的师父是谁？,菩提祖师,八戒,沙僧,唐僧\r\n", true, true},
        {"a new question", "5,古代常识,一天有几个时辰？,十二个,甲,乙,丙\r\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankToolsModel model(bank_, *backups_);
        model.PreviewFile(Theirs(c.theirs));
        model.SetAllTheirs(c.tickAll);
        EXPECT_EQ(model.view().mergeEnabled, c.enabled);
        // In each case the tooltip is empty exactly when merging is enabled.
        EXPECT_EQ(model.view().mergeToolTip.empty(), c.enabled);
        const Outcome ask = model.Merge();
        EXPECT_EQ(ask.message().has_value(), c.enabled);
        // A refused merge asks nothing, leaves no question pending and creates no backup folder.
        if (!c.enabled) {
            EXPECT_FALSE(model.awaitingAnswer());
            EXPECT_FALSE(model.Confirmed().message());
            EXPECT_EQ(Slurp(bank_), Gbk(kOurs));
            EXPECT_FALSE(std::filesystem::exists(backups_->folder()));
        }
        // Answering no in the enabled cases leaves the bank as kOurs for the next case.
        model.Declined();
    }
}

// Each refused path gives a warning that names it in curly quotes and says nothing was written.
TEST_F(BankToolsModelTest, UnreadableOrMalformedFilesAreRefusedWithoutAPreview)
{
    // The player is told why the chosen file was refused, not only that it was. A FIFO must not
    // block the window in its open.
    const auto folder = dir_ / "folder.dat";
    std::filesystem::create_directory(folder);
    const auto quoted = [](const std::filesystem::path& p) { return "“" + PathText(p) + "”"; };
    struct Refused {
        std::filesystem::path path;
        std::string warning;
    };
    std::vector<Refused> refused = {
        {dir_ / "missing.dat", "无法合并：找不到文件" + quoted(dir_ / "missing.dat") + "，没有写入任何内容！"},
        {folder, "无法合并：" + quoted(folder) + "不是普通文件，没有写入任何内容！"},
    };
    if (const auto fifo = dir_ / "pipe.dat"; test::MakeFifo(fifo)) {
        refused.push_back({fifo, "无法合并：" + quoted(fifo) + "不是普通文件，没有写入任何内容！"});
    }
    BankToolsModel model(bank_, *backups_);
    for (const auto& r : refused) {
        SCOPED_TRACE(PathText(r.path));
        EXPECT_EQ(model.PreviewFile(r.path).warning(), r.warning);
        EXPECT_FALSE(model.view().previewVisible);
    }

    model.PreviewFile(Theirs(kTheirs));
    ASSERT_TRUE(model.view().previewVisible);
    // A failed second choice drops the first preview: its merge must not run by mistake.
    EXPECT_EQ(model.PreviewFile(Theirs("1,古代常识,问？,答\r\n")).warning(),
              "无法合并：所选文件第1行不是七项的完整题目，没有写入任何内容！");
    EXPECT_FALSE(model.view().previewVisible);
    // With the preview dropped, Merge has nothing to ask about.
    EXPECT_FALSE(model.Merge().message());
    EXPECT_EQ(Slurp(bank_), Gbk(kOurs));
}

// The bank is rewritten between preview and merge, and the check happens when the merge is
// confirmed. That confirmation refuses, keeps the edited bytes, raises no change flag and drops
// the stale preview.
TEST_F(BankToolsModelTest, MergeRefusesWhenTheBankChangedAfterThePreview)
{
    BankToolsModel model(bank_, *backups_);
    model.PreviewFile(Theirs(kTheirs));
    const std::string edited = Gbk(kOurs + "4,古代常识,一天有几个时辰？,十二个,甲,乙,丙\r\n");
    Spit(bank_, edited);
    model.Merge();
    EXPECT_EQ(model.Confirmed().warning(), "题库文件在预览之后已被改动，请重新合并！");
    EXPECT_EQ(Slurp(bank_), edited);
    EXPECT_FALSE(model.TakeBankChanged());
    EXPECT_FALSE(model.view().previewVisible);
}

}  // namespace
}  // namespace zicalc
