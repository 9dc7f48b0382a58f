// The scripted driver: JSON-lines commands that drive the game headless (tests, bots) or in a window.
//
//   {"cmd":"frames","n":N}                          run N frames
//   {"cmd":"click","path":"A/B/C"}                  press and release the object at that path
//   {"cmd":"pointer","phase":"down|move|up","x":X,"y":Y}   screen pixels, origin at the top left
//   {"cmd":"key","key":"back"}                      the back key
//   {"cmd":"type","path":"A/B","text":"abc"}        focus the input field at that path and type the text
//   {"cmd":"state"}                                 print one JSON line with a snapshot of the game
//   {"cmd":"message","op":"ShowNetworkError"}       open a message of the catalogue (driver/UIKitDriver.h)
//   {"cmd":"quit"}
//   {"debug":"LoadLevel","args":[12,"Main"]}        a cheat-panel command, in a developer build (DebugCommands.h)
//
// Features add their own commands and state sections as they arrive. A line that is not JSON, an unknown
// command, or a field that is missing, of the wrong kind or out of its range prints an error line naming
// the line number (and the field); the script goes on.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tilvane::engine {
class Engine;
class GameObject;
}  // namespace tilvane::engine

namespace tilvane::driver {

class ScriptDriver {
 public:
  using Json = nlohmann::json;
  // Returns an error message, or nothing on success.
  using Command = std::function<std::optional<std::string>(const Json& command)>;
  using TextReader = std::function<std::optional<std::string>(const engine::GameObject&)>;

  ScriptDriver(engine::Engine& engine, std::ostream& out);
  ~ScriptDriver();

  void RegisterCommand(const std::string& name, Command command);
  void AddStateSection(const std::string& key, std::function<Json()> section);
  // The section under `key` so far (empty when none), for a section that extends another.
  std::function<Json()> StateSection(const std::string& key) const;
  // How the snapshot reads an object's text (set by the widget layer).
  void SetTextReader(TextReader reader) { _textReader = std::move(reader); }

  void HandleLine(const std::string& line, long lineNumber);

  std::int64_t PendingFrames() const { return _pendingFrames; }
  void ConsumeFrame() { --_pendingFrames; }
  bool QuitRequested() const { return _quit; }
  void RequestQuit() { _quit = true; }

  Json Snapshot() const;
  // Writes one answer line (a command's result).
  void Print(const Json& line);

  // Fields of a command, for the commands of every feature: a whole number, or any finite number, from
  // `min` to `max`. On failure the message names the command and the field; `value` is left alone.
  static std::optional<std::string> ReadWhole(const Json& command, const char* field, std::int64_t min,
                                              std::int64_t max, std::int64_t& value);
  static std::optional<std::string> ReadNumber(const Json& command, const char* field, double min, double max,
                                               double& value);

 private:
  void Error(long lineNumber, const std::string& message);
  std::optional<std::string> Click(const Json& command);
  std::optional<std::string> Pointer(const Json& command);
  std::optional<std::string> Key(const Json& command);
  std::optional<std::string> Type(const Json& command);

  engine::Engine& _engine;
  std::ostream& _out;
  std::map<std::string, Command> _commands;
  std::map<std::string, std::function<Json()>> _sections;
  TextReader _textReader;
  std::int64_t _pendingFrames = 0;
  bool _quit = false;
};

}  // namespace tilvane::driver
