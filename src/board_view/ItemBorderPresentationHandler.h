// Draws the outline of the cells of one multi-cell item kind, set by Initialize; each user has its own. Built once
// when the level starts; pieces go with RemoveBorder as the item leaves its cells.
#pragma once
#include <string>

#include "board/model/data/ItemType.h"
#include "board/presentation/BoardPresentation.h"
#include "board_view/BorderOutline.h"
#include "board_view/ItemBorderController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board_view {

class ItemBorderPresentationHandler : public BorderOutline, public board::IItemBorderPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IItemBorderPresentationHandler>;
  // One piece of the outline: its view, its cell's border origin and the cells whose rebuild takes it away.
  using ItemBorderData = BorderData;

  // The piece factory is optional: a board without views makes no pieces.
  void Inject(di::Injector& in) { in(_layoutsConfig).Optional(_itemBorderFactory); }
  void Initialize(board::ItemType itemType, std::string templateName) override {
    _itemType = itemType;
    SetTemplate(std::move(templateName));
  }
  board::ItemType DrawnType() const { return _itemType; }
  void RemoveBorder(board::Slot& slot) override { RemoveBordersOf(slot); }
  void UpdateSlotAndAdjacentSlotsBorder(board::Slot& slot, bool isInitial) override {
    BorderOutline::UpdateSlotAndAdjacentSlotsBorder(slot, isInitial);
  }

 protected:
  bool HoldsKind(const board::Slot& slot) const override;
  bool HoldsAnyEntity(const board::Slot& slot) const override;
  engine::Transform* ParentView(const board::Slot& slot) const override;
  BorderController* MakeView(const BorderCreationData& data) override;

 private:
  ItemBorderController::Factory* _itemBorderFactory = nullptr;
  board::ItemType _itemType{};
};

}  // namespace tilvane::board_view
