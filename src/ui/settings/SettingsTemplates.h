// The templates of the settings screens: the settings popup with its six tabs (the Main, GiftCode and
// Account tabs with their controllers, the others their titles until their screens arrive), the language popup, one
// language entry, the profile popup and its avatar views, the about popup, an other game's button, the rating and update popups, the sign-out and account deletion popups and the gift code's rewards window. Their fixed texts come from the "Settings" string table. Registering again does nothing.
#pragma once

namespace tilvane::ui {

struct SettingsTemplates {
  static constexpr const char* SettingsPopup = "UI/MapSettingsPopup";
  static constexpr const char* LocaleSelectionPopup = "UI/LocaleSelectionPopup";
  static constexpr const char* LocaleSelectionEntry = "UI/LocaleSelectionEntry";
  static constexpr const char* EditProfilePopup = "UI/EditProfilePopup";
  // One avatar of the profile's grid; its factory has this id.
  static constexpr const char* ProfileAvatarView = "UI/ProfileAvatarView";
  static constexpr const char* ProfileAvatarId = "Profile";
  // The map's rating and update popups, at the paths UIPrefabs gives them.
  static constexpr const char* RatingPopup = "UI/RatingPopup";
  static constexpr const char* UpdatePopup = "UI/UpdatePopup";
  static constexpr const char* AboutPopup = "UI/AboutPopup";
  static constexpr const char* OtherGameButton = "UI/OtherGameButton";
  static constexpr const char* LogoutConfirmationPopup = "UI/LogoutConfirmationPopup";
  static constexpr const char* AccountDeletionPopup = "UI/AccountDeletionPopup";
  // The rewards window of a redeemed code, over the settings popup; its factory has this id.
  static constexpr const char* GiftCodeRewardsCanvas = "UI/GiftCodeRewardsCanvas";
  static constexpr const char* GiftCodeRewardsId = "GiftCode";
  // The string table of the settings screens' texts.
  static constexpr const char* StringTable = "Settings";

  static void Register();
};

}  // namespace tilvane::ui
