// Plays the destruction of an entity: the kind's explosion effect, plus a free copy of the view's hit particle that
// goes 2 seconds later. Tiles and attachments lose their view when the effect ends.
#pragma once
#include <functional>
#include <memory>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class EntityFacade;
class IEntityStrategy;
class Item;
class SlotAttachment;
class Tile;
struct ItemDestructionData;
}  // namespace tilvane::board

namespace tilvane::board_view {

class EntityDestructionPresentationHandler {
 public:
  static constexpr float HitParticleLifetime = 2.0f;

  virtual ~EntityDestructionPresentationHandler() = default;

  virtual void Destroy(const board::ItemDestructionData& itemDestructionData, board::Action onComplete);
  // As Destroy with the item's disposal for its completion: an item without a strategy is disposed at once.
  void DestroyAndDispose(const board::ItemDestructionData& itemDestructionData);
  virtual void Destroy(const std::shared_ptr<board::Tile>& tile,
                       std::function<void(const std::shared_ptr<board::Tile>&)> onComplete);
  virtual void Destroy(const std::shared_ptr<board::SlotAttachment>& slotAttachment,
                       std::function<void(const std::shared_ptr<board::SlotAttachment>&)> onComplete);
  // Not used by the board: the explosion effect, then the item's view goes and onComplete runs.
  void GatherAndDestroy(const std::shared_ptr<board::Item>& item,
                        std::function<void(const std::shared_ptr<board::Item>&)> onComplete);

  void PlayExplosionEffect(board::IEntityStrategy* strategy, board::EntityFacade* facade, board::Action onComplete);

  // Calls onComplete with the item `seconds` of game time from now, holding the item until then. What the wait
  // holds is kept in a pooled record, so a destroyed piece's wait allocates nothing.
  static void CompleteAfter(app::CoroutineHandler& coroutines, float seconds, std::shared_ptr<board::Item> item,
                            std::function<void(const std::shared_ptr<board::Item>&)> onComplete);
};

}  // namespace tilvane::board_view
