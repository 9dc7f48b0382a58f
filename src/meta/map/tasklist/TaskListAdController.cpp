/*
 * Decides which of the task list's advert slots are seen and runs both slots' adverts. The parent
 * hides the two slots on waking and lets CheckAdAvailability switch them back on after the delay.
 * The banner slot works in two hops: its request yields a response id and a provider, and handing
 * both back yields the texts that reach ShowAd, which also counts the showing. Services are
 * injected as optional, so each use of one is guarded by a null check. Callbacks that may arrive
 * after the list has gone hold an engine::Ref and test it before touching the component.
 */
#include "meta/map/tasklist/TaskListAdController.h"

#include <vector>

#include "app/services/CoroutineHandler.h"
#include "app/text/Fa.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/RewardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "storage/AdNetworkData.h"
#include "storage/AdZone.h"
#include "storage/BinaryDate.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void TaskListAdController::Inject(di::Injector& in) { in.Optional(_adNetworkManager).Optional(_coroutineHandler); }

void TaskListAdController::Awake() {
  // Both slots start hidden so that neither flashes up before its zone has been checked. Without a
  // coroutine handler no check is scheduled, and they stay hidden until CheckAdAvailability is
  // called from elsewhere.
  if (nativeBannerAdController != nullptr) nativeBannerAdController->gameObject().SetActive(false);
  if (rewardedAdController != nullptr) rewardedAdController->gameObject().SetActive(false);
  if (_coroutineHandler == nullptr) return;
  _coroutineHandler->ActionAfterDelay(CheckDelay, [alive = engine::Ref<TaskListAdController>(this)] {
    if (alive) alive->CheckAdAvailability();
  });
}

void TaskListAdController::CheckAdAvailability() {
  // False when there is no advert manager, which also protects the zone checks below: they follow
  // "general &&", so the manager is dereferenced only when it exists.
  const bool general = _adNetworkManager != nullptr && _adNetworkManager->HasGeneralTaskListAdCondition();
  if (nativeBannerAdController != nullptr)
    nativeBannerAdController->gameObject().SetActive(
        general && _adNetworkManager->HasAdCondition(storage::AdZone::TaskListNativeBanner));
  if (rewardedAdController != nullptr)
    rewardedAdController->gameObject().SetActive(general &&
                                                 _adNetworkManager->HasAdCondition(storage::AdZone::TaskListRewarded));
  // Asked for after both slots have been set, because showing or hiding either one changes the
  // height of the content.
  if (contentSizeFitterUpdater != nullptr) contentSizeFitterUpdater->UpdateLayoutInFrames(2);
}

void TaskListNativeBannerAdController::Inject(di::Injector& in) {
  in.Optional(_adNetworkManager).Optional(_playerPrefsManager);
}

void TaskListNativeBannerAdController::Awake() {
  if (adContents != nullptr) adContents->SetActive(false);
}

void TaskListNativeBannerAdController::Start() {
  if (_adNetworkManager == nullptr) return;
  _adNetworkManager->RequestTaskListNativeBannerAd(
      [alive = engine::Ref<TaskListNativeBannerAdController>(this)](std::string responseId,
                                                                    economy::AdNetworkSdkManager* provider) {
        if (!alive) return;
        // The manager needs no second null check, since Start returns early without one. The
        // provider goes back together with the response id it came with, so the two stay paired;
        // the inner callback tests the reference again because more time may have passed.
        alive->_adNetworkManager->ShowNativeBannerAd(
            responseId,
            [alive](std::string title, std::string description, std::string callToAction, std::string icon) {
              if (alive) alive->ShowAd(title, description, callToAction, icon);
            },
            provider);
      });
}

void TaskListNativeBannerAdController::ShowAd(const std::string& title, const std::string& description,
                                              const std::string& callToAction, const std::string& icon) {
  if (adContents != nullptr) adContents->SetActive(true);
  // The network's words, never the game's: shown as they are, without markup.
  if (titleText != nullptr) titleText->SetPlainText(title);
  if (descriptionText != nullptr) descriptionText->SetPlainText(description);
  if (buttonText != nullptr) buttonText->SetPlainText(app::Fa::faConvert(callToAction));
  // An empty icon name leaves the sprite the image already has.
  if (iconImage != nullptr && !icon.empty()) iconImage->sprite = icon;
  if (_playerPrefsManager != nullptr && _playerPrefsManager->AdNetworkData) {
    storage::AdNetworkData& data = *_playerPrefsManager->AdNetworkData;
    // The zone's data is changed in a local value and then written back; without SetTaskListNative
    // the new count and time would be lost. The count rises when a banner is shown, not when one
    // is requested: a stored 2 becomes 3 here.
    storage::AdZoneData zone = data.TaskListNative();
    ++zone.usedInADayCount;
    zone.lastUsedTime = storage::BinaryDate::LocalNow();
    data.SetTaskListNative(zone);
  }
  // The new texts may differ in length from the old ones, so the canvases are brought up to date
  // first, and the group is then switched off and on to make it arrange its children again.
  gui::Canvas::ForceUpdateCanvases();
  if (verticalLayoutGroup != nullptr) {
    verticalLayoutGroup->SetEnabled(false);
    verticalLayoutGroup->SetEnabled(true);
  }
}

void TaskListRewardedAdController::Inject(di::Injector& in) {
  in.Optional(_adNetworkManager).Optional(_rewardManager).Optional(_uiEventManager);
}

void TaskListRewardedAdController::Awake() {
  if (button == nullptr) return;
  auto play = [this] {
    if (_adNetworkManager == nullptr) return;
    _adNetworkManager->ShowRewardedAd(storage::AdZone::TaskListRewarded,
                                      [alive = engine::Ref<TaskListRewardedAdController>(this)] {
                                        if (alive) alive->OnAdComplete();
                                      });
  };
  // The same action is wired either way, so the button also works where no event manager is bound.
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(button, play, true, 0.5f);
  else
    button->onClick.Add(play);
}

void TaskListRewardedAdController::OnAdComplete() { gameObject().SetActive(false); }

// Pays only when both managers are present, but hides the slot in either case.
void TaskListRewardedAdController::GrantReward() {
  if (_adNetworkManager != nullptr && _rewardManager != nullptr)
    _rewardManager->GrantRewards({_adNetworkManager->GetAdReward(storage::AdZone::TaskListRewarded)});
  gameObject().SetActive(false);
}

}  // namespace tilvane::meta
