// Presents the plain removal of a destroyed entity. An item's view explodes (or, for a piece of a explosive
// pattern, flies to the key slot) and is disposed when that ends; the simulation's completion comes itemHitDelay
// seconds after the call, independently of the animation, so the board never waits for a long effect.
#pragma once
#include <functional>
#include <memory>

#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class Item;
class SlotAttachment;
class Tile;
struct AnimationsConfig;
struct ItemDestructionData;
}  // namespace tilvane::board

namespace tilvane::board_view {

class EntityDestructionPresentationHandler;
class ExplosiveItemBeadGatheringPresentationHandler;

class DefaultDestructionPresentationHandler : public board::IDefaultDestructionPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IDefaultDestructionPresentationHandler>;

  virtual ~DefaultDestructionPresentationHandler() = default;

  void Inject(di::Injector& in);

  void Destroy(const board::ItemDestructionData& itemDestructionData,
               std::function<void(const std::shared_ptr<board::Item>&)> onComplete) override;
  void Destroy(const std::shared_ptr<board::Tile>& tile,
               std::function<void(const std::shared_ptr<board::Tile>&)> onComplete) override;
  void Destroy(const std::shared_ptr<board::SlotAttachment>& slotAttachment,
               std::function<void(const std::shared_ptr<board::SlotAttachment>&)> onComplete) override;

 private:
  board::AnimationsConfig* _animationsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  EntityDestructionPresentationHandler* _entityDestructionPresentationHandler = nullptr;
  ExplosiveItemBeadGatheringPresentationHandler* _explosiveItemBeadGatheringPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
