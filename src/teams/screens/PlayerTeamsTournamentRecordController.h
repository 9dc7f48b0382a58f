// One player's row in the teams tournament's standings: rank, display name, crowns, the leader mark and the
// reward of the rank (entry rank - 1 of the players' rewards; none beyond them). The player's own row is drawn
// in blue. The reward button opens an information bubble; while one is open anywhere, a press of another
// reward button closes it through the UI hub's pointer-down event instead. Names are player-written: shown
// as plain text.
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
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::teams {

class TeamsTournamentData;

struct PlayerTeamsTournamentRecordModel {
  bool IsLeader = false;
  int Rank = 0;
  std::string DisplayName;
  int Crowns = 0;
  bool IsOwner = false;
  std::string AvatarUrl;
  std::function<void()> OnBubbleOpened;
};

class PlayerTeamsTournamentRecordController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PlayerTeamsTournamentRecordController*, PlayerTeamsTournamentRecordModel> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* crownsText = nullptr;
  gui::Text* rankText = nullptr;
  gui::Text* displayNameText = nullptr;
  engine::GameObject* leaderObject = nullptr;
  gui::Image* rewardImage = nullptr;
  gui::Text* rewardCountText = nullptr;
  engine::GameObject* rewardObject = nullptr;
  gui::Image* backGroundImage = nullptr;
  gui::Image* scoreBox = nullptr;
  gui::Image* rankBox = nullptr;
  gui::Image* profileAvatar = nullptr;
  engine::GameObject* bubbleObject = nullptr;
  gui::Button* rewardButton = nullptr;

  const PlayerTeamsTournamentRecordModel& Model() const { return _model; }
  void SetupUi();
  void SetupReward();
  void SetupAvatar();
  void SetupAsOwnerRecord();
  void OnPointerDown();
  void OnRewardButtonClicked();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PlayerTeamsTournamentRecordModel _model;
  const app::TeamsTournamentConfig* _config = nullptr;
  TeamsTournamentData* _data = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const ui::UIHelper* _uiHelper = nullptr;
  social::IProfileAvatars* _profileAvatars = nullptr;
  core::Event<>::Id _pointerDownSubscription = 0;
};

}  // namespace tilvane::teams
