// One team's row in the teams tournament's standings: rank, badge, name, crowns and the coins its rank would
// earn (the first item of the first team reward whose range holds the rank, shown undivided; hidden below 1).
// The player's own team is drawn in blue. The coins button opens an information bubble and tells the popup,
// which hides every row's bubble on the next press. Team names are player-written: shown as plain text.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct TeamsTournamentConfig;
}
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
class TeamsTournamentMainPopupController;
struct TeamAvatarsConfig;

struct TeamTeamsTournamentRecordModel {
  std::string TeamId;
  int Rank = 0;
  std::string TeamName;
  int Crowns = 0;
  std::string Avatar;  // the badge id as decimal text
  bool IsSelfTeam = false;
  TeamsTournamentMainPopupController* MainPopup = nullptr;
  std::function<void()> OnBubbleOpened;
};

class TeamTeamsTournamentRecordController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamTeamsTournamentRecordController*, TeamTeamsTournamentRecordModel> {};
  static void RegisterTemplate(std::string_view path);
  static constexpr const char* BlueBg = "teams_tournament_row_blue";
  static constexpr const char* BlueBoxFrame = "teams_tournament_box_blue";

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* teamName = nullptr;
  gui::Text* crownsCountText = nullptr;
  gui::Text* rankText = nullptr;
  gui::Button* button = nullptr;
  TeamBadgePopUpController* teamBadgePopUpController = nullptr;
  gui::Text* coinsCount = nullptr;
  engine::GameObject* coinsContainer = nullptr;
  gui::Image* backGroundImage = nullptr;
  gui::Image* scoreBox = nullptr;
  gui::Image* rankBox = nullptr;
  engine::GameObject* bubbleObject = nullptr;
  gui::Button* coinsButton = nullptr;
  engine::GameObject* crownsView = nullptr;  // the tutorial points at it

  const TeamTeamsTournamentRecordModel& Model() const { return _model; }
  void SetupUi();
  void SetupAvatar();
  void SetupPrize();
  void SetupAsOwnerRecord();
  int GetCoinsCount() const;
  void OnCoinsButtonClicked();
  void OnPointerDown();
  // Opening the team's details; the map binds the way it is done.
  core::Event<const TeamTeamsTournamentRecordModel&> OnButtonClicked;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TeamTeamsTournamentRecordModel _model;
  const app::TeamsTournamentConfig* _config = nullptr;
  const TeamAvatarsConfig* _avatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<>::Id _pointerDownSubscription = 0;
};

}  // namespace tilvane::teams
