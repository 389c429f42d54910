#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zicalc {

// The question and answer fields of the add and modify pages by control name ("Text18(0)" …
// "Text26(4)"), as the player knows them: 题目, 正确答案, 第一个错误答案 … Empty for another name.
std::string_view QuestionFieldName(std::string_view control);

// Text that arrived in a question field other than by typing (a paste, a drop): the message that
// refuses it when it brings a line break the field did not have (no line of the bank can carry
// one), naming the field; nothing when it may stay.
std::optional<std::string> RefuseLineBreak(std::string_view control, std::string_view before, std::string_view now);

}  // namespace zicalc
