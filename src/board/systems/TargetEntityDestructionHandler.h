// Lets a destroyed piece or tile that still counts for an unreached goal fly to its goal display. Within one
// destruction pass at most as many entities fly to a goal as the goal still lacks, counting the ones already sent
// in that pass; the rest are left to the next handler. Attachments are never goals.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/systems/IDestructionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class ITargetGatheringDestructionPresentationHandler;

class EntityModel;
class SessionDataContainer;
class TargetManager;
class TargetTracker;
namespace session {
class TargetData;
}

class TargetEntityDestructionHandler : public IDestructionHandler {
 public:
  void Inject(di::Injector& in);

  // Every goal tracker of the level, with no entity pending.
  void Initialize() override;
  bool DoesAccept(const Item& item) override;
  bool DoesAccept(const Tile& tile) override;
  bool DoesAccept(const SlotAttachment&) override { return false; }
  void Destroy(const ItemDestructionData& itemDestructionData, ItemDestroyedCallback onComplete) override;
  void Destroy(const std::shared_ptr<Tile>& tile, TileDestroyedCallback onComplete) override;
  // Not reached through the destruction system (attachments are not accepted); completes at once.
  void Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
               SlotAttachmentDestroyedCallback onComplete) override;
  void Clear() override;

  std::int32_t PendingOf(TargetTracker* tracker) const;

 private:
  bool AcceptsModel(const EntityModel* model);
  void AddPending(const EntityModel* model);
  // The tracker the model counts for, or none.
  TargetTracker* TrackerOf(const EntityModel& model);

  TargetManager* _targetManager = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  ITargetGatheringDestructionPresentationHandler* _destructionPresentationHandler = nullptr;
  session::TargetData* _targetData = nullptr;
  // Entities of each goal sent to its display in the current pass.
  struct Pending {
    TargetTracker* tracker;
    std::int32_t count;
  };
  std::vector<Pending> _pendings;
  // The trackers of the models asked about while the level had _trackersSeen trackers.
  struct KnownTracker {
    const EntityModel* model;
    TargetTracker* tracker;
  };
  std::vector<KnownTracker> _trackerOfModel;
  std::size_t _trackersSeen = 0;
};

}  // namespace tilvane::board
