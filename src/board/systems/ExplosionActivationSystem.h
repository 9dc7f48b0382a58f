// Fires explosives and their combinations, once per board step (after the boosters and the super ball,
// before the hit queues and hit generation). Pieces fire on a tap, on a swap (two swapped explosives fire
// together as one combination, from the swap's destination), when another system lists them in the step's
// TargetItemStacksToCauses, when hit generation catches them in a hit, and when an earlier explosion reaches
// them. The shapes belong to the handlers, which call back AddSlotToHit and AddDelayedExplosion; each
// explosion's hits are published as one ExplosionHitData of the step. Delays are seconds of board time.
// A piece whose stack is locked while its cell is locked too counts as fired already and does not fire.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/HitType.h"
#include "board/model/data/Side.h"
#include "board/systems/ICombinationExplosionHandler.h"
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class IExplosionPresentationHandler;

class BoardOperationsValidator;
class BoardStabilityHandler;
class CollectiveItemsData;
class ExplosionActivationData;
class ItemStack;
class UserActionData;

class ExplosionActivationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  // Throws std::out_of_range for a kind without a handler; the rest of the step is then skipped.
  void Update(float dt) override;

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

  // A handler's hit on a cell (the causes are copied). An explosive on the cell fires in this step, unless
  // the hit is delayed: then the piece fires when the delay has run out, from whatever the cell holds then, and
  // the hit is published at that moment.
  void AddSlotToHit(Slot* slot, const SlotSet& causeSlots, HitCause hitCause, std::int32_t distanceFromFirstCause,
                    float delay, std::span<const Side> sidesToExplode);
  // The hit only: an explosive on the cell is not fired.
  void AddSlotToNonExplosiveHit(Slot* slot, HitCause hitCause, float delay, const SlotSet& causeSlots,
                                std::span<const Side> sidesToExplode);
  // An explosion of that kind from the cell after `delay`, whatever the cell holds by then.
  void AddDelayedExplosion(Slot* slot, const SlotSet& causeSlots, ExplosionType explosionType, float delay);
  // Taken when the stack's top piece is explosive; anything else is ignored. A delay above 0 schedules it.
  void TryAddExplosiveToHit(const std::shared_ptr<ItemStack>& itemStack, std::shared_ptr<SlotSet> causeSlots,
                            std::int32_t distanceFromFirstCause, float delay);
  // Taken when any piece of the stack is explosive; the first one fires.
  void TryAddExplosiveToMandatoryFullHit(const std::shared_ptr<ItemStack>& itemStack,
                                         std::shared_ptr<SlotSet> causeSlots, std::int32_t distanceFromFirstCause,
                                         float delay);
  void TryEnqueueScheduledExplosion(std::shared_ptr<ExplosionProcessingData> data);

  // The hits collected for the explosion being fired, in request order.
  const std::vector<DelayedSlotHitData>& ToHitSlots() const { return _toHitSlots; }
  // Explosions waiting for their delay, and explosives a delayed hit reaches later; both last the level.
  const std::vector<DelayedExplosionHitData>& ScheduledExplosiveActivations() const {
    return _scheduledExplosiveActivations;
  }
  const std::vector<DelayedPossibleExplosionHitData>& ScheduledPossibleExplosions() const {
    return _scheduledPossibleExplosions;
  }

  IExplosionHandler* GetExplosionHandler(ExplosionType type) const { return _explosionHandlers.at(Index(type)); }
  ICombinationExplosionHandler* GetCombinationExplosionHandler(ExplosionType type) const {
    return _combinationExplosionHandlers.at(Index(type));
  }

 private:
  static std::size_t Index(ExplosionType type) { return static_cast<std::size_t>(type); }

  // Nothing is scheduled, handed in, tapped or swapped: the step would fire nothing.
  bool HasNothingToDetermine() const;
  void DetermineExplosivesToProcess();
  void TryEnqueue(const ItemStack* stack, std::shared_ptr<SlotSet> causes, std::int32_t distance, float delay);
  void TryEnqueueForMandatoryFullHit(const ItemStack* stack, std::shared_ptr<SlotSet> causes, std::int32_t distance,
                                     float delay);
  void TryEnqueueCombination(const ItemStack& originStack, const ItemStack& destinationStack);
  void Enqueue(Slot* slot, std::shared_ptr<SlotSet> causes, std::int32_t distance, ExplosionType type);
  bool IsProcessed(Slot* slot, ExplosionType type) const;
  bool IsProcessedForFullMandatoryHit(Slot* slot, ExplosionType type) const;
  void MarkProcessed(Slot* slot, ExplosionType type);
  void Activate(const ExplosionProcessingData& data);
  void ActivateCombination(const CombinationExplosionProcessingData& data);
  void OnCombinationExplosionFinished(const CombinationExplosionProcessingData& data);
  void AddToHitSlotList(Slot* slot, std::shared_ptr<SlotSet> causes, HitCause hitCause, float delay,
                        std::span<const Side> sides);
  void UpdateExplosionsHitData();

  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  IExplosionPresentationHandler* _explosionPresentationHandler = nullptr;
  ExplosionActivationData* _explosionActivationData = nullptr;
  UserActionData* _userActionData = nullptr;
  CollectiveItemsData* _collectiveItemsData = nullptr;

  // Indexed by explosion kind; none where no handler is bound.
  std::array<IExplosionHandler*, 19> _explosionHandlers{};
  std::array<ICombinationExplosionHandler*, 19> _combinationExplosionHandlers{};

  std::vector<DelayedSlotHitData> _toHitSlots;
  // Queues drained front to back; the head is the next entry to take.
  std::vector<std::shared_ptr<ExplosionProcessingData>> _explosiveToProcess;
  std::size_t _explosiveHead = 0;
  std::vector<CombinationExplosionProcessingData> _combinationExplosiveToProcess;
  std::size_t _combinationHead = 0;
  // The kinds fired (or queued) from each cell in this step.
  std::unordered_map<Slot*, std::vector<ExplosionType>> _processedExplosives;
  // Whether any kind was marked since the lists above were last emptied.
  bool _anyProcessed = false;
  std::vector<DelayedExplosionHitData> _scheduledExplosiveActivations;
  std::vector<DelayedPossibleExplosionHitData> _scheduledPossibleExplosions;
};

}  // namespace tilvane::board
