#include <gtest/gtest.h>

#include "core/exam/QuestionFieldText.h"

namespace zicalc {
namespace {

TEST(QuestionFieldTextTest, NamesTheFieldsOfBothPages)
{
    EXPECT_EQ(QuestionFieldName("Text18(0)"), "题目");
    EXPECT_EQ(QuestionFieldName("Text26(1)"), "正确答案");
    EXPECT_EQ(QuestionFieldName("Text18(4)"), "第三个错误答案");
    EXPECT_EQ(QuestionFieldName("Text18(5)"), "");
    EXPECT_EQ(QuestionFieldName("Text17"), "");
}

TEST(QuestionFieldTextTest, RefusesOnlyALineBreakTheChangeBroughtIn)
{
    EXPECT_EQ(RefuseLineBreak("Text26(3)", "甲", "甲\n乙"), "“第二个错误答案”中不能带有换行，已清空，请重新输入！");
    EXPECT_TRUE(RefuseLineBreak("Text18(0)", "", "\r"));
    EXPECT_FALSE(RefuseLineBreak("Text18(0)", "甲", "甲乙"));
    // A line break that was there before (a hand-edited bank) does not refuse every keystroke.
    EXPECT_FALSE(RefuseLineBreak("Text18(0)", "甲\r乙", "甲\r乙丙"));
}

}  // namespace
}  // namespace zicalc
