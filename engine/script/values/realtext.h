#pragma once
// Numbers written into script text.
#include <string>

namespace quenplay::script {

// A real in the shortest general form with "." (1, 0.85, 2.5, 1E20); whole numbers without a
// fraction.
std::string RealText(double value);

}  // namespace quenplay::script
