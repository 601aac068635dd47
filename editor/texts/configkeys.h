#pragma once
// Names and values of the editor's own settings in config.ini (one "key = value" line each,
// read and written with common::ReadConfigValue / WriteConfigValue). The editor windows keep
// their positions and options under keys of their own.
#include <array>

namespace quendrel {

inline constexpr char kConfigFileName[] = "config.ini";

// Key values.
inline constexpr char kKeyLang[] = "Lang";                      // "DE" or "EN"
inline constexpr char kKeyMainform[] = "Mainform";              // "max" or "normal"
inline constexpr char kKeyMainformHeight[] = "Mainform Height";  // pixels
inline constexpr char kKeyMainformWidth[] = "Mainform Width";    // pixels
inline constexpr char kKeyToolbar[] = "Toolbar";                // "an" / "aus"
inline constexpr char kKeyFit[] = "Fit";                        // game settings box fitimage
inline constexpr char kKeyBackup[] = "Backup";                  // game settings box makebackup
inline constexpr char kKeyVorschau[] = "Vorschau";              // preview window open at exit
inline constexpr char kKeyGegenstand[] = "Gegenstand";          // item editor
inline constexpr char kKeySkript[] = "Skript";                  // script window
inline constexpr char kKeyObjekt[] = "Objekt";                  // object editor
inline constexpr char kKeyCharacter[] = "Character";            // character editor
inline constexpr char kKeyMauszeiger[] = "Mauszeiger";          // cursor editor
inline constexpr char kKeyRaum[] = "Raum";                      // room editor
inline constexpr char kKeyOpenpath[] = "Openpath";              // folder of the last opened project
inline constexpr char kKeyCreatepath[] = "Createpath";          // folder of the last built game
inline constexpr char kKeyRenameObj[] = "RenameObj";            // "yes" once the notice was shown
inline constexpr char kKeyRenameChr[] = "RenameChr";            // "yes" once the notice was shown
inline constexpr char kKeyCoinInfo[] = "CoinInfo";              // "yes" once the notice was shown

// Values.
inline constexpr char kValueOn[] = "an";
inline constexpr char kValueOff[] = "aus";
inline constexpr char kValueMax[] = "max";
inline constexpr char kValueNormal[] = "normal";
inline constexpr char kValueYes[] = "yes";
// What the reader returns for a missing file or key.
inline constexpr char kValueNotSet[] = "-1";

// The seven MDI editor windows whose open state is kept at exit: form name and key, in the
// order in which the keys are written.
struct MdiWindowKey {
  const char* formName;
  const char* key;
};
inline constexpr std::array<MdiWindowKey, 7> kMdiWindowKeys = {{
    {"Form2", kKeyVorschau},
    {"itembox", kKeyGegenstand},
    {"skriptwindow", kKeySkript},
    {"objbox", kKeyObjekt},
    {"charbox", kKeyCharacter},
    {"mausbox", kKeyMauszeiger},
    {"room", kKeyRaum},
}};

}  // namespace quendrel
