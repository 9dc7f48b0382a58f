/*
 * Setup decides once whether the badge stays, then wires the button, hides the explanation and
 * fills in the amount. The services are optional, so the steps check for the ones they need and
 * leave the authored look where one is missing. A tap runs a chain of fade in, wait and fade out,
 * in which _fade holds the current fade but not the wait.
 */
#include "level_scene/hud/CashCoreHudController.h"

#include <string>
#include <utility>

#include "app/config/FashionGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "live_events/FashionGameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void CashCoreHudController::Inject(di::Injector& in) {
  in.Optional(_fashionGameManager)
      .Optional(_config)
      .Optional(_coreMetaData)
      .Optional(_uiEventManager)
      .Optional(_coroutineHandler)
      .Optional(_prefs)
      .Optional(_localization);
}

bool CashCoreHudController::Setup(app::LevelDifficulty difficulty) {
  _difficulty = difficulty;
  // Without the manager, the config or the level's context no amount can be worked out, so a
  // missing one removes the badge just as an inactive event does.
  const bool shown = _fashionGameManager != nullptr && _config != nullptr && _coreMetaData != nullptr &&
                     _fashionGameManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext);
  if (!shown) {
    engine::Destroy(gameObject());
    return false;
  }
  if (popupText != nullptr && _localization != nullptr) {
    app::TableEntryReference entry;
    entry.key = PopupTextKey;
    std::string shown = _localization->GetText(entry, app::LocalizedStringTable{"Hud"});
    // An empty or missing translation keeps the text authored in the template.
    if (!shown.empty() && shown != app::LocalizationHelper::TextNotFound) popupText->SetText(std::move(shown));
  }
  if (popup != nullptr) {
    popup->alpha = 0.0f;
    popup->gameObject().SetActive(false);
  }
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(button, [this] { OnButtonClicked(); }, true, 0.5f);
  } else if (button != nullptr) {
    button->onClick.Add([this] { OnButtonClicked(); });
  }
  DisableButtonIfNeeded();
  SetCashText();
  return true;
}

int CashCoreHudController::LoseCount(app::CoreLevelContext context) const {
  // Without saved data the player counts as having no losses, so the button stays on and a tap
  // explains.
  if (_prefs == nullptr || _prefs->DDAData == nullptr) return 0;
  return _prefs->DDAData->GetDDaContextData(context).loseCountInCurrentLevel;
}

void CashCoreHudController::DisableButtonIfNeeded() {
  // Looks at the level's own context, while a tap looks at main-level losses. In a NL level with
  // no NL loss but one main loss, the button stays enabled and its tap shows nothing.
  if (button != nullptr && _coreMetaData != nullptr && LoseCount(_coreMetaData->CoreLevelContext) > 0)
    button->SetEnabled(false);
}

void CashCoreHudController::SetCashText() {
  if (cashAmount == nullptr || _config == nullptr || _coreMetaData == nullptr) return;
  const app::CashLevel* table = nullptr;
  switch (_coreMetaData->CoreLevelContext) {
    case app::CoreLevelContext::Main: table = &_config->mainLevel; break;
    case app::CoreLevelContext::NL: table = &_config->NLLevel; break;
    case app::CoreLevelContext::HelpTeamMate: table = &_config->helpTeamMate; break;
    default: return;  // no cash table: the authored text stays
  }
  cashAmount->SetText(std::to_string(_fashionGameManager->CalculateFashionCash(*table, _difficulty)));
}

void CashCoreHudController::OnButtonClicked() {
  // The explanation is for a first try: after a main-level loss the badge only shows its number.
  if (popup == nullptr || LoseCount(app::CoreLevelContext::Main) > 0) return;
  // Stops a fade still running, so that two don't drive the same alpha.
  _fade.Kill();
  popup->gameObject().SetActive(true);
  // With the default times the popup takes 0.3 s to appear, stays 2 s and takes 0.3 s to go, about
  // 2.6 s in all.
  _fade = gui::DOFade(*popup, 1.0f, popupFadeDuration).OnComplete([this] {
    auto fadeOut = [this] {
      if (popup == nullptr) return;
      _fade = gui::DOFade(*popup, 0.0f, popupFadeDuration).OnComplete([this] {
        if (popup != nullptr) popup->gameObject().SetActive(false);
      });
    };
    // Killing _fade doesn't cancel the wait, so the badge may be destroyed before it ends; the
    // reference is checked before the fade out touches any member.
    auto later = [self = engine::Ref<CashCoreHudController>(*this), fadeOut] {
      if (self.IsAlive()) fadeOut();
    };
    if (_coroutineHandler != nullptr) {
      _coroutineHandler->ActionAfterDelay(disappearPopupTime, std::move(later));
    } else {
      tween::DelayedCall(disappearPopupTime, std::move(later));
    }
  });
}

// The fade's completion callbacks capture this badge, so the fade is stopped along with it.
void CashCoreHudController::OnDestroy() { _fade.Kill(); }

}  // namespace tilvane::level
