/*
 * Keeps the requested tabs, the membership flag and the current team between openings of the
 * panel. Inject has to come before Initialize, because the default tabs are read from the injected
 * config and are None without it.
 */
#include "teams/state/TeamGeneralData.h"

#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {

void TeamGeneralData::Inject(di::Injector& in) { in(_teamConfig)(_nakamaUtils)(_badWordsFilterManager); }

void TeamGeneralData::Initialize() {
  _preJoinTeamTabToOpen = DefaultPreJoin();
  _postJoinTeamTabToOpen = DefaultPostJoin();
}

TeamTab TeamGeneralData::DefaultPreJoin() const {
  return _teamConfig ? _teamConfig->DefaultPreJoinTab() : TeamTab::None;
}
TeamTab TeamGeneralData::DefaultPostJoin() const {
  return _teamConfig ? _teamConfig->DefaultPostJoinTab() : TeamTab::None;
}

// Reading uses up the request: after a set to another page, the first call returns that page and
// the second returns the default. Call it once per opening and keep the result.
TeamTab TeamGeneralData::PreJoinTeamTabToOpen() {
  const TeamTab tab = _preJoinTeamTabToOpen;
  _preJoinTeamTabToOpen = DefaultPreJoin();
  return tab;
}
void TeamGeneralData::SetPreJoinTeamTabToOpen(TeamTab tab) {
  _preJoinTeamTabToOpen = tab == TeamTab::None ? DefaultPreJoin() : tab;
}
TeamTab TeamGeneralData::PostJoinTeamTabToOpen() {
  const TeamTab tab = _postJoinTeamTabToOpen;
  _postJoinTeamTabToOpen = DefaultPostJoin();
  return tab;
}
void TeamGeneralData::SetPostJoinTeamTabToOpen(TeamTab tab) {
  _postJoinTeamTabToOpen = tab == TeamTab::None ? DefaultPostJoin() : tab;
}

void TeamGeneralData::SetIsInTeam(bool value) {
  if (value != _isInTeam) IsInTeamChanged.Invoke();
  _isInTeam = value;
}

void TeamGeneralData::SetCurrentTeam(Team& team) {
  if (_badWordsFilterManager) team.name = _badWordsFilterManager->FindBadWordAndReplaceWithStar(team.name);
  // GetNakamaUserName can return an empty string, so without the test for an empty leader name two
  // unknown names would match and make the player a leader.
  if (team.leader && !team.leader->username.empty() && _nakamaUtils)
    IsTeamLeader = team.leader->username == _nakamaUtils->GetNakamaUserName();
  // Stores a copy, taken after the name was starred; later changes to the caller's record do not
  // reach it.
  _currentTeam = team;
}

}  // namespace tilvane::teams
