// One outline piece of a multi-cell item; made from the template path its factory is given.
#pragma once
#include <string>

#include "board_view/BorderController.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board_view {

class ItemBorderController : public BorderController {
 public:
  class Factory : public di::PlaceholderFactory<ItemBorderController*, std::string, BorderCreationData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }
};

}  // namespace tilvane::board_view
