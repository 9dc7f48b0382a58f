/*
 * Changes the model first, tells any listeners next and saves last, so a change that a listener
 * makes to the model goes into the same save.
 */
#include "storage/SettingsData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<SettingsDataModel>;

void SettingsData::SetPlayerName(std::string value) {
  // Copied, not moved: the callback and PlayerNameRx below still need the text.
  DataModel.playerName = value;
  if (OnPlayerNameChanged) OnPlayerNameChanged(value);
  PlayerNameRx.SetValueAndForceNotify(std::move(value));
  SaveJsonObject(false);
}

void SettingsData::SetAvatarUrl(std::string value) {
  // Compared before the move, which leaves value with unspecified contents.
  if (value != DataModel.avatarUrl) {
    DataModel.avatarUrl = std::move(value);
    if (OnPlayerAvatarChanged) OnPlayerAvatarChanged(DataModel.avatarUrl);
  }
  SaveJsonObject(false);
}

void SettingsData::AddUnlockedAvatar(int id) {
  DataModel.unlockedAvatars.push_back(id);
  DataModel.hasNewAvatarUnlockedPopup = true;
  DataModel.hasNewAvatarUnlockedNotifBadge = true;
  DataModel.newUnlockedAvatarId = id;
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
