// The resource paths of the team screens' templates, authored in assets/config/teams/TeamPrefabs.json and
// bound as one instance; each factory of the team installers makes its view from one of them. Every path of
// the shipped file is set (TeamConfigAssets refuses an empty one).
#pragma once
#include <string>

#include "platform/json/JsonRecord.h"

namespace tilvane::teams {

// Each template path lives here twice: as a public string, which the field list below the struct
// names for the JSON code, and as an accessor of the same name with a capital first letter. A
// default-built record holds only empty strings, so it has no usable path until it is filled.
// Adding a template means three matching edits: the member, its accessor and its entry in the
// field list. The compiler does not notice a forgotten entry in the list.
struct TeamPrefabs {
  std::string teamPopUpPath;
  std::string teamInfoPopupPath;
  std::string teamEditPopUpPath;
  std::string teamDetailsPath;
  std::string avatarPopUpPath;
  std::string avatarSelectionPopUpPath;
  std::string teamAboutPopUpPath;
  // The name ends in PopPath, unlike the PopUpPath and PopupPath endings around it. The accessor
  // and the field list repeat this exact spelling, so a rename has to touch all three places.
  std::string teamSearchPopPath;
  std::string teamEntityPath;
  std::string userEntityPath;
  std::string ratingTeamEntityPath;
  std::string ratingUserEntityPath;
  std::string myTeamUserEntityPath;
  std::string teamMemberSpecialMessagePath;
  std::string normalMessagePath;
  std::string joinRequestMessagePath;
  // This path and the next differ by one word, and both are plain strings, so swapping them still
  // compiles and would only show up as the wrong message view.
  std::string seasonPassRewardMessagePath;
  std::string rewardPassRewardMessagePath;
  std::string lifeRequestMessagePath;
  std::string lifeDonatedRecordPath;
  std::string teamsTournamentActivationPopupPath;
  // From here on some names drop the Path ending, yet they hold resource paths like the rest:
  // teamsTournamentMainPopup is the same kind of value as teamChestMainPopupPath.
  std::string teamsTournamentMainPopup;
  std::string teamsTournamentInfoPopup;
  std::string teamsTournamentPlayerRecord;
  std::string teamsTournamentTeamRecord;
  std::string teamsTournamentJoinPopup;
  std::string teamsTournamentReminderPopup;
  std::string teamChestActivationPopupPath;
  std::string teamChestJoinTeamPopupPath;
  std::string teamChestMainPopupPath;
  std::string teamChestPlayerRecord;
  std::string teamChestInfoPopup;
  std::string teamChestBox;

  // The accessors hand out references into this record, not copies. A reference stays valid only
  // while the record lives and shows any later change to the member, so a caller that outlives the
  // record must keep its own string.
  const std::string& TeamPopUpPath() const { return teamPopUpPath; }
  const std::string& TeamInfoPopupPath() const { return teamInfoPopupPath; }
  const std::string& TeamEditPopUpPath() const { return teamEditPopUpPath; }
  const std::string& TeamDetailsPath() const { return teamDetailsPath; }
  const std::string& AvatarPopUpPath() const { return avatarPopUpPath; }
  const std::string& AvatarSelectionPopUpPath() const { return avatarSelectionPopUpPath; }
  const std::string& TeamAboutPopUpPath() const { return teamAboutPopUpPath; }
  const std::string& TeamSearchPopPath() const { return teamSearchPopPath; }
  const std::string& TeamEntityPath() const { return teamEntityPath; }
  const std::string& UserEntityPath() const { return userEntityPath; }
  const std::string& RatingTeamEntityPath() const { return ratingTeamEntityPath; }
  const std::string& RatingUserEntityPath() const { return ratingUserEntityPath; }
  const std::string& MyTeamUserEntityPath() const { return myTeamUserEntityPath; }
  const std::string& TeamMemberSpecialMessagePath() const { return teamMemberSpecialMessagePath; }
  const std::string& NormalMessagePath() const { return normalMessagePath; }
  const std::string& JoinRequestMessagePath() const { return joinRequestMessagePath; }
  const std::string& SeasonPassRewardMessagePath() const { return seasonPassRewardMessagePath; }
  const std::string& RewardPassRewardMessagePath() const { return rewardPassRewardMessagePath; }
  const std::string& LifeRequestMessagePath() const { return lifeRequestMessagePath; }
  const std::string& LifeDonatedRecordPath() const { return lifeDonatedRecordPath; }
  const std::string& TeamsTournamentActivationPopupPath() const { return teamsTournamentActivationPopupPath; }
  // The accessor and its member differ only in the case of the first letter; without the
  // parentheses and the capital, a caller gets the mutable member instead of the const reference.
  const std::string& TeamsTournamentMainPopup() const { return teamsTournamentMainPopup; }
  const std::string& TeamsTournamentInfoPopup() const { return teamsTournamentInfoPopup; }
  const std::string& TeamsTournamentPlayerRecord() const { return teamsTournamentPlayerRecord; }
  const std::string& TeamsTournamentTeamRecord() const { return teamsTournamentTeamRecord; }
  const std::string& TeamsTournamentJoinPopup() const { return teamsTournamentJoinPopup; }
  const std::string& TeamsTournamentReminderPopup() const { return teamsTournamentReminderPopup; }
  const std::string& TeamChestActivationPopupPath() const { return teamChestActivationPopupPath; }
  const std::string& TeamChestJoinTeamPopupPath() const { return teamChestJoinTeamPopupPath; }
  const std::string& TeamChestMainPopupPath() const { return teamChestMainPopupPath; }
  const std::string& TeamChestPlayerRecord() const { return teamChestPlayerRecord; }
  const std::string& TeamChestInfoPopup() const { return teamChestInfoPopup; }
  const std::string& TeamChestBox() const { return teamChestBox; }
};

// The macro takes the member names as written, so a renamed member must be renamed here too. All
// 33 members are listed, in the order of their declaration; keeping that order makes a missing one
// easy to spot.
TILVANE_JSON_FIELDS(TeamPrefabs, teamPopUpPath, teamInfoPopupPath, teamEditPopUpPath, teamDetailsPath, avatarPopUpPath, avatarSelectionPopUpPath, teamAboutPopUpPath, teamSearchPopPath, teamEntityPath, userEntityPath, ratingTeamEntityPath, ratingUserEntityPath, myTeamUserEntityPath, teamMemberSpecialMessagePath, normalMessagePath, joinRequestMessagePath, seasonPassRewardMessagePath, rewardPassRewardMessagePath, lifeRequestMessagePath, lifeDonatedRecordPath, teamsTournamentActivationPopupPath, teamsTournamentMainPopup, teamsTournamentInfoPopup, teamsTournamentPlayerRecord, teamsTournamentTeamRecord, teamsTournamentJoinPopup, teamsTournamentReminderPopup, teamChestActivationPopupPath, teamChestJoinTeamPopupPath, teamChestMainPopupPath, teamChestPlayerRecord, teamChestInfoPopup, teamChestBox)

}  // namespace tilvane::teams
