// The engine's log. Messages go to the installed sink (standard error by default); tests capture them.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::core {

// Debug is the chatter of the game's inner workings, dropped unless asked for (SetMinimumLevel(Debug)).
enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Messages below this level are dropped before the sink (Info by default).
  static void SetMinimumLevel(LogLevel level);
};

// Collects every message written while it lives; restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
  Log::Sink _previous;
};

}  // namespace tilvane::core
