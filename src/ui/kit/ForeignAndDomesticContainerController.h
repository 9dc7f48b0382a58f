// Shows the foreign or the domestic variant of a piece of UI, by the build's edition; either may be missing.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::ui {

class ForeignAndDomesticContainerController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* foreignObject = nullptr;
  engine::GameObject* domesticObject = nullptr;

  void Inject(di::Injector& in) override;
};

}  // namespace tilvane::ui
