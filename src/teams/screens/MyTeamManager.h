// The logic of the my-team page (a tab manager of the panel's scope): on each visit the members of the
// player's team are fetched and listed by level, highest first (a level that is not a number counts as 0,
// equal levels keep the server's order), with the count against TeamConfig.maxTeamMemberCount. A member
// without a user record is left out (logged). The leader kicks through a row's bubble after a confirmation;
// a kick reloads the page.
#pragma once
#include <vector>

#include "teams/network/TeamRecords.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/MyTeamUserRowController.h"
#include "teams/screens/TabStateMachine.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::di {
class SignalBus;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class IGetTeamMembers;
class IKickUserNetwork;
class IMyTeamTabController;
class NakamaUtils;
class TeamLoadingManager;
struct PlayerTeamCurrentData;
struct TeamConfig;

class MyTeamManager final : public TabManagerBase {
 public:
  using TabManagerBase::TabManagerBase;
  void Inject(di::Injector& in);
  const std::type_info* TargetState() const override { return &typeid(MyTeamState); }

  const std::vector<MyTeamUserRowModel>& Models() const { return _models; }

 protected:
  void OnTargetStateReached() override;

 private:
  void OnMembers(const TeamMembersResponseDTO& reply);
  void OnKickButtonClicked(const TeamMember& member);

  IMyTeamTabController* _view = nullptr;
  IGetTeamMembers* _getTeamMembers = nullptr;
  IKickUserNetwork* _kickUserNetwork = nullptr;
  MyTeamUserRowController::Factory* _rowFactory = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  TeamLoadingManager* _teamLoadingManager = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  StateMachine* _stateMachine = nullptr;

  std::vector<MyTeamUserRowModel> _models;
  LifeGuard _guard;
};

// A member's level as the lists show it: "-" below 1, else the number.
std::string LevelText(int level);
// A member's name as the lists show it: the display name with bad words starred, or the guest text when it
// is empty.
std::string NickName(const BadWordsFilterManager* filter, const TeamConfig& config, const std::string& displayName);

}  // namespace tilvane::teams
