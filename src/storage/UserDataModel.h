// The stored shape of the signed-in account on this device. Holds sign-in credentials: kept only in the
// enciphered store (never mirrored), never logged or shown.
#pragma once
#include <string>
#include <vector>

namespace tilvane::storage {

struct UserDataModel {
  bool isLoggedIn = false;
  bool isGuest = false;
  bool isBannedFromLeaderBoard = false;
  std::string guestId;
  std::string email;
  std::string googleIdToken;
  std::string username;
  std::string userId;
  bool requiresDataReload = false;
  bool requiresDataSave = false;
  std::string customToken;
  std::vector<std::string> linkedAccounts;
  std::vector<int> doneHotFixActions;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("isLoggedIn", self.isLoggedIn);
    field("isGuest", self.isGuest);
    field("isBannedFromLeaderBoard", self.isBannedFromLeaderBoard);
    field("guestId", self.guestId);
    field("email", self.email);
    field("googleIdToken", self.googleIdToken);
    field("username", self.username);
    field("userId", self.userId);
    field("requiresDataReload", self.requiresDataReload);
    field("requiresDataSave", self.requiresDataSave);
    field("customToken", self.customToken);
    field("linkedAccounts", self.linkedAccounts);
    field("doneHotFixActions", self.doneHotFixActions);
  }
};

}  // namespace tilvane::storage
