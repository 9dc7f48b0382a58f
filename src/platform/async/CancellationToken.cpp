/*
 * Carries a cancel from the state shared by a source and its tokens to the registered callbacks.
 * Register stores a callback under an id, and the registration keeps that id with a weak
 * reference, through which Dispose takes the callback out again. One mutex guards both the
 * callback list and the setting of the flag, so a callback is either stored before the cancel and
 * run by it, or refused and run by Register itself.
 */
#include "platform/async/CancellationToken.h"

#include <exception>
#include <string>

#include "platform/async/CancellationState.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/core/Log.h"

namespace tilvane::async {
namespace detail {

bool CancellationState::Cancel() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  {
    std::lock_guard lock(_mutex);
    if (_canceled.load(std::memory_order_relaxed)) return false;
    _canceled.store(true, std::memory_order_release);
    // From here on Remove finds nothing, so disposing a registration no longer stops a callback of
    // this batch.
    callbacks.swap(_callbacks);
  }
  // Outside the lock: a callback may register, unregister or cancel other sources.
  for (auto& [id, callback] : callbacks) {
    try {
      callback();
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[Cancellation]: a cancel callback failed: ") + e.what());
    } catch (...) {
      core::Log::Error("[Cancellation]: a cancel callback failed with an unknown error");
    }
  }
  return true;
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
  std::lock_guard lock(_mutex);
  if (_canceled.load(std::memory_order_relaxed)) return 0;
  const std::uint64_t id = _nextId++;
  _callbacks.emplace_back(id, std::move(callback));
  return id;
}

void CancellationState::Remove(std::uint64_t id) noexcept {
  std::lock_guard lock(_mutex);
  for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
    if (it->first == id) {
      _callbacks.erase(it);
      return;
    }
  }
}

void CancellationState::Clear() noexcept {
  // Declared outside the locked block so that the callbacks are destroyed after the lock is
  // released: a captured registration would call Remove, which locks the same mutex.
  std::vector<std::pair<std::uint64_t, std::function<void()>>> dropped;
  {
    std::lock_guard lock(_mutex);
    dropped.swap(_callbacks);
  }
}

}  // namespace detail

bool CancellationToken::IsCancellationRequested() const noexcept { return _state && _state->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!callback || !_state) return {};
  // Add gets a copy, so the callback is still here to run when the answer is 0.
  const std::uint64_t id = _state->Add(callback);
  if (id == 0) {
    callback();
    return {};
  }
  return CancellationTokenRegistration(_state, id);
}

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state,
                                                             std::uint64_t id) noexcept
    : _state(std::move(state)), _id(id) {}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
  if (this != &other) {
    // The callback held so far is removed first; overwriting its id would leave it registered with
    // no way to remove it.
    Dispose();
    _state = std::move(other._state);
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

CancellationTokenRegistration::~CancellationTokenRegistration() { Dispose(); }

void CancellationTokenRegistration::Dispose() noexcept {
  if (_id == 0) return;
  if (auto state = _state.lock()) state->Remove(_id);
  _state.reset();
  _id = 0;
}

}  // namespace tilvane::async
