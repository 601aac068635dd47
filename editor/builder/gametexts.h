#pragma once
// The game archive data/game.dat of a build: the project's four text files as the save kept
// them in the project folder, changed for the game:
//   game.001  the settings file; the path line of every image that is a PNG with an alpha
//             channel ends in ".pnj" instead of ".png" (the image goes into gfx.dat as a
//             colour and alpha pair)
//   game.002  the entity file, text ids in its frame scripts
//   game.003  the script file, text ids in its scripts
//   game.004  the language file as saved ("*NEU*" marks left for the engine to remove)
//   game.005  with protection only: the media archives' password, encoded (one line)
// Zip, deflated at level 9, no password.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "editor/fonts/renderfontatlas.h"
#include "editor/model/project.h"

namespace quendrel {

// The loose text files the save for a build kept: the project name with ".001" .. ".004".
std::array<std::filesystem::path, 4> LooseProjectFiles(const std::filesystem::path& projectDir,
                                                       const std::string& projectName);

// Removes a leading "*NEU*" from every entry of the origin lists speech, offspeech, showinfo,
// textout, setstring and row, so that the texts match the scripts when they are tagged.
void StripNewMarks(RLang& origin);

// The images that go into the game as colour and alpha pairs: image slot -> its PNG file.
using AlphaPngs = std::map<int, std::filesystem::path>;

// Rewrites the image path lines of game.001 (the pairs of name and path lines from "Images :"
// up to "Sounds :"): a path ending in "png" (any case) whose file is a PNG of colour type 4 or 6
// and that is the path of an image of `images` ends in "pnj" instead; that image and its file
// are added to `alpha`. Every other line stays as it is.
void SplitAlphaPng(std::vector<std::string>& settingsLines, const mediaspeicher& images,
                   const std::filesystem::path& projectDir, AlphaPngs& alpha, const BuildStatus& status = {});

// Makes game.dat at `archive` (see above) from the loose files in `projectDir`; the origin
// lists of `project` lose their "*NEU*" marks on the way (the project keeps that change).
// `password` empty: no game.005. False with the message when a file cannot be read or written,
// or a text list is too long for text ids.
bool WriteGameArchive(Project& project, const std::filesystem::path& projectDir, const std::filesystem::path& archive,
                      const std::string& password, AlphaPngs& alpha, const BuildStatus& status = {},
                      std::string* error = nullptr);

}  // namespace quendrel
