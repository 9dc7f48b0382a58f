/*
 * Turns the goal entries of the level asset into trackers kept in session::TargetData, which owns
 * them, while the two category lists only point at them. Entries of one goal kind, level-wide or
 * of several regions, are merged into a single tracker. Lookups walk the trackers in creation
 * order, return the first match or null, and need Initialize to have run.
 */
#include "board/model/core/TargetManager.h"

#include <algorithm>
#include <memory>

#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Entity.h"

namespace tilvane::board {

void TargetManager::Inject(di::Injector& in) { in(_sessionDataContainer)(_levelModel)(_targetItemFactory); }

namespace {

// Kinds not listed here count on destruction, so a new kind that should count on being hit needs
// its own case.
TargetCategory CategoryOf(TargetItem type) {
  switch (type) {
    case TargetItem::Carpet:
    case TargetItem::AppleBasket:
    case TargetItem::Bird:
    case TargetItem::CannedPineapple:
      return TargetCategory::HitBased;
    default:
      return TargetCategory::DestructionBased;
  }
}

}  // namespace

void TargetManager::Initialize() {
  _targetData = &_sessionDataContainer->GetData<session::TargetData>();
  _levelData = &_sessionDataContainer->GetData<LevelData>();
}

void TargetManager::GenerateTargets() {
  Initialize();
  // Level-wide goals come first and so lead the creation order. Amounts are added up, so a second
  // run on the same record would double them.
  for (const TargetData& target : _levelModel->nonRegionSpecificTargets) AddTarget(target, -1);
  for (const Region& region : _levelModel->regions)
    for (const TargetData& target : region.targets) AddTarget(target, region.index);
  // A separate pass, so that each goal view is created from a tracker that already has the amounts
  // of all regions. Without a factory the trackers simply have no view.
  for (const auto& tracker : _targetData->TargetTrackers)
    tracker->SetTargetPresentationController(_targetItemFactory ? _targetItemFactory->Create(tracker.get()) : nullptr);
}

void TargetManager::AddTarget(const TargetData& target, std::int32_t regionIndex) {
  // Reuses the tracker of the same kind: 5 level-wide and 3 in region 0 give one tracker with a
  // total of 8.
  TargetTracker* tracker = GetTargetTracker(target.type);
  if (!tracker) {
    const TargetCategory category = CategoryOf(target.type);
    auto created = std::make_unique<TargetTracker>(target.type, category, *_sessionDataContainer);
    tracker = created.get();
    // The tracker itself stays where it is when this vector grows, so the plain pointers in the
    // category lists remain valid.
    _targetData->TargetTrackers.push_back(std::move(created));
    if (category == TargetCategory::HitBased)
      _targetData->HitBasedTargetTrackers.push_back(tracker);
    else
      _targetData->DestructionBasedTargetTrackers.push_back(tracker);
  }
  tracker->AddAmount(target.amount, regionIndex);
  tracker->AddImplicitAmount(target.implicitAmount, regionIndex);
}

TargetTracker* TargetManager::GetTargetTracker(const EntityModel& entityModel) const {
  for (const auto& tracker : _targetData->TargetTrackers)
    if (tracker->IsTarget(entityModel)) return tracker.get();
  return nullptr;
}

TargetTracker* TargetManager::GetTargetTracker(TargetItem targetItem) const {
  for (const auto& tracker : _targetData->TargetTrackers)
    if (tracker->Type == targetItem) return tracker.get();
  return nullptr;
}

// Goes by the model's paper plane goals alone; unlike IsTarget, it does not look at
// hasManualTargetHandling.
TargetTracker* TargetManager::GetPaperPlaneRelatedTargetTracker(const Entity& entity) const {
  const EntityModel* model = entity.GetEntityModel();
  if (!model) return nullptr;
  for (const auto& tracker : _targetData->TargetTrackers) {
    const auto& related = model->relatedPaperPlaneTargets;
    if (std::find(related.begin(), related.end(), tracker->Type) != related.end()) return tracker.get();
  }
  return nullptr;
}

std::vector<TargetTracker*> TargetManager::GetRemainedTargets() const {
  std::vector<TargetTracker*> remained;
  for (const auto& tracker : _targetData->TargetTrackers)
    if (!tracker->IsTargetReached()) remained.push_back(tracker.get());
  return remained;
}

}  // namespace tilvane::board
