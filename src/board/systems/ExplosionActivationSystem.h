// Fires special pieces and their combinations. Its frame work arrives with its feature.
#pragma once
#include <array>
#include <cstddef>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/ExplosionType.h"
#include "board/systems/ICombinationExplosionHandler.h"
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class ExplosionActivationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    for (ExplosionType type : kExplosionTypes) in.WithId(type, _explosionHandlers[Index(type)]);
    for (ExplosionType type : kCombinationTypes) in.WithId(type, _combinationExplosionHandlers[Index(type)]);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  static constexpr std::array<ExplosionType, 5> kExplosionTypes{ExplosionType::Bomb, ExplosionType::VerticalRocket,
                                                                ExplosionType::HorizontalRocket,
                                                                ExplosionType::PaperPlane, ExplosionType::Rainbow};
  static constexpr std::array<ExplosionType, 11> kCombinationTypes{ExplosionType::DoubleBombCombination,
                                                                   ExplosionType::DoubleRainbowCombination,
                                                                   ExplosionType::DoubleRocketCombination,
                                                                   ExplosionType::RainbowBombCombination,
                                                                   ExplosionType::RainbowRocketCombination,
                                                                   ExplosionType::RocketBombCombination,
                                                                   ExplosionType::BombPaperPlaneCombination,
                                                                   ExplosionType::DoublePaperPlaneCombination,
                                                                   ExplosionType::RainbowPaperPlaneCombination,
                                                                   ExplosionType::HorizontalRocketPaperPlaneCombination,
                                                                   ExplosionType::VerticalRocketPaperPlaneCombination};

  IExplosionHandler* GetExplosionHandler(ExplosionType type) const { return _explosionHandlers.at(Index(type)); }
  ICombinationExplosionHandler* GetCombinationExplosionHandler(ExplosionType type) const {
    return _combinationExplosionHandlers.at(Index(type));
  }

 private:
  static std::size_t Index(ExplosionType type) { return static_cast<std::size_t>(type); }

  // Indexed by explosion kind; none where no handler is bound.
  std::array<IExplosionHandler*, 19> _explosionHandlers{};
  std::array<ICombinationExplosionHandler*, 19> _combinationExplosionHandlers{};
};

}  // namespace tilvane::board
