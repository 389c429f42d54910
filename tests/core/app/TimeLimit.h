#pragma once

#include <chrono>

namespace zicalc::test {

// A speed test's limit, for the build it runs in: the sanitizers' unoptimised build runs many times
// slower, and there the limit only catches a hang or a quadratic blow-up, not a slow constant.
constexpr std::chrono::milliseconds TimeLimit(std::chrono::milliseconds optimised)
{
#ifdef ZICALC_SANITIZED
    return optimised * 20;
#else
    return optimised;
#endif
}

}  // namespace zicalc::test
