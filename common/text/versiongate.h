#pragma once
// Version of project and game text files: the first three characters of line 1 of the settings
// file. "1.1".."3.2" give 1..22, "9.9" gives 99, anything else 0. Optional lines are present from
// a version on; version 99 is treated as newest by some gates and as oldest by others, and
// version 0 fails every gate.
#include <string_view>

namespace common {

inline constexpr int kVersionSpecial = 99;
inline constexpr int kVersionNewest = 22;  // "3.2", the version every writer writes

int FileVersion(std::string_view line1);

// v >= n, and v is not 99.
bool GateFrom(int v, int n);
// v >= n, or v is 99.
bool GateFromOr99(int v, int n);
// The plain comparison v >= n, which 99 passes as well; 0 never passes.
bool GateFrom99Passes(int v, int n);

}  // namespace common
