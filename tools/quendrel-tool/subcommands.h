#pragma once
// The subcommands of quendrel-tool. Each takes its own arguments (after the subcommand's name),
// writes what it has to say to `out` and its errors to `err`, and returns the exit code.
#include <iosfwd>
#include <string>
#include <vector>

namespace quendrel::tool {

using Arguments = std::vector<std::string>;

struct Subcommand {
  const char* name;
  const char* usage;  // the arguments, for the usage text
  const char* summary;
  int (*run)(const Arguments& args, std::ostream& out, std::ostream& err);
};

// resave IN.adv OUT.adv: opens a project with the project reader and saves it with the writer.
int Resave(const Arguments& args, std::ostream& out, std::ostream& err);

// check IN.adv: the script check of a project; prints its message, exit 0 when every script
// passed.
int Check(const Arguments& args, std::ostream& out, std::ostream& err);

// build IN.adv GAMEDIR/NAME: builds the game with the editor's builder, the executable at
// GAMEDIR/NAME; as the editor's build does, it saves the project first (IN.adv is rewritten).
// The target is checked before anything is written; folders of GAMEDIR that do not exist are
// made, and taken away again when the build fails. Exit 0 only when the game was created.
int Build(const Arguments& args, std::ostream& out, std::ostream& err);
inline constexpr char kBuildUsage[] = "IN.adv GAMEDIR/NAME";
inline constexpr char kBuildSummary[] = "build the game of a project (saves the project first)";

// builtin-font OUT: writes the built-in font archive (the install's font.dat).
int BuiltInFont(const Arguments& args, std::ostream& out, std::ostream& err);

// The exchange files, through the editor's own exchange commands; exit 0 only when the
// command ran to its end.
// export-project IN.adv OUT.adz: the project with its media and icon.
int ExportProject(const Arguments& args, std::ostream& out, std::ostream& err);
// import-project IN.adz DIR: unpacks into DIR, points the media at the unpacked files and saves
// the project there.
int ImportProject(const Arguments& args, std::ostream& out, std::ostream& err);
// export-room IN.adv ROOM OUT.adr, export-character IN.adv CHAR OUT.adc: one room or character
// with its images (and a room's objects and scripts).
int ExportRoom(const Arguments& args, std::ostream& out, std::ostream& err);
int ExportCharacter(const Arguments& args, std::ostream& out, std::ostream& err);
// import-room IN.adv FILE.adr, import-character IN.adv FILE.adc: adds the room or character
// under the file's name and saves IN.adv.
int ImportRoom(const Arguments& args, std::ostream& out, std::ostream& err);
int ImportCharacter(const Arguments& args, std::ostream& out, std::ostream& err);

// export-dialogues IN.adv DIR: the language tool's dialogue export (one file per speaking
// character, offspeech.txt) into DIR.
int ExportDialogues(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace quendrel::tool
