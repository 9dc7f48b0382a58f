// Plays the hit effect of an entity that survived a hit: the kind's strategy effect, plus a copy of the view's hit
// particle when it has one. The completion runs as the strategy decides (strategies always call it).
#pragma once
#include <memory>
#include <vector>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {
class Item;
class SlotAttachment;
class Tile;
}  // namespace tilvane::board

namespace tilvane::board_view {

class EntityHitPresentationHandler {
 public:
  virtual ~EntityHitPresentationHandler() = default;

  // A slave part of a composite piece is shown through its master.
  virtual void ExecuteEffectOn(board::Item& item, board::Action onCompleted);
  // The top tile (the last of the list) shows the hit; an empty list completes at once.
  virtual void ExecuteEffectOn(const std::vector<std::shared_ptr<board::Tile>>& tiles, board::Action onCompleted);
  virtual void ExecuteEffectOn(board::SlotAttachment& slotAttachment, board::Action onCompleted);
};

}  // namespace tilvane::board_view
