// The control that plays a task faster; the Task state makes it once and keeps it across tasks.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

class FastForwardController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<FastForwardController*> {};
};

}  // namespace tilvane::meta
