// The prize in box, played inside this popup. A round costs coins (`GetNextRoundCost`) unless the free round
// is due; in a round the player opens one box of the row per level. The other boxes show what they would
// have held. A hidden jester (the level's `jesterChance`, never twice in a row) greys the collected row until
// the player pays the next jester penalty to go on, or walks away with nothing; otherwise the reward flies to
// the collected row and the ladder climbs a level, stage by stage (the boxes' skin is "Level n" up to the
// fifth stage). The thirtieth successful box wins the grand prize. Claim or close ends a round: the grand
// prize is granted with the row at once, otherwise the leaving popup asks first.
//
// Round state lives with the popup; the manager's IsJester outlives it. Every delay and countdown ends with
// the popup. Faults we guard: a level with fewer rewards than boxes leaves the extra boxes empty; a grand
// prize with no coins collected adds a coin line of its count; leaving with nothing collected closes the
// popup. Main thread only.
#pragma once
#include <chrono>
#include <functional>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/tween/Tween.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class StringDatabase;
class UiSfxManager;
struct PrizeInBoxConfig;
struct PrizeInBoxLevel;
}  // namespace tilvane::app
namespace tilvane::economy {
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IPrizeInBoxMapFlow;
class PrizeInBoxLeavePopupController;
class PrizeInBoxManager;
class PrizeInBoxRewardBoxController;
class PrizeInBoxRewardContainerController;

// The rules of the prize in a box, a popup of their own opened by the game popup's info button.
class PrizeInBoxInfo final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<PrizeInBoxInfo*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

class PrizeInBoxPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PrizeInBoxPopupController*> {};
  // The thirtieth successful box of a round wins the grand prize.
  static constexpr int GrandPrizeLevel = 29;
  // The skin follows the stage up to the fifth.
  static constexpr int LastSkinnedStage = 4;
  // The avoided jester is shown on one of this many other boxes.
  static constexpr int AvoidedJesterCandidates = 3;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing unless said.
  std::vector<PrizeInBoxRewardBoxController*> boxes;  // at least four
  anim::SkeletonAnimation* levelsList = nullptr;
  anim::SkeletonAnimation* grandPrize = nullptr;
  anim::SkeletonAnimation* character = nullptr;
  engine::Transform* jesterCenterPos = nullptr;
  engine::Transform* collectedPrizesBone = nullptr;
  std::vector<PrizeInBoxRewardContainerController*> rewardContainer;
  gui::Text* grandPrizeText = nullptr;
  gui::Button* continueButton = nullptr;
  gui::Button* claimButton = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Button* infoButton = nullptr;
  PrizeInBoxLeavePopupController* leavingPopup = nullptr;
  engine::GameObject* popupPanel = nullptr;
  app::LocalizationEntry continueString;
  app::LocalizationEntry playTextString;
  gui::Text* continueText = nullptr;
  gui::Text* playText = nullptr;
  engine::GameObject* continueFreeText = nullptr;
  engine::GameObject* continueNotFreeText = nullptr;
  engine::GameObject* playFreeText = nullptr;
  engine::GameObject* playNotFreeText = nullptr;
  std::vector<gui::Text*> numbers;
  engine::GameObject* blackMask = nullptr;
  std::vector<engine::GameObject*> infoObjects;
  std::vector<engine::GameObject*> timerObjects;
  ui::TimerController* nextFreeTime = nullptr;
  engine::GameObject* jesterText = nullptr;
  engine::GameObject* nextStageText = nullptr;
  engine::GameObject* grandPrizeWonRaysCenter = nullptr;
  anim::SkeletonAnimation* grandPrizeWonRays = nullptr;
  engine::GameObject* yourRewardsText = nullptr;
  engine::GameObject* grandPrizeStaticText = nullptr;

  // The round as it stands.
  int CurrentStage() const { return _currentStage; }
  int CurrentLevel() const { return _currentLevel; }
  int GlobalLevel() const { return _globalLevel; }
  bool IsStarted() const { return _isStarted; }
  bool IsJester() const { return _isJester; }
  bool IsWon() const { return _isWon; }
  bool IsNewStage() const { return _isNewStage; }
  // The box whose avoided jester was shown at the last opening, or -1.
  int AvoidedJesterBox() const { return _avoidedJesterBox; }
  // What the round has collected so far, one line per resource type.
  const std::vector<app::ShopItem>& Collected() const { return _collected; }

  void OnPlayClicked();
  void OpenBox(int boxIndex);
  void OnContinueClicked();
  void OnClaimClicked();
  void OnCloseClicked();

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind(gui::Button* button, std::function<void()> action);
  void SetupFreeRound();
  bool HasFreeRound() const;
  const app::PrizeInBoxLevel* Level() const;
  int JesterPrice() const;
  void ShowReward(PrizeInBoxRewardBoxController& box, std::vector<app::ShopItem>& pool);
  void StartJester(PrizeInBoxRewardBoxController& box);
  void Pass();
  void WinGrandPrize();
  void FinishLevel(PrizeInBoxRewardBoxController& box);
  void OnBoxesClosed();
  void Stash(PrizeInBoxRewardBoxController& box);
  void GreyRow(bool grey);
  void JumpBoxes();
  void ShowBoxButtons(bool shown);
  void Grant(std::vector<app::ShopItem> items);
  void Later(float seconds, std::function<void()> action);
  std::string Text(const app::LocalizationEntry& entry) const;

  PrizeInBoxManager* _manager = nullptr;
  IPrizeInBoxMapFlow* _flow = nullptr;
  const app::PrizeInBoxConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  const app::StringDatabase* _strings = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;
  PrizeInBoxInfo::Factory* _infoFactory = nullptr;

  int _currentStage = 0;
  int _currentLevel = 0;
  int _globalLevel = 0;
  int _selectedBox = -1;
  int _jesterPenaltyCounter = 0;
  bool _isJester = false;
  bool _isStarted = false;
  bool _isWon = false;
  bool _isNewStage = false;
  bool _isJesterTutorial = false;
  bool _isPopupDestroyed = false;
  bool _opening = false;
  int _closing = 0;
  int _avoidedJesterBox = -1;
  std::vector<app::ShopItem> _collected;
  double _nextCountdown = 0;
  std::vector<tween::Tween> _tweens;
};

}  // namespace tilvane::live_events
