// The team chest's main popup: the team's badge and name, the bar of the team's keys with the prize boxes
// along it and the final chest at its end, the remaining-keys text, the countdown or the results state, and
// the contributors ranked by keys (the player's own row also pinned at the top and the bottom).
//
// Made, it marks the main popup shown for this map visit and clears the keys waiting for the map's button.
// The bar starts at the total the player last saw and fills to the team's total; the final chest can be
// opened only once the bar has been seen full. Opening it claims it on the server first, behind the loading
// overlay: a refusal (or a failed member list) hides the overlay and shows the group-connection error and
// grants nothing; a success shows the reward screens and grants the chest's prizes, then the personal prize
// of the player's rank. Prize bubbles show each prize's own count. Closes itself when the event finishes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ShopItem.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "teams/screens/TeamChestBoxController.h"
#include "teams/screens/TeamChestInfoPopupController.h"
#include "teams/screens/TeamChestPlayerRecordController.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"

namespace tilvane::app {
class LocalizationHelper;
}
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
namespace tilvane::server {
class IErrorMessages;
}
namespace tilvane::ui {
class SliderProgressionStepController;
class StickyScrollView;
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class ITeamChestPopups;
class ITeamLoadingOverlay;
class ITeamsTournamentRewardsCanvas;
struct TeamAvatarsConfig;
class TeamBadgePopUpController;
class TeamChestData;
class TeamChestManager;

// `format` with its "{0}" replaced by the count.
std::string FormatCount(const std::string& format, int count);

class TeamChestMainPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamChestMainPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* infoButton = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* chestInfoButton = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* continueButton = nullptr;
  ui::TimerController* timerController = nullptr;
  engine::GameObject* resultsState = nullptr;
  ui::SliderProgressionStepController* progress = nullptr;
  engine::Transform* startBox = nullptr;
  engine::Transform* endBox = nullptr;
  engine::Transform* boxesParent = nullptr;
  gui::Image* finalChestImage = nullptr;
  gui::Text* finalChestKeyCount = nullptr;
  engine::GameObject* openedState = nullptr;
  gui::Text* remainingKeysText = nullptr;
  engine::Transform* rowsContainer = nullptr;
  ui::StickyScrollView* stickyScrollView = nullptr;
  TeamBadgePopUpController* teamBadge = nullptr;
  gui::Text* teamNameText = nullptr;
  engine::GameObject* prizeBubble = nullptr;
  engine::Transform* prizeContainer = nullptr;
  engine::GameObject* alreadyClaimedBubble = nullptr;
  engine::GameObject* noParticipationBubble = nullptr;
  board::AnimationConfig fillAnimationConfig{1.0f, 0.3f, 0.0f};
  board::AnimationConfig fadeAnimation{0.25f, 0.0f, 0.0f};

  core::Event<> ProgressBarAnimationComplete;

  void SetupUI();
  void CreateChests();
  void CreateLeaderBoard();
  void SetupStateUi();
  void UpdateProgress();
  void UpdateRemainingKeysText();
  void OnOpenButtonClicked();
  void OnChestInfoButtonClicked();
  engine::Vector3 SetBoxPosition(int score) const;

  // For the boxes: one resource item view per prize, each with its own count, scaled as configured.
  void FillPrizeBubble(engine::Transform& container, const std::vector<app::ShopItem>& prizes);
  // The team chest's reward screen; onDestroy runs when it goes (at once without one).
  void OpenChestRewardScreen(const std::string& closedSprite, const std::string& openedSprite,
                             std::vector<app::ShopItem> rewards, std::function<void()> onDestroy);
  // The reward screen listing `prizes`; onClosed runs when it closes (at once without one).
  void ShowRewards(std::vector<app::ShopItem> prizes, std::function<void()> onClosed);
  void FadeInBubble(engine::GameObject& bubble);

  const std::vector<TeamChestBoxController*>& Boxes() const { return _boxes; }
  const std::vector<TeamChestPlayerRecordController*>& Rows() const { return _rows; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SaveSeenKeys();
  void SetupProgressSeen();
  void SetupTeamInfo();
  void SetupChestItems();
  void HideBubbles();
  void ShowTeamChestPrize();
  void CreateChestPrizes();
  void ShowPlayerPrizes();
  void CloseSelf();
  // The Popups table's text for `key`, or the English text.
  std::string Text(const char* key, const char* english) const;

  TeamChestManager* _manager = nullptr;
  TeamChestData* _data = nullptr;
  ITeamChestPopups* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  server::IErrorMessages* _errorMessages = nullptr;
  ITeamLoadingOverlay* _loadingOverlay = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const TeamAvatarsConfig* _avatars = nullptr;
  TeamChestBoxController::Factory* _boxFactory = nullptr;
  TeamChestPlayerRecordController::Factory* _rowFactory = nullptr;
  TeamChestInfoPopupController::Factory* _infoPopups = nullptr;
  ui::ResourceItemController::Factory* _resourceItems = nullptr;
  ui::RewardsCanvasTeamChestController::Factory* _chestRewards = nullptr;
  ITeamsTournamentRewardsCanvas* _rewardsCanvas = nullptr;
  const app::LocalizationHelper* _localization = nullptr;
  std::vector<TeamChestBoxController*> _boxes;
  std::vector<TeamChestPlayerRecordController*> _rows;
  rx::Subscription _timer;
  core::Event<>::Id _updateSubscription = 0;
  core::Event<>::Id _activationSubscription = 0;
  core::Event<>::Id _progressSubscription = 0;
  core::Event<>::Id _pointerDownSubscription = 0;
  bool _isActive = false;
  bool _isSetup = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
