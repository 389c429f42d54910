#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/exam/QuestionBank.h"

namespace zicalc {

// `count` invented questions in the starter bank's manner: phrases of its questions put together
// to its question lengths, ending the way its questions end, with answers cut the same way. The
// same seed gives the same bank on every machine. Ids run from 1; the categories take turns.
std::vector<QuestionRecord> GenerateQuestions(std::size_t count, std::uint32_t seed);

}  // namespace zicalc
