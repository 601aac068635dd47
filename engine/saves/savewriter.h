#pragma once
// The save-game writer: the changeable state of a running game as one text (CP-1252 lines
// ended by CR LF), in this order:
//
//   head       focus, previous focus, room;music volume;inventory, narrator font, fade style,
//              texts on, text speed, narrator colour, task bar, action line, the running
//              timers (command and frames, then "end"), the text scene (active, level, name),
//              the five global inventories ("item;count" lines, "next" after each, then "end")
//   t;name     the text-scene row flags of every named script (9 lines, "2" for an unset level)
//   b;name;v   every named boolean           i;name;n;yes/no;text;real   every named variable
//   u;name;n   every running function slot   z;n;...   every one of the 1000 text slots
//   m;name;s   every named item              r;name;...  every named room, then its walk map
//   o;room;object;...  every named object of every named room, then its 10 queued states
//   g;n;name;members   every named group     c;name;...  every named placed character, then
//              its queued animations, its first shown entry and its five inventories
//   x  the particle emitter (13 lines)       f  the screen effects (15 lines)
//   1  classic dark and the zoom (2 lines)   2  the 10 lightning bolts (10 lines)
//   l;n  the language                        d;r  the running factor
//
// Texts go through SaveText (savefields.h); reals in general format with ".".
#include <string>

namespace quenplay {

struct World;

std::string WriteSaveGame(const World& world);

}  // namespace quenplay
