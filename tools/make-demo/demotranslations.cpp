/*
 * Translates the demo's texts by looking them up in a fixed table. The search runs from the top
 * and compares whole texts, so capitals, spaces and the final full stop must be exactly as in the
 * scripts. A text changed there without its entry here raises no error; it simply stays English in
 * the German game.
 */
#include "tools/make-demo/demotranslations.h"

namespace quendrel::demo {

namespace {

// Both are views of string literals, which live as long as the program, so the table owns no
// memory.
struct Translation {
  std::string_view english, german;
};

// Each \x escape is one byte, such as \xFC for the u with two dots. An escape swallows every hex
// digit that follows, so the literal is split where the next letter is one of a to f: "zur\xFC"
// "ck" needs the split, "T\xFCr" does not. "Lamp oil." and "Lamp oil" are two entries, one spoken
// and one a label.
constexpr Translation kGerman[] = {
    // The start cutscene.
    {"Where am I?", "Wo bin ich?"},
    {"Welcome to the demo.", "Willkommen in der Demo."},
    {"Right-click to choose what to do, left-click to do it.",
     "Rechtsklick w\xE4hlt, was du tust, Linksklick tut es."},
    // The hall and its things.
    {"A heavy door. It is locked.", "Eine schwere T\xFCr. Sie ist verschlossen."},
    {"Stairs lead down into the cellar.", "Eine Treppe f\xFChrt hinab in den Keller."},
    {"It is locked.", "Sie ist verschlossen."},
    {"The key fits!", "Der Schl\xFCssel passt!"},
    {"That does not fit.", "Das passt nicht."},
    {"An oil lamp. It flickers.", "Eine \xD6llampe. Sie flackert."},
    {"It is fixed to the wall.", "Sie ist an der Wand befestigt."},
    {"Something glitters on the floor.", "Etwas glitzert auf dem Boden."},
    {"A rusty key.", "Ein rostiger Schl\xFCssel."},
    {"A draughty spot.", "Hier zieht es."},
    {"Lamp oil.", "Lampen\xF6l."},
    // The cellar.
    {"The stairs lead back up to the hall.", "Die Treppe f\xFChrt zur\xFC" "ck in die Halle."},
    {"This lamp burns low.", "Diese Lampe brennt schwach."},
    {"Now it burns brightly.", "Jetzt brennt sie hell."},
    {"A painting. It seems to move...", "Ein Gem\xE4lde. Es scheint sich zu bewegen ..."},
    {"What was that?", "Was war das?"},
    {"An old can of oil.", "Eine alte \xD6lkanne."},
    // The characters.
    {"That does not work.", "Das geht nicht."},
    {"I can't take that.", "Das kann ich nicht nehmen."},
    {"It does not answer.", "Es antwortet nicht."},
    {"An old man in a red robe.", "Ein alter Mann in einem roten Gewand."},
    // The guide's text scene: rows and what is said.
    {"Who are you?", "Wer bist du?"},
    {"I am the guide of this house.", "Ich bin der F\xFChrer dieses Hauses."},
    {"How do I get through the door?", "Wie komme ich durch die T\xFCr?"},
    {"Ask me about the key.", "Frag mich nach dem Schl\xFCssel."},
    {"What do you guard?", "Was bewachst du?"},
    {"The cellar. There is music down there.", "Den Keller. Dort unten spielt Musik."},
    {"Goodbye.", "Auf Wiedersehen."},
    {"Good luck!", "Viel Gl\xFC" "ck!"},
    {"Where is the key?", "Wo ist der Schl\xFCssel?"},
    {"Somewhere on the floor. Look around.", "Irgendwo auf dem Boden. Sieh dich um."},
    {"Let us talk about something else.", "Reden wir \xFC" "ber etwas anderes."},
    // Hover labels.
    {"Door", "T\xFCr"},
    {"Lamp", "Lampe"},
    {"Key", "Schl\xFCssel"},
    {"Rusty key", "Rostiger Schl\xFCssel"},
    {"Lamp oil", "Lampen\xF6l"},
    {"Stairs", "Treppe"},
    {"Painting", "Gem\xE4lde"},
    {"Oil can", "\xD6lkanne"},
    {"Old man", "Alter Mann"},
    // The walk, use-with and give texts and the verbs.
    {"Walk to", "Gehe zu"},
    {"with", "mit"},
    {"to", "an"},
    {"Look at", "Betrachte"},
    {"Use", "Benutze"},
    {"Pick up", "Nimm"},
    {"Talk to", "Rede mit"},
};

}  // namespace

// Gives back a string of its own, which doesn't depend on the argument living on. If an English
// text stood in the table twice, the first entry would win.
std::string GermanText(std::string_view english) {
  for (const Translation& t : kGerman)
    if (t.english == english) return std::string(t.german);
  return std::string(english);
}

}  // namespace quendrel::demo
