/*
 * Maintains the signed-in account's lists and clears the account on sign-out. The list edits work
 * on the model directly and save themselves, while ResetData goes through the class's setters.
 */
#include "storage/UserData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<UserDataModel>;

bool UserData::AddLinkedAccount(const std::string& providerId) {
  auto& accounts = DataModel.linkedAccounts;
  // The comparison is exact, so ids that differ only in letter case count as two providers.
  if (std::find(accounts.begin(), accounts.end(), providerId) != accounts.end()) return false;
  accounts.push_back(providerId);
  SaveJsonObject(false);
  return true;
}

bool UserData::RemoveLinkedAccount(const std::string& providerId) {
  auto& accounts = DataModel.linkedAccounts;
  const auto found = std::find(accounts.begin(), accounts.end(), providerId);
  if (found == accounts.end()) return false;
  accounts.erase(found);
  SaveJsonObject(false);
  return true;
}

void UserData::AddHotFixActionDoneId(int id) {
  DataModel.doneHotFixActions.push_back(id);
  SaveJsonObject(false);
}

void UserData::ResetData() {
  // The fields are cleared one call at a time, with the login flag first; {} gives an empty string
  // or list. A new account field needs its own line here to be cleared on sign-out.
  SetIsLoggedIn(false);
  SetIsGuest(false);
  SetGuestId({});
  SetEmail({});
  SetGoogleIdToken({});
  SetUsername({});
  SetUserId({});
  SetCustomToken({});
  SetLinkedAccounts({});
}

}  // namespace tilvane::storage
