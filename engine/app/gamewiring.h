#pragma once
// Where the engine's core meets the application: once start-up has opened the devices,
// WireGame gives the app its frame handler, logic step, script-command handler and input
// handlers (GameApp::SetFrameHandler, SetLogicStep, SetScriptCommand, SetInput); what it makes
// lives until the run has ended (GameApp::Keep). The script interpreter runs the app's script
// commands. Until the frame loop, the logic step and the input handlers are connected here,
// the app draws empty frames and runs empty logic steps at the timer's speed.
namespace quenplay {

class GameApp;

void WireGame(GameApp& app);

}  // namespace quenplay
