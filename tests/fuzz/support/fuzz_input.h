// What the fuzz targets share. Most take the first byte of an input as their choice among a few readers, and the rest
// as the text that reader is given. A fault that is no crash is reported through Fail, which aborts, so that the
// fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tidewater::Fuzz {

struct Input {
    size_t choice = 0;
    std::string_view text;
};

Input Split(const uint8_t* data, size_t size, size_t choices);

// A headless runtime on a profile of its own, started at the first call and kept for the process.
void StartRuntime();
// Runs that runtime's frames, so that what a stand-in answers on a later frame arrives.
void RunFrames(int count);

[[noreturn]] void Fail(std::string_view what, std::string_view first, std::string_view second);

}  // namespace Tidewater::Fuzz
