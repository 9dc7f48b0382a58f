#include "app/services/LogHelper.h"

#include <atomic>
#include <mutex>

namespace tilvane::app {
namespace {

struct SinkSlot {
  std::mutex mutex;
  LogHelper::Sink sink;
  // Whether a sink is installed, so a message with nowhere to go costs no lock.
  std::atomic<bool> installed{false};
};

SinkSlot& Slot() {
  static SinkSlot slot;
  return slot;
}

}  // namespace

LogHelper::Sink LogHelper::SetSink(Sink sink) {
  std::lock_guard lock(Slot().mutex);
  Sink previous = std::exchange(Slot().sink, std::move(sink));
  Slot().installed.store(static_cast<bool>(Slot().sink), std::memory_order_release);
  return previous;
}

bool LogHelper::HasSink() { return Slot().installed.load(std::memory_order_acquire); }

void LogHelper::Write(core::LogLevel level, std::string_view message) {
  if (!Slot().installed.load(std::memory_order_acquire)) return;
  Sink sink;
  {
    std::lock_guard lock(Slot().mutex);
    sink = Slot().sink;
  }
  if (sink) sink(level, message);
}

}  // namespace tilvane::app
