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

void TargetEntityDestructionHandler::Initialize() {
  _pendings.clear();
  for (const auto& tracker : _sessionDataContainer->GetData<session::TargetData>().TargetTrackers)
    _pendings[tracker.get()] = 0;
}

void TargetEntityDestructionHandler::Clear() {
  for (auto& [tracker, pending] : _pendings) pending = 0;
}

std::int32_t TargetEntityDestructionHandler::PendingOf(TargetTracker* tracker) const {
  auto it = _pendings.find(tracker);
  return it == _pendings.end() ? 0 : it->second;
}

bool TargetEntityDestructionHandler::AcceptsModel(const EntityModel* model) const {
  if (!model) return false;
  TargetTracker* tracker = _targetManager->GetTargetTracker(*model);
  return tracker && !tracker->IsTargetReached(PendingOf(tracker));
}

void TargetEntityDestructionHandler::AddPending(const EntityModel* model) {
  if (TargetTracker* tracker = _targetManager->GetTargetTracker(*model)) ++_pendings[tracker];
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
