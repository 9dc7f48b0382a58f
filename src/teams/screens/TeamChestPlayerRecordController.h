// One contributor's row in the team chest's main popup: keys, rank, display name (plain text), the leader
// mark, the personal prize of the rank (none beyond the rewarded ranks; greyed while the row has no keys) and
// the avatar. The player's own row is drawn in blue; on it, within the rewarded ranks and with no keys yet, a
// tap opens a hint bubble. One bubble at a time: while one is open, a tap closes it through the UI hub's
// pointer-down event, which every row listens to while enabled.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct TeamChestConfig;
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

class TeamChestData;

struct PlayerTeamChestRecordModel {
  bool IsLeader = false;
  int Rank = 0;
  std::string DisplayName;
  int Keys = 0;
  bool IsOwner = false;
  std::string AvatarUrl;
};

class TeamChestPlayerRecordController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamChestPlayerRecordController*, PlayerTeamChestRecordModel> {};
  static void RegisterTemplate(std::string_view path);
  static constexpr const char* BlueBg = "league_row_owner";
  static constexpr const char* BlueBoxFrame = "box_blue";

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* keysText = nullptr;
  gui::Text* rankText = nullptr;
  gui::Text* displayNameText = nullptr;
  engine::GameObject* leaderObject = nullptr;
  engine::GameObject* rewardObject = nullptr;
  gui::Image* rewardImage = nullptr;
  gui::Text* rewardCountText = nullptr;
  gui::Image* backGroundImage = nullptr;
  gui::Image* rankBox = nullptr;
  gui::Image* keysBox = nullptr;
  gui::Image* profileAvatar = nullptr;
  gui::Button* bubbleButton = nullptr;
  engine::GameObject* hintBubble = nullptr;

  const PlayerTeamChestRecordModel& Model() const { return _model; }
  void SetupUi();
  void SetupReward();
  void SetupAsOwnerRecord();
  void OnBubbleButtonClicked();
  void OnPointerDown();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PlayerTeamChestRecordModel _model;
  const app::TeamChestConfig* _config = nullptr;
  TeamChestData* _data = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  social::IProfileAvatars* _profileAvatars = nullptr;
  core::Event<>::Id _pointerDownSubscription = 0;
};

}  // namespace tilvane::teams
