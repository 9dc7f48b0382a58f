// The team name in the team panel's header. Player-written, so it is shown as plain text (never read as
// markup) with bad words starred. It follows the created, joined and edited team, and hides while the rating
// page is open.
#pragma once
#include <string_view>

#include "platform/di/IInjectable.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Component.h"
#include "platform/core/Event.h"
#include "platform/engine/Object.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class TeamTabBaseController;

class TeamNameController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set with the template: the label, and the rating page's view (may be null).
  gui::Text* _teamName = nullptr;
  engine::Ref<TeamTabBaseController> ratingTab;

  void SetTeamNameText(std::string_view text) { SetName(text); }
  void SetName(std::string_view text);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  bool _subscribed = false;
  di::SignalSubscription _created, _edited, _joined;
  core::Event<>::Id _pageOpened = 0, _pageClosed = 0;
};

}  // namespace tilvane::teams
