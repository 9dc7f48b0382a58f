// A placed element of the interface (an offer or event button in a placement slot), made from the object
// template at the resource path given to its factory.
#pragma once
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class UIPlacementElement : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<UIPlacementElement*, std::string> {};
  ~UIPlacementElement() override;
};

}  // namespace tilvane::ui
