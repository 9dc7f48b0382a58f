// One team's row on the rating page: place, badge, name, members against the team maximum and score, with
// the place's marker; the player's own team is drawn in blue. A tap runs the row's click callback.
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
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamBadgePopUpController;
struct TeamAvatarsConfig;

class RatingTeamEntityController final : public engine::Component, public di::IInjectable {
 public:
  class Factory
      : public di::PlaceholderFactory<RatingTeamEntityController*, TeamRatingEntityModel, int, std::function<void()>> {};
  static void RegisterTemplate(std::string_view path);
  static constexpr const char* BlueBackground = "league_row_owner";
  static constexpr const char* BlueBackgroundBox = "box_blue";

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* teamNameText = nullptr;
  gui::Text* teamMembersCountText = nullptr;
  gui::Text* teamScoreCountText = nullptr;
  gui::Text* teamRank = nullptr;
  TeamBadgePopUpController* badge = nullptr;
  engine::GameObject* goldenRank = nullptr;
  engine::GameObject* blueRank = nullptr;
  engine::GameObject* orangeRank = nullptr;
  engine::GameObject* normalRank = nullptr;
  engine::GameObject* youRank = nullptr;
  gui::Button* button = nullptr;
  gui::Image* recordBackground = nullptr;
  gui::Image* levelBackground = nullptr;
  gui::Image* memberCountBackground = nullptr;

  core::Event<> ButtonPressed;

  const TeamRatingEntityModel& Model() const { return _model; }
  int Rank() const { return _rank; }
  void Init();
  void SetRank();
  void SetYouBackgrounds();

 protected:
  void Start() override;

 private:
  TeamRatingEntityModel _model;
  int _rank = 0;
  std::function<void()> _onClick;
  const TeamAvatarsConfig* _avatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::teams
