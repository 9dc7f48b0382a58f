// Several subscriptions that end together, typically those of one screen or object.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/rx/IDisposable.h"
#include "platform/rx/Subscription.h"

namespace tilvane::rx {

class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(CompositeDisposable&& other) noexcept;
  CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override;

  // Keeps the subscription until Clear or Dispose. Once disposed, an added subscription ends at once.
  void Add(Subscription subscription);
  // Ends every subscription held so far; the composite stays usable.
  void Clear();
  // Ends every subscription and every one added later.
  void Dispose() override;

  std::size_t Count() const noexcept { return _items.size(); }
  bool IsDisposed() const noexcept { return _disposed; }

 private:
  std::vector<Subscription> _items;
  bool _disposed = false;
};

}  // namespace tilvane::rx
