// A wall on one side of a cell. A static wall shows an end cap where it does not continue into another wall;
// a breakable wall plays its explosion when destroyed.
#pragma once
#include "board/model/entities/ISlotAttachmentStrategy.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class IEntitySpineAnimationController;
class LevelModel;

class WallStrategy : public ISlotAttachmentStrategy {
 public:
  void Inject(di::Injector& in);

  void OnAttachmentCreated(SlotAttachment& attachment) override;
  // The side the wall's model names.
  Side GetPlacementSide(SlotAttachment& attachment) override;
  void ChangeLayer(std::int32_t, bool) override {}
  void PlayHitEffect(Action) override {}
  // "explosion" once on track 0; onComplete when it ends (at once when the view cannot play it).
  void PlayExplosionEffect(Action onComplete) override;
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }

  // End caps of a static wall, on the sides along its edge where no other wall of the level continues it.
  void SetupStaticWall(SlotAttachment& attachment);

 private:
  IEntitySpineAnimationController* _entitySpineAnimationController = nullptr;
  LevelModel* _levelModel = nullptr;
  SlotAttachment* _slotAttachment = nullptr;
};

}  // namespace tilvane::board
