// Hands out tokens and cancels them. Cancel may be called from any thread; the token's callbacks run on it.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenRegistration.h"

namespace tilvane::async {

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  ~CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  // A source that is also cancelled as soon as any of the given tokens is; cancelling it leaves them alone.
  static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const noexcept;
  bool IsCancellationRequested() const noexcept;
  // Requests cancellation and runs the registered callbacks once. Later calls do nothing.
  // Throws std::logic_error after Dispose.
  void Cancel();

  // Cuts the links to the parent tokens and drops the callbacks. Tokens already handed out keep the state they
  // have (a disposed, uncancelled source's tokens stay uncancelled for good). Called by the destructor.
  void Dispose() noexcept;
  bool IsDisposed() const noexcept { return _disposed; }

 private:
  std::shared_ptr<detail::CancellationState> _state;
  std::vector<CancellationTokenRegistration> _links;
  bool _disposed = false;
};

}  // namespace tilvane::async
