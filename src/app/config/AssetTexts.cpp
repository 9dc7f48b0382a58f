/*
 * Loads asset texts and, while keeping is switched on, answers repeated loads from one shared map
 * guarded by a mutex.
 */
#include "app/config/AssetTexts.h"

#include <map>
#include <mutex>

#include "platform/engine/Resources.h"

namespace tilvane::app {
namespace {

struct Kept {
  std::mutex mutex;
  bool keep = false;
  // By assets folder and resource path.
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts;
};

Kept& KeptTexts() {
  static Kept kept;
  return kept;
}

}  // namespace

std::shared_ptr<const std::string> AssetTexts::Load(std::string_view resourcePath) {
  Kept& kept = KeptTexts();
  std::string key;
  {
    std::lock_guard lock(kept.mutex);
    if (kept.keep) {
      key = engine::Resources::AssetsRoot().string();
      // The line break parts folder from path, so "a" with "bc" and "ab" with "c" give different
      // keys.
      key += '\n';
      key += resourcePath;
      if (auto it = kept.texts.find(key); it != kept.texts.end()) return it->second;
    }
  }
  auto text = engine::Resources::LoadText(resourcePath);
  // A missing text isn't kept, so the next call looks for it again.
  if (!text) return nullptr;
  auto shared = std::make_shared<const std::string>(std::move(*text));
  if (!key.empty()) {
    std::lock_guard lock(kept.mutex);
    // The lock was released for the read: keeping may have ended since, or another thread may have
    // stored the text first. try_emplace then leaves the first one in place, and both callers
    // share it.
    if (kept.keep) return kept.texts.try_emplace(std::move(key), shared).first->second;
  }
  return shared;
}

void AssetTexts::KeepFirstReads(bool keep) {
  Kept& kept = KeptTexts();
  std::lock_guard lock(kept.mutex);
  kept.keep = keep;
  // Texts already handed out live on through their callers' shared_ptr.
  if (!keep) kept.texts.clear();
}

}  // namespace tilvane::app
