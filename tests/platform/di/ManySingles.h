// A context's worth of bound singles for load tests and benchmarks: Single<0> .. Single<Count-1>, each an
// initialisable and tickable manager that receives the shared record and the single bound before it.
//
//   di::Context context;
//   di::test::ManySinglesRecord record;
//   di::test::BindManySingles(context.Container(), record);   // 300 by default
//   context.Start();                                          // makes and initialises all of them
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di::test {

inline constexpr int kManySingles = 300;

struct ManySinglesRecord {
  std::vector<int> initialized;  // numbers of the singles in the order they were initialised
  long ticks = 0;
};

template <int N>
class Single final : public IInitializable, public ITickable, public IDisposable {
 public:
  void Inject(Injector& in) {
    in(_record);
    if constexpr (N > 0) in(_previous);
  }
  void Initialize() override { _record->initialized.push_back(N); }
  void Tick() override { ++_record->ticks; }
  void Dispose() override {}

  ManySinglesRecord* _record = nullptr;
  Single<N - 1>* _previous = nullptr;
};

namespace detail {

// One small function per binding: a single function holding all of them takes the compiler minutes.
template <int N>
void BindSingle(DiContainer& container) {
  container.BindInterfacesAndSelfTo<Single<N>>().AsSingle();
}

template <int... Ns>
void BindSingles(DiContainer& container, std::integer_sequence<int, Ns...>) {
  (BindSingle<Ns>(container), ...);
}

}  // namespace detail

template <int Count = kManySingles>
void BindManySingles(DiContainer& container, ManySinglesRecord& record) {
  record.initialized.reserve(Count);
  container.Bind<ManySinglesRecord>().FromInstance(record);
  detail::BindSingles(container, std::make_integer_sequence<int, Count>{});
}

}  // namespace tilvane::di::test
