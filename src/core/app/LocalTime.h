#pragma once

#include <ctime>

namespace zicalc {

// The calendar fields of `seconds` since the epoch in the desktop's time zone (thread-safe; one
// implementation per system).
std::tm LocalTimeOf(std::time_t seconds);

}  // namespace zicalc
