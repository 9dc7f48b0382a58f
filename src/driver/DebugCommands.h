// The testers' tool: a `debug` line calls one command of the cheat panel (debug_panel::DebuggerManager) by
// name, its arguments in order, and answers its result.
//
//   {"debug":"LoadLevel","args":[12,"Main"]}     ->  {"debug":"LoadLevel","result":null}
//   {"debug":"GetRemainingMoves"}                ->  {"debug":"GetRemainingMoves","result":-1}
//
// Arguments are JSON values of the command's kinds: whole numbers in their range, true or false, text,
// enumerations by member name ("MedalRace", "FreeGem", "ApplovinMax"), prizes as {"id","name"} objects or
// null. An unknown command, a wrong number of arguments, a value of the wrong kind or an unknown member
// name is answered {"error":...,"line":N} naming the command and the argument, and nothing runs; so is a
// command the game refuses (a duration that leaves the calendar) or one whose manager throws. Outside a
// developer build there is no command object and every `debug` line is refused.
//
//   "debugLog": the game's last 200 log lines in a developer build (the diagnostics write there); null
//               in a shipped build
#pragma once
namespace tilvane::driver {

class ScriptDriver;

void AddDebugCommands(ScriptDriver& driver);

}  // namespace tilvane::driver
