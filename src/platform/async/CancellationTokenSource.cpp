/*
 * Owns the cancellation state that its tokens share, and ties a source to parent tokens through
 * registrations kept in _links. A parent's cancel reaches the child only while those registrations
 * live, so Dispose, run by the destructor and by move assignment, cuts them. Tokens hold the state
 * by shared pointer, so it can outlive the source.
 */
#include "platform/async/CancellationTokenSource.h"

#include <stdexcept>

#include "platform/async/CancellationState.h"

namespace tilvane::async {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

// The moved-from source is marked disposed, so its destructor does nothing and Cancel on it
// throws.
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)), _disposed(std::exchange(other._disposed, true)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  if (this != &other) {
    Dispose();
    _state = std::move(other._state);
    _links = std::move(other._links);
    _disposed = std::exchange(other._disposed, true);
  }
  return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource source;
  // The link holds the child weakly: a parent token that lives long must not keep dead children alive.
  std::weak_ptr<detail::CancellationState> child = source._state;
  for (const auto& token : tokens) {
    auto registration = token.Register([child] {
      if (auto state = child.lock()) state->Cancel();
    });
    // A default token, or one already cancelled, gives an inactive registration; in the second
    // case Register has already run the callback and cancelled the child.
    if (registration.IsActive()) source._links.push_back(std::move(registration));
  }
  return source;
}

CancellationToken CancellationTokenSource::Token() const noexcept { return CancellationToken(_state); }

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return _state && _state->IsCanceled(); }

void CancellationTokenSource::Cancel() {
  if (_disposed || !_state) throw std::logic_error("CancellationTokenSource: Cancel after Dispose");
  auto state = _state;  // a callback may destroy this source
  state->Cancel();
}

void CancellationTokenSource::Dispose() noexcept {
  if (_disposed) return;
  _disposed = true;
  _links.clear();
  if (_state) _state->Clear();
}

}  // namespace tilvane::async
