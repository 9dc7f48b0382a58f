// The task list's advert slots. TaskListAdController shows, half a second after it is made, the native
// banner slot and the rewarded slot that the advert manager allows (the general task list condition and the
// zone's own), then lays the list out again. The native banner slot asks for a banner when it starts and
// fills it when one is ready: its texts come from the advert network and are shown as plain text, never read
// as markup; a banner missing fields shows what it has. The rewarded slot plays its zone's advert on a press
// and hides itself once the advert has ended.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::economy {
class AdNetworkManager;
class RewardManager;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Button;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class ContentSizeFitterUpdater;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class TaskListNativeBannerAdController;
class TaskListRewardedAdController;

class TaskListAdController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float CheckDelay = 0.5f;

  TaskListNativeBannerAdController* nativeBannerAdController = nullptr;
  TaskListRewardedAdController* rewardedAdController = nullptr;
  ui::ContentSizeFitterUpdater* contentSizeFitterUpdater = nullptr;

  void Inject(di::Injector& in) override;
  void CheckAdAvailability();

 protected:
  void Awake() override;

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

class TaskListNativeBannerAdController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* adContents = nullptr;
  gui::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
  gui::Image* iconImage = nullptr;
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Text* buttonText = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  // The banner's show callback.
  void ShowAd(const std::string& title, const std::string& description, const std::string& callToAction,
              const std::string& icon);

 protected:
  void Awake() override;
  void Start() override;

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

class TaskListRewardedAdController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  // Grants the zone's reward and hides the slot; the slot's own flow leaves the reward to the advert service.
  void GrantReward();
  void OnAdComplete();

 protected:
  void Awake() override;

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::meta
