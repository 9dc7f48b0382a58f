// The team state of the whole process (application scope): the pages the panel opens on next, whether the
// player is in a team and leads it, the current team record and a few flags of the team screens. It keeps its
// values across map sessions. Main thread only; nothing here fails.
//
// The tabs to open: Initialize sets both to the configured defaults. Setting `None` stores the default
// instead; reading returns the stored tab and resets it to the default, so a requested page is honoured by
// exactly one opening of the panel.
#pragma once
#include <optional>

#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "teams/network/TeamRecords.h"
#include "teams/state/TeamTab.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class NakamaUtils;
struct TeamConfig;

class TeamGeneralData : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  TeamTab PreJoinTeamTabToOpen();
  void SetPreJoinTeamTabToOpen(TeamTab tab);
  TeamTab PostJoinTeamTabToOpen();
  void SetPostJoinTeamTabToOpen(TeamTab tab);

  // Whether the player belongs to a team, as last learned from the server. A change raises IsInTeamChanged
  // before the new value is stored, so its listeners still read the old one.
  bool IsInTeam() const { return _isInTeam; }
  void SetIsInTeam(bool value);
  core::Event<> IsInTeamChanged;

  // The current team, or nothing. Setting a record stars bad words in its name (in the caller's record too),
  // and when it has a leader with a user name, IsTeamLeader becomes whether that is the player's (exact,
  // case-sensitive). Clearing it leaves IsTeamLeader as it was.
  const std::optional<Team>& CurrentTeam() const { return _currentTeam; }
  void SetCurrentTeam(Team& team);
  void ClearCurrentTeam() { _currentTeam.reset(); }

  bool IsTeamLeader = false;
  // The membership check of the current map session has finished.
  bool IsTeamFeatureInitialized = false;
  bool AreAllChatMessagesReceived = false;
  bool ReloadState = false;
  bool WasTeamBadgeEmptyActive = false;
  // Run when the player leaves the team; listeners add and remove themselves.
  core::Event<> OnExitTeam;

 private:
  TeamTab DefaultPreJoin() const;
  TeamTab DefaultPostJoin() const;

  const TeamConfig* _teamConfig = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  TeamTab _preJoinTeamTabToOpen = TeamTab::None;
  TeamTab _postJoinTeamTabToOpen = TeamTab::None;
  bool _isInTeam = false;
  std::optional<Team> _currentTeam;
};

}  // namespace tilvane::teams
