// Draws the outline of the areas covered by one tile kind, set by Initialize; each user has its own. The tile
// mechanics clear it at the start of every step and rebuild the cells whose area changed.
#pragma once
#include <string>
#include <vector>

#include "board/model/data/TileType.h"
#include "board/presentation/BoardPresentation.h"
#include "board_view/BorderOutline.h"
#include "board_view/TileBorderController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board_view {

class TileBorderPresentationHandler : public BorderOutline, public board::ITileBorderPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ITileBorderPresentationHandler>;
  // One piece of the outline: its view, its cell's border origin and the cells whose rebuild takes it away.
  using TileBorderData = BorderData;

  // The piece factory is optional: a board without views makes no pieces.
  void Inject(di::Injector& in) { in(_layoutsConfig).Optional(_tileBorderFactory); }
  void Initialize(board::TileType tileType, std::string templateName) override {
    _tileType = tileType;
    SetTemplate(std::move(templateName));
  }
  board::TileType DrawnType() const { return _tileType; }
  void Clear() override { BorderOutline::Clear(); }
  void UpdateSlotAndAdjacentSlotsBorder(board::Slot& slot, bool isInitial) override {
    BorderOutline::UpdateSlotAndAdjacentSlotsBorder(slot, isInitial);
  }
  void SetupAllBorders(const std::vector<board::Slot*>& slots) override { BorderOutline::SetupAllBorders(slots); }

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
