// What a run reads of the shipped templates, drawings and figures is kept in the profile, and a later run reads the
// same ahead once the game asks it to, a little in each frame: so a screen that opens for the first time in a run
// finds what it shows already read, where reading it would cost its first frame several milliseconds.
//
// Each library names its kind of file once, with a reader that keeps what it reads and fails quietly, and notes each
// file it reads for the first time. The list only grows, in the order in which runs first read its files. A name of it
// is only ever looked up in the table of shipped files; one that is not there or does not read is passed over, and the
// screen that needs it reads it, and says so, as it would have. Reading ahead changes nothing that the game does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::ReadAhead {

inline constexpr std::string_view kFile = "read-ahead.txt";

// Reads the file of that name now, and keeps it: false when there is none, or it does not read.
using Reader = bool (*)(std::string_view name);
// At start-up, from a static initialiser: the kind's word, a single word, and its reader.
bool Register(std::string_view kind, Reader reader);
// A library has read one of its files for the first time in this run.
void Note(std::string_view kind, std::string_view name);
// Reads ahead, from the next frame on, what the profile's list holds and this run has not read, for at most about a
// millisecond of each frame.
void Start();
// Left to read ahead.
size_t Waiting();
// What this run has read, in order, as "kind name".
std::vector<std::string> ReadInThisRun();

}  // namespace Platform::ReadAhead
