// A page-level loading view of the team panel: shows or hides its `parent` object.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::teams {

class ILoadingPanelController {
 public:
  virtual ~ILoadingPanelController() = default;
  virtual void SetActive(bool active) = 0;
};

class LoadingPanelController final : public engine::Component, public ILoadingPanelController {
 public:
  engine::GameObject* parent = nullptr;  // set with the template
  void SetActive(bool active) override;
};

}  // namespace tilvane::teams
