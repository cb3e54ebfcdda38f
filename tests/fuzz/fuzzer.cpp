/*
 * Hands each input from libFuzzer to the linked Fuzz with logging off, and aborts on a broken
 * promise, which libFuzzer reports as a crash.
 */
#include "fuzzer.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

void hearthward::Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spdlog::set_level(spdlog::level::off);
    hearthward::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
