/*
 * Collects the field readers of the steps tool in one list and finds a field's value by asking
 * them in registration order until one answers. Registrations fill the list during static
 * initialisation, before ReadField is used. Splitting an indexed name peels off one table and
 * index at a time, so a reader can split the rest again.
 */
#include "tools/quenplay-tool/steps/probes.h"

#include <utility>

#include "common/text/numbers.h"

namespace quenplaytool {

namespace {

// A function-local static is built on first use, so registrations in other source files find it
// ready in whatever order they run.
std::vector<Probe>& Registry() {
  static std::vector<Probe> probes;
  return probes;
}

}  // namespace

ProbeRegistration::ProbeRegistration(Probe probe) { Registry().push_back(std::move(probe)); }

const std::vector<Probe>& Probes() { return Registry(); }

std::optional<std::string> ReadField(const ProbeContext& context, const std::string& field) {
  for (const Probe& probe : Registry()) {
    if (auto value = probe.read(context, field)) return value;
  }
  return std::nullopt;
}

std::string Num(double value) { return common::FloatToStr(value); }

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += separator;
    text += lines[i];
  }
  return text;
}

std::optional<IndexedField> SplitIndexedField(const std::string& field) {
  const std::size_t open = field.find('[');
  const std::size_t close = field.find("].", open == std::string::npos ? 0 : open);
  if (open == std::string::npos || open == 0 || close == std::string::npos) return std::nullopt;
  const auto index = common::StrToInt(field.substr(open + 1, close - open - 1));
  if (!index) return std::nullopt;
  return IndexedField{field.substr(0, open), *index, field.substr(close + 2)};
}

}  // namespace quenplaytool
