#pragma once
// game.004: the texts of the origin language and of up to ten translations.
#include "engine/loader/gametextreader.h"

namespace quenplay {

struct World;

// Reads game.004 into Languages: nine sections for the origin (slot 0), then nine for each
// named language (slots 1..10). Lists are taken by position; each ends at the next line that
// begins with "*/*". Finally the marker "*NEU*" is removed from the start of the entries of the
// speech, offspeech, showinfo, textout, setstring and row lists.
void ReadLanguages(GameTextReader& reader, World& world);

}  // namespace quenplay
