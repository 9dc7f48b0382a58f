/*
 * Holds two components that do not depend on each other. The avatar view listens to the rating tab
 * and carries one flag, WasTeamBadgeEmptyActive in the shared team data, from the page's opening
 * to its closing. The fitter copies a height in Update.
 */
#include "teams/screens/TeamAvatarViews.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "teams/screens/TabViews.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void TeamAvatarController::Inject(di::Injector& in) { in(_teamGeneralData); }

void TeamAvatarController::OnEnable() {
  TeamTabBaseController* tab = ratingTab.Get();
  if (tab == nullptr) return;
  _opened = tab->PageOpened.Add([this] { OnRatingOpened(); });
  _closed = tab->PageClosed.Add([this] { OnRatingClosed(); });
}

void TeamAvatarController::OnDisable() {
  // The tab is looked up again because it may be gone by now, and then there is nothing to remove.
  if (TeamTabBaseController* tab = ratingTab.Get()) {
    tab->PageOpened.Remove(_opened);
    tab->PageClosed.Remove(_closed);
  }
  _opened = _closed = 0;
}

void TeamAvatarController::OnRatingOpened() {
  // Has to be read before the empty badge is switched off below, or it would always be false.
  if (_teamGeneralData != nullptr) _teamGeneralData->WasTeamBadgeEmptyActive = emptyTeamBadge != nullptr && emptyTeamBadge->ActiveSelf();
  if (teamBadge != nullptr) teamBadge->SetActive(false);
  if (emptyTeamBadge != nullptr) emptyTeamBadge->SetActive(false);
  if (cup != nullptr) cup->SetActive(true);
}

void TeamAvatarController::OnRatingClosed() {
  const bool empty = _teamGeneralData != nullptr && _teamGeneralData->WasTeamBadgeEmptyActive;
  if (empty) {
    if (emptyTeamBadge != nullptr) emptyTeamBadge->SetActive(true);
  } else if (teamBadge != nullptr) {
    teamBadge->SetActive(true);
  }
  if (cup != nullptr) cup->SetActive(false);
}

void ChildObjectFitter::Update() {
  if (childRect == nullptr || parentRect == nullptr) return;
  parentRect->SetSizeWithCurrentAnchors(gui::RectTransform::Axis::Vertical, childRect->GetRect().height);
}

}  // namespace tilvane::teams
