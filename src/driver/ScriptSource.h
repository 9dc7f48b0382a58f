// Lines of a script, read on a thread of their own so that a window never waits for standard input.
#pragma once
#include <condition_variable>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tilvane::driver {

class ScriptSource {
 public:
  // "-" reads standard input. Throws std::runtime_error when the file cannot be opened.
  explicit ScriptSource(const std::string& path);
  ~ScriptSource();
  ScriptSource(const ScriptSource&) = delete;
  ScriptSource& operator=(const ScriptSource&) = delete;

  // The next line if one is there; waits for it when `wait` is true. Nothing once the script has ended.
  std::optional<std::string> Next(bool wait);
  bool Ended() const;
  // Lines not taken yet that hold something: all of a file's (waiting for it to be read), and those of
  // standard input that have arrived.
  long LinesLeft();
  long LineNumber() const { return _lineNumber; }

 private:
  void ReadAll(std::istream& in);

  std::unique_ptr<std::istream> _file;
  mutable std::mutex _mutex;
  std::condition_variable _ready;
  std::deque<std::string> _lines;
  bool _eof = false;
  long _lineNumber = 0;
  std::thread _reader;
};

}  // namespace tilvane::driver
