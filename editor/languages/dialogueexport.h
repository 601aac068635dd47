#pragma once
// The language tool's "Export Dialogues": the game's spoken texts written out for voice
// recording, one file per speaking character ("<character>.txt"), "offspeech.txt" for the
// offspeech texts and, on request, "vergessen.txt" for the texts that have no speech file yet.
//
// The scripts are read in the language tools' order (projectscripts.h); on each line the first
// speech or offspeech command counts (recognised as the translation tables recognise them, so
// "speechvolume" is no speech). A line is " - " + text, or "(" + speech file + ") - " + text with
// speech files included. A character's file starts afresh with its first text of the run; the
// character's name is reduced to a bare file name, so every file lands in the target folder.
#include <filesystem>
#include <string>

#include "editor/languages/exportfiles.h"
#include "editor/model/project.h"

namespace quendrel {

struct DialogueExportOptions {
  bool speechFiles = false;  // CheckBox1: lines carry their speech files
  // The three options below count only with speech files included.
  bool forgotten = true;     // `vergessen`: texts without a speech file go into vergessen.txt
  bool skipUsed = true;      // `doppelt`: a speech file already written is not written again
  bool skipInPool = true;    // `schonvorhanden`: texts whose speech file is a sound of the pool are left out
  int language = 0;          // `sprache2`: 0 the texts as written, n the translation in slot n
};

inline constexpr char kOffspeechFile[] = "offspeech.txt";
inline constexpr char kForgottenFile[] = "vergessen.txt";

// The files and their lines. With a translation chosen, a text found in the origin list of its
// kind together with its speech file (at the same index, marks not counted) is replaced by
// that index's translated text and speech file; a text not found is written unchanged.
ExportFiles CollectDialogues(const Project& project, const DialogueExportOptions& options);

// Collects and writes into `folder` (made when missing); offspeech.txt and vergessen.txt from
// an earlier run are deleted when this run writes none. False with the message.
bool ExportDialogues(const Project& project, const DialogueExportOptions& options, const std::filesystem::path& folder,
                     std::string* error = nullptr);

}  // namespace quendrel
