// One outline piece of a tile area; made from the template path its factory is given.
#pragma once
#include <string>

#include "board_view/BorderController.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board_view {

class TileBorderController : public BorderController {
 public:
  class Factory : public di::PlaceholderFactory<TileBorderController*, std::string, BorderCreationData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }
};

}  // namespace tilvane::board_view
