/*
 * Wraps each routine in a guard coroutine that absorbs its errors, and keeps the unfinished guards
 * in _running.
 */
#include "meta/flow/SceneRoutines.h"

#include <algorithm>
#include <exception>

#include "app/services/LogHelper.h"
#include "platform/async/OperationCanceledException.h"

namespace tilvane::meta {

void SceneRoutines::Start(async::Task<> routine) {
  // Pruning happens only here, so completed tasks can stay in the list between starts;
  // RunningCount filters them out.
  std::erase_if(_running, [](const async::Task<>& running) { return running.IsCompleted(); });
  async::Task<> guarded = Guard(std::move(routine), _owner);
  if (!guarded.IsCompleted()) _running.push_back(std::move(guarded));
}

int SceneRoutines::RunningCount() const {
  return static_cast<int>(std::count_if(_running.begin(), _running.end(),
                                        [](const async::Task<>& running) { return !running.IsCompleted(); }));
}

// The owner name is taken by value, so the coroutine keeps its own copy across suspension.
// Cancellation ends quietly, without a log entry.
async::Task<> SceneRoutines::Guard(async::Task<> routine, std::string owner) {
  try {
    co_await std::move(routine);
  } catch (const async::OperationCanceledException&) {
  } catch (const std::exception& error) {
    app::LogHelper::WriteError("[" + owner + "]: " + error.what());
  } catch (...) {
    app::LogHelper::WriteError("[" + owner + "]: unknown error");
  }
}

}  // namespace tilvane::meta
