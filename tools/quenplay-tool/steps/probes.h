#pragma once
// The fields the steps tool prints (--print, --trace). Each area of the engine keeps its
// readers in a file of its own here and registers them at program start with a static
// ProbeRegistration, so adding fields never touches the tool's main loop.
//
// A probe resolves a field name it knows to its value text; it answers nothing for names it
// does not know, and the next probe is asked. Its usage lines list the field forms it reads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class RecordingAudioDevice;
}

namespace quenplay {
struct World;
namespace script {
class Interpreter;
}
}  // namespace quenplay

namespace quenplaytool {

// What a probe may read after (or during) the steps.
struct ProbeContext {
  const quenplay::World& world;
  quenplay::script::Interpreter& interpreter;
  const std::vector<std::string>& commands;  // command lines the step itself ran (trace)
  const platform::RecordingAudioDevice* audio;  // what the game asked of its sound; may be null
  const int* stepsRun = nullptr;  // the logic steps the tool has run so far
};

using ProbeReader =
    std::function<std::optional<std::string>(const ProbeContext&, const std::string& field)>;

struct Probe {
  std::vector<std::string> usage;  // field forms, e.g. "num:NAME", "RoomChars[i].x"
  ProbeReader read;
};

// Registers a probe at static initialisation: `static const ProbeRegistration r{{...}};`
struct ProbeRegistration {
  explicit ProbeRegistration(Probe probe);
};

// Every registered probe, in registration order.
const std::vector<Probe>& Probes();

// The value of a field, or nothing when no probe knows the name.
std::optional<std::string> ReadField(const ProbeContext& context, const std::string& field);

// Value text helpers shared by the probes.
std::string Num(double value);
// Lines joined by `separator` (list fields).
std::string Joined(const std::vector<std::string>& lines, std::string_view separator = "\n");
// A usage line naming the keys of a field table: `prefix` then "(key key ...)".
template <class Table>
std::string FieldForm(std::string prefix, const Table& fields) {
  std::string names;
  for (const auto& field : fields) names += (names.empty() ? "" : " ") + field.first;
  return prefix + "(" + names + ")";
}

// A field written Table[index].rest: table name, index and rest; nothing for other forms.
struct IndexedField {
  std::string table;
  int index = 0;
  std::string rest;
};
std::optional<IndexedField> SplitIndexedField(const std::string& field);

}  // namespace quenplaytool
