/*
 * Turns the running sponsor configuration into the addresses to download. Both methods make the
 * same configuration and activity test first, so an empty identifier comes with an empty key set.
 */
#include "economy/shop/LetterSponsoringContentProvider.h"

#include "economy/shop/LetterSponsoringManager.h"
#include "server/GeneralConfigContainer.h"

namespace tilvane::economy {

std::optional<std::string> LetterSponsoringContentProvider::GetKeySetIdentifier() {
  const auto config = _manager->GetSponsorConfig();
  // An empty string, not nullopt, is returned when nothing is wanted.
  if (!config || !_manager->IsActive()) return std::string();
  return server::ConfigRecordText(*config);
}

std::set<std::string> LetterSponsoringContentProvider::GetKeys() {
  const auto config = _manager->GetSponsorConfig();
  if (!config || !_manager->IsActive() || !config->letterSponsoringConfig) return {};
  // An address shared by several letters becomes one key, and iteration follows the text order.
  std::set<std::string> keys;
  const auto& letters = config->letterSponsoringConfig->sponsorLetters;
  for (const server::SponsorLetterConfig& letter : letters)
    if (!letter.imageOnLetterUrl.empty()) keys.insert(letter.imageOnLetterUrl);
  for (const server::SponsorLetterConfig& letter : letters)
    if (!letter.backgroundLetterImageUrl.empty()) keys.insert(letter.backgroundLetterImageUrl);
  return keys;
}

}  // namespace tilvane::economy
