// The player's name, sound switches and avatar. The reactive values start empty (false, no text), not at
// the stored values, and follow later assignments only.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/SettingsDataModel.h"

namespace tilvane::storage {

class SettingsData final : public DatabaseModel<SettingsDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  rx::ReactiveProperty<std::string> PlayerNameRx;
  rx::ReactiveProperty<bool> IsMusicOnRx;
  rx::ReactiveProperty<bool> IsSoundOnRx;
  rx::ReactiveProperty<std::string> CatNameRx;
  rx::ReactiveProperty<bool> IsSettingsSocialBadgeShownRx;
  std::function<void(const std::string&)> OnPlayerNameChanged;
  std::function<void(const std::string&)> OnPlayerAvatarChanged;

  const std::string& PlayerName() const { return DataModel.playerName; }
  // Calls OnPlayerNameChanged, tells PlayerNameRx (even for an unchanged name), then saves.
  void SetPlayerName(std::string value);

  bool IsMusicOn() const { return DataModel.IsMusicOn; }
  void SetIsMusicOn(bool value) { SetNotified(DataModel.IsMusicOn, IsMusicOnRx, value); }
  bool IsSoundOn() const { return DataModel.IsSoundOn; }
  void SetIsSoundOn(bool value) { SetNotified(DataModel.IsSoundOn, IsSoundOnRx, value); }
  const std::string& CatName() const { return DataModel.catName; }
  void SetCatName(std::string value) { SetNotified(DataModel.catName, CatNameRx, std::move(value)); }

  const std::string& AvatarUrl() const { return DataModel.avatarUrl; }
  // Calls OnPlayerAvatarChanged only for a new text; saves in either case.
  void SetAvatarUrl(std::string value);

  std::vector<int>& UnlockedAvatars() { return DataModel.unlockedAvatars; }
  void SetUnlockedAvatars(std::vector<int> value) { Set(DataModel.unlockedAvatars, std::move(value)); }
  bool HasNewAvatarUnlockedPopup() const { return DataModel.hasNewAvatarUnlockedPopup; }
  void SetHasNewAvatarUnlockedPopup(bool value) { Set(DataModel.hasNewAvatarUnlockedPopup, value); }
  bool HasNewAvatarUnlockedNotifBadge() const { return DataModel.hasNewAvatarUnlockedNotifBadge; }
  void SetHasNewAvatarUnlockedNotifBadge(bool value) { Set(DataModel.hasNewAvatarUnlockedNotifBadge, value); }
  int NewUnlockedAvatarId() const { return DataModel.newUnlockedAvatarId; }
  void SetNewUnlockedAvatarId(int value) { Set(DataModel.newUnlockedAvatarId, value); }
  bool IsSettingsSocialBadgeShown() const { return DataModel.isSettingsSocialBadgeShown; }
  void SetIsSettingsSocialBadgeShown(bool value) {
    SetNotified(DataModel.isSettingsSocialBadgeShown, IsSettingsSocialBadgeShownRx, value);
  }
  bool IsTermsShown() const { return DataModel.isTermsShown; }
  void SetIsTermsShown(bool value) { Set(DataModel.isTermsShown, value); }

  // Appends the avatar (no duplicate check), raises both "new avatar" flags and saves once.
  void AddUnlockedAvatar(int id);

 private:
  template <class T>
  void SetNotified(T& field, rx::ReactiveProperty<T>& reactive, T value) {
    field = value;
    reactive.SetValueAndForceNotify(std::move(value));
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
