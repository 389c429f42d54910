/*
 * Drives the question-editing page models and the question browser against a real bank file. The
 * Pages fixture writes a GBK test.dat into a temporary directory, builds a QuestionStore over
 * bank_ and loads it. FileText decodes the file again, so each test can see whether a press wrote
 * anything. Pages are filled with SetField and pressed, and the returned Outcome is checked for
 * warning, focus and which page is left visible. Smaller tests cover PlainQuestionNumber, the GBK
 * refusal text, full-width key replacement and the browser's category and search lists.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ExamTestSupport.h"
#include "core/exam/ExamControls.h"
#include "core/exam/QuestionBrowser.h"
#include "core/exam/QuestionEditPages.h"

using namespace zicalc;
using namespace zicalc::testing_support;

namespace {

class Pages : public TempDirTest {
protected:
    void Load(std::string_view utf8)
    {
        Spit(dir_ / "test.dat", Gbk(utf8));
        store_ = std::make_unique<QuestionStore>(bank_, dir_ / "test.dat");
        store_->Load();
    }
    std::string FileText() const { return DecodeGbk(Slurp(dir_ / "test.dat")).text; }
    // Sets the five edit fields in order: question, correct answer, then the three wrong answers.
    void Fill(auto& page, std::array<const char*, 5> texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            page.SetField(i, texts[i]);
        }
    }

    QuestionBank bank_;
    std::unique_ptr<QuestionStore> store_;
};

TEST_F(Pages, AddingToABankOf57)
{
    // After 57 questions the page offers 58. A successful add appends one CR LF line with "错三 "
    // written as typed, moves the id to 59 and resets category and fields.
    Load(NumberedBank(57));
    AddPageModel add;
    add.Open(bank_);
    EXPECT_EQ(add.idText(), "58");
    EXPECT_EQ(add.category(), "其它题目");
    EXPECT_EQ(add.status(), "");
    add.SetCategory("历史知识");
    Fill(add, {"新问题", "对", "错一", "错二", "错三 "});
    const Outcome out = add.Add(*store_);
    EXPECT_FALSE(out.warning());
    EXPECT_EQ(out.focus(), exam::kAddCategory);
    EXPECT_EQ(add.status(), "添加完毕!");
    EXPECT_EQ(add.idText(), "59");
    EXPECT_EQ(add.category(), "其它题目");
    EXPECT_EQ(add.fields(), QuestionFields{});
    EXPECT_EQ(FileText(), NumberedBank(57) + "58,历史知识,新问题,对,错一,错二,错三 \r\n");
    EXPECT_EQ(bank_.Count(), 58u);
}

TEST_F(Pages, AddWithAnEmptyFieldWritesNothing)
{
    Load(NumberedBank(2));
    AddPageModel add;
    add.Open(bank_);
    // The first wrong answer is empty, so Add refuses with a status message and the file stays as
    // loaded.
    Fill(add, {"问", "答", "", "乙", "丙"});
    const Outcome out = add.Add(*store_);
    EXPECT_EQ(add.status(), "待输入框不能为空！");
    EXPECT_EQ(out.focus(), exam::kAddCategory);
    EXPECT_EQ(FileText(), NumberedBank(2));
    EXPECT_EQ(add.Clear().focus(), exam::kAddCategory);
    EXPECT_EQ(add.status(), "清空完毕!");
    EXPECT_EQ(add.fields(), QuestionFields{});
}

TEST_F(Pages, AFailedAddKeepsWhatThePlayerTyped)
{
    Load(NumberedBank(2));
    // Every save now fails with a no-space error; the warning joins kSaveFailedMessage and the
    // writer's text with a newline, and the page keeps its id and typed fields.
    store_->SetWriterForTest([](const std::filesystem::path&, std::string_view) {
        return FileStatus{"磁盘空间不足", FileError::NoSpace};
    });
    AddPageModel add;
    add.Open(bank_);
    Fill(add, {"问", "答", "甲", "乙", "丙"});
    const Outcome out = add.Add(*store_);
    EXPECT_EQ(out.warning(), std::string(kSaveFailedMessage) + "\n磁盘空间不足");
    EXPECT_EQ(add.status(), "");
    EXPECT_EQ(add.idText(), "3");
    EXPECT_EQ(add.fields()[4], "丙");
    EXPECT_EQ(FileText(), NumberedBank(2));
}

TEST_F(Pages, ModifyNeedsASecondPressAndTheButtonsDisarmEachOther)
{
    Load(NumberedBank(5));
    ModifyPageModel page;
    page.Open(bank_, 4);
    EXPECT_EQ(page.idText(), "5");
    EXPECT_EQ(page.fields()[0], "问题5？");
    // A first Modify only arms and asks for a second press; the unchanged file below shows nothing
    // was saved.
    EXPECT_FALSE(page.Modify(*store_).warning());
    EXPECT_EQ(page.status(), "请再按一次“修改”键确认！");
    page.Cancel();
    EXPECT_EQ(page.status(), "修改/删除已被取消了！");
    page.Modify(*store_);
    EXPECT_TRUE(page.modifyArmed());
    EXPECT_EQ(page.status(), "请再按一次“修改”键确认！");
    // "删除" after "修改" only arms the deletion.
    page.Delete(*store_);
    EXPECT_FALSE(page.modifyArmed());
    EXPECT_TRUE(page.deleteArmed());
    EXPECT_EQ(page.status(), "请再按一次“删除”键确认!");
    // Modify after an armed Delete disarms the deletion instead of saving.
    page.Modify(*store_);
    EXPECT_FALSE(page.deleteArmed());
    EXPECT_EQ(FileText(), NumberedBank(5));
    // 退出 keeps the flags; opening again clears them.
    EXPECT_TRUE(ShowsBrowser(page.Exit()));
    EXPECT_TRUE(page.modifyArmed());
    page.Open(bank_, 4);
    EXPECT_FALSE(page.modifyArmed());
    EXPECT_EQ(page.status(), "");
}

TEST_F(Pages, ModifyWithAnEmptyFieldStaysArmed)
{
    Load(NumberedBank(5));
    ModifyPageModel page;
    page.Open(bank_, 4);
    // Armed first; the refusal of the empty field keeps the arming, so the next Modify saves
    // without another confirming press.
    page.Modify(*store_);
    page.SetField(2, "");
    EXPECT_EQ(page.Modify(*store_).focus(), exam::kModifyCategory);
    EXPECT_EQ(page.status(), "待输入框不能为空！");
    page.SetField(2, "新的错一");
    page.SetCategory("诗词对联");
    const Outcome out = page.Modify(*store_);
    // Success is reported in the warning text, the browser shows with focus on its search field,
    // and the record keeps its id.
    EXPECT_EQ(out.warning(), "修改完毕!");
    EXPECT_TRUE(ShowsBrowser(out));
    EXPECT_EQ(out.focus(), exam::kSearchField);
    EXPECT_EQ(bank_.Record(4), (QuestionRecord{"5", "诗词对联", "问题5？", "答5", "新的错一", "乙5", "丙5"}));
}

TEST_F(Pages, DeleteTwice)
{
    Load(NumberedBank(10));
    ModifyPageModel page;
    page.Open(bank_, 2);
    page.Delete(*store_);
    const Outcome out = page.Delete(*store_);
    EXPECT_EQ(out.warning(), "删除完毕!");
    EXPECT_TRUE(ShowsBrowser(out));
    EXPECT_EQ(bank_.Count(), 9u);
}

TEST_F(Pages, DeletingTheOnlyQuestionIsRefusedAndThePageStays)
{
    Load(NumberedBank(1));
    ModifyPageModel page;
    page.Open(bank_, 0);
    // The bank may not become empty: the confirmed delete is refused with kOnlyQuestionMessage,
    // disarmed, and the file keeps its one line.
    page.Delete(*store_);
    const Outcome out = page.Delete(*store_);
    EXPECT_EQ(out.warning(), kOnlyQuestionMessage);
    EXPECT_FALSE(ShowsBrowser(out));
    EXPECT_FALSE(page.deleteArmed());
    EXPECT_EQ(FileText(), NumberedBank(1));
}

// Between the browser and the editing pages: which page shows, where the focus goes, and the
// browser starting afresh when an editing page gives way to it.
TEST_F(Pages, SwitchingBetweenTheBrowserAndTheEditingPages)
{
    Load(NumberedBank(3));
    QuestionBrowser browser(bank_);
    AddPageModel add;
    const Outcome opened = OpenAddPage(add, bank_, browser);
    EXPECT_EQ(opened.Final(exam::kAddPage).visible, true);
    EXPECT_EQ(opened.Final(exam::kBrowserPage).visible, false);
    EXPECT_EQ(opened.focus(), exam::kAddCategory);
    EXPECT_EQ(add.idText(), "4");

    // This search text must be cleared when the add page gives way to the browser.
    browser.SetSearchText("问题");
    const Outcome left = PressAddButton(add, 2, *store_, browser);  // 退出
    EXPECT_EQ(left.Final(exam::kAddPage).visible, false);
    EXPECT_TRUE(ShowsBrowser(left));
    EXPECT_EQ(left.focus(), exam::kSearchField);
    EXPECT_FALSE(left.message());
    EXPECT_EQ(browser.searchText(), "");

    // 修改 opens nothing until a question is chosen.
    ModifyPageModel modify;
    // With no line selected, OpenModifyPage returns no Outcome and nothing opens.
    EXPECT_FALSE(OpenModifyPage(modify, bank_, browser));
    browser.ClickCategory(kAllQuestionsOption);
    ASSERT_EQ(browser.ViewCount(), 3u);
    browser.SelectLine(1);
    const std::optional<Outcome> edit = OpenModifyPage(modify, bank_, browser);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Final(exam::kModifyPage).visible, true);
    EXPECT_EQ(edit->focus(), exam::kModifyFields[0]);
    EXPECT_EQ(modify.idText(), PlainQuestionNumber(bank_.Record(browser.selectedIndex()).id));

    // Cancel stays; 退出 goes back without touching the file.
    EXPECT_FALSE(ShowsBrowser(PressModifyButton(modify, 3, *store_, browser)));
    EXPECT_EQ(modify.status(), "修改/删除已被取消了！");
    // Button 2 is 退出: the browser shows again with no question selected.
    EXPECT_TRUE(ShowsBrowser(PressModifyButton(modify, 2, *store_, browser)));
    EXPECT_FALSE(browser.questionSelected());
    EXPECT_EQ(FileText(), NumberedBank(3));
}

TEST_F(Pages, AnUnknownCategoryIsShownAsWritten)
{
    Load("1,神话传说,问,答,甲,乙,丙\r\n");
    ModifyPageModel page;
    page.Open(bank_, 0);
    EXPECT_EQ(page.category(), "神话传说");
}

struct NumberCase {
    std::string_view id;
    std::string_view shown;
};
class PlainNumber : public testing::TestWithParam<NumberCase> {};
TEST_P(PlainNumber, DropsLeadingZeros)
{
    EXPECT_EQ(PlainQuestionNumber(GetParam().id), GetParam().shown);
}
// Leading blanks and zeros go and trailing non-digits are ignored; no digits give "0", and a
// 21-digit id, past any 64-bit integer, is kept whole.
INSTANTIATE_TEST_SUITE_P(Ids, PlainNumber,
                         testing::Values(NumberCase{"04", "4"}, NumberCase{"12", "12"}, NumberCase{"0", "0"},
                                         NumberCase{"", "0"}, NumberCase{"abc", "0"}, NumberCase{" 7x", "7"},
                                         NumberCase{"123456789012345678901", "123456789012345678901"}));

// The refusal names the character and its code point in at least four hex digits, for UTF-8
// sequences of every length.
TEST(NotInGbk, NamesTheCharacterAndItsCodePoint)
{
    // One character for each UTF-8 length, four bytes down to one; U+007F shows the padding to
    // four hex digits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"😀", "U+1F600"}, {"한", "U+D55C"}, {"é", "U+00E9"}, {"\x7f", "U+007F"}};
    for (const auto& [character, code] : cases) {
        EXPECT_EQ(NotInGbkMessage(character), "不能输入字符“" + std::string(character) + "”(" + std::string(code) +
                                                  ")：题库文件只能保存国标码(GBK)字符。")
            << code;
    }
}

// Typing a , b " c " ( d ) ? gives a，b“c”（d）？ and leaves the shared quote flag off.
TEST(KeyFilter, FullWidthReplacementsAndTheSharedQuote)
{
    // Each ASCII quote flips the shared flag, giving an opening mark when off and a closing one
    // when on; after the string's two quotes it is off, so the next quote opens.
    bool quoteToggle = false;
    std::string typed;
    for (char32_t key : std::u32string(U"a,b\"c\"(d)?")) {
        if (auto r = QuestionKeyReplacement(key, quoteToggle)) {
            typed += *r;
        } else {
            // Keys with no replacement come back as nullopt and are appended as themselves; each
            // such key here is ASCII, so the cast keeps it.
            typed += static_cast<char>(key);
        }
    }
    EXPECT_EQ(typed, "a，b“c”（d）？");
    EXPECT_FALSE(quoteToggle);
    EXPECT_EQ(QuestionKeyReplacement(U'"', quoteToggle), "“");
    EXPECT_EQ(QuestionKeyReplacement(U':', quoteToggle), "：");
    EXPECT_EQ(QuestionKeyReplacement(U';', quoteToggle), "；");
    EXPECT_EQ(QuestionKeyReplacement(U'<', quoteToggle), "《");
    EXPECT_EQ(QuestionKeyReplacement(U'>', quoteToggle), "》");
    EXPECT_EQ(QuestionKeyReplacement(U'x', quoteToggle), std::nullopt);
    // Full-width punctuation passes, but ASCII commas and quotes, which the file format reads
    // specially, are refused.
    EXPECT_TRUE(IsAllowedQuestionText("甲，乙“丙”"));
    EXPECT_FALSE(IsAllowedQuestionText("甲,乙"));
    EXPECT_FALSE(IsAllowedQuestionText("说\"好"));
}

class Browser : public testing::Test {
protected:
    void SetUp() override
    {
        // Two questions each in 游戏知识 and 历史知识 and one in the unknown 神话传说.
        bank_.Assign({
            {"1", "游戏知识", "长安城的驿站老板叫什么？", "驿站老板", "a", "b", "c"},
            {"2", "历史知识", "唐朝的都城是？", "长安", "a", "b", "c"},
            {"3", "游戏知识", "哪个门派在长寿村？", "方寸山", "a", "b", "c"},
            {"4", "历史知识", "Tang and tang？", "x", "a", "b", "c"},
            {"5", "神话传说", "孙悟空的师父是谁（第一位）？", "菩提祖师", "a", "b", "c"},
        });
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < browser_.ViewCount(); ++i) {
            lines.push_back(browser_.ViewLine(i));
        }
        return lines;
    }
    QuestionBank bank_;
    QuestionBrowser browser_{bank_};
};

TEST_F(Browser, CategoryListsInBankOrderAndColoursTheOption)
{
    // Questions are listed in bank order, the checked option magenta and the others blue; option 6
    // lists nothing from this bank.
    browser_.ClickCategory(1);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"<1>[游戏知识] 长安城的驿站老板叫什么？", "<3>[游戏知识] 哪个门派在长寿村？"}));
    EXPECT_EQ(browser_.selectedCategory(), 1);
    EXPECT_EQ(browser_.OptionColour(1), colours::kMagenta);
    EXPECT_EQ(browser_.OptionColour(0), colours::kBlue);
    browser_.ClickCategory(0);
    EXPECT_EQ(browser_.ViewCount(), 5u);  // 全部题目 holds the unknown category too
    browser_.ClickCategory(6);
    EXPECT_EQ(browser_.ViewCount(), 0u);
}

TEST_F(Browser, SearchLooksInQuestionsOnlyAndDropsTheCategory)
{
    browser_.ClickCategory(4);
    // Searching drops the chosen category, so option 4 no longer limits the list; only question
    // text is searched, so record 2, with 长安 only as its answer, is not listed.
    browser_.SetSearchText("长安");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<1>[游戏知识] 长安城的驿站老板叫什么？"}));
    EXPECT_EQ(browser_.selectedCategory(), kNoCategoryOption);
    EXPECT_EQ(browser_.OptionColour(4), colours::kBlue);
    browser_.SetSearchText("tang");
    EXPECT_EQ(browser_.ViewCount(), 1u);
    browser_.SetSearchText("TANG");  // case counts
    EXPECT_EQ(browser_.ViewCount(), 0u);
    browser_.SetSearchText("（第一位）");  // full-width brackets are searched
    EXPECT_EQ(browser_.ViewCount(), 1u);
    // An empty search lists nothing rather than everything.
    browser_.SetSearchText("");
    EXPECT_EQ(browser_.ViewCount(), 0u);
    EXPECT_EQ(browser_.selectedCategory(), kNoCategoryOption);
}

TEST_F(Browser, SixSingleCharactersListNothing)
{
    // Each of these characters alone lists nothing, though ？ ends every question; a longer keyword
    // such as 么？ searches normally.
    for (std::string_view c : {"？", "，", "：", ")", "(", " "}) {
        browser_.SetSearchText(c);
        EXPECT_EQ(browser_.ViewCount(), 0u) << c;
    }
    browser_.SetSearchText("？？");
    EXPECT_EQ(browser_.ViewCount(), 0u);
    browser_.SetSearchText("？");
    browser_.SetSearchText("么？");
    EXPECT_EQ(browser_.ViewCount(), 1u);
}

TEST_F(Browser, ClickingALineShowsItsAnswerAndTheCheckedCategoryAgainClearsIt)
{
    browser_.ClickCategory(4);
    browser_.SelectLine(0);
    EXPECT_TRUE(browser_.questionSelected());
    EXPECT_EQ(browser_.selectedIndex(), 1u);
    EXPECT_EQ(browser_.shownLine(), "<2>[历史知识] 唐朝的都城是？");
    EXPECT_EQ(browser_.shownAnswer(), "长安");
    // Clicking the checked category again keeps its list but clears the selection and the shown
    // answer.
    browser_.ClickCategory(4);
    EXPECT_EQ(browser_.ViewCount(), 2u);
    EXPECT_FALSE(browser_.questionSelected());
    EXPECT_EQ(browser_.shownAnswer(), "");
}

TEST_F(Browser, ACategoryClickEmptiesTheSearchFirstAndResetClearsAll)
{
    // A category click empties the search and drops the selected line; Reset then clears list,
    // category and search.
    browser_.SetSearchText("长");
    browser_.SelectLine(0);
    browser_.ClickCategory(2);
    EXPECT_EQ(browser_.searchText(), "");
    EXPECT_EQ(browser_.selectedCategory(), 2);
    EXPECT_FALSE(browser_.questionSelected());
    browser_.Reset();
    EXPECT_EQ(browser_.ViewCount(), 0u);
    EXPECT_EQ(browser_.selectedCategory(), kNoCategoryOption);
    EXPECT_EQ(browser_.searchText(), "");
}

}  // namespace
