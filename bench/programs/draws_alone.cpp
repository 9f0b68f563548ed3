// draws_alone COUNT: makes COUNT draws from a fresh generator, with bounds that vary as a
// battle's do, and prints their sum. It is what cli_run_bench sets tbs-cli run against:
// a program of ours that does nothing but the draws of the battle, process start and
// exit included.

#include "core/random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: draws_alone COUNT\n", stderr);
        return 2;
    }
    const int64_t draws = std::strtoll(argv[1], nullptr, 10);
    RandomState random;
    uint32_t sum = 0;
    for (int64_t i = 0; i < draws; ++i) sum += RandomBelow(random, 2 + static_cast<uint32_t>(i & 127));
    std::printf("%u\n", static_cast<unsigned>(sum));
    return 0;
}
