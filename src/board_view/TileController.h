// The view controller of a tile: ties the tile to its view, shows its starting layer, plays "creation" once on
// track 1 and then clears the track, starts the kind's spawn effect and puts the view on its cell.
#pragma once
#include "board_view/EntityController.h"
#include "platform/di/Injector.h"

namespace tilvane::board {
class ITileStrategy;
class SessionDataContainer;
class TileFacade;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TileController final : public EntityController {
 public:
  void Inject(di::Injector& in);
  // The entity is a Tile.
  void Setup(board::Entity& entity) override;

 private:
  board::TileFacade* _tileFacade = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::ITileStrategy* _tileStrategy = nullptr;
};

}  // namespace tilvane::board_view
