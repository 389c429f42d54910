/*
 * Tests MockExam by driving it through its public calls and checking the ExamView it exposes, plus
 * the focus or warning of each returned Outcome. The Exam fixture builds a bank of numbered
 * synthetic questions and a FakeRandom that cycles through given numbers, so every question,
 * answer slot, coin toss and token cost is known in advance. Each test first calls Make, then
 * Begin (Start plus six countdown ticks) before answering. It then mixes Choose/Answer, the three
 * tokens, ClockTick and Stop, and checks the review once the exam has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/Clock.h"
#include "core/exam/ExamControls.h"
#include "core/exam/MockExam.h"

using namespace zicalc;

namespace {

// Record k (0-based) of a bank of n: id k+1, question 问题{k+1}, correct 答, wrong 甲 乙 丙.
QuestionBank Bank(int n)
{
    std::vector<QuestionRecord> records;
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        // Fields run id, category, question, correct answer, then three wrong ones; for k = 4 this
        // gives "4", "问题4", "答4", "甲4", "乙4", "丙4", which is what the countdown test expects to
        // see for question index 3.
        records.push_back({s, "古代常识", "问题" + s, "答" + s, "甲" + s, "乙" + s, "丙" + s});
    }
    QuestionBank bank;
    // Records are assigned first and the bank is then marked loaded, the state the exam is given.
    bank.Assign(std::move(records));
    bank.MarkLoaded();
    return bank;
}

// An exam on a bank of ten questions whose generator hands out the given numbers round and round.
// With one number r every draw is the same: question FloorInt(10r), slot FloorInt(4r), the
// 地王令 toss FloorInt(2r), the 鬼王令 seconds FloorInt(21r + 20).
class Exam : public ::testing::Test {
protected:
    // A questions count of 0 builds an empty bank, which AnEmptyBankIsRefused relies on; the
    // default of 10 makes FloorInt(10r) pick the question.
    void Make(std::vector<double> draws, int questions = 10)
    {
        bank_ = Bank(questions);
        random_ = std::make_unique<FakeRandom>(std::move(draws));
        // The exam is built last because it takes both the new bank and the new generator.
        exam_ = std::make_unique<MockExam>(bank_, *random_);
    }
    const ExamView& v() const { return exam_->view(); }

    // 开始 and the six countdown ticks: the first question is up.
    void Begin()
    {
        // Ticks one to five only show 3, 2, 1, 准备！ and 开始！; the sixth stops the countdown, starts
        // the clock and puts up the first question.
        exam_->Start();
        for (int i = 0; i < 6; ++i) {
            exam_->CountdownTick();
        }
    }
    Outcome Right()
    {
        exam_->Choose(exam_->correctPosition());
        return exam_->Answer();
    }
    Outcome Wrong()
    {
        // Adding one modulo 4 always picks a slot other than the correct one: a correct slot of 3
        // gives 0.
        exam_->Choose((exam_->correctPosition() + 1) % 4);
        return exam_->Answer();
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            exam_->ClockTick();
        }
    }
    // The state after any end: only the status and the last result line keep text, start and quit
    // are enabled, stop is not, and both review buttons open.
    void ExpectEnded(const char* status, const std::string& message)
    {
        EXPECT_EQ(v().status, status);
        EXPECT_TRUE(v().statusVisible);
        EXPECT_EQ(v().resultLine, (std::array<std::string, 4>{"", "", "", message}));
        EXPECT_EQ(v().verdict, "");
        EXPECT_EQ(v().question, "");
        EXPECT_EQ(v().questionId, "");
        EXPECT_EQ(v().answers, (std::array<std::string, 4>{}));
        EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{}));
        EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{}));
        EXPECT_EQ(v().actionEnabled, (std::array<bool, 4>{}));
        EXPECT_EQ(v().controlEnabled, (std::array<bool, 3>{true, false, true}));
        EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{true, true}));
        EXPECT_FALSE(v().clockRunning);
        EXPECT_FALSE(v().countdownRunning);
    }

    QuestionBank bank_;
    std::unique_ptr<FakeRandom> random_;
    std::unique_ptr<MockExam> exam_;
};

TEST_F(Exam, PageAtStartUp)
{
    // Before Start the tokens already show their opening stock of one, two and three, while every
    // action stays disabled.
    Make({0.0});
    EXPECT_EQ(v().resultLine[3], "欢迎进入科举模拟考试！点击\"开始\"按钮准备答题。");
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(v().actionCaption, (std::array<std::string, 4>{"答题", "天王令1个", "地王令2个", "鬼王令3个"}));
    EXPECT_EQ(v().actionEnabled, (std::array<bool, 4>{}));
    EXPECT_EQ(v().controlEnabled, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{}));
    EXPECT_FALSE(v().statusVisible);
    EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{}));
}

TEST_F(Exam, CountdownShowsTheFirstQuestionOnTheSixthTick)
{
    // FloorInt(10 × 0.35) = 3 gives index 3, id "4"; FloorInt(4 × 0.35) = 1 gives slot B, so the
    // answers follow the slot-B row of the arrangement table.
    Make({0.35});  // question index 3, slot B
    EXPECT_EQ(exam_->Start().focus(), exam::kStopButton);
    EXPECT_TRUE(v().countdownRunning);
    EXPECT_EQ(v().controlEnabled, (std::array<bool, 3>{false, true, false}));
    // 开始 leaves the welcome text alone.
    EXPECT_EQ(v().resultLine[3], "欢迎进入科举模拟考试！点击\"开始\"按钮准备答题。");
    // Each of the five texts is shown on one tick with no focus change and no question yet.
    const char* texts[] = {"3", "2", "1", "准备！", "开始！"};
    for (const char* text : texts) {
        EXPECT_EQ(exam_->CountdownTick().focus(), std::nullopt);
        EXPECT_EQ(v().status, text);
        EXPECT_TRUE(v().statusVisible);
        EXPECT_EQ(v().question, "");
        EXPECT_FALSE(v().clockRunning);
    }
    // The sixth tick moves focus to the answer button, and counters[0] (the stage) becomes 1.
    EXPECT_EQ(exam_->CountdownTick().focus(), exam::kAnswerButton);
    EXPECT_FALSE(v().statusVisible);
    EXPECT_FALSE(v().countdownRunning);
    EXPECT_TRUE(v().clockRunning);
    EXPECT_EQ(v().resultLine[3], "答题开始！！！！！");
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"1", "0", "0", "0"}));
    EXPECT_EQ(v().questionId, "4");
    EXPECT_EQ(v().question, "[古代常识] 问题4");
    EXPECT_EQ(v().answers, (std::array<std::string, 4>{"甲4", "答4", "丙4", "乙4"}));
    EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(v().actionEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{}));
    // A tick after the countdown has stopped changes nothing.
    exam_->CountdownTick();
    EXPECT_FALSE(v().statusVisible);
}

TEST_F(Exam, StartAfterAnEndEmptiesTheStatusWithoutHidingIt)
{
    // With r = 0 every question is index 0 and every correct slot is A.
    Make({0.0});
    Begin();
    exam_->Stop();
    EXPECT_EQ(v().status, "停止答题!");
    exam_->Start();
    EXPECT_EQ(v().status, "");
    EXPECT_TRUE(v().statusVisible);
}

// The arrangement of the answers for each slot of the correct one (C, W1, W2, W3 = 答, 甲, 乙, 丙).
struct ArrangementCase {
    double r;
    int slot;
    std::array<const char*, 4> labels;
};

class Arrangement : public Exam, public ::testing::WithParamInterface<ArrangementCase> {};

TEST_P(Arrangement, AnswersGoWhereTheTableSays)
{
    // One question, so every draw's second number decides the slot.
    Make({GetParam().r}, 1);
    Begin();
    EXPECT_EQ(exam_->correctPosition(), GetParam().slot);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v().answers[i], GetParam().labels[i]) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, Arrangement,
                         ::testing::Values(ArrangementCase{0.0, 0, {"答1", "乙1", "丙1", "甲1"}},
                                           ArrangementCase{0.25, 1, {"甲1", "答1", "丙1", "乙1"}},
                                           ArrangementCase{0.5, 2, {"丙1", "乙1", "答1", "甲1"}},
                                           ArrangementCase{0.74, 2, {"丙1", "乙1", "答1", "甲1"}},
                                           ArrangementCase{0.999999, 3, {"乙1", "甲1", "丙1", "答1"}}));

TEST_F(Exam, AnswerNeedsACheckedOption)
{
    Make({0.0});
    Begin();
    // With nothing checked Answer returns no focus and the stage stays at 1.
    EXPECT_EQ(exam_->Answer().focus(), std::nullopt);
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"1", "0", "0", "0"}));
    // Clicking an answer checks its option; answering draws the next question, unchecked.
    exam_->Choose(2);
    EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{false, false, true, false}));
    exam_->Answer();
    // r = 0 puts the correct answer in slot A, while slot 2 was chosen, so the letters differ.
    EXPECT_EQ(v().resultLine[0], "A");  // the correct letter
    EXPECT_EQ(v().resultLine[1], "C");  // the chosen one
    EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{}));
}

TEST_F(Exam, NineteenStagesPassedLeadToTheLast)
{
    Make({0.0});
    Begin();
    // Eighteen right answers reach stage 19; the nineteenth is checked on its own below.
    for (int stage = 1; stage <= 18; ++stage) {
        Right();
    }
    EXPECT_EQ(Right().focus(), exam::kAnswerButton);  // stage 19
    // counters[0] is the stage and counters[1] the passes, here 19 passes leading to stage 20.
    EXPECT_EQ(v().counters[0], "20");
    EXPECT_EQ(v().counters[1], "19");
    EXPECT_EQ(v().resultLine, (std::array<std::string, 4>{"A", "A", "正确！", "回答正确!现自动进入下一关!"}));
    EXPECT_EQ(v().verdict, "正确！");
    // Every third success at stages 1-19 earned a 鬼王令: six of them.
    EXPECT_EQ(v().actionCaption[3], "鬼王令9个");
}

// Every way of passing stage 20 ends the exam there: the stage stays 20, the pass is counted, and
// a token's question is logged for the review.
enum class Pass { Answer, HeavenToken, EarthToken, GhostToken };

struct LastStageCase {
    const char* name;
    double r;  // 地王令 heads from 0.5; 鬼王令 seconds FloorInt(21r + 20)
    Pass pass;
    const char* message;
    std::array<std::string, 4> counters;
    int reviewLast;
};

class LastStage : public Exam, public ::testing::WithParamInterface<LastStageCase> {};

TEST_P(LastStage, EndsTheExam)
{
    const LastStageCase& c = GetParam();
    // r = 0.0 keeps the earth toss at tails, so only the EarthTokenHeads case uses 0.5 to get
    // FloorInt(2 × 0.5) = 1.
    Make({c.r});
    Begin();
    for (int i = 0; i < 19; ++i) {
        Right();
    }
    // Nineteen right answers must reach stage 20 whatever r is, or the case would test a middle
    // stage.
    ASSERT_EQ(v().counters[0], "20");
    const auto out = [&] {
        switch (c.pass) {
            case Pass::HeavenToken:
                return exam_->UseHeavenToken();
            case Pass::EarthToken:
                return exam_->UseEarthToken();
            case Pass::GhostToken:
                return exam_->UseGhostToken();
            case Pass::Answer:
                break;
        }
        // Pass::Answer breaks out of the switch and so falls through to a plain right answer.
        return Right();
    }();
    EXPECT_EQ(out.focus(), exam::kStartButton);
    ExpectEnded("答题完毕!", c.message);
    EXPECT_EQ(v().counters, c.counters);
    // reviewLast of -1 means nothing logged; a token's question makes it 0.
    EXPECT_EQ(exam_->reviewLast(), c.reviewLast);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, LastStage,
    ::testing::Values(
        LastStageCase{"RightAnswer", 0.0, Pass::Answer, "回答正确!恭喜你成功闯过二十关!", {"20", "20", "0", "0"}, -1},
        LastStageCase{"HeavenToken",
                      0.0,
                      Pass::HeavenToken,
                      "你使用了天王令!回答正确!恭喜你成功闯过二十关!",
                      {"20", "20", "0", "0"},
                      0},
        LastStageCase{"EarthTokenHeads",
                      0.5,
                      Pass::EarthToken,
                      "你使用了地王令!回答正确!恭喜你成功闯过二十关!",
                      {"20", "20", "0", "0"},
                      0},
        // FloorInt(40.99…) = 40 seconds.
        LastStageCase{"GhostToken",
                      0.999999,
                      Pass::GhostToken,
                      "你使用了鬼王令!闯关成功,用时40秒!恭喜你成功闯过了二十关!",
                      {"20", "20", "0", "40"},
                      0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Exam, ThreeInARowEarnAGhostToken)
{
    Make({0.0});
    Begin();
    // Right answers two and three; the third success is what earns a bonus token, raising the
    // stock from 3 to 4.
    Right();
    Right();
    EXPECT_EQ(v().resultLine[3], "回答正确!现自动进入下一关!");
    Right();
    EXPECT_EQ(v().resultLine[3], "回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!");
    EXPECT_EQ(exam_->ghostTokens(), 4);
    EXPECT_EQ(v().actionCaption[3], "鬼王令4个");
    // A mistake in between restarts the count.
    Right();
    Right();
    // The mistake resets the streak, so the two right answers after it leave the stock at 4 and
    // only the third one raises it to 5.
    Wrong();
    Right();
    Right();
    EXPECT_EQ(exam_->ghostTokens(), 4);
    Right();
    EXPECT_EQ(exam_->ghostTokens(), 5);
}

// A first and a second mistake at one stage: (right answers first, stage, messages, stage after).
struct MistakeCase {
    int rightFirst;
    int stage;
    const char* first;
    const char* second;
    int stageAfterSecond;
    bool makeUpAfterSecond;
};

class Mistakes : public Exam, public ::testing::WithParamInterface<MistakeCase> {};

TEST_P(Mistakes, MakeUpThenNextStage)
{
    const MistakeCase& c = GetParam();
    Make({0.0});
    Begin();
    for (int i = 0; i < c.rightFirst; ++i) {
        Right();
    }
    // Five seconds on the clock before the mistakes, so counters[3] reads 5 + 20 = 25 after the
    // first and 45 after the second.
    Ticks(5);
    EXPECT_EQ(v().counters[0], std::to_string(c.stage));
    // A first mistake keeps the stage and draws a make-up question, which with r = 0 is again
    // question 1.
    EXPECT_EQ(Wrong().focus(), exam::kAnswerButton);
    EXPECT_EQ(v().resultLine, (std::array<std::string, 4>{"A", "B", "错误！", c.first}));
    EXPECT_EQ(v().verdict, "错误！");
    EXPECT_EQ(v().counters[0], std::to_string(c.stage));
    EXPECT_EQ(v().counters[2], "1");
    EXPECT_EQ(v().counters[3], "25");
    EXPECT_TRUE(exam_->makeUpPending());
    EXPECT_EQ(exam_->streak(), 0);
    EXPECT_EQ(v().question, "[古代常识] 问题1");  // a make-up question is drawn
    // A second mistake moves on to the next stage, except at stage 20, where it only draws another
    // make-up question.
    Wrong();
    EXPECT_EQ(v().resultLine[3], c.second);
    EXPECT_EQ(v().counters[0], std::to_string(c.stageAfterSecond));
    EXPECT_EQ(v().counters[2], "2");
    EXPECT_EQ(v().counters[3], "45");
    EXPECT_EQ(exam_->makeUpPending(), c.makeUpAfterSecond);
    // Both wrong answers were logged, as entries 0 and 1.
    EXPECT_EQ(exam_->reviewLast(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, Mistakes,
                         ::testing::Values(MistakeCase{6, 7, "回答错误!答题时间增加20秒,并补答一题!",
                                                       "回答错误!答题时间增加时20秒,自动进入下一关!", 8, false},
                                           MistakeCase{19, 20, "回答错误!答题时间增加20秒,并补答一题!",
                                                       "回答错误,答题时间增加时20秒,并补答一题!", 20, true}));

TEST_F(Exam, EveryFurtherMistakeAtTheLastStageBringsAnotherQuestion)
{
    Make({0.0});
    Begin();
    for (int i = 0; i < 19; ++i) {
        Right();
    }
    // At stage 20 each mistake after the first repeats the same message and keeps the stage at 20,
    // while counters[2] (the mistakes) goes on counting.
    Wrong();
    Wrong();
    Wrong();
    EXPECT_EQ(v().resultLine[3], "回答错误,答题时间增加时20秒,并补答一题!");
    EXPECT_EQ(v().counters[0], "20");
    EXPECT_EQ(v().counters[2], "3");
    // ... and a right answer there still ends the exam.
    Right();
    ExpectEnded("答题完毕!", "回答正确!恭喜你成功闯过二十关!");
}

TEST_F(Exam, TheTenthMistakeEndsTheExam)
{
    Make({0.0});
    Begin();
    // Every two mistakes move one stage on: eight bring stage 5, and the ninth falls there, with 9
    // × 20 = 180 seconds added.
    for (int i = 0; i < 9; ++i) {
        Wrong();
    }
    EXPECT_EQ(v().counters[2], "9");
    EXPECT_EQ(v().counters[3], "180");
    EXPECT_EQ(Wrong().focus(), exam::kStartButton);
    ExpectEnded("答题完毕!", "你答错题数累计到10题,取消答题资格!请继续努力!");
    // The counters stay; the tenth mistake adds no time.
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"5", "0", "10", "180"}));
    // All ten mistakes are logged, the tenth included, as entries 0 to 9.
    EXPECT_EQ(exam_->reviewLast(), 9);
}

TEST_F(Exam, TheClockTimesOutAt999)
{
    Make({0.0});
    Begin();
    Wrong();  // a verdict that the timeout keeps
    // 20 penalty seconds plus 979 ticks put the clock at exactly 999, which is still running.
    Ticks(979);
    EXPECT_EQ(v().counters[3], "999");
    EXPECT_TRUE(v().clockRunning);
    EXPECT_EQ(exam_->ClockTick().focus(), exam::kStartButton);
    EXPECT_EQ(v().status, "答题超时！");
    EXPECT_TRUE(v().statusVisible);
    EXPECT_EQ(v().verdict, "错误！");
    // Unlike the other ends, the timeout clears all four result lines but keeps the verdict from
    // the last answer.
    EXPECT_EQ(v().resultLine, (std::array<std::string, 4>{}));
    EXPECT_EQ(v().question, "");
    EXPECT_EQ(v().questionId, "");
    EXPECT_EQ(v().counters[3], "999");
    EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{}));
    EXPECT_EQ(v().actionEnabled, (std::array<bool, 4>{}));
    EXPECT_EQ(v().controlEnabled, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{true, true}));
    EXPECT_FALSE(v().clockRunning);
}

TEST_F(Exam, APenaltyPastTheLimitEndsTheExamOnTheNextTick)
{
    Make({0.0});
    Begin();
    // 990 seconds plus a 20-second penalty pass 999 at once, but the exam is only ended on the
    // next tick, which adds nothing to the 1010.
    Ticks(990);
    Wrong();
    EXPECT_EQ(v().counters[3], "1010");
    EXPECT_TRUE(v().clockRunning);
    exam_->ClockTick();
    EXPECT_EQ(v().status, "答题超时！");
    EXPECT_EQ(v().counters[3], "1010");
}

TEST_F(Exam, StopEndsTheCountdownOrTheExam)
{
    Make({0.0});
    exam_->Start();
    // Stopped one tick into the countdown; the later tick shows that the countdown no longer runs.
    exam_->CountdownTick();
    EXPECT_EQ(exam_->Stop().focus(), exam::kStartButton);
    ExpectEnded("停止答题!", "");
    exam_->CountdownTick();
    EXPECT_EQ(v().status, "停止答题!");
    // A new exam after a stop starts the counters again: one right answer leaves stage 2 with one
    // pass.
    Begin();
    Right();
    exam_->Stop();
    ExpectEnded("停止答题!", "");
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"2", "1", "0", "0"}));
}

TEST_F(Exam, HeavenToken)
{
    Make({0.0});
    Begin();
    // The checked option does not matter: the token passes the stage, shows no letters and clears
    // the check.
    exam_->Choose(1);
    EXPECT_EQ(exam_->UseHeavenToken().focus(), exam::kAnswerButton);
    EXPECT_EQ(v().actionCaption[1], "天王令0个");
    EXPECT_FALSE(v().actionEnabled[1]);
    EXPECT_EQ(v().resultLine,
              (std::array<std::string, 4>{"", "", "正确！", "你使用了天王令!回答正确!现自动进入下一关!"}));
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"2", "1", "0", "0"}));
    EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{}));
    EXPECT_EQ(exam_->reviewLast(), 0);
    // The token logs the question it answered, here the first one, with id "1".
    EXPECT_EQ(exam_->reviewEntry(0).id, "1");
    // Used up: a second press does nothing.
    exam_->UseHeavenToken();
    EXPECT_EQ(v().counters[0], "2");
}

TEST_F(Exam, HeavenTokenThirdInARow)
{
    Make({0.0});
    Begin();
    Right();
    Right();
    // The token's pass counts as the third success in a row, so it earns the bonus token as a
    // right answer would.
    exam_->UseHeavenToken();
    EXPECT_EQ(v().resultLine[3], "使用天王令!回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!");
    EXPECT_EQ(exam_->ghostTokens(), 4);
}

// 地王令 tosses a coin with the next number: heads (r >= 0.5) is a success.
struct EarthCase {
    double r;
    int rightFirst;  // right answers before
    int wrongFirst;  // wrong answers before, at the stage reached
    const char* verdict;
    const char* message;
    const char* stageAfter;
    const char* wrongAfter;
};

class EarthToken : public Exam, public ::testing::WithParamInterface<EarthCase> {};

TEST_P(EarthToken, OutcomeAndMessage)
{
    const EarthCase& c = GetParam();
    Make({c.r});
    // Each case sets up its stage and mistake count with right and wrong answers before the token
    // is used.
    Begin();
    for (int i = 0; i < c.rightFirst; ++i) {
        Right();
    }
    for (int i = 0; i < c.wrongFirst; ++i) {
        Wrong();
    }
    // reviewLast is taken just before the token so that the check below counts only the token's
    // own log entry.
    const int logged = exam_->reviewLast();
    // A checked option before the token shows that the token clears it whether the toss is heads
    // or tails.
    exam_->Choose(3);
    exam_->UseEarthToken();
    // One of the two earth tokens has been used.
    EXPECT_EQ(v().actionCaption[2], "地王令1个");
    EXPECT_TRUE(v().actionEnabled[2]);
    EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{}));
    EXPECT_EQ(v().resultLine, (std::array<std::string, 4>{"", "", c.verdict, c.message}));
    EXPECT_EQ(v().counters[0], c.stageAfter);
    EXPECT_EQ(v().counters[2], c.wrongAfter);
    // Logged once, whatever the outcome.
    EXPECT_EQ(exam_->reviewLast(), logged + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tosses, EarthToken,
    ::testing::Values(
        EarthCase{0.5, 0, 0, "正确！", "你使用了地王令!回答正确!现自动进入下一关!", "2", "0"},
        EarthCase{0.5, 2, 0, "正确！", "你使用了地王令!回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!", "4", "0"},
        EarthCase{0.49, 0, 0, "错误！", "你使用了地王令!答错1次,答题时间增加20秒,并补答一题!", "1", "1"},
        // The token's own count, not the real one (two mistakes so far).
        EarthCase{0.49, 0, 2, "错误！", "你使用了地王令!答错1次,答题时间增加20秒,并补答一题!", "2", "3"},
        EarthCase{0.49, 0, 1, "错误！", "你使用了地王令!答错2次,答题时间增加20秒,自动进入下一关!", "2", "2"},
        EarthCase{0.49, 19, 1, "错误！", "你使用了地王令!回答错误,答题时间增加20秒,并补答一题!", "20", "2"}));

TEST_F(Exam, EarthTokenAtTheTenthMistake)
{
    // r = 0 makes FloorInt(2 × 0) = 0, tails, so the token counts as the tenth mistake and ends
    // the exam.
    Make({0.0});
    Begin();
    for (int i = 0; i < 9; ++i) {
        Wrong();
    }
    exam_->UseEarthToken();
    ExpectEnded("答题完毕!", "你使用了地王令!答错题数累计到10题,取消答题资格!");
    EXPECT_EQ(v().counters[2], "10");
    EXPECT_EQ(exam_->reviewLast(), 9);
}

TEST_F(Exam, EarthTokensRunOut)
{
    Make({0.0});
    Begin();
    // Two tails at stage 1: the first is a first mistake, the second moves on, and counters[2]
    // reaches 2.
    exam_->UseEarthToken();
    exam_->UseEarthToken();
    EXPECT_EQ(v().actionCaption[2], "地王令0个");
    EXPECT_FALSE(v().actionEnabled[2]);
    // No earth tokens are left, so this press changes nothing.
    exam_->UseEarthToken();
    EXPECT_EQ(v().counters[2], "2");
}

TEST_F(Exam, GhostTokenCostsTwentyToFortySeconds)
{
    // Every ghost-token cost is drawn from [20, 40]: r = 0 gives 20 and r just below 1 gives 40.
    Make({0.6});  // toss of the seconds: FloorInt(0.6 × 21 + 20) = 32
    Begin();
    EXPECT_EQ(exam_->UseGhostToken().focus(), exam::kAnswerButton);
    EXPECT_EQ(exam_->ghostSeconds(), 32);
    EXPECT_EQ(v().counters, (std::array<std::string, 4>{"2", "1", "0", "32"}));
    EXPECT_EQ(v().resultLine,
              (std::array<std::string, 4>{"", "", "正确！", "你使用了鬼王令!闯关成功,用时32秒!自动进入下一关!"}));
    // The ghost stock starts at three; one use leaves two.
    EXPECT_EQ(v().actionCaption[3], "鬼王令2个");
}

TEST_F(Exam, TheLastGhostTokenIsWonBackInTheSameClick)
{
    Make({0.0});
    Begin();
    // Two uses leave one token and a streak of two successes, which the mistake below resets.
    exam_->UseGhostToken();
    exam_->UseGhostToken();
    Wrong();
    Right();
    Right();
    EXPECT_EQ(exam_->ghostTokens(), 1);
    // This use spends the last token and is also the third success in a row, so the bonus puts one
    // back and the button stays enabled.
    exam_->UseGhostToken();
    EXPECT_EQ(v().resultLine[3], "你使用了鬼王令,闯关成功,耗时20秒!连续答对3题,奖励鬼王令1个!自动进入下一关!");
    EXPECT_EQ(v().actionCaption[3], "鬼王令1个");
    EXPECT_TRUE(v().actionEnabled[3]);
    exam_->UseGhostToken();
    EXPECT_EQ(v().actionCaption[3], "鬼王令0个");
    EXPECT_FALSE(v().actionEnabled[3]);
}

TEST_F(Exam, GhostTokenOnAMakeUpQuestionLeavesNoMakeUpPending)
{
    Make({0.0});
    Begin();
    // A first mistake at stage 1 leaves a make-up question pending.
    Wrong();
    EXPECT_TRUE(exam_->makeUpPending());
    exam_->UseGhostToken();
    EXPECT_FALSE(exam_->makeUpPending());
    EXPECT_EQ(v().counters[0], "2");
    // This mistake is the first one at stage 2, so it asks for a make-up question again instead of
    // moving on.
    Wrong();
    EXPECT_EQ(v().resultLine[3], "回答错误!答题时间增加20秒,并补答一题!");
    EXPECT_EQ(v().counters[0], "2");
}

// Three questions logged (draws r = 0.0, 0.15, 0.25 → questions 1, 2, 3 at slots A, A, B).
TEST_F(Exam, ReviewWalksTheLoggedQuestions)
{
    // Each draw uses two numbers, one for the question and one for the slot, so the numbers come
    // in pairs: 0.15 gives question FloorInt(1.5) = index 1 and slot FloorInt(0.6) = A.
    Make({0.0, 0.0, 0.15, 0.15, 0.25, 0.25, 0.95, 0.95});
    Begin();
    Wrong();                  // logs question 1
    Wrong();                  // logs question 2
    exam_->UseHeavenToken();  // logs question 3
    exam_->Stop();
    exam_->ReviewBack();  // before the first entry: nothing to go back to
    EXPECT_EQ(v().question, "");
    EXPECT_FALSE(v().statusVisible);

    const char* ids[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        exam_->ReviewForward();
        EXPECT_EQ(exam_->reviewCursor(), i);
        EXPECT_EQ(v().questionId, ids[i]);
    }
    // The review shows the question's answers in bank order, correct first, with A checked, not
    // the slots it was drawn in.
    EXPECT_EQ(v().question, "[古代常识] 问题3");
    EXPECT_EQ(v().answers, (std::array<std::string, 4>{"答3", "甲3", "乙3", "丙3"}));
    EXPECT_EQ(v().resultLine[0], "A");
    EXPECT_EQ(v().optionChecked, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{true, true, true, true}));
    // Going forward past the last entry leaves the cursor at 2, and going back from the first
    // leaves it at 0.
    exam_->ReviewForward();
    EXPECT_EQ(exam_->reviewCursor(), 2);
    for (int i = 0; i < 3; ++i) {
        exam_->ReviewBack();
    }
    EXPECT_EQ(exam_->reviewCursor(), 0);
    EXPECT_EQ(v().questionId, "1");
}

TEST_F(Exam, ReviewButtonsClearTheVerdictEvenWithAnEmptyLog)
{
    Make({0.0});
    Begin();
    Right();
    exam_->Stop();
    EXPECT_TRUE(v().statusVisible);
    // Even with nothing logged, Forward hides the status, leaves the cursor at -1 and shows no
    // options.
    exam_->ReviewForward();
    EXPECT_FALSE(v().statusVisible);
    EXPECT_EQ(exam_->reviewCursor(), -1);
    EXPECT_EQ(v().optionVisible, (std::array<bool, 4>{}));
}

TEST_F(Exam, EnteringThePageEmptiesTheEntriesButKeepsThePlace)
{
    Make({0.0});
    Begin();
    Wrong();
    Wrong();
    exam_->Stop();
    exam_->ReviewForward();
    // Enter keeps reviewLast and the cursor but empties what the entries hold, so the next entry
    // shows an empty id, empty answers and a question of "[] ", the category brackets around
    // nothing.
    EXPECT_EQ(exam_->Enter().focus(), exam::kStartButton);
    EXPECT_EQ(exam_->reviewLast(), 1);
    EXPECT_EQ(exam_->reviewCursor(), 0);
    EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{true, true}));
    exam_->ReviewForward();
    EXPECT_EQ(v().questionId, "");
    EXPECT_EQ(v().question, "[] ");
    EXPECT_EQ(v().answers, (std::array<std::string, 4>{}));
    // 开始 disables the review until the next end.
    exam_->Start();
    EXPECT_EQ(v().reviewEnabled, (std::array<bool, 2>{}));
    EXPECT_EQ(exam_->reviewLast(), -1);
}

TEST_F(Exam, AnEmptyBankIsRefused)
{
    Make({0.0}, 0);
    // Each member pointer is called on the exam in turn, so Enter and Start are both checked
    // against the empty bank.
    for (auto op : {&MockExam::Enter, &MockExam::Start}) {
        const Outcome out = (exam_.get()->*op)();
        EXPECT_EQ(out.warning(), "题库中没有题目，无法考试！");
        EXPECT_EQ(out.focus(), std::nullopt);
    }
    EXPECT_FALSE(v().countdownRunning);
    EXPECT_EQ(v().controlEnabled, (std::array<bool, 3>{true, false, true}));
}

// Starts an exam and answers every question right, handing each drawn question to `seen`.
template <typename Seen>
void RunExam(MockExam& exam, Seen seen)
{
    // The same start as the fixture's Begin: Start and six countdown ticks.
    exam.Start();
    for (int i = 0; i < 6; ++i) {
        exam.CountdownTick();
    }
    // Answering right every time runs to the pass of stage 20, which stops the clock and ends the
    // loop; seen is called for each of the twenty questions before it is answered.
    while (exam.view().clockRunning) {
        seen(exam);
        exam.Choose(exam.correctPosition());
        exam.Answer();
    }
}

// With the real generator, seeded once: one question's correct answer lands in every slot, and
// draws made within the same second differ.
TEST(ExamDraws, RealGeneratorSpreadsTheDraws)
{
    // One seeded generator is shared by all eleven runs.
    SystemRandom random;
    QuestionBank one = Bank(1);
    MockExam single(one, random);
    std::set<int> slots;
    // 200 draws over four slots miss one with odds below 1 in 10^24.
    for (int i = 0; i < 10; ++i) {
        // Ten runs of twenty questions give the 200 slot draws the odds above are based on.
        RunExam(single, [&](const MockExam& e) { slots.insert(e.correctPosition()); });
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));

    QuestionBank many = Bank(1000);
    MockExam big(many, random);
    std::set<std::size_t> questions;
    RunExam(big, [&](const MockExam& e) { questions.insert(e.currentQuestion().bankIndex); });
    // Twenty draws from a thousand questions are checked to give at least 15 different ones.
    EXPECT_GE(questions.size(), 15u);
}

}  // namespace
