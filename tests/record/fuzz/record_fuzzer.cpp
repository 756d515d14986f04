// libFuzzer entry point: any bytes at all, read as a record of play, keep
// every rule that findBrokenRule checks;
// a broken one aborts so the fuzzer keeps the input that broke it.

#include "tests/record/fuzz/record_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto broken = record::checks::findBrokenRule(input)) {
        std::fprintf(stderr, "record rule broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
