// The outline of a chunk of chocolate boxes. Its presentation arrives with its feature.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ChocolateBoxBorderController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ChocolateBoxBorderController*> {};
};

}  // namespace tilvane::board_view
