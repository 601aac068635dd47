#include "engine/script/values/realtext.h"

#include <cmath>

#include "common/text/numbers.h"

namespace quenplay::script {

std::string RealText(double value) {
  // Whole numbers are by far the most common; they need no formatting of a fraction.
  if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value)) {
    return common::IntToStr(static_cast<int64_t>(value));
  }
  return common::FloatToStr(value);
}

}  // namespace quenplay::script
