// One prize box along the team chest's bar. It shows its threshold until the team reaches it, then its open
// button, then, once claimed, its opened picture. A box out of reach in a popup made after the active phase is
// grey. Opening needs keys of the player's own: without, the no-participation bubble. A claimed box shows so
// at once; its prizes are listed on the reward screens and, once they close, claimed on the server and granted
// when the server accepts (a refusal shows nothing and grants nothing).
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::economy {
class RewardManager;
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

class TeamChestData;
class TeamChestMainPopupController;
class TeamChestManager;

struct TeamChestBoxData {
  engine::Vector3 position;
  engine::Transform* parent = nullptr;
  float scale = 1.0f;
  int score = 0;
  TeamChestMainPopupController* teamChestMainPopupController = nullptr;
  int id = 0;
  std::vector<app::ShopItem> prizes;
  bool isActiveSate = false;
  std::string closedChestSprite;
  std::string openChestSprite;
};

class TeamChestBoxController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamChestBoxController*, TeamChestBoxData> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Image* chestImage = nullptr;
  gui::Text* keyCountText = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* chestInfoButton = nullptr;
  engine::GameObject* claimedMark = nullptr;
  engine::GameObject* prizeBubble = nullptr;
  engine::Transform* prizeContainer = nullptr;
  engine::GameObject* noParticipationBubble = nullptr;

  void Initialize();
  void UpdateState();
  void OnOpenButtonClicked();
  void OnChestInfoButtonClicked();
  bool IsClaimed() const { return _claimedState; }
  const TeamChestBoxData& Data() const { return _data; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideBubbles();
  void ShowPrizes();
  bool OwnRecordHasClaimed() const;

  TeamChestBoxData _data;
  TeamChestManager* _manager = nullptr;
  TeamChestData* _chestData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  bool _claimedState = false;
  core::Event<>::Id _progressSubscription = 0;
  core::Event<>::Id _activationSubscription = 0;
  core::Event<>::Id _pointerDownSubscription = 0;
};

}  // namespace tilvane::teams
