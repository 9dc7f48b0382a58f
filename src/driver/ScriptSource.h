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
  // What the reader thread fills. The thread holds it too: a reader of standard input that never ends is
  // left running when the source goes, and must not write into freed memory.
  struct Shared {
    std::unique_ptr<std::istream> file;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::string> lines;
    bool eof = false;
  };
  static void ReadAll(Shared& shared, std::istream& in);

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  long _lineNumber = 0;
  std::thread _reader;
};

}  // namespace tilvane::driver
