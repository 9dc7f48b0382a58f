#include "app/services/LogHelper.h"

#include <mutex>

namespace tilvane::app {
namespace {

struct SinkSlot {
  std::mutex mutex;
  LogHelper::Sink sink;
};

SinkSlot& Slot() {
  static SinkSlot slot;
  return slot;
}

}  // namespace

LogHelper::Sink LogHelper::SetSink(Sink sink) {
  std::lock_guard lock(Slot().mutex);
  return std::exchange(Slot().sink, std::move(sink));
}

bool LogHelper::HasSink() {
  std::lock_guard lock(Slot().mutex);
  return static_cast<bool>(Slot().sink);
}

void LogHelper::Write(core::LogLevel level, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(Slot().mutex);
    sink = Slot().sink;
  }
  if (sink) sink(level, message);
}

}  // namespace tilvane::app
