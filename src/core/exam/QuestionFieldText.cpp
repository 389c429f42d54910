/*
 * Maps the question and answer controls of the add and modify pages to the field names the player
 * sees, and builds the refusal message when text arriving other than by typing adds a line break.
 * RefuseLineBreak counts breaks before and after, then names the field through QuestionFieldName,
 * or uses a generic label.
 */
#include "core/exam/QuestionFieldText.h"

#include <algorithm>
#include <array>

namespace zicalc {
namespace {

std::size_t LineBreaks(std::string_view text)
{
    // Counts each CR and each LF on its own, so a CR LF pair counts as two breaks.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }));
}

}  // namespace

std::string_view QuestionFieldName(std::string_view control)
{
    static constexpr std::array<std::string_view, 5> kNames{"题目", "正确答案", "第一个错误答案", "第二个错误答案",
                                                            "第三个错误答案"};
    for (const std::string_view prefix : {std::string_view("Text18("), std::string_view("Text26(")}) {
        // The name must be the prefix, one character and ')': for example "Text18(3)" is 9 bytes
        // (7 + 2) and gives kNames[3].
        if (control.size() == prefix.size() + 2 && control.substr(0, prefix.size()) == prefix &&
            control.back() == ')') {
            const char digit = control[prefix.size()];
            if (digit >= '0' && digit < static_cast<char>('0' + kNames.size())) {
                return kNames[static_cast<std::size_t>(digit - '0')];
            }
        }
    }
    return {};
}

std::optional<std::string> RefuseLineBreak(std::string_view control, std::string_view before, std::string_view now)
{
    // Counts are compared, not just presence: text that already held breaks passes unless more
    // arrive.
    if (LineBreaks(now) <= LineBreaks(before)) {
        return std::nullopt;
    }
    const std::string_view name = QuestionFieldName(control);
    return "“" + std::string(name.empty() ? std::string_view("这一栏") : name) +
           "”中不能带有换行，已清空，请重新输入！";
}

}  // namespace zicalc
