/*
 * Turns the version text at the start of a line into a small ordered number and compares it with
 * the version an optional line needs. The gates take FileVersion's result and differ only in how
 * they treat 99.
 */
#include "common/text/versiongate.h"

namespace common {

int FileVersion(std::string_view line1) {
  if (line1.size() < 3) return 0;
  std::string_view t = line1.substr(0, 3);
  if (t == "9.9") return kVersionSpecial;
  if (t[1] != '.' || t[0] < '1' || t[0] > '3' || t[2] < '0' || t[2] > '9') return 0;
  int major = t[0] - '0';
  int minor = t[2] - '0';
  // 1.1 -> 1 ... 1.9 -> 9, 2.0 -> 10 ... 2.9 -> 19, 3.0 -> 20 ... 3.2 -> 22
  int v = (major - 1) * 10 + minor;
  if (major == 1 && minor == 0) return 0;
  // Without this, "3.3" would give 23, above kVersionNewest.
  if (major == 3 && minor > 2) return 0;
  return v;
}

bool GateFrom(int v, int n) { return v != kVersionSpecial && v > 0 && v >= n; }
bool GateFromOr99(int v, int n) { return v > 0 && (v >= n || v == kVersionSpecial); }
bool GateFrom99Passes(int v, int n) { return v > 0 && v >= n; }

}  // namespace common
