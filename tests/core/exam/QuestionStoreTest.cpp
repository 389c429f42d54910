#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "../app/TimeLimit.h"
#include "ExamTestSupport.h"
#include "core/exam/QuestionStore.h"

using namespace zicalc;
using namespace zicalc::testing_support;

namespace {

class Store : public TempDirTest {
protected:
    std::filesystem::path File() const { return dir_ / "test.dat"; }

    // Writes `utf8` (as GBK) and loads it; returns the load's notice.
    std::optional<std::string> LoadText(std::string_view utf8) { return LoadBytes(Gbk(utf8)); }
    std::optional<std::string> LoadBytes(std::string_view bytes)
    {
        Spit(File(), bytes);
        store_ = std::make_unique<QuestionStore>(bank_, File());
        return store_->Load();
    }
    // The file as text, to compare with what the description writes.
    std::string FileText() const
    {
        GbkResult r = DecodeGbk(Slurp(File()));
        EXPECT_TRUE(r.ok());
        return r.text;
    }
    static FileStatus FailingWriter(const std::filesystem::path&, std::string_view)
    {
        return FileStatus{"写入“test.dat”的新内容时出错（磁盘空间不足）", FileError::NoSpace};
    }

    QuestionBank bank_;
    std::unique_ptr<QuestionStore> store_;
};

const QuestionRecord kNew{"58", "历史知识", "新问题？", "新答", "错一", "错二", "错三"};

TEST_F(Store, LoadReadsEveryRecordAndSetsLoaded)
{
    EXPECT_FALSE(bank_.Loaded());
    EXPECT_EQ(LoadText(NumberedBank(57)), std::nullopt);
    EXPECT_TRUE(bank_.Loaded());
    ASSERT_EQ(bank_.Count(), 57u);
    EXPECT_EQ(bank_.ListLineAt(56), "<57>[古代常识] 问题57？");
}

TEST_F(Store, MissingFileLeavesTheBankAlone)
{
    store_ = std::make_unique<QuestionStore>(bank_, File());
    EXPECT_FALSE(store_->FileExists());
    EXPECT_EQ(store_->Load(), "找不到科举题库!");
    EXPECT_FALSE(bank_.Loaded());
}

TEST_F(Store, AppendAddsOneLineAndKeepsEveryExistingByte)
{
    LoadText(NumberedBank(57));
    const std::string before = Slurp(File());
    ASSERT_TRUE(store_->Append(kNew).done);
    EXPECT_EQ(Slurp(File()), before + Gbk("58,历史知识,新问题？,新答,错一,错二,错三\r\n"));
    ASSERT_EQ(bank_.Count(), 58u);
    EXPECT_EQ(bank_.Record(57), kNew);
}

TEST_F(Store, AppendEndsALastLineWithoutLineBreakFirst)
{
    LoadText("1,古代常识,问,答,甲,乙,丙");
    ASSERT_TRUE(store_->Append(kNew).done);
    EXPECT_EQ(FileText(), "1,古代常识,问,答,甲,乙,丙\r\n58,历史知识,新问题？,新答,错一,错二,错三\r\n");
    EXPECT_EQ(bank_.Count(), 2u);
}

TEST_F(Store, AppendToAnEmptyOrMissingFile)
{
    EXPECT_EQ(LoadText(""), std::nullopt);
    EXPECT_TRUE(bank_.Empty());
    ASSERT_TRUE(store_->Append(kNew).done);
    EXPECT_EQ(bank_.Count(), 1u);
    std::filesystem::remove(File());
    ASSERT_TRUE(store_->Append(kNew).done);
    EXPECT_EQ(FileText(), "58,历史知识,新问题？,新答,错一,错二,错三\r\n");
}

TEST_F(Store, ModifyRewritesTrimmedAndKeepsTheIdAsWritten)
{
    LoadText("1,古代常识,问一 ,答,甲,乙,丙  \r\n04,古代常识,问二,答,甲,乙,丙\r\n3,古代常识,问三,答,甲,乙,丙\r\n");
    const QuestionRecord opened = bank_.Record(1);
    QuestionRecord updated = opened;
    updated.category = "诗词对联";
    updated.question = "改过的问题";
    ASSERT_TRUE(store_->Replace(1, opened, updated).done);
    EXPECT_EQ(FileText(),
              "1,古代常识,问一,答,甲,乙,丙\r\n04,诗词对联,改过的问题,答,甲,乙,丙\r\n3,古代常识,问三,答,甲,乙,丙\r\n");
    EXPECT_EQ(bank_.ListLineAt(1), "<04>[诗词对联] 改过的问题");
}

TEST_F(Store, QuotedFieldWithACommaSurvivesAModify)
{
    LoadText("1,古代常识,\"甲,乙\",答,甲,乙,丙\r\n2,古代常识,问二,答,甲,乙,丙\r\n");
    ASSERT_EQ(bank_.Record(0).question, "甲,乙");
    QuestionRecord updated = bank_.Record(1);
    updated.correct = "新答";
    ASSERT_TRUE(store_->Replace(1, bank_.Record(1), updated).done);
    EXPECT_EQ(FileText(), "1,古代常识,\"甲,乙\",答,甲,乙,丙\r\n2,古代常识,问二,新答,甲,乙,丙\r\n");
    ASSERT_EQ(bank_.Count(), 2u);
    EXPECT_EQ(bank_.Record(0).question, "甲,乙");
}

TEST_F(Store, DeleteThreeOfTenMovesTheLastIntoTheGap)
{
    LoadText(NumberedBank(10));
    ASSERT_TRUE(store_->Remove(2, bank_.Record(2)).done);
    ASSERT_EQ(bank_.Count(), 9u);
    EXPECT_EQ(bank_.Record(2).question, "问题10？");
    EXPECT_EQ(bank_.Record(3).question, "问题4？");
    std::string expected = NumberedBank(9);
    expected.replace(expected.find("问题3？,答3,甲3,乙3,丙3"), std::string("问题3？,答3,甲3,乙3,丙3").size(),
                     "问题10？,答10,甲10,乙10,丙10");
    EXPECT_EQ(FileText(), expected);
}

TEST_F(Store, DeleteTheLastDropsTheLastLine)
{
    LoadText(NumberedBank(10));
    ASSERT_TRUE(store_->Remove(9, bank_.Record(9)).done);
    EXPECT_EQ(FileText(), NumberedBank(9));
}

TEST_F(Store, DeleteRenumbersIdsThatWereOutOfStep)
{
    LoadText("7,古代常识,甲,答,a,b,c\r\n7,古代常识,乙,答,a,b,c\r\n05,古代常识,丙,答,a,b,c\r\n");
    ASSERT_TRUE(store_->Remove(0, bank_.Record(0)).done);
    EXPECT_EQ(FileText(), "1,古代常识,丙,答,a,b,c\r\n2,古代常识,乙,答,a,b,c\r\n");
}

TEST_F(Store, TheOnlyQuestionIsNotDeleted)
{
    LoadText(NumberedBank(1));
    const std::string before = Slurp(File());
    const BankEditResult r = store_->Remove(0, bank_.Record(0));
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, kOnlyQuestionMessage);
    EXPECT_EQ(Slurp(File()), before);
    EXPECT_EQ(bank_.Count(), 1u);
}

// The record changed is the one opened, by its place, even when ids do not match places.
TEST_F(Store, ModifyChangesTheRecordOpenedNotTheOneWithItsNumber)
{
    LoadText("3,古代常识,甲,答,a,b,c\r\n1,古代常识,乙,答,a,b,c\r\n99,古代常识,丙,答,a,b,c\r\n");
    QuestionRecord updated = bank_.Record(2);
    updated.question = "改";
    ASSERT_TRUE(store_->Replace(2, bank_.Record(2), updated).done);
    EXPECT_EQ(FileText(), "3,古代常识,甲,答,a,b,c\r\n1,古代常识,乙,答,a,b,c\r\n99,古代常识,改,答,a,b,c\r\n");
}

TEST_F(Store, AFailedWriteChangesNothingAndIsNotDone)
{
    LoadText(NumberedBank(5));
    const std::string before = Slurp(File());
    store_->SetWriterForTest(&FailingWriter);
    QuestionRecord updated = bank_.Record(1);
    updated.question = "改";
    for (const BankEditResult& r :
         {store_->Append(kNew), store_->Replace(1, bank_.Record(1), updated), store_->Remove(1, bank_.Record(1))}) {
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.message, std::string(kSaveFailedMessage) + "\n写入“test.dat”的新内容时出错（磁盘空间不足）");
    }
    EXPECT_EQ(Slurp(File()), before);
    ASSERT_EQ(bank_.Count(), 5u);
    EXPECT_EQ(bank_.Record(1).question, "问题2？");
}

TEST_F(Store, AReadOnlyDirectoryFailsTheSaveCleanly)
{
    ZICALC_SKIP_ON_WINDOWS("a folder's read-only attribute does not stop writes into it");
    if (test::IsRoot()) {
        GTEST_SKIP() << "root writes into read-only directories";
    }
    LoadText(NumberedBank(3));
    const std::string before = Slurp(File());
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(store_->Remove(0, bank_.Record(0)).done);
    EXPECT_FALSE(store_->Append(kNew).done);
    EXPECT_EQ(Slurp(File()), before);
    EXPECT_EQ(bank_.Count(), 3u);
}

TEST_F(Store, AFileChangedBehindOurBackIsReadAgainNotOverwritten)
{
    LoadText(NumberedBank(3));
    Spit(File(), Gbk(NumberedBank(4)));
    QuestionRecord updated = bank_.Record(0);
    updated.question = "改";
    const BankEditResult r = store_->Replace(0, bank_.Record(0), updated);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, kChangedOutsideMessage);
    EXPECT_EQ(bank_.Count(), 4u);
    EXPECT_EQ(FileText(), NumberedBank(4));
    // Tried again, the change goes through and keeps the outside line.
    ASSERT_TRUE(store_->Replace(0, bank_.Record(0), updated).done);
    EXPECT_EQ(bank_.Count(), 4u);
    EXPECT_EQ(bank_.Record(3).question, "问题4？");
}

TEST_F(Store, AQuestionRemovedBehindOurBackIsNotTouched)
{
    LoadText(NumberedBank(3));
    const QuestionRecord opened = bank_.Record(2);
    Spit(File(), Gbk(NumberedBank(2)));
    EXPECT_EQ(store_->Remove(2, opened).message, kChangedOutsideMessage);
    const BankEditResult r = store_->Remove(2, opened);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, kRecordGoneMessage);
    EXPECT_EQ(FileText(), NumberedBank(2));
}

TEST_F(Store, BytesThatAreNotGbkAreKeptAndNoEditIsMade)
{
    std::string bytes = Gbk(NumberedBank(2)) + "3,a,\x80\xFF,c,d,e,f\r\n";
    const auto notice = LoadBytes(bytes);
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, UndecodableMessage(3));
    EXPECT_NE(notice->find("第3行"), std::string::npos);
    EXPECT_EQ(bank_.Count(), 3u);
    QuestionRecord updated = bank_.Record(0);
    updated.question = "改";
    EXPECT_FALSE(store_->Append(kNew).done);
    EXPECT_FALSE(store_->Replace(0, bank_.Record(0), updated).done);
    EXPECT_FALSE(store_->Remove(0, bank_.Record(0)).done);
    EXPECT_EQ(Slurp(File()), bytes);
}

TEST_F(Store, LinesThatAreNotQuestionsBlockRewritesButNotAppends)
{
    const auto notice = LoadText("1,古代常识,问,答,甲,乙,丙\r\n2,古代常识,半行\r\n3,古代常识,问,答,甲,乙,丙");
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, BadLinesMessage({2}));
    EXPECT_EQ(bank_.Count(), 2u);
    EXPECT_FALSE(store_->Remove(0, bank_.Record(0)).done);
    ASSERT_TRUE(store_->Append(kNew).done);
    EXPECT_EQ(FileText(),
              "1,古代常识,问,答,甲,乙,丙\r\n2,古代常识,半行\r\n3,古代常识,问,答,甲,乙,丙\r\n"
              "58,历史知识,新问题？,新答,错一,错二,错三\r\n");
}

// Rewrites copy the lines they can and write the rest afresh; either way the file must be exactly
// the whole bank as the writer writes it, and read back as the bank in memory.
TEST_F(Store, EveryRewriteIsTheWholeBankAsWritten)
{
    LoadText(
        "1,古代常识,问一,答,甲,乙,丙\r\n"
        "2,古代常识 ,\"甲,乙\",答,甲,乙,丙  \r\n"
        "3,历史知识,  问三,答,甲,乙,丙\n"
        "\r\n"
        "04,历史知识,他说\"好\",答,甲,乙,丙\r\n"
        "5,诗词对联,问五,答,甲,乙,丙\r\n"
        "6,诗词对联,问六,答,甲,乙,丙");
    std::mt19937 random(7);
    for (int step = 0; step < 30 && bank_.Count() > 1; ++step) {
        const std::size_t k = random() % bank_.Count();
        const QuestionRecord opened = bank_.Record(k);
        if (step % 3 == 2) {
            ASSERT_TRUE(store_->Remove(k, opened).done);
            if (bank_.Count() < 3) {
                // An append writes the fields as typed, trailing blanks and all: no check here.
                ASSERT_TRUE(store_->Append(QuestionRecord{"9", "其它题目", " 新,题", "答 ", "a", "b", "c"}).done);
                continue;
            }
        } else {
            QuestionRecord changed = opened;
            changed.question = step % 2 ? "改 " + std::to_string(step) : "引,号\"" + std::to_string(step);
            ASSERT_TRUE(store_->Replace(k, opened, changed).done);
        }
        std::vector<QuestionRecord> records;
        for (std::size_t i = 0; i < bank_.Count(); ++i) {
            records.push_back(bank_.Record(i));
        }
        const std::string bytes = Slurp(File());
        ASSERT_EQ(bytes, FormatQuestionFile(records)) << "step " << step;
        ASSERT_EQ(ParseQuestionFile(bytes).records, records) << "step " << step;
        // The search follows the edits too.
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto found = bank_.FindInQuestions(records[i].question);
            ASSERT_NE(std::find(found.begin(), found.end(), i), found.end()) << "step " << step;
        }
    }
}

// The player's link to a synced folder stays a link through every kind of save.
TEST_F(Store, EditsGoThroughASymbolicLinkToTheFileItNames)
{
    ZICALC_SKIP_ON_WINDOWS("symbolic links need administrator rights there");
    std::filesystem::create_directory(dir_ / "synced");
    const std::filesystem::path target = dir_ / "synced" / "bank.dat";
    Spit(target, Gbk(NumberedBank(5)));
    std::filesystem::create_symlink(target, File());
    store_ = std::make_unique<QuestionStore>(bank_, File());
    ASSERT_EQ(store_->Load(), std::nullopt);
    ASSERT_TRUE(store_->Append(QuestionRecord{"6", "历史知识", "新问题？", "新答", "错一", "错二", "错三"}).done);
    QuestionRecord changed = bank_.Record(1);
    changed.correct = "改";
    ASSERT_TRUE(store_->Replace(1, bank_.Record(1), changed).done);
    ASSERT_TRUE(store_->Remove(0, bank_.Record(0)).done);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(Slurp(target), Slurp(File()));
    const auto content = ParseQuestionFile(Slurp(target));
    ASSERT_EQ(content.records.size(), 5u);
    EXPECT_EQ(content.records[0].question, "新问题？");
    EXPECT_EQ(content.records[1].correct, "改");
}

// chmod a-w is the player's "do not touch": every edit is refused, 添加 before its page opens.
TEST_F(Store, AFileWithoutWriteBitsIsNeverWritten)
{
    LoadText(NumberedBank(5));
    const std::string before = Slurp(File());
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(store_->CheckBeforeAdd().refused, kBankReadOnlyMessage);
    QuestionRecord changed = bank_.Record(1);
    changed.correct = "改";
    for (const BankEditResult& r :
         {store_->Append(kNew), store_->Replace(1, bank_.Record(1), changed), store_->Remove(1, bank_.Record(1))}) {
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.message, kBankReadOnlyMessage);
    }
    EXPECT_EQ(Slurp(File()), before);
    EXPECT_EQ(bank_.Count(), 5u);
}

// Another program (a sync client, an editor) appends a line while we save: the save stops instead
// of writing over it, the backup holds the bytes that were compared, and the bank shows the file
// as it now is.
TEST_F(Store, AnOutsideWriteDuringTheSaveIsNeverLost)
{
    LoadText(NumberedBank(5));
    const std::string original = Slurp(File());
    const std::string outside = Gbk("6,古代常识,外来的题？,答,甲,乙,丙\r\n");
    std::vector<std::string> backedUp;
    store_->SetBeforeRewrite([&](std::string_view bytes) -> std::optional<std::string> {
        backedUp.emplace_back(bytes);
        if (backedUp.size() == 1) {
            std::ofstream(File(), std::ios::binary | std::ios::app) << outside;
        }
        return std::nullopt;
    });
    QuestionRecord changed = bank_.Record(1);
    changed.correct = "改";
    const BankEditResult r = store_->Replace(1, bank_.Record(1), changed);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, kChangedOutsideMessage);
    EXPECT_EQ(Slurp(File()), original + outside);
    ASSERT_EQ(backedUp.size(), 1u);
    EXPECT_EQ(backedUp[0], original);
    ASSERT_EQ(bank_.Count(), 6u);
    EXPECT_EQ(bank_.Record(5).question, "外来的题？");
    // Done again on the file as it is now, the edit goes through and keeps the new line.
    changed = bank_.Record(1);
    changed.correct = "改";
    ASSERT_TRUE(store_->Replace(1, bank_.Record(1), changed).done);
    EXPECT_EQ(backedUp.back(), original + outside);
    EXPECT_EQ(ParseQuestionFile(Slurp(File())).records.size(), 6u);
}

// An add needs no backup, so it does not give up on a file that changed under it: it starts over
// on the file as it is now, and the outside line and the new question both end up in it.
TEST_F(Store, AnOutsideAppendDuringAnAddIsKeptAndTheAddIsRetried)
{
    LoadText(NumberedBank(5));
    const std::string original = Slurp(File());
    const std::string outside = Gbk("6,古代常识,外来的题？,答,甲,乙,丙\r\n");
    const std::string added = Gbk("58,历史知识,新问题？,新答,错一,错二,错三\r\n");
    // The outside writer appends `writes` times, each time right after the store's check, and the
    // replace refuses if the file is no longer what it was at the check.
    const auto outsideWriter = [&](int writes, int& calls) {
        return [&outside, &counter = calls, writes](const std::filesystem::path& path,
                                                    std::string_view bytes) -> FileStatus {
            const std::string checked = Slurp(path);
            if (counter++ < writes) {
                std::ofstream(path, std::ios::binary | std::ios::app) << outside;
            }
            return WriteFileAtomically(path, bytes, [&](const std::filesystem::path& target) -> FileStatus {
                if (!FileHolds(target, checked)) {
                    return {std::string(kChangedOutsideMessage), FileError::Changed};
                }
                return {"", FileError::None};
            });
        };
    };

    int calls = 0;
    store_->SetWriterForTest(outsideWriter(1, calls));
    const BankEditResult r = store_->Append(kNew);
    EXPECT_TRUE(r.done) << r.message;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Slurp(File()), original + outside + added);
    ASSERT_EQ(bank_.Count(), 7u);
    EXPECT_EQ(bank_.Record(5).question, "外来的题？");
    EXPECT_EQ(bank_.Record(6).question, "新问题？");

    // A writer that never stops: the add gives up after a few tries, says why, and loses no line.
    LoadText(NumberedBank(5));
    calls = 0;
    store_->SetWriterForTest(outsideWriter(100, calls));
    const BankEditResult busy = store_->Append(kNew);
    EXPECT_FALSE(busy.done);
    EXPECT_EQ(busy.message, kChangedOutsideMessage);
    EXPECT_EQ(calls, 4);
    std::string expected = original;
    for (int i = 0; i < calls; ++i) {
        expected += outside;
    }
    EXPECT_EQ(Slurp(File()), expected);
}

struct RefusedBank {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string message;
};

class StoreRefusal : public Store, public testing::WithParamInterface<RefusedBank> {};

// What no bank file looks like is refused at load, quickly, with a message that says why; the
// window neither blocks nor fills its memory.
TEST_P(StoreRefusal, AtLoadWithItsReason)
{
    GetParam().make(File());
    if (IsSkipped()) {
        return;
    }
    store_ = std::make_unique<QuestionStore>(bank_, File());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(store_->Load(), GetParam().message);
    EXPECT_LT(std::chrono::steady_clock::now() - start, test::TimeLimit(std::chrono::seconds(2)));
    EXPECT_EQ(bank_.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreRefusal,
                         testing::Values(RefusedBank{"Fifo",
                                                     [](const std::filesystem::path& f) {
                                                         if (!test::MakeFifo(f)) {
                                                             GTEST_SKIP() << "not on Windows: no FIFOs there";
                                                         }
                                                     },
                                                     "题库文件不是普通文件，无法读取！"},
                                         RefusedBank{"OverSixtyFourMegabytes",
                                                     [](const std::filesystem::path& f) {
                                                         Spit(f, Gbk(NumberedBank(3)));
                                                         std::filesystem::resize_file(f, 64u * 1024 * 1024 + 1);
                                                     },
                                                     "题库文件超过了64MB，不是正常的题库，没有读入！"},
                                         RefusedBank{"ALineOverSixtyFourKilobytes",
                                                     [](const std::filesystem::path& f) {
                                                         Spit(f, Gbk(NumberedBank(2)) + "3,a," +
                                                                     std::string(70000, 'x') + ",b,c,d,e\r\n");
                                                     },
                                                     "题库第3行超过了64KB，不是正常的题目，题库没有读入！"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Store, AnUnreadableFileIsSaidToBeUnreadableNotMissing)
{
    ZICALC_SKIP_ON_WINDOWS("no mode bits take the right to read away");
    Spit(File(), Gbk(NumberedBank(3)));
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    const std::filesystem::path file = File();
    EXPECT_TRUE(AsOrdinaryUser(dir_, [&] {
        QuestionBank bank;
        QuestionStore store(bank, file);
        const auto notice = store.Load();
        std::cerr << notice.value_or("(none)") << "\n";
        return notice == "题库文件无法读取（没有读取权限），请检查题库文件的权限！";
    }));
}

// A lone CR is reported at load by its line, named a line break, like the other broken lines.
TEST_F(Store, ALoneCarriageReturnIsReportedAtLoadByItsLine)
{
    EXPECT_EQ(LoadText("1,古代常识,问,答,甲,乙,丙\r\n2,古代常识,问\r二,答,甲,乙,丙\r\n3,古代常识,问,答,甲,乙,丙\r\n"),
              "题库第2行中间有单独的回车符（换行），没有列出；改正之前不能修改或删除！");
    EXPECT_EQ(bank_.Count(), 2u);
    EXPECT_EQ(store_->Remove(0, bank_.Record(0)).message,
              "题库第2行中间有单独的回车符（换行），没有列出；改正之前不能修改或删除！");
}

// Once the player mends a file refused as not GBK, the next action takes it as it is now.
TEST_F(Store, AMendedFileIsTakenAtTheNextAction)
{
    LoadBytes(Gbk(NumberedBank(2)) + "3,a,\x81\x20,b,c,d,e\r\n");
    ASSERT_TRUE(store_->undecodableLine());
    EXPECT_EQ(store_->Append(kNew).message, UndecodableMessage(3));
    Spit(File(), Gbk(NumberedBank(3)));
    const QuestionStore::AddCheck check = store_->CheckBeforeAdd();
    EXPECT_FALSE(check.refused);
    EXPECT_EQ(check.nextId, "4");
    Spit(File(), Gbk(NumberedBank(4)));
    ASSERT_TRUE(store_->Append(QuestionRecord{"5", "历史知识", "新？", "答", "甲", "乙", "丙"}).done);
    EXPECT_EQ(bank_.Count(), 5u);
}

// A bank saved as UTF-8 (the usual way such files arise) is offered a conversion, backed up first.
TEST_F(Store, AUtf8BankIsOfferedAConversionToGbkAfterABackup)
{
    const std::string utf8 = "\xEF\xBB\xBF" + NumberedBank(3);
    LoadBytes(utf8);
    std::vector<std::string> backedUp;
    store_->SetBeforeRewrite([&](std::string_view bytes) -> std::optional<std::string> {
        backedUp.emplace_back(bytes);
        return std::nullopt;
    });
    const QuestionStore::AddCheck check = store_->CheckBeforeAdd();
    EXPECT_TRUE(check.offerGbkConversion);
    EXPECT_EQ(check.refused, kConvertUtf8Question);
    const BankEditResult converted = store_->ConvertToGbk();
    ASSERT_TRUE(converted.done) << converted.message;
    EXPECT_EQ(backedUp, std::vector<std::string>{utf8});
    EXPECT_EQ(Slurp(File()), Gbk(NumberedBank(3)));
    EXPECT_FALSE(store_->undecodableLine());
    EXPECT_EQ(bank_.ListLineAt(2), "<3>[古代常识] 问题3？");
    // Plain bytes that are neither are only refused.
    LoadBytes(Gbk(NumberedBank(1)) + "2,a,\x81\x20,b,c,d,e\r\n");
    EXPECT_FALSE(store_->CheckBeforeAdd().offerGbkConversion);
    EXPECT_EQ(store_->CheckBeforeAdd().refused, UndecodableMessage(2));
}

// After lines were deleted outside, 添加 proposes an id no question holds.
TEST_F(Store, AddProposesTheNextFreeId)
{
    LoadText("1,a,q,c,w,w,w\r\n2,a,q,c,w,w,w\r\n4,a,q,c,w,w,w\r\n5,a,q,c,w,w,w\r\n");
    EXPECT_EQ(store_->CheckBeforeAdd().nextId, "6");
    LoadText("1,a,q,c,w,w,w\r\n2,a,q,c,w,w,w\r\n7,a,q,c,w,w,w\r\n");
    EXPECT_EQ(store_->CheckBeforeAdd().nextId, "4");
}

// A typed leading blank is written as typed, not quoted; the reader skips it, so the list and a
// later rewrite are without it.
TEST_F(Store, ATypedLeadingBlankIsNotProtectedByQuotes)
{
    LoadText(NumberedBank(5));
    const std::string before = Slurp(File());
    ASSERT_TRUE(
        store_->Append(QuestionRecord{"6", "其它题目", " 围棋棋盘有几路？", "十九", "九", "十三", "二十"}).done);
    EXPECT_EQ(Slurp(File()), before + Gbk("6,其它题目, 围棋棋盘有几路？,十九,九,十三,二十\r\n"));
    EXPECT_EQ(bank_.ListLineAt(5), "<6>[其它题目] 围棋棋盘有几路？");
    QuestionRecord changed = bank_.Record(5);
    changed.wrong1 = " 八";
    ASSERT_TRUE(store_->Replace(5, bank_.Record(5), changed).done);
    EXPECT_EQ(Slurp(File()), before + Gbk("6,其它题目,围棋棋盘有几路？,十九, 八,十三,二十\r\n"));
    EXPECT_EQ(bank_.Record(5).wrong1, "八");
    EXPECT_EQ(ParseQuestionFile(Slurp(File())).records[5], bank_.Record(5));
}

TEST(StoreMessages, BadLinesAreListedOnce)
{
    EXPECT_EQ(BadLinesMessage({2, 5}), "题库第2、5行不是七项的完整题目，没有列出；改正之前不能修改或删除！");
    EXPECT_NE(BadLinesMessage({1, 2, 3, 4, 5, 6, 7}).find("1、2、3、4、5等"), std::string::npos);
}

// A process killed while it saves leaves the old file or the new one, never a mix: a child keeps
// appending, deleting and rewriting, and is killed at a different moment each round. A torn file
// would show as a short or broken last line, a missing line break or a count out of step.
TEST_F(Store, AKillDuringASaveLeavesAWholeFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: no fork there";
#else
    constexpr std::size_t kCount = 3000;
    for (int round = 0; round < 12; ++round) {
        Spit(File(), Gbk(NumberedBank(static_cast<int>(kCount))));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QuestionBank bank;
            QuestionStore store(bank, File());
            store.Load();
            for (std::size_t i = 0;; ++i) {
                QuestionRecord added{
                    std::to_string(kCount + 1), "历史知识", "新问题？", "新答", "错一", "错二", "错三"};
                const bool ok = store.Append(added).done && store.Remove(kCount, bank.Record(kCount)).done;
                QuestionRecord changed = bank.Record(i % kCount);
                changed.category = changed.category == "古代常识" ? "历史知识" : "古代常识";
                if (!ok || !store.Replace(i % kCount, bank.Record(i % kCount), changed).done) {
                    ::_exit(1);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 11 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own in round " << round;
        const auto content = ParseQuestionFile(Slurp(File()));
        EXPECT_FALSE(content.undecodableLine) << "round " << round;
        EXPECT_TRUE(content.badLines.empty()) << "round " << round;
        EXPECT_TRUE(content.endsWithLineBreak) << "round " << round;
        ASSERT_TRUE(content.records.size() == kCount || content.records.size() == kCount + 1) << "round " << round;
        for (std::size_t k = 0; k < content.records.size(); ++k) {
            ASSERT_EQ(content.records[k].id, std::to_string(k + 1)) << "round " << round;
        }
    }
#endif
}

// A bank moves between the Linux and the Windows build (a folder copied to another PC) byte for
// byte: the same questions make the same bytes on both (GBK, CR LF, the euro sign and a
// user-defined character as code page 936 writes them), and those bytes read back as the same
// questions. The bytes are the Linux build's; this test runs on both builds.
TEST_F(Store, ABankIsTheSameBytesOnEverySystem)
{
    const std::vector<QuestionRecord> records = {
        {"1", "古代常识", "价格是五€吗？", "是", "否", "不知道", "也许"},
        {"2", "历史知识", "“齐天大圣”是谁？", "孙悟空", "猪八戒", "沙僧", "唐僧"},
        {"3", "古代常识", "造字\uE000与—·―", "甲", "乙", "丙", "丁"},
    };
    const std::string bytes =
        "1,\xB9\xC5\xB4\xFA\xB3\xA3\xCA\xB6,\xBC\xDB\xB8\xF1\xCA\xC7\xCE\xE5\x80\xC2\xF0\xA3\xBF,\xCA\xC7,\xB7\xF1,"
        "\xB2\xBB\xD6\xAA\xB5\xC0,\xD2\xB2\xD0\xED\r\n"
        "2,\xC0\xFA\xCA\xB7\xD6\xAA\xCA\xB6,\xA1\xB0\xC6\xEB\xCC\xEC\xB4\xF3\xCA\xA5\xA1\xB1\xCA\xC7\xCB\xAD\xA3\xBF,"
        "\xCB\xEF\xCE\xF2\xBF\xD5,\xD6\xED\xB0\xCB\xBD\xE4,\xC9\xB3\xC9\xAE,\xCC\xC6\xC9\xAE\r\n"
        "3,\xB9\xC5\xB4\xFA\xB3\xA3\xCA\xB6,\xD4\xEC\xD7\xD6\xAA\xA1\xD3\xEB\xA1\xAA\xA1\xA4\xA8\x44,\xBC\xD7,\xD2\xD2,"
        "\xB1\xFB,\xB6\xA1\r\n";
    const std::filesystem::path file = dir_ / PathFromUtf8("游戏 工具") / PathFromUtf8("题库.dat");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteQuestionFile(file, records).ok());
    EXPECT_EQ(Slurp(file), bytes);

    Spit(file, bytes);
    const std::optional<QuestionFileRead> read = ReadQuestionFile(file);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->content.undecodableLine);
    EXPECT_EQ(read->content.records, records);
    ASSERT_TRUE(WriteQuestionFile(file, read->content.records).ok());
    EXPECT_EQ(Slurp(file), bytes);
}

}  // namespace
