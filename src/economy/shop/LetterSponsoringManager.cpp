#include "economy/shop/LetterSponsoringManager.h"

#include <algorithm>
#include <cctype>

#include "app/services/LogHelper.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "server/HttpDownloadAdapter.h"
#include "server/RemoteContentManager.h"
#include "server/SponsorConfig.h"

namespace tilvane::economy {

void LetterSponsoringManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  in.Optional(_remoteContentManager).Optional(_downloads);
}

const server::SponsorLetterConfig* LetterSponsoringManager::Letter(int index) const {
  if (!IsActive() || index < 0) return nullptr;
  const auto config = GetSponsorConfig();
  if (!config || !config->letterSponsoringConfig) return nullptr;
  const auto& letters = config->letterSponsoringConfig->sponsorLetters;
  if (static_cast<std::size_t>(index) >= letters.size()) return nullptr;
  // The configuration outlives this call: the manager keeps it until the next update replaces it.
  return &letters[static_cast<std::size_t>(index)];
}

std::shared_ptr<render::Sprite> LetterSponsoringManager::CachedSprite(const std::string& url) const {
  if (_downloads == nullptr || url.empty()) return nullptr;
  return _downloads->GetCachedSprite(url);
}

std::shared_ptr<render::Sprite> LetterSponsoringManager::GetLetterPicture(int index) const {
  const server::SponsorLetterConfig* letter = Letter(index);
  return letter != nullptr ? CachedSprite(letter->imageOnLetterUrl) : nullptr;
}

std::shared_ptr<render::Sprite> LetterSponsoringManager::GetLetterBackground(int index) const {
  const server::SponsorLetterConfig* letter = Letter(index);
  return letter != nullptr ? CachedSprite(letter->backgroundLetterImageUrl) : nullptr;
}

bool LetterSponsoringManager::IsOpenableLink(const std::string& url) {
  std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  if (url.size() <= hostStart) return false;
  // A host must follow, and nothing that could end the address early or split it across lines.
  const char first = url[hostStart];
  if (first == '/' || first == '?' || first == '#' || first == '@') return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool LetterSponsoringManager::OnClaimButtonClicked(const server::SponsorLetterConfig& letter) {
  if (!IsOpenableLink(letter.linkUrl)) {
    // The link is not logged: it is the sponsor's text.
    app::LogHelper::WriteWarning("[LetterSponsoringManager]: letter " + std::to_string(letter.id) +
                                 " has no http or https link; nothing opened");
    return false;
  }
  return device::Application::OpenURL(letter.linkUrl);
}

const server::BaseSponsoringConfig* LetterSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.letterSponsoringConfig ? &*sponsorConfig.letterSponsoringConfig : nullptr;
}

// The letters' pictures are wanted from now on: the content manager need not wait for its next round.
void LetterSponsoringManager::OnActivation(bool) {
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
