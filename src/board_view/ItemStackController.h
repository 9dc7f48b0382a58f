// The view node of an item stack: its item views are placed under it. This part ties the stack and its view
// together; the view's movement arrives with the board's gravity presentation.
#pragma once
#include "board/model/entities/IItemStackController.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class ItemStack;
}

namespace tilvane::board_view {

class ItemStackController final : public engine::Component, public board::IItemStackController {
 public:
  class Factory : public di::PlaceholderFactory<ItemStackController*, board::ItemStack*> {};

  void Inject(di::Injector& in);

  // The controller and the stack record each other, and the view moves to the stack's position.
  void Setup(board::ItemStack& itemStack);
  void DisposeItemStack() override { _itemStack = nullptr; }
  board::ItemStack* ItemStack() const { return _itemStack; }

 private:
  board::ItemStack* _itemStack = nullptr;
};

}  // namespace tilvane::board_view
