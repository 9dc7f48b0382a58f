// Plays the hit effect of an entity that survived a hit: the kind's strategy effect, plus a copy of the view's hit
// particle when it has one. The completion runs as the strategy decides (strategies always call it).
#pragma once
#include <memory>
#include <vector>

#include "board/model/entities/IEntityStrategy.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class SlotAttachment;
class Tile;
}  // namespace tilvane::board

namespace tilvane::board_view {

class EntityHitPresentationHandler : public board::IEntityHitPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IEntityHitPresentationHandler>;

  virtual ~EntityHitPresentationHandler() = default;

  // A slave part of a composite piece is shown through its master.
  void ExecuteEffectOn(board::Item& item, board::Action onCompleted) override;
  // The top tile (the last of the list) shows the hit; an empty list completes at once.
  void ExecuteEffectOn(const std::vector<std::shared_ptr<board::Tile>>& tiles, board::Action onCompleted) override;
  void ExecuteEffectOn(board::SlotAttachment& slotAttachment, board::Action onCompleted) override;
};

}  // namespace tilvane::board_view
