/*
 * Reads a script on a background thread into a queue guarded by one mutex, and hands its lines out
 * in order. The reader sets `eof` after the last line, so the script has ended only once that flag
 * is set and the queue is empty. One condition variable signals both a new line and the end.
 */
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
    _shared->file = std::move(file);
    in = _shared->file.get();
  }
  // The lambda copies the shared pointer, so the queue and mutex outlive this object when the
  // thread is detached.
  _reader = std::thread([shared = _shared, in] { ReadAll(*shared, *in); });
}

ScriptSource::~ScriptSource() {
  // Standard input may never end; its reader is left to the process's exit, holding what it fills.
  if (_reader.joinable()) {
    if (_shared->file || Ended()) _reader.join();
    else _reader.detach();
  }
}

void ScriptSource::ReadAll(Shared& shared, std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    std::lock_guard lock(shared.mutex);
    shared.lines.push_back(std::move(line));
    shared.ready.notify_one();
  }
  std::lock_guard lock(shared.mutex);
  shared.eof = true;
  shared.ready.notify_one();
}

std::optional<std::string> ScriptSource::Next(bool wait) {
  std::unique_lock lock(_shared->mutex);
  if (wait) _shared->ready.wait(lock, [this] { return !_shared->lines.empty() || _shared->eof; });
  // Empty here means no line has arrived yet or the script is over. The line number stays put
  // then, so it counts taken lines only.
  if (_shared->lines.empty()) return std::nullopt;
  std::string line = std::move(_shared->lines.front());
  _shared->lines.pop_front();
  ++_lineNumber;
  return line;
}

bool ScriptSource::Ended() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->eof && _shared->lines.empty();
}

long ScriptSource::LinesLeft() {
  std::unique_lock lock(_shared->mutex);
  if (_shared->file) _shared->ready.wait(lock, [this] { return _shared->eof; });
  long left = 0;
  for (const std::string& line : _shared->lines) left += line.find_first_not_of(" \t\r") != std::string::npos;
  return left;
}

}  // namespace tilvane::driver
