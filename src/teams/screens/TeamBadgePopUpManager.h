// Keeps the team panel's badge views in step with the player's team: at start every view shows the badge
// being chosen (TeamAvatarSlot); a confirmed choice turns only the preview badges; a created, edited or
// joined team turns them all to its badge, and leaving the team to the catalogue's default badge. A badge
// id the catalogue lacks shows the default badge, logged.
#pragma once
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class TeamBadgePopUpController;
struct TeamAvatarSlot;
struct TeamAvatarsConfig;

class TeamBadgePopUpManager final : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void UpdateViews(teams::AvatarID avatar, bool isPreview);

 private:
  std::vector<TeamBadgePopUpController*> _views;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamAvatarSlot* _teamAvatarSlot = nullptr;
  di::SignalBus* _signalBus = nullptr;
  di::SignalSubscription _confirmed, _created, _joined, _edited, _left;
  bool _subscribed = false;
};

}  // namespace tilvane::teams
