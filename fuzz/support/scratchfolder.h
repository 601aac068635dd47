#pragma once
// A folder of the fuzzing process's own, for parsers that read files from disk: made on first
// use below TMPDIR (or /tmp), removed when the process ends. Under libFuzzer's fork and jobs
// modes every process has its own.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace fuzz {

const std::filesystem::path& ScratchFolder();

// `file` below the scratch folder holding exactly `bytes` (folders made as needed). Aborts when
// it cannot be written: a harness that cannot set up its input would fuzz nothing.
std::filesystem::path WriteScratchFile(const std::filesystem::path& relative, std::string_view bytes);

// Empties the folder (made when missing) below the scratch folder; its path.
std::filesystem::path FreshScratchFolder(const std::filesystem::path& relative);

// Aborts (a fault the fuzzer reports) when `box` holds anything but the entries named in
// `allowed`: for harnesses whose parser writes files from outside input into one folder.
void CheckOnlyEntries(const std::filesystem::path& box, std::initializer_list<std::string_view> allowed);

}  // namespace fuzz
