/*
 * Turns a fired rainbow or super ball into a strike on the stacks of one colour. A plain rainbow
 * picks a colour, locks its targets, shows the effect and applies the result when the effect ends.
 * A super ball goes through this twice and applies both strikes together at the end of the second.
 * ActiveRainbows lists each striking cell with its colour, which stops a second start and steers
 * other rainbows to other colours. The result is left as frame data and delayed explosions: the
 * spent piece, the stacks to hit and the planted explosives.
 */
#include "board/systems/RainbowExplosionHelper.h"

#include <algorithm>
#include <stdexcept>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/TargetHelper.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

namespace {

// A planted explosive goes off a moment after the strike has ended, not at once.
constexpr float PlantedExplosionDelay = 0.1f;

// One blocking item anywhere in the stack is enough. The question is asked when the effect arrives
// and again when the strike is applied; both answers must agree, so that a planted stack gets its
// explosion and any other stack a hit.
bool BlocksReplacing(const ItemStack& stack) {
  return std::any_of(stack.Items().begin(), stack.Items().end(), [](const std::shared_ptr<Item>& item) {
    return item && item->Model()->blocksReplacingAnyItemInItemStack;
  });
}

}  // namespace

void RainbowExplosionHelper::Inject(di::Injector& in) {
  in(_slotContainer)(_explosionActivationSystem)(_levelModel)(_sessionDataContainer)(_frameDataContainer)(
      _rainbowPresentationHandler)(_items)(_targetManager)
      (_entityCreationHandler);
}

// A ball fired alone passes None as the type to plant, so its targets are hit and not replaced.
void RainbowExplosionHelper::HandleRainbow(const ExplosionProcessingData& data, std::function<void()> onComplete) {
  if (data.ExplosionType != ExplosionType::SuperRainbowBall) {
    HandleRainbow(data.Slot, *data.CauseSlots, ExplosionType::None, std::move(onComplete));
    return;
  }
  // While a super ball holds the input lock, another is turned down before anything is listed or
  // locked; the caller is still told it has finished.
  if (_sessionDataContainer->GetData<SessionInputData>().IsLockedBy(LockCause::SuperBall)) {
    if (onComplete) onComplete();
    return;
  }
  HandleSuperRainbowBall(data.Slot, *data.CauseSlots, ExplosionType::None, std::move(onComplete), true, {});
}

// A super ball on either side decides the path: paired with a plain rainbow, the ball's cell
// strikes twice. Both pieces must still sit in their stacks, since the cell is found through
// Parent().
void RainbowExplosionHelper::HandleRainbow(const CombinationExplosionProcessingData& data, ExplosionType plantedType,
                                           std::function<void()> onFinished) {
  auto isSuperBall = [](const std::shared_ptr<Item>& item) {
    return item && item->Model()->itemType == ItemType::SuperRainbowBall;
  };
  if (!isSuperBall(data.PrimaryItem) && !isSuperBall(data.SecondaryItem)) {
    // When the primary is not a rainbow, the secondary is taken for one without a check, so the
    // caller must pass a pair that holds at least one.
    const std::shared_ptr<Item>& rainbow =
        data.PrimaryItem->Model()->itemType == ItemType::Rainbow ? data.PrimaryItem : data.SecondaryItem;
    HandleRainbow(rainbow->Parent()->ParentSlot(), *data.CauseSlots, plantedType, std::move(onFinished));
    return;
  }
  if (_sessionDataContainer->GetData<SessionInputData>().IsLockedBy(LockCause::SuperBall)) {
    onFinished();
    return;
  }
  const std::shared_ptr<Item>& ball = isSuperBall(data.PrimaryItem) ? data.PrimaryItem : data.SecondaryItem;
  HandleSuperRainbowBall(ball->Parent()->ParentSlot(), *data.CauseSlots, plantedType, std::move(onFinished), true,
                         {});
}

// Finds the swap of this frame that touched the cell and returns the stack now on its other end:
// asked about the destination, it gives what lies on the origin. Null means no swap moved the
// rainbow.
std::shared_ptr<ItemStack> RainbowExplosionHelper::FindPartner(const Slot* rainbowSlot) const {
  for (const auto& swap : _frameDataContainer->GetData<UserActionData>().ExecutedSwaps) {
    if (swap->OriginSlot == rainbowSlot) return swap->DestinationSlot->CurrentItemStack;
    if (swap->DestinationSlot == rainbowSlot) return swap->OriginSlot->CurrentItemStack;
  }
  return nullptr;
}

// The partner's top colour comes first, even if another rainbow is using it. Otherwise a colour no
// active rainbow holds is drawn at random: of four level colours with one active, three are in the
// draw; with all four active, all four are again.
BeadColor RainbowExplosionHelper::ChooseColor(const ItemStack* partner) const {
  if (partner && !partner->IsDepleted()) {
    const Item* top = partner->TopNonAddOn();
    if (top && top->Model()->color != BeadColor::None) return top->Model()->color;
  }
  const auto& active = _sessionDataContainer->GetData<SessionExplosionData>().ActiveRainbows;
  std::vector<BeadColor> unused;
  for (BeadColor color : _levelModel->beadColors) {
    const bool taken = std::any_of(active.begin(), active.end(), [&](const auto& entry) { return entry.second == color; });
    if (!taken) unused.push_back(color);
  }
  const std::vector<BeadColor>& pool = unused.empty() ? _levelModel->beadColors : unused;
  // Keeps Range from being asked for an index into an empty list when the level has no colours.
  if (pool.empty()) return BeadColor::None;
  return pool[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(pool.size())))];
}

// Gathers the region's stacks that hold the colour. Stacks in a match created this frame are left
// out, so one piece is not claimed by both the match and the rainbow.
RainbowExplosionHelper::StackList RainbowExplosionHelper::GetValidTargets(BeadColor color) const {
  StackList targets;
  const auto& matches = _frameDataContainer->GetData<MatchData>().CreatedMatches;
  auto isMatched = [&](const ItemStack* stack) {
    for (const auto& pattern : matches)
      for (const auto& matched : *pattern->itemStacks)
        if (matched.get() == stack) return true;
    return false;
  };
  for (Slot* slot : _slotContainer->GetCurrentRegionSlots()) {
    const std::shared_ptr<ItemStack>& stack = slot->CurrentItemStack;
    if (!stack || stack->IsDepleted() || !stack->IsFree() || isMatched(stack.get())) continue;
    if (!stack->CanBeRainbowTarget()) continue;
    // Either permission will do: a cell that refuses replacement in general still counts if it
    // allows it for rainbows.
    if (!slot->CanReplaceAnyItem() && !slot->AllowMandatoryItemReplacingForRainbow()) continue;
    // Looks through the whole stack, not just its top, and adds the stack once however many of its
    // items have the colour.
    const bool hasColor = std::any_of(stack->Items().begin(), stack->Items().end(), [&](const auto& item) {
      return item && item->Model()->color == color;
    });
    if (hasColor) targets.push_back(stack);
  }
  return targets;
}

// Null does not stop a strike: the effect is shown without an item, and ApplyRainbowActivation
// then has no ball to destroy.
std::shared_ptr<Item> RainbowExplosionHelper::FindRainbowItem(const Slot* rainbowSlot, ItemType parentType) const {
  if (!rainbowSlot->CurrentItemStack) return nullptr;
  for (const std::shared_ptr<Item>& item : rainbowSlot->CurrentItemStack->Items())
    // The catalogue files rainbows under the explosive family, so the piece's own kind counts as well.
    if (item && (item->Model()->parentItemType == parentType || item->Model()->itemType == parentType)) return item;
  return nullptr;
}

// Holds the rainbow's cell, its targets and the player's input for the length of the effect. The
// input lock is lifted by the end callback, the cell and the stacks by ApplyRainbowActivation.
void RainbowExplosionHelper::Lock(Slot* rainbowSlot, const StackList& targets) {
  rainbowSlot->FullyLock(LockCause::RainbowActivation);
  for (const auto& target : targets) target->Lock(LockCause::RainbowActivation);
  _sessionDataContainer->GetData<SessionInputData>().AddLockedBy(LockCause::RainbowActivation);
}

void RainbowExplosionHelper::HandleRainbow(Slot* rainbowSlot, SlotSet causes, ExplosionType type,
                                           std::function<void()> onFinished) {
  causes.insert(rainbowSlot);
  const std::shared_ptr<ItemStack> partner = FindPartner(rainbowSlot);
  if (partner && partner->ParentSlot()) causes.insert(partner->ParentSlot());
  auto& active = _sessionDataContainer->GetData<SessionExplosionData>().ActiveRainbows;
  // A cell that is still striking is not started again, so its listed colour and its locks stay as
  // they are.
  if (active.count(rainbowSlot)) return;

  const BeadColor color = ChooseColor(partner.get());
  active[rainbowSlot] = color;
  // Has to come before Lock, because the search accepts free stacks only.
  StackList targets = GetValidTargets(color);
  std::shared_ptr<Item> rainbowItem = FindRainbowItem(rainbowSlot, ItemType::Rainbow);
  Lock(rainbowSlot, targets);
  // The first callback serves each target as the effect reaches it, the second ends the strike.
  // The second holds the targets and the rainbow as shared pointers, so they stay alive while the
  // effect plays, whatever leaves the board meanwhile.
  _rainbowPresentationHandler->ShowRainbowActivation(
      rainbowSlot, rainbowItem, targets, color, type,
      [this](ExplosionType t, const std::shared_ptr<ItemStack>& target, BeadColor c) {
        OnRainbowEffectArriveToItem(t, target, c);
      },
      [this, rainbowSlot, causes, rainbowItem, targets, type, onFinished = std::move(onFinished)] {
        _sessionDataContainer->GetData<SessionInputData>().RemoveLockedBy(LockCause::RainbowActivation);
        ApplyRainbowActivation(rainbowSlot, causes, rainbowItem, targets, type, onFinished);
      },
      false);
}

// One function for both strikes: the first call passes true and no targets, and its end callback
// calls again with false and the stacks already struck.
void RainbowExplosionHelper::HandleSuperRainbowBall(Slot* rainbowSlot, SlotSet causes, ExplosionType type,
                                                    std::function<void()> onFinished, bool isFirstSelection,
                                                    StackList firstTargets) {
  causes.insert(rainbowSlot);
  const std::shared_ptr<ItemStack> partner = FindPartner(rainbowSlot);
  if (partner && partner->ParentSlot()) causes.insert(partner->ParentSlot());
  auto& active = _sessionDataContainer->GetData<SessionExplosionData>().ActiveRainbows;
  const bool isActive = active.count(rainbowSlot) != 0;
  // The cell must be unlisted for the first strike and listed for the second. A repeated first
  // strike is dropped. A second one whose entry has gone lifts the input lock, frees the cell and
  // reports the end, since no later step would.
  if (isFirstSelection == isActive) {
    if (!isFirstSelection) {
      _sessionDataContainer->GetData<SessionInputData>().RemoveLockedBy(LockCause::RainbowActivation);
      rainbowSlot->FullyUnlock();
      if (onFinished) onFinished();
    }
    return;
  }

  // The ball's own first colour is still listed, so the second strike picks another one when there is one.
  const BeadColor color = ChooseColor(partner.get());
  if (!isFirstSelection) active.erase(rainbowSlot);
  active[rainbowSlot] = color;
  // In the second strike targets1 carries the stacks of the first and targets2 the new ones. If
  // the first struck 6 and the second finds 5, all 11 are applied together.
  StackList targets1 = isFirstSelection ? GetValidTargets(color) : std::move(firstTargets);
  StackList targets2 = isFirstSelection ? StackList{} : GetValidTargets(color);
  std::shared_ptr<Item> ballItem = FindRainbowItem(rainbowSlot, ItemType::SuperRainbowBall);
  // The second strike locks and shows just its new stacks; the first ones have been locked since
  // their own strike.
  const StackList& selection = isFirstSelection ? targets1 : targets2;
  Lock(rainbowSlot, selection);

  std::function<void()> onComplete;
  if (isFirstSelection) {
    // targets1 is copied, not moved: selection refers to it and is still needed for the call that
    // shows the effect below.
    onComplete = [this, rainbowSlot, causes, type, onFinished = std::move(onFinished), targets1] {
      HandleSuperRainbowBall(rainbowSlot, causes, type, onFinished, false, targets1);
      _superballs.push_back(rainbowSlot);
    };
  } else {
    // Joined in a separate list, so targets2 stays whole for selection.
    StackList all = targets1;
    all.insert(all.end(), targets2.begin(), targets2.end());
    onComplete = [this, rainbowSlot, causes, ballItem, all = std::move(all), type, onFinished = std::move(onFinished)] {
      _sessionDataContainer->GetData<SessionInputData>().RemoveLockedBy(LockCause::RainbowActivation);
      std::erase(_superballs, rainbowSlot);
      ApplyRainbowActivation(rainbowSlot, causes, ballItem, all, type, onFinished);
    };
  }
  _rainbowPresentationHandler->ShowRainbowActivation(
      rainbowSlot, ballItem, selection, color, type,
      [this](ExplosionType t, const std::shared_ptr<ItemStack>& target, BeadColor c) {
        OnRainbowEffectArriveToItem(t, target, c);
      },
      std::move(onComplete), true);
}

void RainbowExplosionHelper::OnRainbowEffectArriveToItem(ExplosionType type, const std::shared_ptr<ItemStack>& target,
                                                         BeadColor color) {
  if (type != ExplosionType::None && !BlocksReplacing(*target)) {
    // Must precede Plant, which replaces the coloured item that the count looks for.
    CountBeadTowardsGoal(*target, color);
    Plant(type, *target);
  } else {
    _rainbowPresentationHandler->ShowBeadItem(target);
  }
}

// A planted bead is replaced instead of hit, so its goal is counted here. A colour that is no
// goal, or a goal already reached, is left alone.
void RainbowExplosionHelper::CountBeadTowardsGoal(const ItemStack& target, BeadColor color) {
  TargetTracker* tracker = _targetManager->GetTargetTracker(TargetHelper::GetTargetItemFromBeadColor(color));
  if (!tracker || tracker->IsTargetReached()) return;
  Item* bead = target.GetColoredItem();
  tracker->DecreaseRemainingTarget();
  // The goal icon's pending count follows the bead's flight once the goal views show it.
  std::shared_ptr<Item> flying;
  // Finds the shared pointer that owns the bead, so its flight to the goal can go on after Plant
  // has taken it out of the stack. It stays null if the stack has no coloured item.
  for (const auto& item : target.Items())
    if (item.get() == bead) flying = item;
  _rainbowPresentationHandler->ShowBeadToTarget(flying, tracker, nullptr);
}

void RainbowExplosionHelper::Plant(ExplosionType type, ItemStack& target) {
  ItemType itemType;
  switch (type) {
    case ExplosionType::VerticalRocket:
    case ExplosionType::HorizontalRocket:
      // Drawn afresh for each stack, so one strike can plant both rocket directions whichever of
      // the two was asked for.
      itemType = core::Random::Range(0, 2) == 0 ? ItemType::VerticalRocket : ItemType::HorizontalRocket;
      break;
    case ExplosionType::Bomb: itemType = ItemType::Bomb; break;
    case ExplosionType::PaperPlane: itemType = ItemType::PaperPlane; break;
    default: throw std::out_of_range("A rainbow cannot plant explosion type " + std::to_string(static_cast<int>(type)));
  }
  const ItemModel* model = _items->GetItemModelByType(itemType, 1, BeadColor::None);
  if (!model) throw std::out_of_range("No model of the planted piece");
  _entityCreationHandler->ReplaceWithColoredItemInItemStack(*model, target);
}

// Ends a strike in a fixed order: free the cell and its colour, take the ball off, unlock all
// targets, queue their hits or explosions, and tell the caller last, when everything is queued.
void RainbowExplosionHelper::ApplyRainbowActivation(Slot* rainbowSlot, const SlotSet& causes,
                                                    const std::shared_ptr<Item>& rainbowItem, const StackList& targets,
                                                    ExplosionType type, const std::function<void()>& onFinished) {
  rainbowSlot->FullyUnlock();
  // From here the cell may fire again, and its colour is open to other rainbows.
  _sessionDataContainer->GetData<SessionExplosionData>().ActiveRainbows.erase(rainbowSlot);
  if (rainbowItem && (rainbowItem->Model()->itemType == ItemType::Rainbow ||
                      rainbowItem->Model()->itemType == ItemType::SuperRainbowBall)) {
    _frameDataContainer->GetData<HitData>().ItemsToDestroy.emplace_back(rainbowItem);
    ItemStack* stack = rainbowItem->Parent();
    // The item was handed over for destruction above, so it survives leaving its stack. An emptied
    // stack has nothing to pop.
    if (stack && !stack->IsDepleted()) stack->Pop();
  }
  for (const auto& target : targets) {
    target->Unlock();
    _rainbowPresentationHandler->ResetItemStacksShowEffect(target);
  }
  auto& explosions = _frameDataContainer->GetData<ExplosionActivationData>();
  explosions.RainbowActivatedSlotsToCauses[rainbowSlot] = causes;
  for (const auto& target : targets) {
    Slot* slot = target->ParentSlot();
    if (type != ExplosionType::None && !BlocksReplacing(*target)) {
      const auto& items = target->Items();
      // Searches from the end for the explosive and uses that item's own type. This matters for
      // rockets: a strike asked for vertical ones may have planted a horizontal one here.
      const auto last = std::find_if(items.rbegin(), items.rend(),
                                     [](const auto& item) { return item && item->Model()->isExplosive; });
      if (last != items.rend() && slot)
        _explosionActivationSystem->AddDelayedExplosion(slot, causes, (*last)->Model()->explosionType,
                                                        PlantedExplosionDelay);
    } else {
      // Reached when nothing was to be planted or the stack refused it; the stack is filed under
      // the rainbow's cell, the key its causes were stored under.
      explosions.RainbowItemStacksToHit[rainbowSlot].push_back(target);
    }
  }
  if (onFinished) onFinished();
}

}  // namespace tilvane::board
