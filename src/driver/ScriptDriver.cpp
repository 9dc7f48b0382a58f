/*
 * Runs a script given as lines of JSON, one command object to a line, and writes answers and
 * errors as JSON lines. HandleLine parses a line, finds the handler by name and reports the
 * message it returns, if any, with the line's number. Handlers do not run the game themselves:
 * "frames" adds to a count, "quit" sets a flag, and pointer and key events are put in the engine's
 * input queue. Other parts of the driver join in through RegisterCommand and AddStateSection.
 */
#include "driver/ScriptDriver.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/gui/InputField.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::driver {

using Json = nlohmann::json;

namespace {

// The limit holds for one command; the counts of several commands add up in a total of their own.
constexpr std::int64_t kMaxFramesPerCommand = std::numeric_limits<std::int32_t>::max();
// More than any input field of the game takes.
constexpr std::size_t kMaxTypedBytes = 4096;
// Far outside any screen, yet well inside a float.
constexpr double kMaxCoordinate = 1e6;

// A line without a "cmd" string can still reach a handler through "debug", so messages need a name
// to fall back on.
std::string CommandName(const Json& command) {
  const auto cmd = command.find("cmd");
  return cmd != command.end() && cmd->is_string() ? cmd->get<std::string>() : "command";
}

std::string Range(double min, double max) {
  const auto text = [](double v) {
    Json number = v;
    // Whole limits are printed without a fraction, "1000000" and not "1000000.0". Below 9e15 a
    // whole double fits an int64 exactly, so the conversion changes nothing.
    if (v == std::floor(v) && std::abs(v) < 9e15) number = static_cast<std::int64_t>(v);
    return number.dump();
  };
  return "from " + text(min) + " to " + text(max);
}

}  // namespace

// Returns nothing on success, else the message for the script. A number written with a zero
// fraction counts as whole: 3.0 is read as 3, while 2.5 is refused. After a failure `value` must
// not be used, as the last check comes after it is set.
std::optional<std::string> ScriptDriver::ReadWhole(const Json& command, const char* field, std::int64_t min,
                                                   std::int64_t max, std::int64_t& value) {
  const auto found = command.find(field);
  const std::string problem = "\"" + CommandName(command) + "\" needs a whole number \"" + field + "\" " +
                              Range(static_cast<double>(min), static_cast<double>(max));
  if (found == command.end() || !found->is_number()) return problem;
  // Compared as a double first: 1e300 or 2^64 must not be converted to an integer at all.
  const double number = found->get<double>();
  if (!std::isfinite(number) || number != std::floor(number) || number < static_cast<double>(min) ||
      number > static_cast<double>(max)) {
    return problem;
  }
  value = found->is_number_integer() ? found->get<std::int64_t>() : static_cast<std::int64_t>(number);
  // Checked again as integers, because doubles are too coarse above 2^53: with a maximum of
  // 9007199254740992 the number 9007199254740993 rounds down to the maximum and passes the first
  // test, but not this one.
  if (value < min || value > max) return problem;
  return std::nullopt;
}

// A missing field, a field of another type and a number out of range all give the same message,
// which names the range. `value` is set only on success, so the caller's default survives a
// failure.
std::optional<std::string> ScriptDriver::ReadNumber(const Json& command, const char* field, double min, double max,
                                                    double& value) {
  const auto found = command.find(field);
  if (found != command.end() && found->is_number()) {
    const double number = found->get<double>();
    if (std::isfinite(number) && number >= min && number <= max) {
      value = number;
      return std::nullopt;
    }
  }
  return "\"" + CommandName(command) + "\" needs a number \"" + field + "\" " + Range(min, max);
}

// The built-in handlers capture `this`, so they hold good only for this very object and must not
// be run after it is gone.
ScriptDriver::ScriptDriver(engine::Engine& engine, std::ostream& out) : _engine(engine), _out(out) {
  _textReader = [](const engine::GameObject& go) -> std::optional<std::string> {
    if (auto* text = go.GetComponent<gui::Text>()) return text->GetText();
    return std::nullopt;
  };
  // Adds to the frames still to run instead of replacing them: lines with 10 and 5 add 15. An "n"
  // of 0 is accepted and changes nothing.
  RegisterCommand("frames", [this](const Json& c) -> std::optional<std::string> {
    std::int64_t n = 0;
    if (auto error = ReadWhole(c, "n", 0, kMaxFramesPerCommand, n)) return error;
    _pendingFrames += n;
    return std::nullopt;
  });
  RegisterCommand("click", [this](const Json& c) { return Click(c); });
  RegisterCommand("pointer", [this](const Json& c) { return Pointer(c); });
  RegisterCommand("key", [this](const Json& c) { return Key(c); });
  RegisterCommand("type", [this](const Json& c) { return Type(c); });
  RegisterCommand("state", [this](const Json&) -> std::optional<std::string> {
    // Each answer is one line and is flushed at once, so a program that reads the output through a
    // pipe can wait for it.
    _out << Snapshot().dump() << std::endl;
    return std::nullopt;
  });
  RegisterCommand("quit", [this](const Json&) -> std::optional<std::string> {
    _quit = true;
    return std::nullopt;
  });
}

ScriptDriver::~ScriptDriver() = default;

// A second command under the same name replaces the first, built-in ones included. The same goes
// for state sections and their keys.
void ScriptDriver::RegisterCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }

void ScriptDriver::AddStateSection(const std::string& key, std::function<Json()> section) { _sections[key] = std::move(section); }

// Gives an empty function when the key has no section, so a caller must test the result before
// calling it.
std::function<Json()> ScriptDriver::StateSection(const std::string& key) const {
  auto found = _sections.find(key);
  return found == _sections.end() ? nullptr : found->second;
}

void ScriptDriver::Error(long lineNumber, const std::string& message) {
  _out << Json{{"error", message}, {"line", lineNumber}}.dump() << std::endl;
}

void ScriptDriver::HandleLine(const std::string& line, long lineNumber) {
  if (line.find_first_not_of(" \t\r") == std::string::npos) return;
  // The depth is tested on the raw text, so a line nested too deeply is refused before it is
  // parsed.
  if (json::NestsTooDeep(line)) return Error(lineNumber, "nested too deeply");
  // With exceptions turned off the parser returns a discarded value for bad input, which the next
  // line tests for.
  Json command = Json::parse(line, nullptr, false);
  if (command.is_discarded() || !command.is_object()) return Error(lineNumber, "not a JSON object");
  auto cmd = command.find("cmd");
  std::string name;
  if (cmd != command.end() && cmd->is_string()) {
    // "cmd" wins when a line has both keys. If "cmd" is there but is not a string, "debug" is not
    // tried and the line is refused.
    name = cmd->get<std::string>();
  } else if (cmd == command.end() && command.contains("debug")) {
    // A cheat-panel line names its command under "debug".
    name = "debug";
  } else {
    return Error(lineNumber, "missing \"cmd\"");
  }
  auto it = _commands.find(name);
  if (it == _commands.end()) {
    // The commands are named, so that a script's author finds the right one without the source.
    std::string known;
    for (const auto& [commandName, command] : _commands) known += (known.empty() ? "" : ", ") + commandName;
    return Error(lineNumber, "unknown command \"" + name + "\" (the commands are " + known + ")");
  }
  // One failing command must not end the script. Handlers that read fields with value() throw when
  // a field has the wrong type, and that becomes an error line here. Changes made before the throw
  // stay in place.
  try {
    if (auto error = it->second(command)) Error(lineNumber, *error);
  } catch (const std::exception& e) {
    Error(lineNumber, std::string("command failed: ") + e.what());
  }
}

std::optional<std::string> ScriptDriver::Click(const Json& c) {
  auto path = c.find("path");
  if (path == c.end() || !path->is_string()) return "\"click\" needs a \"path\"";
  engine::GameObject* target = _engine.Find(path->get<std::string>(), true);
  if (!target) return "no object at \"" + path->get<std::string>() + "\"";
  // An inactive object gets a message of its own, so that a script can tell it from a wrong path.
  if (!target->ActiveInHierarchy()) return "object \"" + path->get<std::string>() + "\" is not active";
  if (target->GetComponent<gui::RectTransform>()) {
    // Widgets are pressed through the event system, so whatever lies on top of them gets the press. What lies
    // on top is read before the press, which may take it away (a bubble that closes at any touch), so that a
    // script can tell which popup or overlay took the press.
    std::string under;
    const auto centre = gui::ScreenCenterOf(*target);
    gui::EventSystem* events = gui::EventSystem::Current();
    const gui::RaycastResult hit = centre && events ? events->Raycast(*centre) : gui::RaycastResult{};
    // Walks from the graphic that was hit up to the root and puts each name in front, so a Button
    // in a Panel on a Canvas gives "Canvas/Panel/Button". With no hit the path stays empty.
    for (engine::Transform* t = hit.graphic ? &hit.graphic->transform() : nullptr; t != nullptr; t = t->Parent())
      under = t->gameObject().Name() + (under.empty() ? "" : "/" + under);
    const gui::ClickResult result = gui::Click(*target);
    if (result == gui::ClickResult::Clicked) return std::nullopt;
    // Only a blocked click names what took the press. For other results the hit may be the target
    // itself or have nothing to do with the failure, so it is dropped.
    if (result != gui::ClickResult::Blocked) under.clear();
    return "click on \"" + path->get<std::string>() + "\": " + gui::ToString(result) +
           (under.empty() ? "" : " by \"" + under + "\"");
  }
  // Objects without a RectTransform do not go through the event system: their handlers are called
  // directly, in the order of a real press, and with default event data. Nothing that lies in
  // front of them is considered.
  engine::PointerEventData data;
  for (auto* h : target->GetComponents<engine::IPointerDownHandler>()) h->OnPointerDown(data);
  for (auto* h : target->GetComponents<engine::IPointerUpHandler>()) h->OnPointerUp(data);
  auto clickers = target->GetComponents<engine::IPointerClickHandler>();
  if (clickers.empty()) return "object \"" + path->get<std::string>() + "\" takes no clicks";
  for (auto* h : clickers) h->OnPointerClick(data);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Pointer(const Json& c) {
  static const std::map<std::string, engine::PointerPhase> phases{
      {"down", engine::PointerPhase::Down}, {"move", engine::PointerPhase::Move}, {"up", engine::PointerPhase::Up}};
  auto phase = c.find("phase");
  if (phase == c.end() || !phase->is_string() || !phases.count(phase->get<std::string>())) return "\"pointer\" needs a \"phase\" of down, move or up";
  double x = 0;
  double y = 0;
  // The bounds keep both coordinates finite when they are narrowed to float, and "id" is held to
  // what an int can take. Without an "id" the pointer is number 0.
  if (auto error = ReadNumber(c, "x", -kMaxCoordinate, kMaxCoordinate, x)) return error;
  if (auto error = ReadNumber(c, "y", -kMaxCoordinate, kMaxCoordinate, y)) return error;
  std::int64_t id = 0;
  if (c.contains("id"))
    if (auto error = ReadWhole(c, "id", 0, std::numeric_limits<std::int32_t>::max(), id)) return error;
  // Scripts count pixels from the top left, as screenshots do; the engine counts from the bottom left.
  const engine::Vector2 at{static_cast<float>(x), static_cast<float>(engine::Screen::Height()) - static_cast<float>(y)};
  _engine.Input().QueuePointer(phases.at(phase->get<std::string>()), at, static_cast<int>(id));
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Key(const Json& c) {
  auto key = c.find("key");
  if (key == c.end() || !key->is_string() || key->get<std::string>() != "back") return "\"key\" knows only \"back\"";
  // Press and release are queued together, so a script cannot leave the key held down.
  _engine.Input().QueueKey(engine::KeyCode::Escape, true);
  _engine.Input().QueueKey(engine::KeyCode::Escape, false);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Type(const Json& c) {
  auto path = c.find("path");
  auto text = c.find("text");
  if (path == c.end() || !path->is_string()) return "\"type\" needs a \"path\"";
  if (text == c.end() || !text->is_string()) return "\"type\" needs a \"text\"";
  // The limit counts UTF-8 bytes and not characters: a text of two-byte letters may have 2048 of
  // them.
  if (text->get_ref<const std::string&>().size() > kMaxTypedBytes)
    return "\"type\" takes at most " + std::to_string(kMaxTypedBytes) + " bytes of \"text\"";
  engine::GameObject* target = _engine.Find(path->get<std::string>(), true);
  if (!target) return "no object at \"" + path->get<std::string>() + "\"";
  auto* field = target->GetComponent<gui::InputField>();
  if (field == nullptr) return "object \"" + path->get<std::string>() + "\" is not an input field";
  // Checked before the field is focused, so a refused command changes neither the focus nor the
  // text.
  if (!field->IsActiveAndEnabled() || !field->IsInteractable())
    return "input field \"" + path->get<std::string>() + "\" takes no text now";
  // As a player would: focus the field, then the characters arrive; the field's limit and filter apply.
  field->ActivateInputField();
  field->ReceiveText(text->get<std::string>());
  return std::nullopt;
}

void ScriptDriver::Print(const Json& line) { _out << line.dump() << std::endl; }

// Lists all of the engine's objects, inactive ones included, which is why each entry carries
// "active". "text" appears only where the reader returns one; an object with an empty text still
// has the key.
Json ScriptDriver::Snapshot() const {
  Json objects = Json::array();
  for (engine::GameObject* go : _engine.AllGameObjects()) {
    Json entry{{"path", go->Path()}, {"active", go->ActiveInHierarchy()}};
    if (_textReader)
      if (auto text = _textReader(*go)) entry["text"] = *text;
    objects.push_back(std::move(entry));
  }
  Json state{{"frame", core::Time::FrameCount()},
             {"time", core::Time::UnscaledTime()},
             {"scene", _engine.Scenes().ActiveScene().Name()},
             {"objects", std::move(objects)}};
  // Sections are called for each snapshot and written last, so one registered as "scene" or
  // "objects" would replace the built-in value. A section that returns null keeps its key. If one
  // throws, no state line is printed and the "state" command reports an error instead.
  for (const auto& [key, section] : _sections) state[key] = section();
  return state;
}

}  // namespace tilvane::driver
