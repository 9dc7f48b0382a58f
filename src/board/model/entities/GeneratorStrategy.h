// The cell from which new items enter the board. Its view shows the picture the level chose for it.
#pragma once
#include <memory>
#include <string_view>

#include "board/model/data/GeneratorVisualType.h"
#include "board/model/entities/ISlotAttachmentStrategy.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board {

class IEntitySpineAnimationController;

class GeneratorStrategy : public ISlotAttachmentStrategy {
 public:
  GeneratorStrategy();
  ~GeneratorStrategy() override;

  void Inject(di::Injector& in);

  // Plays the picture's animation now and once more two frames later, once the view has settled.
  void OnAttachmentCreated(SlotAttachment& attachment) override;
  // The cell's incoming side (or the mirror of its outgoing side, or Top).
  Side GetPlacementSide(SlotAttachment& attachment) override;
  void ChangeLayer(std::int32_t, bool) override {}
  void PlayHitEffect(Action) override {}
  // Generators are never destroyed: nothing plays and onComplete is not called.
  void PlayExplosionEffect(Action) override {}
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }

  // The animation of each picture; throws std::out_of_range naming "visualType" outside the pictures.
  static std::string_view GetAnimationName(GeneratorVisualType visualType);

 private:
  void PlayVisual();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  IEntitySpineAnimationController* _entitySpineAnimationController = nullptr;
  SlotAttachment* _slotAttachment = nullptr;
  // The delayed replay must not reach a strategy whose view is gone.
  std::shared_ptr<bool> _alive;
};

}  // namespace tilvane::board
