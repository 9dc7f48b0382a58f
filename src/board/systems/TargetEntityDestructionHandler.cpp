/*
 * Sends destroyed items and tiles to the goals they count for. DoesAccept finds the tracker of the
 * entity's model and asks whether its goal is reached once the flights already pending are counted
 * in; Destroy raises that pending count and hands the entity to the presentation. Each answer
 * depends on the count left by the Destroy before it, so entities must be accepted and destroyed
 * one after another, and Clear has to separate the passes.
 */
#include "board/systems/TargetEntityDestructionHandler.h"

#include "board/model/core/HitRecords.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

void TargetEntityDestructionHandler::Inject(di::Injector& in) {
  in(_targetManager)(_sessionDataContainer)(_destructionPresentationHandler);
}

// Starts the pending list afresh from the present trackers and drops the cached answers, which
// hold raw model and tracker pointers.
void TargetEntityDestructionHandler::Initialize() {
  _targetData = &_sessionDataContainer->GetData<session::TargetData>();
  _pendings.clear();
  for (const auto& tracker : _targetData->TargetTrackers) _pendings.push_back({tracker.get(), 0});
  _trackerOfModel.clear();
  _trackersSeen = _targetData->TargetTrackers.size();
}

// Only the counts go back to zero; the entries and the model cache stay valid for the next pass.
void TargetEntityDestructionHandler::Clear() {
  for (Pending& pending : _pendings) pending.count = 0;
}

std::int32_t TargetEntityDestructionHandler::PendingOf(TargetTracker* tracker) const {
  for (const Pending& pending : _pendings)
    if (pending.tracker == tracker) return pending.count;
  // A tracker added after Initialize has no entry until its first AddPending and counts as zero.
  return 0;
}

TargetTracker* TargetEntityDestructionHandler::TrackerOf(const EntityModel& model) {
  // Trackers are only ever added, and which one a model counts for follows from the two alone: the answers
  // are kept until a tracker is added.
  if (!_targetData) return _targetManager->GetTargetTracker(model);
  if (_trackersSeen != _targetData->TargetTrackers.size()) {
    _trackerOfModel.clear();
    _trackersSeen = _targetData->TargetTrackers.size();
  }
  for (const KnownTracker& known : _trackerOfModel)
    if (known.model == &model) return known.tracker;
  TargetTracker* tracker = _targetManager->GetTargetTracker(model);
  // A null answer is kept as well, so a model without a goal is not looked up again.
  _trackerOfModel.push_back({&model, tracker});
  return tracker;
}

bool TargetEntityDestructionHandler::AcceptsModel(const EntityModel* model) {
  if (!model) return false;
  TargetTracker* tracker = TrackerOf(*model);
  // For a goal that lacks two pieces, pending counts of 0 and 1 let a piece through and 2 refuses
  // it.
  return tracker && !tracker->IsTargetReached(PendingOf(tracker));
}

// The model is dereferenced unchecked: callers rely on DoesAccept having refused entities without
// one.
void TargetEntityDestructionHandler::AddPending(const EntityModel* model) {
  TargetTracker* tracker = TrackerOf(*model);
  if (!tracker) return;
  for (Pending& pending : _pendings)
    if (pending.tracker == tracker) {
      ++pending.count;
      return;
    }
  _pendings.push_back({tracker, 1});
}

bool TargetEntityDestructionHandler::DoesAccept(const Item& item) { return AcceptsModel(item.Model()); }

bool TargetEntityDestructionHandler::DoesAccept(const Tile& tile) { return AcceptsModel(tile.Model()); }

void TargetEntityDestructionHandler::Destroy(const ItemDestructionData& itemDestructionData,
                                             ItemDestroyedCallback onComplete) {
  AddPending(itemDestructionData.Item->Model());
  _destructionPresentationHandler->GatherOnDestruction(itemDestructionData, std::move(onComplete), [] {});
}

void TargetEntityDestructionHandler::Destroy(const std::shared_ptr<Tile>& tile, TileDestroyedCallback onComplete) {
  AddPending(tile->Model());
  _destructionPresentationHandler->GatherOnDestruction(tile, std::move(onComplete), [] {});
}

void TargetEntityDestructionHandler::Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
                                             SlotAttachmentDestroyedCallback onComplete) {
  if (onComplete) onComplete(slotAttachment);
}

}  // namespace tilvane::board
