#include <gtest/gtest.h>

#include "ExamTestSupport.h"
#include "core/exam/MiniQuery.h"

using namespace zicalc;
using namespace zicalc::testing_support;

namespace {

constexpr const char* kBank =
    "1,古代常识,长安城有几个门？,四个,三个,五个,六个\r\n"
    "2,历史知识,长安是哪朝的都城（唐）？,唐,宋,元,明\r\n"
    "3,游戏知识,Abc里的长安在哪里?,东边,西边,南边,北边\r\n"
    "4,其它题目,问题(四)【甲】,对,错一,错二,错三\r\n"
    "5,其它题目,前有 空格,空,甲,乙,丙\r\n";

class Mini : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Spit(dir_ / "test.dat", Gbk(kBank));
        EXPECT_FALSE(mini_.Load(dir_ / "test.dat").message());
    }
    const MiniView& v() const { return mini_.view(); }
    void ExpectShown(const char* position, const char* count, const char* question, const char* answer, bool prev,
                     bool next)
    {
        EXPECT_EQ(v().position, position);
        EXPECT_EQ(v().count, count);
        EXPECT_EQ(v().question, question);
        EXPECT_EQ(v().answer, answer);
        EXPECT_EQ(v().previousEnabled, prev);
        EXPECT_EQ(v().nextEnabled, next);
    }

    MiniQuery mini_;
};

TEST_F(Mini, PagingThroughThreeMatches)
{
    mini_.SetSearchText("长安");
    ExpectShown("1", "3", "长安城有几个门？", "四个", false, true);
    mini_.Next();
    ExpectShown("2", "3", "长安是哪朝的都城（唐）？", "唐", true, true);
    mini_.Next();
    ExpectShown("3", "3", "Abc里的长安在哪里?", "东边", true, false);
    mini_.Next();  // disabled: nothing happens
    EXPECT_EQ(v().position, "3");
    mini_.Previous();
    mini_.Previous();
    ExpectShown("1", "3", "长安城有几个门？", "四个", false, true);
}

// What a search text finds: (text, number of matches, first question).
struct SearchCase {
    const char* text;
    const char* count;
    const char* question;
};

class MiniSearch : public Mini, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(MiniSearch, Finds)
{
    mini_.SetSearchText(GetParam().text);
    EXPECT_EQ(v().searchText, GetParam().text);
    EXPECT_EQ(v().count, GetParam().count);
    EXPECT_EQ(v().position, std::string(GetParam().count) == "0" ? "0" : "1");
    EXPECT_EQ(v().question, GetParam().question);
    EXPECT_FALSE(v().previousEnabled);
}

INSTANTIATE_TEST_SUITE_P(Texts, MiniSearch,
                         ::testing::Values(SearchCase{"", "0", ""}, SearchCase{"洛阳", "0", ""},
                                           // The eight single characters in nearly every question find nothing here…
                                           SearchCase{"？", "0", ""}, SearchCase{"，", "0", ""},
                                           SearchCase{"：", "0", ""}, SearchCase{"）", "0", ""},
                                           SearchCase{"（", "0", ""}, SearchCase{"】", "0", ""},
                                           SearchCase{"【", "0", ""}, SearchCase{" ", "0", ""},
                                           // …but the ASCII ones, and any longer text, are searched for.
                                           SearchCase{"(", "1", "问题(四)【甲】"},
                                           SearchCase{"（唐", "1", "长安是哪朝的都城（唐）？"},
                                           SearchCase{"有 空", "1", "前有 空格"}, SearchCase{" 空格 ", "0", ""},
                                           SearchCase{"门？", "1", "长安城有几个门？"},
                                           // Exact and case-sensitive; the answers are not searched.
                                           SearchCase{"Abc", "1", "Abc里的长安在哪里?"}, SearchCase{"abc", "0", ""},
                                           SearchCase{"四个", "0", ""}));

TEST_F(Mini, ANewSearchStartsAgainAtTheFirstMatch)
{
    mini_.SetSearchText("长安");
    mini_.Next();
    mini_.SetSearchText("长安城");
    ExpectShown("1", "1", "长安城有几个门？", "四个", false, false);
    mini_.SetSearchText("洛阳");
    ExpectShown("0", "0", "", "", false, false);
}

TEST_F(Mini, Keys)
{
    mini_.SetSearchText("长安");
    // Down pages and is consumed; Page Down pages and goes on to the field.
    EXPECT_TRUE(mini_.Key(MiniKey::Down));
    EXPECT_EQ(v().position, "2");
    EXPECT_FALSE(mini_.Key(MiniKey::PageDown));
    EXPECT_EQ(v().position, "3");
    // With 下翻 disabled the arrow is the field's own.
    EXPECT_FALSE(mini_.Key(MiniKey::Down));
    EXPECT_TRUE(mini_.Key(MiniKey::Up));
    EXPECT_FALSE(mini_.Key(MiniKey::PageUp));
    EXPECT_EQ(v().position, "1");
    EXPECT_FALSE(mini_.Key(MiniKey::Up));
    EXPECT_TRUE(mini_.Key(MiniKey::Escape));
    EXPECT_EQ(v().searchText, "");
    ExpectShown("0", "0", "", "", false, false);
}

TEST_F(Mini, ReadsItsOwnCopyWhenLoaded)
{
    Spit(dir_ / "test.dat", Gbk(std::string(kBank) + "6,其它题目,长安新题,新,甲,乙,丙\r\n"));
    mini_.SetSearchText("长安");
    EXPECT_EQ(v().count, "3");
    MiniQuery fresh;
    EXPECT_FALSE(fresh.Load(dir_ / "test.dat").message());
    fresh.SetSearchText("长安");
    EXPECT_EQ(fresh.view().count, "4");
}

TEST_F(Mini, AMissingOrEmptyFileLeavesNothingToFind)
{
    for (bool present : {false, true}) {
        std::filesystem::remove(dir_ / "test.dat");
        if (present) {
            Spit(dir_ / "test.dat", "");
        }
        MiniQuery mini;
        EXPECT_EQ(mini.Load(dir_ / "test.dat").warning(), "找不到科举题库!");
        EXPECT_EQ(mini.bankCount(), 0u);
        mini.SetSearchText("长安");
        EXPECT_EQ(mini.view().count, "0");
        EXPECT_FALSE(mini.view().nextEnabled);
    }
}

// Text with no exact match falls back to the closest questions (two near-twins here).
constexpr const char* kFuzzyBank =
    "1,其它题目,端午节的传统食品是什么？,粽子,月饼,汤圆,饺子\r\n"
    "2,其它题目,中秋节的传统食品是什么？,月饼,粽子,汤圆,饺子\r\n"
    "3,游戏知识,孙悟空最初拜谁为师学艺？,菩提祖师,太上老君,观音菩萨,如来佛祖\r\n";

class MiniFuzzy : public Mini {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Spit(dir_ / "test.dat", Gbk(kFuzzyBank));
        EXPECT_FALSE(mini_.Load(dir_ / "test.dat").message());
    }
};

TEST_F(MiniFuzzy, TheClosestQuestionsArePagedAsMatchesAre)
{
    // One misread character (晶 for 品): 端午 at 1 − 1/11, 中秋 at 1 − 3/11, both close.
    mini_.SetSearchText("端午节的传统食晶是什么？");
    EXPECT_TRUE(mini_.fuzzy());
    ExpectShown("1", "2", "端午节的传统食品是什么？", "粽子", false, true);
    EXPECT_EQ(v().status, "近似匹配 90%");
    EXPECT_TRUE(mini_.Key(MiniKey::Down));
    ExpectShown("2", "2", "中秋节的传统食品是什么？", "月饼", true, false);
    EXPECT_EQ(v().status, "近似匹配 72%");
    mini_.Previous();
    ExpectShown("1", "2", "端午节的传统食品是什么？", "粽子", false, true);
    EXPECT_EQ(v().status, "近似匹配 90%");
    // A far candidate is not a match: one close question, nothing to page.
    mini_.SetSearchText("孙悟空最初拜谁学艺");
    ExpectShown("1", "1", "孙悟空最初拜谁为师学艺？", "菩提祖师", false, false);
    EXPECT_EQ(v().status, "近似匹配 81%");
}

TEST_F(MiniFuzzy, NothingCloseShowsNoAnswer)
{
    // Not in the bank; and as near to two questions as to either, which tells neither.
    for (const char* text : {"围棋棋盘共有多少个交叉点？", "重阳节的传统食品是什么？"}) {
        mini_.SetSearchText(text);
        ExpectShown("0", "0", "", "", false, false);
        EXPECT_EQ(v().status, "没有相近的题目") << text;
        EXPECT_FALSE(mini_.fuzzy());
    }
    EXPECT_TRUE(mini_.Key(MiniKey::Escape));
    EXPECT_EQ(v().status, "");
}

TEST_F(MiniFuzzy, ExactMatchesAndTextsWithoutChineseKeepAnEmptyStatus)
{
    struct Case {
        const char* text;
        const char* count;
    };
    mini_.SetSearchText("端午节的传统食晶是什么？");
    for (const Case& c :
         {Case{"传统食品", "2"}, Case{"", "0"}, Case{"？", "0"}, Case{"xzqj", "0"}, Case{"Duanwu!", "0"}}) {
        mini_.SetSearchText(c.text);
        EXPECT_EQ(v().count, c.count) << c.text;
        EXPECT_EQ(v().status, "") << c.text;
        EXPECT_FALSE(mini_.fuzzy()) << c.text;
    }
}

TEST_F(MiniFuzzy, AFinderThatFindsNothingFallsBackToo)
{
    std::vector<std::size_t> found;
    mini_.SetFinder([&](std::string_view) { return found; });
    mini_.SetSearchText("端午节的传统食晶是什么");
    EXPECT_EQ(v().question, "端午节的传统食品是什么？");
    EXPECT_EQ(v().status, "近似匹配 90%");
    found = {2};
    mini_.SetSearchText("sunwukong");
    ExpectShown("1", "1", "孙悟空最初拜谁为师学艺？", "菩提祖师", false, false);
    EXPECT_EQ(v().status, "");
}

TEST_F(MiniFuzzy, ReadingsServeWhileTheirTextIsTheSearchText)
{
    // 端午 and 中秋 read as 中午: a tie. The second reading reads 端 and tells them apart (中秋 is
    // still 1 − 1/11 from the first).
    mini_.SetRecognisedReadings({"中午节的传统食品是什么？"});
    EXPECT_EQ(v().searchText, "中午节的传统食品是什么？");
    EXPECT_EQ(v().status, "没有相近的题目");
    mini_.SetRecognisedReadings({"中午节的传统食品是什么？", "端午节的传统食品是什么?"});
    EXPECT_EQ(v().searchText, "中午节的传统食品是什么？");
    ExpectShown("1", "2", "端午节的传统食品是什么？", "粽子", false, true);
    EXPECT_EQ(v().status, "近似匹配 100%");
    // The search field echoing the same text keeps them...
    mini_.SetSearchText("中午节的传统食品是什么？");
    EXPECT_EQ(v().status, "近似匹配 100%");
    // ...a text the player changed drops them, even when changed back.
    mini_.SetSearchText("中午节的传统食品是什么");
    EXPECT_EQ(v().status, "没有相近的题目");
    mini_.SetSearchText("中午节的传统食品是什么？");
    EXPECT_EQ(v().status, "没有相近的题目");
}

TEST_F(MiniFuzzy, ATieOfTheReadingsIsSettledByARestrictedReadingOnly)
{
    const auto read = [](std::u32string_view text) {
        std::vector<ReadCharacter> r;
        for (char32_t c : text) {
            r.push_back({c, 90});
        }
        return r;
    };
    // 中午: 端午 and 中秋 tie, and the two are what a restricted reading may choose from.
    mini_.SetRecognisedReadings({"中午节的传统食品是什么？", "中午节的传统食晶是什么?"});
    EXPECT_EQ(v().status, "没有相近的题目");
    ASSERT_TRUE(mini_.tie());
    EXPECT_EQ(mini_.tie()->records, (std::vector<std::size_t>{0, 1}));
    // A reading with neither word settles nothing.
    mini_.SettleTie(read(U"节的传统食品是什么"));
    EXPECT_EQ(v().status, "没有相近的题目");
    EXPECT_EQ(v().question, "");

    mini_.SetRecognisedReadings({"中午节的传统食品是什么？"});
    ASSERT_TRUE(mini_.tie());
    mini_.SettleTie(read(U"端午节的传统食品是什么?"));
    ExpectShown("1", "2", "端午节的传统食品是什么？", "粽子", false, true);
    EXPECT_EQ(v().status, "近似匹配 90%");
    EXPECT_FALSE(mini_.tie());

    // Once the player has typed, the picture's tie is gone: a late reading changes nothing.
    mini_.SetRecognisedReadings({"中午节的传统食品是什么？"});
    mini_.SetSearchText("中午节的传统食品是什么");
    EXPECT_FALSE(mini_.tie());
    mini_.SettleTie(read(U"端午节的传统食品是什么?"));
    EXPECT_EQ(v().status, "没有相近的题目");
    // Typed text never makes a tie to settle.
    mini_.SetSearchText("中午节的传统食品是什么？");
    EXPECT_FALSE(mini_.tie());
}

TEST_F(MiniFuzzy, CharactersReadSurelyThatTheQuestionLacksTurnItAway)
{
    const auto read = [](std::u32string_view text, int confidence) {
        std::vector<ReadCharacter> r;
        for (char32_t c : text) {
            r.push_back({c, confidence});
        }
        return r;
    };
    // 美味 for 食品: 端午 is close by its text...
    mini_.SetRecognisedReadings({"端午节的传统美味是什么？"}, {read(U"端午节的传统美味是什么?", 90)});
    EXPECT_EQ(v().question, "端午节的传统食品是什么？");
    EXPECT_EQ(v().status, "近似匹配 81%");
    // ...but not when the engine was sure of both characters: the picture shows another question.
    mini_.SetRecognisedReadings({"端午节的传统美味是什么？"}, {read(U"端午节的传统美味是什么?", 99)});
    EXPECT_EQ(v().question, "");
    EXPECT_EQ(v().status, "没有相近的题目");
    // Unless another reading read 食品 where the first was sure of 美味.
    mini_.SetRecognisedReadings({"端午节的传统美味是什么？", "端午节的传统食品是什么？"},
                                {read(U"端午节的传统美味是什么?", 99), read(U"端午节的传统食品是什么?", 99)});
    EXPECT_EQ(v().question, "端午节的传统食品是什么？");
    // The same text typed is the player's: no confidence to go by.
    mini_.SetSearchText("端午节的传统美味是什么");
    EXPECT_EQ(v().question, "端午节的传统食品是什么？");
}

TEST(MiniStatus, SimilarityRoundedDown)
{
    EXPECT_EQ(MiniCloseStatus(1.0), "近似匹配 100%");
    EXPECT_EQ(MiniCloseStatus(0.999), "近似匹配 99%");
    EXPECT_EQ(MiniCloseStatus(0.87), "近似匹配 87%");
    EXPECT_EQ(MiniCloseStatus(1 - 2.0 / 5), "近似匹配 60%");
}

// Corners on a 1024 × 768 screen for a window of 300 × 200 (the bottom corners use the width).
TEST(MiniCorners, ThreePressesComeBackBottomRight)
{
    const MiniScreen screen{0, 0, 1024, 768};
    EXPECT_EQ(MiniCornerPoint(MiniCornerPlace::BottomRight, screen, 300, 200), (MiniPoint{724, 388}));
    MiniCorner corner;
    EXPECT_EQ(corner.value(), 1);
    EXPECT_EQ(MiniCornerPoint(corner.Press(), screen, 300, 200), (MiniPoint{0, 388}));
    EXPECT_EQ(MiniCornerPoint(corner.Press(), screen, 300, 200), (MiniPoint{724, 0}));
    EXPECT_EQ(MiniCornerPoint(corner.Press(), screen, 300, 200), (MiniPoint{724, 388}));
    EXPECT_EQ(corner.value(), 1);
}

TEST(MiniCorners, StayOnScreen)
{
    // A short screen: width + gap is more than the screen's height.
    EXPECT_EQ(MiniCornerPoint(MiniCornerPlace::BottomRight, {0, 0, 800, 300}, 400, 150), (MiniPoint{400, 0}));
    // A window taller than width + gap would hang below the bottom.
    EXPECT_EQ(MiniCornerPoint(MiniCornerPlace::BottomLeft, {0, 0, 1024, 768}, 200, 400), (MiniPoint{0, 368}));
    // A second screen to the right: placed on it.
    EXPECT_EQ(MiniCornerPoint(MiniCornerPlace::TopRight, {1024, 0, 1280, 1024}, 300, 200), (MiniPoint{2004, 0}));
}

}  // namespace
