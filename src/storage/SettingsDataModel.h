// The stored shape of the player's settings: name, sound, avatar.
#pragma once
#include <string>
#include <vector>

namespace tilvane::storage {

struct SettingsDataModel {
  std::string playerName;
  // Both sound switches start on, while the reactive values in SettingsData start false, so take
  // the initial state from IsMusicOn() and IsSoundOn().
  bool IsMusicOn = true;
  bool IsSoundOn = true;
  std::string catName;
  // A fresh record holds the text "0", so a test for an empty text does not detect the default.
  std::string avatarUrl = "0";
  std::vector<int> unlockedAvatars;
  bool hasNewAvatarUnlockedPopup = false;
  bool hasNewAvatarUnlockedNotifBadge = false;
  // Holds one id only: adding avatar 4 and then 9 leaves 9 here, with both in unlockedAvatars.
  int newUnlockedAvatarId = -1;
  bool isSettingsSocialBadgeShown = false;
  bool isTermsShown = false;

  // Self is deduced, so the same list serves a const record and one being filled.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("playerName", self.playerName);
    field("IsMusicOn", self.IsMusicOn);
    field("IsSoundOn", self.IsSoundOn);
    field("catName", self.catName);
    field("avatarUrl", self.avatarUrl);
    field("unlockedAvatars", self.unlockedAvatars);
    field("hasNewAvatarUnlockedPopup", self.hasNewAvatarUnlockedPopup);
    field("hasNewAvatarUnlockedNotifBadge", self.hasNewAvatarUnlockedNotifBadge);
    field("newUnlockedAvatarId", self.newUnlockedAvatarId);
    field("isSettingsSocialBadgeShown", self.isSettingsSocialBadgeShown);
    field("isTermsShown", self.isTermsShown);
  }
};

}  // namespace tilvane::storage
