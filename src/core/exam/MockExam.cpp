/*
 * Runs the mock exam page as a state machine whose every result lands in view_, which the window
 * draws after each call. Start resets the exam and arms the countdown; CountdownTick steps through
 * the countdown texts and then starts the clock and draws the first question. ClockTick counts
 * seconds until the limit. Answers and token uses end in either Advance (a passed stage) or
 * Mistake (a penalty), and both draw the next question. EndExam closes the page when the exam
 * finishes, is stopped or reaches ten mistakes. Wrong answers and token uses copy the question
 * into reviewLog_, which ReviewBack and ReviewForward walk once the exam is over.
 */
#include "core/exam/MockExam.h"

#include <algorithm>
#include <cstdint>

#include "core/app/Numeric.h"
#include "core/exam/AnswerArrangements.h"
#include "core/exam/ExamControls.h"

namespace zicalc {

namespace {

// The countdown before the first question: what Label18 shows at each step (5 down to 1).
struct CountdownText final {
    int step;
    const char* text;
};
// CountdownTick finds its row by countdownStep_, so every step from 5 down to 1 needs a row here.
// Step 5 shows "3" and step 1 shows "开始！". The sixth tick, at step 0, starts the exam.
inline constexpr std::array<CountdownText, 5> kCountdownTexts{{
    {5, "3"},
    {4, "2"},
    {3, "1"},
    {2, "准备！"},
    {1, "开始！"},
}};

std::string Num(int value)
{
    return FormatInt(value);
}

// For example, ("地王令", 2) gives "地王令2个".
std::string TokenCaption(std::string_view name, int count)
{
    return std::string(name) + Num(count) + "个";
}

// FloorInt(n × r) for r in [0, 1), kept below n however r was rounded.
int DrawBelow(std::size_t n, double r)
{
    // n must be at least 1, or the clamp range below turns empty; Enter and Start refuse an empty
    // bank before any draw. With n = 4 and r = 0.99999999, 4r floors to 3; if rounding ever made n
    // × r reach 4, the clamp still returns 3.
    const std::int64_t i = FloorInt(static_cast<double>(n) * r);
    return static_cast<int>(std::clamp<std::int64_t>(i, 0, static_cast<std::int64_t>(n) - 1));
}

}  // namespace

MockExam::MockExam(const QuestionBank& bank, UniformRandom& random) : bank_(bank), random_(random)
{
    // Starts with 开始 and 放弃 enabled and 停止 disabled, and the token captions show the initial
    // counts 1, 2 and 3.
    view_.counters = {"0", "0", "0", "0"};
    view_.resultLine[3] = std::string(kExamWelcome);
    view_.actionCaption = {"答题", "", "", ""};
    RenewTokenCaptions();
    view_.controlEnabled = {true, false, true};
}

void MockExam::RenewTokenCaptions()
{
    view_.actionCaption[1] = TokenCaption("天王令", heavenTokens_);
    view_.actionCaption[2] = TokenCaption("地王令", earthTokens_);
    view_.actionCaption[3] = TokenCaption("鬼王令", ghostTokens_);
}

Outcome MockExam::Enter()
{
    if (bank_.Empty()) {
        return Outcome().Warn(std::string(kEmptyBankMessage));
    }
    // Only the entries go; the review still walks them until the next 开始.
    reviewLog_.fill(ExamQuestion{});
    return Outcome().Focus(exam::kStartButton);
}

Outcome MockExam::Start()
{
    // 开始 is disabled from Start until EndExam or the time-out, so a press during an exam does
    // nothing.
    if (!view_.controlEnabled[0]) {
        return {};
    }
    if (bank_.Empty()) {
        return Outcome().Warn(std::string(kEmptyBankMessage));
    }
    reviewLog_.fill(ExamQuestion{});
    // -1 marks an empty log and a cursor before its first entry; review stays off until the exam
    // ends.
    reviewLast_ = reviewCursor_ = -1;
    view_.reviewEnabled = {false, false};

    view_.verdict.clear();
    view_.resultLine[0].clear();
    view_.question.clear();
    for (int i = 0; i < 4; ++i) {
        view_.counters[static_cast<std::size_t>(i)] = "0";
        view_.answers[static_cast<std::size_t>(i)].clear();
        view_.optionVisible[static_cast<std::size_t>(i)] = false;
    }
    view_.controlEnabled = {false, true, false};

    // Each exam restores the full token supply, whatever the last exam used.
    heavenTokens_ = 1;
    earthTokens_ = 2;
    ghostTokens_ = 3;
    stage_ = 1;
    makeUpPending_ = false;
    streak_ = correctCount_ = wrongCount_ = elapsedSeconds_ = 0;

    // Emptied but not hidden: a status left by the last exam stays up, blank, until the first tick.
    view_.status.clear();
    // The first tick then shows "3".
    countdownStep_ = 5;
    RenewTokenCaptions();
    view_.countdownRunning = true;
    return Outcome().Focus(exam::kStopButton);
}

Outcome MockExam::Stop()
{
    if (!view_.controlEnabled[1]) {
        return {};
    }
    EndExam(kExamStopped, "");
    return Outcome().Focus(exam::kStartButton);
}

Outcome MockExam::CountdownTick()
{
    if (!view_.countdownRunning) {
        return {};
    }
    view_.statusVisible = true;
    // Steps 5 to 1 each show their text and use one tick; the clock does not run yet.
    if (countdownStep_ > 0) {
        const auto row = std::find_if(kCountdownTexts.begin(), kCountdownTexts.end(),
                                      [this](const CountdownText& c) { return c.step == countdownStep_; });
        view_.status = row->text;
        --countdownStep_;
        return {};
    }
    view_.statusVisible = false;
    view_.countdownRunning = false;
    // All four actions open, including every token button, even one whose count the last exam left
    // at zero; the counts themselves were reset by Start.
    view_.actionEnabled = {true, true, true, true};
    view_.optionVisible = {true, true, true, true};
    view_.reviewEnabled = {false, false};
    elapsedSeconds_ = 0;
    view_.resultLine[3] = std::string(kExamBegins);
    stage_ = 1;
    view_.counters[0] = "1";
    view_.clockRunning = true;
    DrawQuestion();
    return Outcome().Focus(exam::kAnswerButton);
}

Outcome MockExam::ClockTick()
{
    if (!view_.clockRunning) {
        return {};
    }
    // Tested before counting on, so a penalty that carried the clock past the limit ends the
    // exam on the next tick.
    if (elapsedSeconds_ >= kExamTimeLimit) {
        view_.clockRunning = false;
        for (std::size_t i = 0; i < 4; ++i) {
            view_.actionEnabled[i] = false;
            view_.optionVisible[i] = false;
            view_.optionChecked[i] = false;
            view_.answers[i].clear();
            view_.resultLine[i].clear();
        }
        view_.question.clear();
        view_.questionId.clear();
        view_.status = std::string(kExamTimedOut);
        view_.statusVisible = true;
        view_.controlEnabled = {true, false, true};
        view_.reviewEnabled = {true, true};
        return Outcome().Focus(exam::kStartButton);
    }
    // The displayed seconds track elapsedSeconds_, including the 20-second and ghost-token
    // penalties added elsewhere.
    ++elapsedSeconds_;
    view_.counters[3] = Num(elapsedSeconds_);
    return {};
}

void MockExam::Choose(int slot)
{
    // Out-of-range slots are ignored. Clearing every option first keeps at most one option
    // checked, and chosenPosition_ is what Answer compares.
    if (slot < 0 || slot > 3) {
        return;
    }
    UncheckOptions();
    view_.optionChecked[static_cast<std::size_t>(slot)] = true;
    chosenPosition_ = slot;
}

void MockExam::DrawQuestion()
{
    // The new question must not inherit the last choice; Answer refuses until an option is checked
    // again.
    UncheckOptions();
    // Two draws from the one generator: first the bank record, then the slot (0–3) stored as
    // correctPosition_. Each shown slot then takes the answer that the kAnswerArrangements row for
    // that slot names.
    const auto index = static_cast<std::size_t>(DrawBelow(bank_.Count(), random_.Next()));
    const QuestionRecord& r = bank_.Record(index);
    current_ = ExamQuestion{index, r.id, r.category, r.question, {r.correct, r.wrong1, r.wrong2, r.wrong3}};
    correctPosition_ = DrawBelow(4, random_.Next());
    const AnswerArrangement& arrangement = kAnswerArrangements[static_cast<std::size_t>(correctPosition_)];
    for (std::size_t slot = 0; slot < 4; ++slot) {
        view_.answers[slot] = current_.answers[static_cast<std::size_t>(arrangement.answerInSlot[slot])];
    }
    view_.questionId = current_.id;
    view_.question = "[" + current_.category + "] " + current_.question;
}

void MockExam::EndExam(std::string_view status, std::string_view message)
{
    // Both timers stop, so a stop during the countdown also ends it. The counters are left alone,
    // so the final tallies stay on screen.
    view_.clockRunning = false;
    view_.countdownRunning = false;
    view_.status = std::string(status);
    view_.statusVisible = true;
    view_.verdict.clear();
    view_.question.clear();
    view_.questionId.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        view_.optionVisible[i] = false;
        view_.optionChecked[i] = false;
        view_.answers[i].clear();
        view_.resultLine[i].clear();
        view_.actionEnabled[i] = false;
    }
    view_.resultLine[3] = std::string(message);
    view_.controlEnabled = {true, false, true};
    view_.reviewEnabled = {true, true};
}

void MockExam::RewardCheck(const std::string& reward, const std::string& plain)
{
    // streak_ counts earlier successes in a row: 0 → 1 → 2, and the third success resets it to 0.
    // That success also adds a ghost token and re-enables its button, even if the button was
    // disabled at zero.
    if (streak_ == 2) {
        streak_ = 0;
        view_.resultLine[3] = reward;
        ++ghostTokens_;
        RenewTokenCaptions();
        view_.actionEnabled[3] = true;
    } else {
        ++streak_;
        view_.resultLine[3] = plain;
    }
}

void MockExam::Advance(const SuccessTexts& texts, Outcome& out)
{
    // Below stage 20 a success moves up one stage; at stage 20 it ends the exam. correctCount_
    // rises in both cases. Clearing makeUpPending_ gives the next stage a fresh first mistake.
    if (stage_ < kExamStages) {
        ++stage_;
        view_.counters[0] = Num(stage_);
        ++correctCount_;
        view_.counters[1] = Num(correctCount_);
        RewardCheck(texts.reward, texts.plain);
        makeUpPending_ = false;
        DrawQuestion();
        out.Focus(exam::kAnswerButton);
        return;
    }
    ++correctCount_;
    view_.counters[1] = Num(correctCount_);
    EndExam(kExamFinished, texts.last);
    out.Focus(exam::kStartButton);
}

void MockExam::Mistake(const MistakeTexts& texts, Outcome& out)
{
    // With nine mistakes already counted, this one is the tenth. It ends the exam without the
    // 20-second penalty.
    if (wrongCount_ >= 9) {
        wrongCount_ = 10;
        view_.counters[2] = "10";
        EndExam(kExamFinished, texts.tenth);
        out.Focus(exam::kStartButton);
        return;
    }
    // The first mistake at a stage keeps the stage and asks for a make-up question. A second
    // mistake moves on without adding a pass. At stage 20 it only draws again.
    if (!makeUpPending_) {
        makeUpPending_ = true;
        view_.resultLine[3] = texts.makeUp;
    } else if (stage_ < kExamStages) {
        makeUpPending_ = false;
        ++stage_;
        view_.counters[0] = Num(stage_);
        view_.resultLine[3] = texts.nextStage;
    } else {
        // Every further mistake at the last stage brings another question.
        view_.resultLine[3] = texts.lastStage;
    }
    ++wrongCount_;
    view_.counters[2] = Num(wrongCount_);
    // A penalty can carry the clock past kExamTimeLimit; ClockTick ends the exam on its next tick.
    elapsedSeconds_ += 20;
    view_.counters[3] = Num(elapsedSeconds_);
    streak_ = 0;
    DrawQuestion();
    out.Focus(exam::kAnswerButton);
}

Outcome MockExam::Answer()
{
    Outcome out;
    const auto checked = std::find(view_.optionChecked.begin(), view_.optionChecked.end(), true);
    // 答题 needs its button enabled and a checked option. chosenPosition_ then holds that option,
    // set by Choose.
    if (!view_.actionEnabled[0] || checked == view_.optionChecked.end()) {
        return out;
    }
    view_.resultLine[0] = kAnswerLetters[static_cast<std::size_t>(correctPosition_)];
    view_.resultLine[1] = kAnswerLetters[static_cast<std::size_t>(chosenPosition_)];
    if (chosenPosition_ == correctPosition_) {
        view_.resultLine[2] = view_.verdict = std::string(kVerdictRight);
        static const SuccessTexts kTexts{
            "回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!",
            "回答正确!现自动进入下一关!",
            "回答正确!恭喜你成功闯过二十关!",
        };
        Advance(kTexts, out);
        return out;
    }
    view_.resultLine[2] = view_.verdict = std::string(kVerdictWrong);
    // Only wrong answers and token uses reach the review log; correct answers do not.
    LogCurrent();
    static const MistakeTexts kTexts{
        "回答错误!答题时间增加20秒,并补答一题!",
        "回答错误!答题时间增加时20秒,自动进入下一关!",
        "回答错误,答题时间增加时20秒,并补答一题!",
        "你答错题数累计到10题,取消答题资格!请继续努力!",
    };
    Mistake(kTexts, out);
    return out;
}

void MockExam::LogCurrent()
{
    // The rules allow at most 22 logged questions in one exam; the bound is kept all the same.
    if (reviewLast_ + 1 >= static_cast<int>(kReviewLogSize)) {
        return;
    }
    // reviewLast_ is the index of the newest entry, so kReviewLogSize entries fit at most.
    ++reviewLast_;
    reviewLog_[static_cast<std::size_t>(reviewLast_)] = current_;
}

void MockExam::BeginTokenUse()
{
    UncheckOptions();
    LogCurrent();
}

void MockExam::ShowSuccess()
{
    // A token has no chosen answer, so the correct and chosen letters are blanked.
    view_.resultLine[0].clear();
    view_.resultLine[1].clear();
    view_.resultLine[2] = view_.verdict = std::string(kVerdictRight);
}

Outcome MockExam::UseHeavenToken()
{
    Outcome out;
    if (!view_.actionEnabled[1] || heavenTokens_ < 1) {
        return out;
    }
    --heavenTokens_;
    RenewTokenCaptions();
    // The button is disabled after one use; Start restores the single token.
    view_.actionEnabled[1] = false;
    BeginTokenUse();
    ShowSuccess();
    static const SuccessTexts kTexts{
        "使用天王令!回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!",
        "你使用了天王令!回答正确!现自动进入下一关!",
        "你使用了天王令!回答正确!恭喜你成功闯过二十关!",
    };
    Advance(kTexts, out);
    return out;
}

Outcome MockExam::UseEarthToken()
{
    Outcome out;
    if (!view_.actionEnabled[2] || earthTokens_ < 1) {
        return out;
    }
    --earthTokens_;
    RenewTokenCaptions();
    // The button stays enabled while tokens remain.
    if (earthTokens_ == 0) {
        view_.actionEnabled[2] = false;
    }
    BeginTokenUse();
    // Succeeds when the draw is at least 0.5 (2r floors to 1), so roughly half the time. A failure
    // counts as a mistake, with its penalty, stage rules and tenth-mistake end.
    if (FloorInt(2 * random_.Next()) == 1) {
        ShowSuccess();
        static const SuccessTexts kTexts{
            "你使用了地王令!回答正确!连续答对3题,奖励鬼王令1个!自动进入下一关!",
            "你使用了地王令!回答正确!现自动进入下一关!",
            "你使用了地王令!回答正确!恭喜你成功闯过二十关!",
        };
        Advance(kTexts, out);
        return out;
    }
    view_.resultLine[0].clear();
    view_.resultLine[1].clear();
    view_.resultLine[2] = view_.verdict = std::string(kVerdictWrong);
    // The counts in these texts are the token's own wording, whatever the real count.
    static const MistakeTexts kTexts{
        "你使用了地王令!答错1次,答题时间增加20秒,并补答一题!",
        "你使用了地王令!答错2次,答题时间增加20秒,自动进入下一关!",
        "你使用了地王令!回答错误,答题时间增加20秒,并补答一题!",
        "你使用了地王令!答错题数累计到10题,取消答题资格!",
    };
    Mistake(kTexts, out);
    return out;
}

Outcome MockExam::UseGhostToken()
{
    Outcome out;
    if (!view_.actionEnabled[3] || ghostTokens_ < 1) {
        return out;
    }
    --ghostTokens_;
    RenewTokenCaptions();
    if (ghostTokens_ == 0) {
        view_.actionEnabled[3] = false;
    }
    BeginTokenUse();
    // For r in [0, 1) this gives 20 to 40 seconds; r = 0.5 gives floor(30.5) = 30. The token
    // always passes the stage but adds these seconds to the clock.
    const int t = static_cast<int>(FloorInt(random_.Next() * 21 + 20));
    ghostSeconds_ = t;
    elapsedSeconds_ += t;
    view_.counters[3] = Num(elapsedSeconds_);
    ShowSuccess();
    const std::string s = Num(t);
    const SuccessTexts texts{
        "你使用了鬼王令,闯关成功,耗时" + s + "秒!连续答对3题,奖励鬼王令1个!自动进入下一关!",
        "你使用了鬼王令!闯关成功,用时" + s + "秒!自动进入下一关!",
        "你使用了鬼王令!闯关成功,用时" + s + "秒!恭喜你成功闯过了二十关!",
    };
    Advance(texts, out);
    return out;
}

void MockExam::ShowReviewEntry()
{
    // Callers keep reviewCursor_ between 0 and reviewLast_, so at() finds an entry.
    const ExamQuestion& e = reviewLog_.at(static_cast<std::size_t>(reviewCursor_));
    view_.questionId = e.id;
    view_.question = "[" + e.category + "] " + e.question;
    // The correct answer always shows as A, the wrong ones after it in bank order.
    view_.answers = e.answers;
    view_.resultLine[0] = "A";
    // Checks slot A, where the correct answer sits in every logged question.
    view_.optionChecked = {true, false, false, false};
}

void MockExam::ReviewBack()
{
    if (!view_.reviewEnabled[0]) {
        return;
    }
    view_.verdict.clear();
    view_.statusVisible = false;
    // Nothing logged: the review only clears the verdict and status.
    if (reviewLast_ == -1) {
        return;
    }
    // After Start the cursor is -1, so moving back does nothing until moving forward has shown
    // entry 0.
    if (reviewCursor_ > 0) {
        --reviewCursor_;
        ShowReviewEntry();
    }
}

void MockExam::ReviewForward()
{
    if (!view_.reviewEnabled[1]) {
        return;
    }
    view_.verdict.clear();
    view_.statusVisible = false;
    if (reviewLast_ == -1) {
        return;
    }
    if (reviewCursor_ < reviewLast_) {
        // EndExam hid the options, so the first forward step makes them visible again.
        view_.optionVisible = {true, true, true, true};
        ++reviewCursor_;
        ShowReviewEntry();
    }
}

}  // namespace zicalc
