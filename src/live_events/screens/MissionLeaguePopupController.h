// The main popup of a mission league (SquidGamePopupController, NewSquidGamePopupController): the game (or
// missions) tab and the leaderboard tab, the info and claim buttons, and the ways out to other features.
//
// When it starts: a due league tutorial runs with the popup's leaderboard switch and its end (which reopens
// the league once this popup has closed); the claim button shows while a reward can be claimed, the game-tab
// button only while the run is active; the timer follows RemainingTime; a tournament score update shows the
// leaderboard badge; the popup opens on the game tab, or on the leaderboard tab once post-active.
// When the run ends (neither active nor post-active) the popup closes itself; in the second generation a
// run that turns post-active closes it and opens it again in its post-active form.
//
// Every way out first marks that the close must not return the map to Default: a feature transition shows
// that feature's popup through the queue when its client record is active (else nothing happens); NL when it
// is ready to activate opens its start popup and leaves this popup open; `OpenPreLevel` goes to the next
// level's pre-level popup (the second generation opens NL instead while any kind of it runs); the shop goes
// to Default, then to the shop's default state. Any other close returns the map to Default.
// Main thread only.
#pragma once
#include <functional>
#include <memory>

#include "live_events/screens/IMissionLeagueMapFlow.h"
#include "live_events/screens/MissionLeagueSmallPopups.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui
namespace tilvane::economy {
class ShopStateManager;
}

namespace tilvane::live_events {

class LiveEventPopupsManager;
class MissionLeagueInfoPopupController;
class MissionLeagueScreenData;
class NLManager;
class NLMetaManager;

class MissionLeaguePopupController : public ui::PopupController, public di::IInjectable {
 public:
  static constexpr float FadeDuration = 0.2f;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  ui::TimerController* timerController = nullptr;
  gui::Text* titleText = nullptr;
  engine::GameObject* gameTab = nullptr;
  engine::GameObject* leaderboardTab = nullptr;
  gui::Button* gameTabButton = nullptr;
  gui::Button* leaderboardTabButton = nullptr;
  gui::Button* infoButton = nullptr;
  gui::Button* claimRewardButton = nullptr;
  engine::GameObject* gameTabSelected = nullptr;
  engine::GameObject* gameTabNotSelected = nullptr;
  engine::GameObject* leaderboardTabSelected = nullptr;
  engine::GameObject* leaderboardTabNotSelected = nullptr;
  engine::GameObject* leaderboardTabBadge = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  // The parts the league's tutorial points at. The first league: its mission cards and its step marks (the
  // day's status); the second: its daily bar, league slider, league icons and prizes. Both: the leaderboard
  // tab's top-players list, which the tutorial fills with sample rows of its own.
  engine::GameObject* cardsContainer = nullptr;
  engine::GameObject* statusContainer = nullptr;
  engine::GameObject* dailyProgressBar = nullptr;
  engine::GameObject* leagueSlider = nullptr;
  engine::GameObject* leagueIconsContainer = nullptr;
  engine::GameObject* prizesContainer = nullptr;
  engine::GameObject* topPlayersRecordsContainer = nullptr;

  void OnTabButtonClicked(bool isGameTab, bool isForTutorial = false);
  void OnInfoButtonClicked();
  void OnClaimButtonClicked();
  bool IsGameTabShown() const;
  bool IsLeaderboardTabShown() const;

  // The ways out the mission cards use.
  void ChangeStateToPopup(MissionLeagueMapPopup popup);
  void ChangeState(MissionLeagueMapState state);
  void OpenPreLevel();
  void OpenShopPopup();
  void OpenNLPopup();
  void OpenCatEventPopup() { ChangeStateToPopup(MissionLeagueMapPopup::CatSaga); }
  void OpenProgressiveDiscountPopup() { ChangeStateToPopup(MissionLeagueMapPopup::ProgressiveDiscount); }
  void OpenSeasonPassPopup() { ChangeStateToPopup(MissionLeagueMapPopup::SeasonPass); }
  void OpenRewardPassPopup() { ChangeStateToPopup(MissionLeagueMapPopup::RewardPass); }
  void OpenChainOfferPopup() { ChangeStateToPopup(MissionLeagueMapPopup::ChainOffer); }
  void OpenParrotEventPopup() { ChangeStateToPopup(MissionLeagueMapPopup::Parrot); }
  void OpenEndlessTreasurePopup() { ChangeStateToPopup(MissionLeagueMapPopup::EndlessTreasure); }
  void ShowAllStepsCompleteReward() {}

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

  // For tests and tools without a container.
  void SetData(MissionLeagueScreenData* data) { _data = data; }
  MissionLeagueScreenData* Data() const { return _data; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // Makes the generation's info popup; null without a factory.
  virtual MissionLeagueInfoPopupController* CreateInfoPopup() = 0;
  MissionLeagueScreenData* _data = nullptr;

 private:
  void OnActivationStateChange();
  void ShowTab(bool isGameTab);
  void ShowLeaderboardError(std::function<void()> afterUpdate);
  void FadeTo(float alpha, std::function<void()> onComplete);

  IMissionLeagueMapFlow* _flow = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  LiveEventPopupsManager* _livePopups = nullptr;
  NLManager* _nlManager = nullptr;
  NLMetaManager* _nlMetaManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  rx::CompositeDisposable _subscriptions;
  core::Event<>::Id _activationSubscription = 0;
  core::Event<>::Id _scoreSubscription = 0;
  std::function<void()> _closeCompleteAction;
  bool _skipDefaultState = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SquidGamePopupController final : public MissionLeaguePopupController {
 public:
  class Factory : public di::PlaceholderFactory<SquidGamePopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  MissionLeagueInfoPopupController* CreateInfoPopup() override;

 private:
  SquidGameInfoPopupController::Factory* _infoFactory = nullptr;
};

class NewSquidGamePopupController final : public MissionLeaguePopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGamePopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  MissionLeagueInfoPopupController* CreateInfoPopup() override;

 private:
  NewSquidGameInfoPopupController::Factory* _infoFactory = nullptr;
};

}  // namespace tilvane::live_events
