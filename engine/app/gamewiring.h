#pragma once
// Where the engine's core meets the application. GameApp itself gives its frame loop the
// session's image cache and makes it the frame handler, with the app's LogicStep as the loop's
// logic step; once start-up is done, WireGame builds the game's core (GameLogic) over the app:
// the interpreter on the app's script host, the logic step that runs the interpreter, the path
// finder, the image cache and the random generator; it becomes the app's logic step and runs
// the app's script commands, and the logic step's quit (the builder's stop marker) is the app's
// QuitNow; the window's pointer events go to the pointer handlers, which the script host reaches
// as well. What it makes lives until the run has ended (GameApp::Keep); the game's core is
// returned for callers that drive it further (the frames tool's events).
namespace quenplay {

class GameApp;
class GameLogic;

GameLogic& WireGame(GameApp& app);

}  // namespace quenplay
