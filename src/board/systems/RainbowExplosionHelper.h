// A rainbow's strike. It picks a colour (the swapped partner's, else a random level colour no other firing
// rainbow is striking), locks itself, its targets and the player's input with RainbowActivation, and lets the
// presentation strike the targets one by one. When the presentation completes, input is released, the rainbow
// is destroyed and its targets are either hit (by hit generation in the next step) or, in a combination, fire
// the explosive planted on them 0.1 s later. A super rainbow ball strikes twice, two colours in turn, and
// applies both strikes at the end of the second. Random choices use the engine's shared generator.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/model/core/SlotSet.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/ItemType.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class IRainbowPresentationHandler;

class EntityCreationHandler;
class ExplosionActivationData;
class ExplosionActivationSystem;
class ExplosionProcessingData;
class FrameDataContainer;
class HitData;
class Item;
class ItemStack;
class Items;
class LevelModel;
class MatchData;
class SessionDataContainer;
class SessionExplosionData;
class SessionInputData;
class Slot;
class SlotContainer;
class TargetManager;
class UserActionData;
struct CombinationExplosionProcessingData;

class RainbowExplosionHelper {
 public:
  using StackList = std::vector<std::shared_ptr<ItemStack>>;

  void Inject(di::Injector& in);

  // A rainbow or super rainbow ball fired on its own.
  void HandleRainbow(const ExplosionProcessingData& data, std::function<void()> onComplete);
  // A rainbow combination; `plantedType` is what the struck pieces become.
  void HandleRainbow(const CombinationExplosionProcessingData& data, ExplosionType plantedType,
                     std::function<void()> onFinished);
  void HandleRainbow(Slot* rainbowSlot, SlotSet causeSlots, ExplosionType explosionType,
                     std::function<void()> onFinished);
  void HandleSuperRainbowBall(Slot* rainbowSlot, SlotSet causeSlots, ExplosionType explosionType,
                              std::function<void()> onFinished, bool isFirstSelection, StackList firstTargets);

  // The pieces of that colour a rainbow may strike now, in the region's order.
  StackList GetValidTargets(BeadColor color) const;
  // Super rainbow balls between their two strikes.
  const std::vector<Slot*>& SuperBalls() const { return _superballs; }

 private:
  std::shared_ptr<ItemStack> FindPartner(const Slot* rainbowSlot) const;
  BeadColor ChooseColor(const ItemStack* partner) const;
  std::shared_ptr<Item> FindRainbowItem(const Slot* rainbowSlot, ItemType parentType) const;
  void OnRainbowEffectArriveToItem(ExplosionType type, const std::shared_ptr<ItemStack>& target, BeadColor color);
  void CountBeadTowardsGoal(const ItemStack& target, BeadColor color);
  void Plant(ExplosionType type, ItemStack& target);
  void ApplyRainbowActivation(Slot* rainbowSlot, const SlotSet& causes, const std::shared_ptr<Item>& rainbowItem,
                              const StackList& targets, ExplosionType type, const std::function<void()>& onFinished);
  void Lock(Slot* rainbowSlot, const StackList& targets);

  SlotContainer* _slotContainer = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  const LevelModel* _levelModel = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  FrameDataContainer* _frameDataContainer = nullptr;
  IRainbowPresentationHandler* _rainbowPresentationHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  TargetManager* _targetManager = nullptr;

  std::vector<Slot*> _superballs;
};

}  // namespace tilvane::board
