// The overlay that shows one map item up close.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

class MapItemPreviewController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<MapItemPreviewController*> {};
};

}  // namespace tilvane::meta
