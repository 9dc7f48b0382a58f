/*
 * Answers what the sponsor's wheel shows, from the active placement's entry and the download
 * cache. Each picture getter starts at config(), which gives null while the placement is inactive,
 * and ends at CachedSprite, which looks the address up. PictureUrls collects the addresses of the
 * entry and IsContentReady checks that same set against the cache, so a picture added to the entry
 * has to be added to PictureUrls as well.
 */
#include "economy/shop/LuckyWheelSponsoringManager.h"

#include "platform/di/Injector.h"
#include "server/HttpDownloadAdapter.h"
#include "server/RemoteContentManager.h"
#include "server/SponsorConfig.h"

namespace tilvane::economy {

void LuckyWheelSponsoringManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  // Both may stay null, so each use below checks them first.
  in.Optional(_remoteContentManager).Optional(_downloads);
}

const server::LuckyWheelSponsoringConfig* LuckyWheelSponsoringManager::config() const {
  if (!IsActive()) return nullptr;
  // Kept in the member because the returned pointer leads into this record, which the shared
  // pointer keeps alive after the return. A later call may replace the record, so callers read the
  // entry at once and do not store it.
  _sponsorConfig = GetSponsorConfig();
  if (!_sponsorConfig || !_sponsorConfig->luckyWheelSponsoringConfig) return nullptr;
  return &*_sponsorConfig->luckyWheelSponsoringConfig;
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::CachedSprite(const std::string& url) const {
  if (_downloads == nullptr || url.empty()) return nullptr;
  return _downloads->GetCachedSprite(url);
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetTitleImage() const {
  const auto* entry = config();
  return entry ? CachedSprite(entry->titleImageUrl) : nullptr;
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetBoardImage() const {
  const auto* entry = config();
  return entry ? CachedSprite(entry->boardImageUrl) : nullptr;
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetHolderImage() const {
  const auto* entry = config();
  return entry ? CachedSprite(entry->holderImageUrl) : nullptr;
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetMiniLevelHolderImage() const {
  const auto* entry = config();
  return entry ? CachedSprite(entry->miniLevelHolderImageUrl) : nullptr;
}

const app::LuckyWheelField* LuckyWheelSponsoringManager::Field(int step, int field) const {
  const auto* entry = config();
  // Negative indexes are refused before the casts below, which would turn -1 into a huge unsigned
  // value. With 3 steps, step 2 is the last and step 3 gives null.
  if (entry == nullptr || step < 0 || field < 0) return nullptr;
  const auto& steps = entry->luckyWheelConfigs.steps;
  if (static_cast<std::size_t>(step) >= steps.size()) return nullptr;
  const auto& fields = steps[static_cast<std::size_t>(step)].fields;
  if (static_cast<std::size_t>(field) >= fields.size()) return nullptr;
  return &fields[static_cast<std::size_t>(field)];
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetIconImage(int step, int field) const {
  const app::LuckyWheelField* f = Field(step, field);
  return f ? CachedSprite(f->customIconUrl) : nullptr;
}

std::shared_ptr<render::Sprite> LuckyWheelSponsoringManager::GetRewardImage(int step, int field) const {
  const app::LuckyWheelField* f = Field(step, field);
  return f ? CachedSprite(f->customRewardImageUrl) : nullptr;
}

// Empty addresses are left out, so a field without custom pictures never holds up IsContentReady.
// An address shared by two fields appears once.
std::set<std::string> LuckyWheelSponsoringManager::PictureUrls() const {
  const auto* entry = config();
  if (entry == nullptr) return {};
  std::set<std::string> urls;
  for (const std::string* url : {&entry->titleImageUrl, &entry->boardImageUrl, &entry->holderImageUrl,
                                 &entry->miniLevelHolderImageUrl})
    if (!url->empty()) urls.insert(*url);
  for (const app::LuckyWheelStep& step : entry->luckyWheelConfigs.steps)
    for (const app::LuckyWheelField& field : step.fields) {
      if (!field.customIconUrl.empty()) urls.insert(field.customIconUrl);
      if (!field.customRewardImageUrl.empty()) urls.insert(field.customRewardImageUrl);
    }
  return urls;
}

// An entry that names no picture is ready at once, since the loop has nothing to check.
bool LuckyWheelSponsoringManager::IsContentReady() const {
  if (config() == nullptr || _downloads == nullptr) return false;
  for (const std::string& url : PictureUrls())
    if (!_downloads->GetCachedSprite(url)) return false;
  return true;
}

const server::BaseSponsoringConfig* LuckyWheelSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.luckyWheelSponsoringConfig ? &*sponsorConfig.luckyWheelSponsoringConfig : nullptr;
}

// The wheel's pictures are wanted from now on: the content manager need not wait for its next round.
void LuckyWheelSponsoringManager::OnActivation(bool) {
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
