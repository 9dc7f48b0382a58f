// The logic of the Create page (a tab manager of the panel's scope). The form starts over at every visit: an
// empty name and description, the configured minimum level, an open team and the default badge. The name
// never keeps a space among its first three characters; a blank name is refused with the name-selection
// message, too few coins open the shop (nothing is sent, nothing taken), and a created team costs
// TeamConfig.teamCreationCost once, taken only after the server has created it.
#pragma once
#include <string>

#include "platform/di/SignalBus.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::economy {
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class EditCreateTeamManager;
class ICreateTeamNetwork;
class ICreateTeamTabController;
class ITeamPanelController;
struct TeamAvatarSlot;
struct TeamAvatarsConfig;
struct TeamConfig;

class CreateTeamTabManager final : public TabManagerBase {
 public:
  using TabManagerBase::TabManagerBase;
  void Inject(di::Injector& in);
  const std::type_info* TargetState() const override { return &typeid(CreateTeamTabState); }

  // The form, for the scripted driver and tests.
  const std::string& TeamName() const { return _teamName; }
  int MinLevelTeamEntry() const { return _minLevelTeamEntry; }
  bool IsTeamPublic() const { return _isTeamPublic; }
  AvatarID TeamAvatar() const { return _teamAvatar; }

  void OnCreateTeamButtonPressed();

 protected:
  void OnDispose() override;
  void OnTargetStateReached() override;
  void OnStateExitedReached() override;

 private:
  void UpdateController(bool changeAvatarToDefault);
  void OnTeamNameChanged(const std::string& text);
  void Subscribe();
  void Unsubscribe();

  ICreateTeamTabController* _view = nullptr;
  ITeamPanelController* _teamPanelController = nullptr;
  ICreateTeamNetwork* _createTeamNetwork = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  TeamAvatarSlot* _teamAvatarSlot = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  EditCreateTeamManager* _editCreateTeamManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  const app::StringDatabase* _stringDatabase = nullptr;

  std::string _teamName;
  std::string _teamDescription;
  AvatarID _teamAvatar;
  bool _isTeamPublic = true;
  int _minLevelTeamEntry = 0;
  bool _isSubscribed = false;
  std::uint64_t _ids[7] = {};
  di::SignalSubscription _avatarConfirmed;
  LifeGuard _guard;
};

// The selected locale's name for a team's language, empty without a string database.
std::string SelectedLocaleName(const app::StringDatabase* database);
// True when the text is empty or only white space.
bool IsBlank(const std::string& text);

}  // namespace tilvane::teams
