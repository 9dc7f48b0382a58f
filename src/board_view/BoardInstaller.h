// The level scene's board view bindings: the factories that make the cells' views, the border pieces, the
// stack views, and the tile, item and attachment views (each from its template, with the view's own scope),
// the two memory pools of bead and explosive views and the pool of rocket-target markers. The pools pre-make
// their views when the scope starts: a bead per cell of the level's largest region, half as many explosives,
// and that count divided by the level's bead colours of markers. A level scope without these bindings builds
// the board without views, as the bots and the benchmarks run it.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::board {
struct CoreGamePrefabs;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class BoardInstaller final : public di::Installer {
 public:
  // slotContainer, borderContainer: the scene objects the cell views and the border pieces go under;
  // wallContainer is the scene's node for the walls, which make their views under their cells' own.
  BoardInstaller(di::DiContainer& container, engine::Transform* slotContainer = nullptr,
                 engine::Transform* borderContainer = nullptr, engine::Transform* wallContainer = nullptr);

  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  engine::Transform* _slotContainer;
  engine::Transform* _borderContainer;
  engine::Transform* _wallContainer;  // held for the scene; no binding of its own uses it
  board::CoreGamePrefabs* _coreGameTemplates = nullptr;
};

}  // namespace tilvane::board_view
