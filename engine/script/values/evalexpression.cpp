// Number arguments: placeholders expanded, then a left-to-right sum of products.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/realtext.h"

namespace quenplay::script {

namespace {

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == ':'; }

// A decimal real: optional sign, digits with an optional ".", an optional exponent. The empty
// operand (after a trailing operator) is 0.
std::optional<double> ParseOperand(std::string_view text) {
  if (text.empty()) return 0.0;
  std::string_view t = text;
  if (t.front() == '+') t.remove_prefix(1);
  std::size_t i = t.empty() || t.front() != '-' ? 0 : 1;
  bool digits = false;
  const auto skipDigits = [&] {
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      ++i;
      digits = true;
    }
  };
  skipDigits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    skipDigits();
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == start) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// Totals that still fit the integer conversions of the callers.
constexpr double kLargest = 9.0e18;

std::optional<double> Apply(double left, char op, double right) {
  switch (op) {
    case '*': return left * right;
    case '/':
      if (right == 0.0) return std::nullopt;
      return left / right;
    case ':': {
      if (right == 0.0) return std::nullopt;
      // The quotient is rounded to an integer: one outside the integers' range is an error,
      // as the total's would be.
      const double quotient = left / right;
      if (!std::isfinite(quotient) || std::fabs(quotient) > kLargest) return std::nullopt;
      return static_cast<double>(common::Round(quotient));
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> Interpreter::EvalExpression(std::string_view text) {
  std::string e = ExpandText(text, true);
  e.erase(std::remove(e.begin(), e.end(), ' '), e.end());
  ScriptState& script = world_.script;
  if (e.empty()) {
    script.LastExpression = 0.0;
    return std::string("0");
  }
  if (IsOperator(e.front())) e.insert(0, RealText(script.CurrentValue));
  std::string prefix;
  if (e.front() == '<' || e.front() == '>') {
    prefix = e.substr(0, 1);
    e.erase(0, 1);
  }
  if (!e.empty() && e.front() == '~') e.front() = '-';

  // Operands and the operators between them, summed as they are read: "*", "/" and ":" bind
  // tighter than "+" and "-". An operator right after another one (or first) is the sign of the
  // operand that follows; a trailing operator leaves an empty operand, which counts as 0.
  double total = 0.0;
  char pending = '+';  // the "+" or "-" in front of the current term
  char product = 0;    // the "*", "/" or ":" in front of the current operand; 0 none
  double term = 0.0;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= e.size(); ++i) {
    const bool boundary = i == e.size() || (IsOperator(e[i]) && !IsOperator(e[i - 1]));
    if (!boundary && i < e.size()) continue;
    const auto value = ParseOperand(std::string_view(e).substr(start, i - start));
    if (!value) return std::nullopt;
    if (product == 0) {
      term = *value;
    } else {
      const auto applied = Apply(term, product, *value);
      if (!applied) return std::nullopt;
      term = *applied;
    }
    const char op = i < e.size() ? e[i] : '+';
    if (op == '*' || op == '/' || op == ':') {
      product = op;
    } else {
      total = pending == '+' ? total + term : total - term;
      pending = op;
      product = 0;
    }
    start = i + 1;
  }
  if (e.empty()) total = 0.0;
  if (!std::isfinite(total) || std::fabs(total) > kLargest) return std::nullopt;

  script.LastExpression = std::fabs(total) < 1e15
                              ? static_cast<double>(common::Round(total * 1000.0)) / 1000.0
                              : total;
  return prefix + common::IntToStr(common::Round(total));
}

}  // namespace quenplay::script
