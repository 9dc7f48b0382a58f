/*
 * Passes messages that reach the minimum level to one process-wide sink, or to standard error when
 * none is set. Sink and level sit in a shared state behind a mutex, which Write holds just long
 * enough to check the level and copy the sink. LogCapture builds on SetSink: it installs a sink
 * that records entries under its own mutex and puts the former one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace tilvane::core {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  LogLevel minimum = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  Sink sink;
  {
    std::lock_guard lock(s.mutex);
    // Levels compare in declaration order: with Info as the minimum, Debug is dropped and Info
    // itself passes.
    if (level < s.minimum) return;
    sink = s.sink;
  }
  // Called with the lock released, so a sink may itself call SetSink without deadlocking on the
  // non-recursive mutex.
  if (sink) {
    sink(level, message);
  } else {
    // A string_view need not end in a null, so the precision bounds what is printed.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
}

Log::Sink Log::SetSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  Sink previous = std::move(s.sink);
  s.sink = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

LogCapture::LogCapture() {
  _previous = Log::SetSink([this](LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(message)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  for (const auto& e : _entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(_mutex);
  std::size_t n = 0;
  for (const auto& e : _entries) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace tilvane::core
