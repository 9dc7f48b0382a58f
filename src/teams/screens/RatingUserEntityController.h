// One player's row on the rating page: place, avatar, name (the guest text when empty), the team's name and
// badge (hidden without a team) and the score, with the place's marker; the player's own row is drawn in
// blue. A tap runs the row's click callback.
#pragma once
#include <functional>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "teams/screens/RatingEntityModels.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamBadgePopUpController;
struct TeamAvatarsConfig;
struct TeamConfig;

class RatingUserEntityController final : public engine::Component, public di::IInjectable {
 public:
  class Factory
      : public di::PlaceholderFactory<RatingUserEntityController*, PlayerRatingEntityModel, int, std::function<void()>> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* userNameText = nullptr;
  gui::Text* userLevelText = nullptr;
  gui::Text* userRank = nullptr;
  gui::Text* teamName = nullptr;
  gui::Image* playerAvatar = nullptr;
  TeamBadgePopUpController* badge = nullptr;
  engine::GameObject* goldenRank = nullptr;
  engine::GameObject* blueRank = nullptr;
  engine::GameObject* orangeRank = nullptr;
  engine::GameObject* normalRank = nullptr;
  engine::GameObject* youRank = nullptr;
  gui::Image* recordBackground = nullptr;
  gui::Image* levelBackground = nullptr;
  gui::Button* button = nullptr;

  core::Event<> ButtonPressed;

  const PlayerRatingEntityModel& Model() const { return _model; }
  int Rank() const { return _rank; }
  void Init();
  void SetName();
  void SetProfileAvatar();
  void SetTeamProperties();
  void SetRanking();
  void SetYouBackgrounds();

 protected:
  void Start() override;

 private:
  PlayerRatingEntityModel _model;
  int _rank = 0;
  std::function<void()> _onClick;
  const TeamAvatarsConfig* _avatars = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  social::IProfileAvatars* _profileAvatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::teams
