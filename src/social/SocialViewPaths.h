// The template paths of the friends views that other screens carry inside their own templates (the team
// panel's friends page, the task list's inbox page, the lives popup's part for friends, the settings popup's
// referral tab) and of the rows and popups the friends views make.
#pragma once

namespace tilvane::social {

struct SocialViewPaths {
  static constexpr const char* ClanFriendsState = "UI/Social/ClanFriendsState";
  static constexpr const char* AddFriendPopup = "UI/Social/AddFriendPopup";
  static constexpr const char* FriendInvitationRow = "UI/Social/FriendInvitationRow";
  static constexpr const char* FriendDetails = "UI/Social/FriendDetails";
  static constexpr const char* InboxState = "UI/Social/InboxState";
  static constexpr const char* ReceiveLifeFromFriendRow = "UI/Social/ReceiveLifeFromFriendRow";
  static constexpr const char* ReferralRewardEntity = "UI/Social/ReferralRewardEntity";
  static constexpr const char* ReferralSharePopup = "UI/Social/ReferralSharePopup";
  static constexpr const char* LivesSendAndReceiveSection = "UI/Social/LivesSendAndReceiveSection";
  static constexpr const char* SendOrReceiveLiveFriend = "UI/Social/SendOrReceiveLiveFriend";
  static constexpr const char* SettingsReferralTab = "UI/Social/SettingsReferralTab";
};

}  // namespace tilvane::social
