/*
 * Turns team signals into badge changes on a list of injected views. The five handlers and
 * Initialize itself all end in UpdateViews, which looks the badge up once and gives the same model
 * to the views it picks. Inject has to come before Initialize, and Dispose takes off what
 * Initialize subscribed.
 */
#include "teams/screens/TeamBadgePopUpManager.h"

#include "platform/di/Injector.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/state/TeamAvatarSlot.h"
#include "teams/state/TeamAvatarsConfig.h"

namespace tilvane::teams {

void TeamBadgePopUpManager::Inject(di::Injector& in) { in(_views)(_teamAvatarsConfig)(_teamAvatarSlot)(_signalBus); }

void TeamBadgePopUpManager::Initialize() {
  _confirmed = _signalBus->Subscribe<AvatarSelectionConformButtonClicked>(
      [this](const AvatarSelectionConformButtonClicked& s) { UpdateViews(s.AvatarID, true); });
  _created = _signalBus->Subscribe<TeamCreated>([this](const TeamCreated& s) { UpdateViews(s.AvatarID, false); });
  _joined = _signalBus->Subscribe<TeamJoined>([this](const TeamJoined& s) { UpdateViews(s.AvatarID, false); });
  _edited = _signalBus->Subscribe<TeamEdited>([this](const TeamEdited& s) { UpdateViews(s.AvatarID, false); });
  _left = _signalBus->Subscribe<TeamLeft>([this] { UpdateViews({_teamAvatarsConfig->DefaultAvatarId()}, false); });
  _subscribed = true;
  UpdateViews(_teamAvatarSlot->AvatarID, false);
}

void TeamBadgePopUpManager::Dispose() {
  // Makes a second Dispose, or one without Initialize, do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  _signalBus->Unsubscribe<AvatarSelectionConformButtonClicked>(_confirmed);
  _signalBus->Unsubscribe<TeamCreated>(_created);
  _signalBus->Unsubscribe<TeamJoined>(_joined);
  _signalBus->Unsubscribe<TeamEdited>(_edited);
  _signalBus->Unsubscribe<TeamLeft>(_left);
}

// With isPreview set, the cast lets through just the preview views; otherwise every view that is
// not null is drawn. With one plain and one preview view, a confirmed choice changes one and a
// joined team both.
void TeamBadgePopUpManager::UpdateViews(teams::AvatarID avatar, bool isPreview) {
  const TeamBadgeModel model = BadgeOf(*_teamAvatarsConfig, avatar.ID);
  for (TeamBadgePopUpController* view : _views)
    if (view != nullptr && (!isPreview || dynamic_cast<TeamBadgePreviewController*>(view) != nullptr))
      view->UpdateController(model);
}

}  // namespace tilvane::teams
