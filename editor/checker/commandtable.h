#pragma once
// The script language's vocabulary as the editor knows it: every command name the script checker
// accepts, with the number of leading arguments it requires to be non-empty (more arguments are
// always allowed). Names are lower case; conditions appear only in their "if" form.
#include <optional>
#include <span>
#include <string_view>

namespace quendrel {

struct ScriptCommand {
  std::string_view name;
  int requiredArguments = 0;
};

// The table in its fixed order (the script window's word lists take the names from it).
std::span<const ScriptCommand> CommandTable();

// The required argument count of a lower-case command name; nullopt when the name is unknown.
std::optional<int> RequiredArguments(std::string_view name);

}  // namespace quendrel
