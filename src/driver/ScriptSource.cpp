#include "driver/ScriptSource.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace tilvane::driver {

ScriptSource::ScriptSource(const std::string& path) {
  std::istream* in = &std::cin;
  if (path != "-") {
    auto file = std::make_unique<std::ifstream>(path);
    if (!*file) throw std::runtime_error("cannot open script \"" + path + "\"");
    _file = std::move(file);
    in = _file.get();
  }
  _reader = std::thread([this, in] { ReadAll(*in); });
}

ScriptSource::~ScriptSource() {
  // Standard input may never end; the reader is left to the process's exit in that case.
  if (_reader.joinable()) {
    if (_file || Ended()) _reader.join();
    else _reader.detach();
  }
}

void ScriptSource::ReadAll(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
    _ready.notify_one();
  }
  std::lock_guard lock(_mutex);
  _eof = true;
  _ready.notify_one();
}

std::optional<std::string> ScriptSource::Next(bool wait) {
  std::unique_lock lock(_mutex);
  if (wait) _ready.wait(lock, [this] { return !_lines.empty() || _eof; });
  if (_lines.empty()) return std::nullopt;
  std::string line = std::move(_lines.front());
  _lines.pop_front();
  ++_lineNumber;
  return line;
}

bool ScriptSource::Ended() const {
  std::lock_guard lock(_mutex);
  return _eof && _lines.empty();
}

}  // namespace tilvane::driver

namespace tilvane::driver {

long ScriptSource::LinesLeft() {
  std::unique_lock lock(_mutex);
  if (_file) _ready.wait(lock, [this] { return _eof; });
  long left = 0;
  for (const std::string& line : _lines) left += line.find_first_not_of(" \t\r") != std::string::npos;
  return left;
}

}  // namespace tilvane::driver
