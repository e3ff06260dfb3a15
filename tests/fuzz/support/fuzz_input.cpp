/*
 * Cuts an input into a choice and a text, keeps one runtime for the process, and prints and aborts
 * when a check fails. Running frames starts the runtime if need be. Its profile folder carries the
 * process id, so that fuzzers side by side keep apart.
 */
#include "fuzz/support/fuzz_input.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/runtime.h"

namespace Tidewater::Fuzz {

// The text is a view into data and must not outlive it.
Input Split(const uint8_t* data, size_t size, size_t choices) {
    if (size == 0) return {};
    return {data[0] % choices, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

namespace {

// Never destroyed: a fuzzer ends its process from anywhere.
Platform::Runtime* runtime = nullptr;

}  // namespace

void StartRuntime() {
    // Static, so that the exit handler, which captures nothing, can still reach it.
    static std::filesystem::path profile;
    if (runtime) return;
    profile = std::filesystem::temp_directory_path() / ("tidewater-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(profile);
    runtime = new Platform::Runtime({.profile = profile});
    std::atexit([] { std::filesystem::remove_all(profile); });
}

void RunFrames(int count) {
    StartRuntime();
    for (int frame = 0; frame < count; ++frame) runtime->RunFrame();
}

void Fail(std::string_view what, std::string_view first, std::string_view second) {
    // Views need not end in a null, hence the explicit lengths.
    std::fprintf(stderr, "%.*s\n  first:  %.*s\n  second: %.*s\n", int(what.size()), what.data(), int(first.size()),
                 first.data(), int(second.size()), second.data());
    std::abort();
}

}  // namespace Tidewater::Fuzz
