// Fires special pieces and their combinations. Its frame work arrives with its feature; for now it takes the
// requests of hit generation, which asks it to fire the explosives its hits catch, and keeps them in
// request order.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/ExplosionType.h"
#include "board/systems/ICombinationExplosionHandler.h"
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class ItemStack;

class ExplosionActivationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    for (ExplosionType type : kExplosionTypes) in.WithId(type, _explosionHandlers[Index(type)]);
    for (ExplosionType type : kCombinationTypes) in.WithId(type, _combinationExplosionHandlers[Index(type)]);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  // Until explosions fire, the activation pass only lets go of the previous frame's requests.
  void Update(float) override { _requestedExplosives.clear(); }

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

  // An explosive caught by a hit, to fire after `delay` seconds.
  struct ExplosiveHitRequest {
    std::shared_ptr<board::ItemStack> ItemStack;
    // May be none.
    std::shared_ptr<SlotSet> CauseSlots;
    std::int32_t DistanceFromFirstCause;
    float Delay;
    // Fired for a mandatory full hit, which reaches an explosive anywhere in the stack.
    bool IsMandatoryFullHit;
  };

  // Taken when the stack's top piece is explosive; anything else is ignored.
  void TryAddExplosiveToHit(const std::shared_ptr<ItemStack>& itemStack, std::shared_ptr<SlotSet> causeSlots,
                            std::int32_t distanceFromFirstCause, float delay);
  // Taken when any piece of the stack is explosive.
  void TryAddExplosiveToMandatoryFullHit(const std::shared_ptr<ItemStack>& itemStack,
                                         std::shared_ptr<SlotSet> causeSlots, std::int32_t distanceFromFirstCause,
                                         float delay);
  const std::vector<ExplosiveHitRequest>& RequestedExplosives() const { return _requestedExplosives; }

  IExplosionHandler* GetExplosionHandler(ExplosionType type) const { return _explosionHandlers.at(Index(type)); }
  ICombinationExplosionHandler* GetCombinationExplosionHandler(ExplosionType type) const {
    return _combinationExplosionHandlers.at(Index(type));
  }

 private:
  static std::size_t Index(ExplosionType type) { return static_cast<std::size_t>(type); }

  // Indexed by explosion kind; none where no handler is bound.
  std::array<IExplosionHandler*, 19> _explosionHandlers{};
  std::array<ICombinationExplosionHandler*, 19> _combinationExplosionHandlers{};
  std::vector<ExplosiveHitRequest> _requestedExplosives;
};

}  // namespace tilvane::board
