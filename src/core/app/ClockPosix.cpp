/*
 * Turns epoch seconds into local calendar fields through the thread-safe localtime_r.
 */
#include "core/app/LocalTime.h"

namespace zicalc {

std::tm LocalTimeOf(std::time_t seconds)
{
    std::tm tm{};
    ::localtime_r(&seconds, &tm);
    return tm;
}

}  // namespace zicalc
