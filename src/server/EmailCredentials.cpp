/*
 * Checks the address and password in a fixed order and reports only the first rule broken.
 */
#include "server/EmailCredentials.h"

#include <regex>

namespace tilvane::server {

bool EmailCredentials::IsValidEmail(const std::string& email) {
  static const std::regex pattern(R"(^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]+$)");
  return std::regex_match(email, pattern);
}

std::optional<std::string> EmailCredentials::Check(const std::string& email, const std::string& password) {
  if (email.empty() || password.empty()) return "fillAllFields";
  if (password.size() <= 7) return "passwordLength";
  if (!IsValidEmail(email) || email.size() < 11 || email.size() > 254) return "emailFormat";
  return std::nullopt;
}

}  // namespace tilvane::server
