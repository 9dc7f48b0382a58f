// The strategy of every item kind without one of its own.
#pragma once
#include "board/model/entities/IItemStrategy.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class DefaultItemStrategy : public IItemStrategy {
 public:
  // The paper-plane term of an obstacle that is not in its active state.
  static constexpr std::int32_t InactiveObstaclePoint = -10000;

  // Made by the item view's container, which injects the view's facade and the board's helper.
  DefaultItemStrategy() = default;
  DefaultItemStrategy(ItemFacade& itemFacade, ItemStrategyHelper& itemStrategyHelper)
      : _itemFacade(&itemFacade), _itemStrategyHelper(&itemStrategyHelper) {}
  void Inject(di::Injector& in) { in(_itemFacade)(_itemStrategyHelper); }

  void OnSpawn(Item&) override {}
  void PlayMoveEffect() override {}
  void ChangeLayer(std::int32_t, bool) override {}
  // No hit effect of its own: the hit presentation is released at once.
  void PlayHitEffect(Action onComplete) override {
    if (onComplete) onComplete();
  }
  void PlayExplosionEffect(Action onComplete) override {
    _itemStrategyHelper->PlayDefaultExplosionEffect(*_itemFacade, std::move(onComplete));
  }
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }

 protected:
  ItemFacade* _itemFacade = nullptr;
  ItemStrategyHelper* _itemStrategyHelper = nullptr;
};

}  // namespace tilvane::board
