// The installer component on item view templates: makes the small injection scope of one item view, with the
// kind's strategy (chosen by itemType, families by their family type), the spawner the board hands items to
// the view through (pooled for beads, the coloured beads and the explosives up to Rainbow; direct for
// every other kind), the view's facade and controller, and its animation players.
#pragma once
#include "board/model/data/ItemType.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::board_view {

class ItemInstaller final : public engine::Component {
 public:
  // Set on the template.
  board::ItemType itemType = board::ItemType::None;

  void InstallBindings(di::DiContainer& container);
  void InstallItemInstaller(di::DiContainer& container);
  void BindItemSpawner(di::DiContainer& container);
  // Whether views of the kind come from a memory pool.
  [[nodiscard]] static bool IsPoolable(board::ItemType itemType);
};

}  // namespace tilvane::board_view
