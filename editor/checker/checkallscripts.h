#pragma once
// The project-wide script check: every script of the project in a fixed order, stopping at the
// first error. The game builder builds only when it passes; the project menu's script check
// shows its notice.
#include <string>

#include "editor/checker/scriptcheckresult.h"

namespace quendrel {

struct Project;

// UI text of the busy popup shown while the check runs ("Checking Scripts...").
inline constexpr int kCheckingScriptsText = 121;

// Checks, in this order: named scripts, item scripts, room scripts, walkmap cell scripts, room
// object scripts, placed character scripts (each for braces, parentheses, brackets, then
// commands), then the frame scripts of items, objects and characters (commands only). The
// result's one line names the script and tells the first error; no line when all passed.
ScriptCheckResult CheckAllScripts(const Project& project);

// The message box that ends the script check command: the first error (caption "Error"), or
// "No errors found." (caption "Information") when all passed.
struct ScriptCheckNotice {
  bool error = false;
  std::string caption;
  std::string text;
};
ScriptCheckNotice NoticeOf(const ScriptCheckResult& result);

}  // namespace quendrel
