// The account signed in on this device, and the account service's markers of a bulk read or save in
// progress. Local only: the account state is never mirrored. The ids and tokens here are credentials:
// they are never logged or shown.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/UserDataModel.h"

namespace tilvane::storage {

class UserData final : public DatabaseModel<UserDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  bool IsLoggedIn() const { return DataModel.isLoggedIn; }
  void SetIsLoggedIn(bool value) { Set(DataModel.isLoggedIn, value); }
  bool IsGuest() const { return DataModel.isGuest; }
  void SetIsGuest(bool value) { Set(DataModel.isGuest, value); }
  bool IsBannedFromLeaderBoard() const { return DataModel.isBannedFromLeaderBoard; }
  void SetIsBannedFromLeaderBoard(bool value) { Set(DataModel.isBannedFromLeaderBoard, value); }
  const std::string& GuestId() const { return DataModel.guestId; }
  void SetGuestId(std::string value) { Set(DataModel.guestId, std::move(value)); }
  const std::string& Email() const { return DataModel.email; }
  void SetEmail(std::string value) { Set(DataModel.email, std::move(value)); }
  const std::string& GoogleIdToken() const { return DataModel.googleIdToken; }
  void SetGoogleIdToken(std::string value) { Set(DataModel.googleIdToken, std::move(value)); }
  const std::string& Username() const { return DataModel.username; }
  void SetUsername(std::string value) { Set(DataModel.username, std::move(value)); }
  const std::string& UserId() const { return DataModel.userId; }
  void SetUserId(std::string value) { Set(DataModel.userId, std::move(value)); }
  bool RequiresDataReload() const { return DataModel.requiresDataReload; }
  void SetRequiresDataReload(bool value) { Set(DataModel.requiresDataReload, value); }
  bool RequiresDataSave() const { return DataModel.requiresDataSave; }
  void SetRequiresDataSave(bool value) { Set(DataModel.requiresDataSave, value); }
  const std::string& CustomToken() const { return DataModel.customToken; }
  void SetCustomToken(std::string value) { Set(DataModel.customToken, std::move(value)); }
  std::vector<std::string>& LinkedAccounts() { return DataModel.linkedAccounts; }
  void SetLinkedAccounts(std::vector<std::string> value) { Set(DataModel.linkedAccounts, std::move(value)); }
  std::vector<int>& DoneHotFixActions() { return DataModel.doneHotFixActions; }
  // Stores without saving: the next save takes it along.
  void SetDoneHotFixActions(std::vector<int> value) { DataModel.doneHotFixActions = std::move(value); }

  // False, saving nothing, when the provider is already linked.
  bool AddLinkedAccount(const std::string& providerId);
  // Removes the first equal entry; false, saving nothing, when there was none.
  bool RemoveLinkedAccount(const std::string& providerId);
  // Duplicates allowed.
  void AddHotFixActionDoneId(int id);
  // Signs the account out on this device. The leaderboard ban, the bulk markers and the done fixes stay.
  void ResetData();
};

}  // namespace tilvane::storage
