// The local check of an e-mail sign-in, before anything goes to the server; the sign-in popup runs the same
// check before it closes.
#pragma once
#include <optional>
#include <string>

namespace tilvane::server {

struct EmailCredentials {
  // The catalogue entry of the first check that fails, or nothing: both filled in ("fillAllFields"); a
  // password of more than 7 characters ("passwordLength"); an e-mail of 11 to 254 characters matching
  // IsValidEmail ("emailFormat").
  static std::optional<std::string> Check(const std::string& email, const std::string& password);
  // "^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]+$" over the whole address.
  static bool IsValidEmail(const std::string& email);
};

}  // namespace tilvane::server
