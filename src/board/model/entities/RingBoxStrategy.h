// A ring box of three layers, which may hold a ring for the ring goal. Its layer changes are presented here
// (the model has custom layer handling); a full box shows its ring and, when it explodes, flies the ring to the
// goal counter over the interface before the destruction goes on. A box that is not full draws no paper planes.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

struct GeneralConfig;

class RingBoxStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;
  RingBoxStrategy(ItemFacade& itemFacade, ItemStrategyHelper& itemStrategyHelper, GeneralConfig& generalConfig)
      : DefaultItemStrategy(itemFacade, itemStrategyHelper), _generalConfig(&generalConfig) {}
  void Inject(di::Injector& in) {
    DefaultItemStrategy::Inject(in);
    in(_generalConfig);
  }

  // Called by the ring-box mechanic for every box holding a ring; onComplete runs when the ring has flown.
  void SetFullState(Action onComplete);
  [[nodiscard]] bool IsFull() const { return _isFull; }

  void ChangeLayer(std::int32_t layer, bool isInitial) override;
  void PlayExplosionEffect(Action onComplete) override;
  std::int32_t GetPaperPlaneCustomPoint() override { return _isFull ? 0 : InactiveObstaclePoint; }

 private:
  IEntitySpineAnimationController* Player() const { return _itemFacade->entitySpineAnimationController; }

  GeneralConfig* _generalConfig = nullptr;
  bool _isFull = false;
  Action _onComplete;
};

}  // namespace tilvane::board
