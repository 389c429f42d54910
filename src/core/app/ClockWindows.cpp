#include "core/app/LocalTime.h"

namespace zicalc {

std::tm LocalTimeOf(std::time_t seconds)
{
    std::tm tm{};
    ::localtime_s(&tm, &seconds);  // the Microsoft argument order: result first
    return tm;
}

}  // namespace zicalc
