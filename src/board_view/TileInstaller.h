// The installer component on tile view templates: makes the small injection scope of one tile view, with the
// kind's strategy (carpet, ceramic and water have their own; every other kind the default one), the view's
// spawner, facade and controller, and its animation players.
#pragma once
#include "board/model/data/TileType.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::board_view {

class TileInstaller final : public engine::Component {
 public:
  // Set on the template.
  board::TileType tileType = board::TileType::None;

  void InstallBindings(di::DiContainer& container);
};

}  // namespace tilvane::board_view
