// A pass's activation popup: before the event, what is coming; while it runs, what to do, with a button to
// the pass popup; the event's time left either way. The event turning active while it is open, with its
// activation scenario not yet played, starts the scenario (the season pass's popup closes for it, the
// reward pass's lays itself out again). The season pass and the reward pass each have their popup.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::live_events {
class BaseSeasonPassManager;
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class PopupManager;
class RewardPassMetaManager;
class SeasonPassMetaManager;

class BasePassActivationPopupController : public ui::PopupController, public di::IInjectable {
 public:
  ~BasePassActivationPopupController() override;
  void Inject(di::Injector& in) override;

  gui::Button* activeModeButton = nullptr;
  engine::GameObject* preActiveModeDescription = nullptr;
  engine::GameObject* activeModeDescription = nullptr;
  ui::TimerController* timerController = nullptr;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  void Layout();
  bool IsActiveMode();

 protected:
  virtual live_events::BaseSeasonPassManager* Pass() = 0;
  // The button: queue the pass popup.
  virtual void OpenPassPopup() = 0;
  virtual void OnActivationStateChange() = 0;
  void Start() override;
  void OnDestroy() override;

  PopupManager* _popupManager = nullptr;

 private:
  void Release();
  ui::UIEventManager* _uiEventManager = nullptr;
  live_events::BaseSeasonPassManager* _subscribed = nullptr;
  std::uint64_t _subscription = 0;
  rx::Subscription _timerSubscription;
};

class SeasonPassActivationPopupController final : public BasePassActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassActivationPopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  live_events::BaseSeasonPassManager* Pass() override;
  void OpenPassPopup() override;
  void OnActivationStateChange() override;

 private:
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  SeasonPassMetaManager* _seasonPassMetaManager = nullptr;
};

class RewardPassActivationPopupController final : public BasePassActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<RewardPassActivationPopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  live_events::BaseSeasonPassManager* Pass() override;
  void OpenPassPopup() override;
  void OnActivationStateChange() override;

 private:
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  RewardPassMetaManager* _rewardPassMetaManager = nullptr;
};

// The layout both passes' activation popups share, under `root` (a new template's root).
template <class TPopup>
void BuildPassActivationPopup(engine::GameObject& root, const char* titleKey);

}  // namespace tilvane::meta
