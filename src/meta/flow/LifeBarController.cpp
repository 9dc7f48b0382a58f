/*
 * Keeps the life bar in step with the stored lives and the life manager through subscriptions made
 * in Start. A change of the count or of the infinite flag redraws the panel through RefreshPanel,
 * while the countdown ticks rewrite only their own texts. ShowInfiniteLifeTime serves both paths
 * and picks the hours or the minutes label. Inject has to run before Start, which uses the two
 * required services without a check.
 */
#include "meta/flow/LifeBarController.h"

#include <cstdio>

#include "app/config/LocalizationEntry.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "economy/shop/LifeManager.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Show(gui::Text* text, bool shown) {
  if (text != nullptr) text->gameObject().SetActive(shown);
}

// Replaces the first "{0}" with the value, or appends the value when there is none: "{0} h" with 5
// gives "5 h", and "Left" with 5 gives "Left 5".
std::string WithArgument(const std::string& format, int value) {
  std::string text = format;
  const std::size_t at = text.find("{0}");
  if (at == std::string::npos) return text + " " + std::to_string(value);
  return text.replace(at, 3, std::to_string(value));
}

}  // namespace

void LifeBarController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_lifeManager)
      .Optional(_metaGameStateManager)
      .Optional(_popupManager)
      .Optional(_uiEventManager)
      .Optional(_coroutineHandler)
      .Optional(_localization);
  if (_localization != nullptr) {
    app::TableEntryReference entry;
    entry.key = HoursTextKey;
    const std::string text = _localization->GetText(entry, app::LocalizedStringTable{HoursTextTable});
    // A table text without the placeholder is ignored and the default format stays, so the number
    // keeps its intended place.
    if (text.find("{0}") != std::string::npos) hoursText = text;
  }
}

std::string LifeBarController::FormatMinutesSeconds(std::chrono::seconds span) {
  // A negative span counts as zero and shows "00:00", so no minus sign reaches the text.
  const long long total = span.count() < 0 ? 0 : span.count();
  // Both parts are taken modulo 60, so the longest result is five characters and its terminator
  // fits. 3725 seconds give 62 minutes, shown as 2, and 5 seconds: "02:05".
  char text[8];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
  return text;
}

void LifeBarController::Start() {
  // Drawn once by hand, so the panel is right before any subscription below reports a change.
  RefreshPanel();
  _subscriptions.Add(_playerPrefsManager->ResourcesData->LivesRx.SubscribeToChanges([this](const int&) { RefreshPanel(); }));
  _subscriptions.Add(_lifeManager->ChargeRemainingTime.Subscribe([this](const std::chrono::seconds& span) {
    SetText(chargeRemainingTimeText, FormatMinutesSeconds(span), 10);
  }));
  _subscriptions.Add(_lifeManager->HasInfiniteLife.SubscribeToChanges([this](const bool&) { RefreshPanel(); }));
  _subscriptions.Add(_lifeManager->InfiniteLifeRemainingTime.Subscribe(
      [this](const std::chrono::seconds& remaining) { ShowInfiniteLifeTime(remaining); }));
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(buyHeartButton, [this] {
      if (_popupManager != nullptr) _popupManager->ShowPopup<LivesPopupHandler>();
    });
  }
}

// The subscriptions capture this, so they must end before the component does.
void LifeBarController::OnDestroy() { _subscriptions.Dispose(); }

void LifeBarController::RefreshPanel() {
  const bool infinite = _lifeManager->HasInfiniteLife.Value();
  const int lives = _lifeManager->GetCurrentLives();
  const int max = _lifeManager->GetMaximumLife();
  Show(infiniteHeartIcon, infinite);
  Show(defaultHeartIcon, !infinite);
  // The countdown shows only while a life is still to be regained: at 3 of 5 it is visible, at 5
  // of 5 the "full" label takes its place.
  Show(chargeRemainingTimeText, !infinite && lives < max);
  Show(infiniteLifeRemainingTimeText, infinite);
  Show(full, lives >= max && !infinite);
  Show(plusIcon, true);
  if (buyHeartButton != nullptr) buyHeartButton->interactable = true;
  SetText(quantityText, std::to_string(lives), QuantityDelayMilliseconds);
  // The hours and the minutes text take turns while infinite; both hide once it ends.
  ShowInfiniteLifeTime(_lifeManager->InfiniteLifeRemainingTime.Value());
}

void LifeBarController::ShowInfiniteLifeTime(std::chrono::seconds remaining) {
  // The flag decides what is visible, not the time left: a call made after infinite life has ended
  // still writes a text but hides both labels.
  const bool infinite = _lifeManager->HasInfiniteLife.Value();
  const long long hours = remaining.count() / 3600;
  if (hours >= 1) {
    Show(infiniteLifeRemainingHoursText, infinite);
    Show(infiniteLifeRemainingTimeText, false);
    // Exactly 7200 seconds show as 3 hours and 3600 as 2, while 3599 falls to the other branch and
    // shows "59:59".
    SetText(infiniteLifeRemainingHoursText, WithArgument(hoursText, static_cast<int>(hours) + 1), 10);
    return;
  }
  Show(infiniteLifeRemainingHoursText, false);
  Show(infiniteLifeRemainingTimeText, infinite);
  SetText(infiniteLifeRemainingTimeText, FormatMinutesSeconds(remaining), 10);
}

// Without a coroutine handler the text is written at once and the delay is ignored.
void LifeBarController::SetText(gui::Text* text, std::string value, int delay) {
  if (text == nullptr) return;
  if (_coroutineHandler == nullptr) {
    text->SetText(std::move(value));
    return;
  }
  app::Utils::SetRTLMPText(*_coroutineHandler, *text, std::move(value), delay);
}

}  // namespace tilvane::meta
