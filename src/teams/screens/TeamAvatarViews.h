// Two small views of the badge screens. TeamAvatarController swaps the panel header's badge for a cup while
// the rating page is open and brings back the badge that showed before (the team's, or the empty one).
// ChildObjectFitter keeps a container as tall as its content, every frame.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::teams {

class TeamGeneralData;
class TeamTabBaseController;

class TeamAvatarController final : public engine::Component, public di::IInjectable {
 public:
  // Set with the template.
  engine::GameObject* teamBadge = nullptr;
  engine::GameObject* emptyTeamBadge = nullptr;
  engine::GameObject* cup = nullptr;
  engine::Ref<TeamTabBaseController> ratingTab;

  void Inject(di::Injector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRatingOpened();
  void OnRatingClosed();

  TeamGeneralData* _teamGeneralData = nullptr;
  core::Event<>::Id _opened = 0, _closed = 0;
};

class ChildObjectFitter final : public engine::Component {
 public:
  gui::RectTransform* childRect = nullptr;
  gui::RectTransform* parentRect = nullptr;

 protected:
  void Update() override;
};

}  // namespace tilvane::teams
