// Draws the outline of the areas covered by one tile kind, set by Initialize; each user has its own. The tile
// mechanics clear it at the start of every step and rebuild the cells whose area changed.
#pragma once
#include <string>

#include "board/model/data/TileType.h"
#include "board_view/BorderOutline.h"
#include "board_view/TileBorderController.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

class TileBorderPresentationHandler : public BorderOutline {
 public:
  // The piece factory is optional: a board without views makes no pieces.
  void Inject(di::Injector& in) { in(_layoutsConfig).Optional(_tileBorderFactory); }
  void Initialize(board::TileType tileType, std::string templateName) {
    _tileType = tileType;
    SetTemplate(std::move(templateName));
  }
  board::TileType DrawnType() const { return _tileType; }

 protected:
  bool HoldsKind(const board::Slot& slot) const override;
  bool HoldsAnyEntity(const board::Slot& slot) const override;
  engine::Transform* ParentView(const board::Slot& slot) const override;
  BorderController* MakeView(const BorderCreationData& data) override;

 private:
  TileBorderController::Factory* _tileBorderFactory = nullptr;
  board::TileType _tileType{};
};

}  // namespace tilvane::board_view
