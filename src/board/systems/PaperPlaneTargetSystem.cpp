/*
 * Scores the region's cells and hands paper planes their targets, best cells first.
 * UpdateSlotPoints writes scores onto cells and stacks, SortSlots turns the pool _slotsToHit into
 * two ranked lists and two random pools, and GetTargetSlot draws from them. Ranked cells are
 * removed as they are handed out and come back with the next sort. Scores are refreshed only once
 * the board has been stable for a while, so planes sent during a cascade use the last ranking.
 * Initialize must come before OnRegionChange, which fills the pool.
 */
#include "board/systems/PaperPlaneTargetSystem.h"

#include <algorithm>

#include "app/services/Utils.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/EntityComparer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PaperPlaneHotDogTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystemHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {

std::int64_t RankPoint(const Slot& slot) { return SlotPaperPlanePointComparer::Total(slot); }

}  // namespace

// Reserves room up front, so that refilling these lists during play seldom allocates.
PaperPlaneTargetSystem::PaperPlaneTargetSystem() {
  for (auto* list : {&_slotsToHit, &_tempList, &_tempListBasedOnCarpets, &_randomSelectionListWithPriority1,
                     &_randomSelectionListWithPriority2, &_candidates})
    list->reserve(128);
}

void PaperPlaneTargetSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler)(_targetManager)(_levelModel)(_items)(_paperPlaneHotDogTargetSystem)(
      _paperPlaneTargetSystemHelper);
}

void PaperPlaneTargetSystem::Initialize() {
  GameplaySystem::Initialize();
  _createdObjectsData = &GetFrameData<CreatedObjectsData>();
  _userActionData = &GetFrameData<UserActionData>();
  // Decided once here; Update and OnRegionChange leave the hot dog system alone when it is
  // inactive, as it was never initialized.
  _isHotDogSystemActive = _paperPlaneHotDogTargetSystem->IsSystemActiveInLevel();
  if (_isHotDogSystemActive) _paperPlaneHotDogTargetSystem->Initialize();
}

void PaperPlaneTargetSystem::Update(float dt) {
  // Runs first so that changed hot dog paths are sorted in this same update. They need only a new
  // order, since their bonus is already on the cells.
  if (_isHotDogSystemActive) {
    _paperPlaneHotDogTargetSystem->Update(dt);
    if (_paperPlaneHotDogTargetSystem->TakePathsChanged()) _shouldSortSlots = true;
  }
  // The request is remembered until the board is stable. Actions and created objects are this
  // frame's data and would otherwise be lost while pieces are still falling.
  if (!_shouldUpdatePoints)
    _shouldUpdatePoints = _userActionData->IsAnyActionDoneByUser() || !_createdObjectsData->Items.empty() ||
                          !_createdObjectsData->Tiles.empty();
  if (_shouldUpdatePoints && _boardStabilityHandler->IsInStableWaitingState(StableFramesBeforeUpdate)) {
    _shouldUpdatePoints = false;
    core::Log::Debug("[PaperPlaneTargetSystem]: Going to update region points...");
    for (Slot* slot : *Slots) UpdateSlotPoints(*slot);
    _shouldSortSlots = true;
  }
  if (_shouldSortSlots) {
    _shouldSortSlots = false;
    SortSlots();
  }
}

void PaperPlaneTargetSystem::OnRegionChange(const Region* currentRegion) {
  if (_isHotDogSystemActive) {
    // Must come before the sort below, which ranks the cells with the hot dog bonuses already
    // written.
    _paperPlaneHotDogTargetSystem->OnRegionChange(currentRegion);
    _paperPlaneHotDogTargetSystem->TakePathsChanged();  // the pool is sorted below anyway
  }
  _slotsToHit.clear();
  _preDefinedTargets.clear();
  for (Slot* slot : SlotContainer->GetCurrentRegionSlots()) {
    UpdateSlotPoints(*slot);
    _slotsToHit.push_back(slot);
  }
  // The level asset refuses coordinates off the board; one outside this region waits for its own region.
  for (Int2 coord : _levelModel->paperPlaneTargets) {
    Slot* slot = (*SlotContainer)[coord];
    // The pool holds just this region's cells, so finding the slot in it is the region test. The
    // level's order of targets is kept.
    if (slot && std::find(_slotsToHit.begin(), _slotsToHit.end(), slot) != _slotsToHit.end())
      _preDefinedTargets.push_back(slot);
  }
  SortSlots();
  ApplyLevelSpecificTargets();
}

void PaperPlaneTargetSystem::ApplyLevelSpecificTargets() {
  // Two early levels are tuned by hand and kept as shipped: level 10 teaches the planes to clear two fixed
  // cells, and level 4 keeps them off its side columns.
  _paperPlaneSlotToTargetSlot.clear();
  // A pair is stored only if both cells exist. GetTargetSlot looks here first and neither checks
  // nor removes the entry, so every plane from that origin flies to the same cell.
  auto fix = [this](Int2 from, Int2 to) {
    Slot* origin = (*SlotContainer)[from];
    Slot* target = (*SlotContainer)[to];
    if (origin && target) _paperPlaneSlotToTargetSlot[origin] = target;
  };
  if (_levelModel->levelNumber == 10) {
    fix({2, 0}, {2, 5});
    fix({3, 0}, {2, 5});
    fix({7, 0}, {8, 5});
    fix({8, 0}, {8, 5});
  } else if (_levelModel->levelNumber == 4) {
    std::erase_if(_slotsToHit, [](const Slot* slot) {
      const std::int32_t x = slot->Coord.x;
      return x == 0 || x == 1 || x == 8 || x == 9;
    });
  }
}

// Tries the sources in a strict order: fixed pair, the level's listed targets, the ranked list,
// then random draws. The first two ignore scores. Random draws leave their pools intact, so they
// may pick one cell twice. Null comes back only when both pools are empty.
Slot* PaperPlaneTargetSystem::GetTargetSlot(Slot* paperPlaneSlot) {
  if (auto it = _paperPlaneSlotToTargetSlot.find(paperPlaneSlot); it != _paperPlaneSlotToTargetSlot.end())
    return it->second;
  if (Slot* listed = TakeFirstValid(_preDefinedTargets, paperPlaneSlot)) return listed;
  // Planes starting on carpet use their own ranking. A cell taken from one ranked list stays in
  // the other until the next sort.
  const bool onCarpet = paperPlaneSlot && paperPlaneSlot->HasTile(TileType::Carpet);
  if (Slot* ranked = TakeFirstValid(onCarpet ? _tempListBasedOnCarpets : _tempList, paperPlaneSlot)) return ranked;
  // Cells scoring at least 1 are preferred; the others get a turn when no such cell exists or all
  // of them are the plane's own cell or its neighbours.
  if (!_randomSelectionListWithPriority1.empty()) {
    if (Slot* slot = RandomAwayFrom(_randomSelectionListWithPriority1, paperPlaneSlot)) return slot;
    if (!_randomSelectionListWithPriority2.empty())
      if (Slot* slot = RandomAwayFrom(_randomSelectionListWithPriority2, paperPlaneSlot)) return slot;
  } else if (!_randomSelectionListWithPriority2.empty()) {
    if (Slot* slot = RandomAwayFrom(_randomSelectionListWithPriority2, paperPlaneSlot)) return slot;
  }
  // Nothing ranked and no cell to draw from (no region worked out yet): the plane has nowhere to go.
  if (_randomSelectionListWithPriority1.empty() && _randomSelectionListWithPriority2.empty()) return nullptr;
  // Last resort: what is left lies at or beside the plane, so the distance rule is dropped rather
  // than sending no plane.
  return app::Utils::Random(_randomSelectionListWithPriority1.empty() ? _randomSelectionListWithPriority2
                                                                      : _randomSelectionListWithPriority1);
}

// Validity depends on the plane's cell as well, so rejected cells stay in the list for later
// planes. Erasing in place keeps the ranking order that the next search relies on.
Slot* PaperPlaneTargetSystem::TakeFirstValid(std::vector<Slot*>& list, Slot* paperPlaneSlot) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](Slot* slot) { return _paperPlaneTargetSystemHelper->IsValidSlot(paperPlaneSlot, slot); });
  if (it == list.end()) return nullptr;
  Slot* slot = *it;
  list.erase(it);
  return slot;
}

Slot* PaperPlaneTargetSystem::RandomAwayFrom(const std::vector<Slot*>& list, Slot* paperPlaneSlot) {
  // A shared scratch list, overwritten by each call; the result must be picked before the next
  // one.
  _candidates.clear();
  for (Slot* slot : list) {
    if (slot == paperPlaneSlot) continue;
    bool adjacent = false;
    // With no plane slot there are no neighbours to exclude, and the whole list qualifies.
    if (paperPlaneSlot)
      for (const auto& neighbour : paperPlaneSlot->StraightAdjacentSlots) adjacent |= neighbour.value == slot;
    if (!adjacent) _candidates.push_back(slot);
  }
  return _candidates.empty() ? nullptr : app::Utils::Random(_candidates);
}

void PaperPlaneTargetSystem::SortSlots() {
  app::Utils::Shuffle(_slotsToHit);  // equal scores come out in a random order
  // Both lists are copied afresh from the full pool, which brings back cells already handed out
  // since the last sort.
  _tempList.assign(_slotsToHit.begin(), _slotsToHit.end());
  _tempListBasedOnCarpets.assign(_slotsToHit.begin(), _slotsToHit.end());
  std::sort(_tempList.begin(), _tempList.end(), [](const Slot* a, const Slot* b) {
    return EntityHelper::SlotPaperPlanePointComparer.Compare(a, b) < 0;
  });
  std::sort(_tempListBasedOnCarpets.begin(), _tempListBasedOnCarpets.end(), [](const Slot* a, const Slot* b) {
    return EntityHelper::SlotPaperPlanePointComparerBasedOnCarpet.Compare(a, b) < 0;
  });
  _randomSelectionListWithPriority1.clear();
  _randomSelectionListWithPriority2.clear();
  // A score of 0 or below puts a cell in the second pool, so blocked or worthless cells are drawn
  // only after the better ones.
  for (Slot* slot : _tempList)
    (RankPoint(*slot) >= 1 ? _randomSelectionListWithPriority1 : _randomSelectionListWithPriority2).push_back(slot);
}

// Writes tile, carpet and stack scores separately. CustomPaperPlanePoint is left alone because the
// hot dog system owns it.
void PaperPlaneTargetSystem::UpdateSlotPoints(Slot& slot) {
  std::int64_t point = 0;
  for (const auto& tile : slot.Tiles())
    if (tile->Model()->tileType != TileType::Carpet) point += GetEntityPoint(*tile, slot);
  // The sum is kept in 64 bits and clamped, so several large scores end at the 32-bit limit
  // instead of wrapping round to the opposite sign.
  slot.PaperPlanePoint = static_cast<std::int32_t>(std::clamp<std::int64_t>(point, INT32_MIN, INT32_MAX));
  slot.PaperPlaneCarpetPoint = GetCarpetPoint(slot);
  if (!slot.CurrentItemStack) return;
  ItemStack& stack = *slot.CurrentItemStack;
  // Such an item stands for the whole stack: the scores of the items with it are dropped, while
  // the cell's tile points still count.
  if (Item* overriding = stack.GetIgnoreOtherPaperPlaneScoresItem()) {
    stack.PaperPlanePoint = GetEntityPoint(*overriding, slot);
    return;
  }
  std::int64_t stackPoint = 0;
  for (const auto& item : stack.Items())
    if (item) stackPoint += GetEntityPoint(*item, slot);
  stack.PaperPlanePoint = static_cast<std::int32_t>(std::clamp<std::int64_t>(stackPoint, INT32_MIN, INT32_MAX));
}

// The result is coefficient * (layers + target + custom). With coefficient 2, layer 3 at 10 a
// layer, 5 targets remaining at 4 each and no custom points, that is 2 * (30 + 20 + 0) = 100.
std::int32_t PaperPlaneTargetSystem::GetEntityPoint(const Entity& entity, const Slot& slot) const {
  const EntityModel* model = entity.GetEntityModel();
  if (!model) return 0;
  // Checked before any scoring, so a blocker's own layers and targets don't count. With a defuser
  // on the cell it is scored like any other entity.
  if (model->blocksPaperPlane && !DefusesBlockers(slot)) return BlockerPoint;
  const std::int32_t layerPoint = entity.Layer() * model->paperPlaneLayerCoefficient;
  std::int32_t targetPoint = 0;
  if (TargetTracker* tracker = _targetManager->GetTargetTracker(*model))
    targetPoint += tracker->RegionRemainingAmount() * model->paperPlaneTargetCoefficient;
  // Added on top of the entity's own target, so an entity that serves two goals earns points for
  // both.
  if (TargetTracker* related = _targetManager->GetPaperPlaneRelatedTargetTracker(entity))
    targetPoint += related->RegionRemainingAmount() * model->paperPlaneTargetCoefficient;
  IEntityStrategy* strategy = entity.GetEntityStrategy();
  const std::int32_t customPoint = strategy ? strategy->GetPaperPlaneCustomPoint() : 0;
  return model->paperPlaneCoefficient * (layerPoint + targetPoint + customPoint);
}

// Rewards cells that still lack carpet, each with the same amount, until the region's carpet
// target is reached. With 12 remaining and coefficients 2 and 3, each such cell gets 72.
std::int32_t PaperPlaneTargetSystem::GetCarpetPoint(const Slot& slot) const {
  if (slot.HasTile(TileType::Carpet)) return 0;
  TargetTracker* carpet = _targetManager->GetTargetTracker(TargetItem::Carpet);
  if (!carpet || carpet->IsCurrentRegionTargetReached()) return 0;
  const TileModel* model = _items->GetTileModelByType(TileType::Carpet, 1, BeadColor::None);
  if (!model) return 0;
  return carpet->RegionRemainingAmount() * model->paperPlaneTargetCoefficient * model->paperPlaneCoefficient;
}

// Of the stack only the top item that is not an add-on can defuse, whereas any tile on the cell
// will do.
bool PaperPlaneTargetSystem::DefusesBlockers(const Slot& slot) {
  if (slot.HasAnyItem() && slot.CurrentItemStack->TopNonAddOn()->Model()->defusePaperPlaneBlocker) return true;
  return std::any_of(slot.Tiles().begin(), slot.Tiles().end(),
                     [](const auto& tile) { return tile->Model()->defusePaperPlaneBlocker; });
}

}  // namespace tilvane::board
