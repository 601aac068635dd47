#pragma once
// The command chain: the 129 commands of the script language in the order in which the executor
// tests them, with the editor's argument counts and the exclusions that keep twin names apart.
#include <array>
#include <string>
#include <string_view>

namespace quenplay::script {

class Interpreter;
struct CommandInfo;

// One command line as the executor hands it to a handler.
struct CommandCall {
  std::string_view line;   // as given
  std::string_view args;   // text between the first "(" and the next ")", blanks trimmed, case kept
  std::string_view match;  // lower-case copy of the line's beginning, for the name tests
  const CommandInfo* info = nullptr;

  // Argument n (from 1) of the argument text (GetArgument).
  std::string Arg(int n) const;
};

enum class CommandResult {
  Continue,  // later tests of the chain are made
  EndChain,  // the handler stopped the whole line
};

using CommandHandler = CommandResult (*)(Interpreter&, const CommandCall&);

// What a command works on; used for the developer message of commands without a handler yet.
enum class CommandGroup {
  Flow,
  TextScenes,
  Overlays,
  Variables,
  Characters,
  Speech,
  RoomsAndObjects,
  Inventory,
  Text,
  Sound,
  Video,
  Effects,
  Pointer,
};

struct CommandInfo {
  std::string_view name;
  int editorArgs;  // leading arguments the editor's checker requires; -1 = not in its table
  CommandGroup group;
  std::string_view notPrefix;  // a match text beginning with this is not this command
  int handler;                 // handler index; twins share one
};

inline constexpr int kCommandCount = 129;
inline constexpr int kHandlerCount = 125;  // four twin pairs share a handler

using HandlerTable = std::array<CommandHandler, kHandlerCount>;

// The chain in test order; entry k - 1 is command number k.
const std::array<CommandInfo, kCommandCount>& CommandChain();

// Chain number (1..129) of a command name, compared exactly; 0 when the name is no command.
int CommandNumber(std::string_view name);

// Chain positions (0-based), in chain order, of the names that may begin with the two
// (lower-case) characters a and b; every other test fails on a line beginning with them.
const std::basic_string<unsigned char>& ChainEntriesStartingWith(char a, char b);

// Whether the chain entry matches a match text: the name is a prefix and the exclusion does not
// apply.
bool MatchesCommand(const CommandInfo& info, std::string_view match);

// Sets the handler of the named command (and so of its twin); false for an unknown name.
bool SetHandlerByName(HandlerTable& table, std::string_view name, CommandHandler handler);

}  // namespace quenplay::script
