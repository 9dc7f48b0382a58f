/*
 * Decides when the lives popup may open by itself and at what priority, from the life manager, the
 * stored life count and a flag that showing the popup clears.
 */
#include "meta/flow/LivesPopupHandler.h"

#include "app/services/CoreMetaData.h"
#include "app/services/SessionData.h"
#include "economy/shop/LifeManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {

void LivesPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_lifeManager)(_prefs)(_coreMetaData)(_sessionData);
}

bool LivesPopupHandler::HasNoStoredLives() const { return _prefs->ResourcesData->Lives() == 0; }

bool LivesPopupHandler::ShouldShowAutomatically() {
  return _lifeManager->GetCurrentLives() <= 0 && !_lifeManager->HasInfiniteLife.Value() && _coreMetaData->ShowLivesPopup;
}

bool LivesPopupHandler::ShouldShowAutomaticallyMoreThanOncePerSession() {
  return HasNoStoredLives() && !_lifeManager->HasInfiniteLife.Value();
}

std::int32_t LivesPopupHandler::GetPriority() { return HasNoStoredLives() ? NoLivesPriority : 0; }

void LivesPopupHandler::OnShow() {
  // Clearing the request makes it good for one showing: ShouldShowAutomatically then stays false
  // until the flag is set again.
  _coreMetaData->ShowLivesPopup = false;
  ++_sessionData->NumberOfLivesPopupAppearance;
}

}  // namespace tilvane::meta
