// The scheduler's table of systems in a test: each real system is bound once and reaches the scheduler as an
// entry of its list, in binding order.
#pragma once
#include <memory>

#include "board/model/core/GameplaySystem.h"
#include "board/systems/GameplayManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::board::testing {

template <class T>
class EntryProvider final : public di::Provider {
 public:
  explicit EntryProvider(di::DiContainer& container) : _container(container) {}
  void* Get() override { return &_container.Resolve<T>(); }

 private:
  di::DiContainer& _container;
};

template <class T>
void AddTableSystem(di::DiContainer& c) {
  c.BindInterfacesAndSelfTo<T>().AsSingle();
  c.Bind<GameplaySystem>()
      .FromProvider<T>([](di::DiContainer& container) { return std::make_unique<EntryProvider<T>>(container); })
      .template WhenInjectedInto<GameplayManager>();
}

}  // namespace tilvane::board::testing
