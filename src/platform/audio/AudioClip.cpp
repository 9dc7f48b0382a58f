/*
 * Loads the clip catalogue from JSON and looks clips up by name. AudioClip::Find goes through a
 * process-wide cached catalogue, which is loaded on first use and again after a reset or a change
 * of the assets root. Bad entries are logged and reduced to something usable instead of failing
 * the load, and an unknown name gives a silent placeholder, so a lookup by name does not return
 * null for it.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioClipCatalogue.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::audio {
namespace {

// A null value means the next Shared call loads the catalogue; root is the assets folder the value
// belongs to.
struct CatalogueCache {
  std::shared_ptr<const AudioClipCatalogue> value;
  std::filesystem::path root;
};

CatalogueCache& Cache() {
  static CatalogueCache cache;
  return cache;
}

float SaneLength(double seconds) {
  // NaN, infinite, negative and huge lengths all become 0: 2.5 stays 2.5, while -1 and 1e6 give 0.
  return std::isfinite(seconds) && seconds > 0.0 && seconds < 1e6 ? static_cast<float>(seconds) : 0.0f;
}

// A resource path that stays inside the assets folder.
bool SafeFile(const std::string& file) {
  const std::string path = engine::Resources::NormalizePath(file);
  // The name as written is tested too, so a leading slash or backslash is refused whatever the
  // normalising does with it.
  if (path.empty() || path.front() == '/' || file.front() == '/' || file.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = path.find('/', start);
    // Only a whole segment counts: "a/../b.wav" is refused, "a..b.wav" is not.
    if (path.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, std::string file)
    : _name(std::move(name)), _length(SaneLength(length)), _file(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) { return AudioClipCatalogue::Shared()->Find(name); }

std::shared_ptr<const AudioClipCatalogue> AudioClipCatalogue::Shared() {
  auto& cache = Cache();
  const auto root = engine::Resources::AssetsRoot();
  if (!cache.value || cache.root != root) {
    cache.root = root;
    auto text = engine::Resources::LoadText(kPath);
    if (!text) core::Log::Warning("[Audio]: no clip catalogue at \"" + std::string(kPath) + "\"; it is empty");
    // A missing file is cached as an empty catalogue, so the warning is not repeated on every
    // lookup.
    cache.value = Parse(text ? *text : std::string(), "assets/audio/clips.json");
  }
  return cache.value;
}

void AudioClipCatalogue::SetShared(std::shared_ptr<const AudioClipCatalogue> catalogue) {
  Cache().value = std::move(catalogue);
  // Records the current root, or Shared would take the installed catalogue for one of another
  // folder and replace it.
  Cache().root = engine::Resources::AssetsRoot();
}

// Whoever still holds the old catalogue keeps it alive; only the cache lets go.
void AudioClipCatalogue::Reset() { Cache().value.reset(); }

std::shared_ptr<const AudioClipCatalogue> AudioClipCatalogue::Parse(std::string_view text, std::string_view source) {
  auto catalogue = std::make_shared<AudioClipCatalogue>();
  if (text.empty()) return catalogue;
  const std::string where(source);
  std::string error;
  auto parsed = json::Parse(text, &error);
  // Null both for invalid JSON and for a missing "clips"; parsed tells the two apart in the
  // message below.
  const json::Json* clips = parsed ? json::Find(*parsed, "clips") : nullptr;
  if (!clips || !clips->is_object()) {
    core::Log::Error("[Audio]: " + where + (parsed ? " has no \"clips\" object" : " is not valid JSON (" + error + ")") +
                     "; it is ignored");
    return catalogue;
  }
  for (const auto& [name, value] : clips->items()) {
    double length = 0.0;
    std::string file;
    // An entry is either a bare length, such as 1.5, or an object with "length" and an optional
    // "file".
    if (value.is_number()) {
      length = value.get<double>();
    } else if (value.is_object()) {
      length = json::GetDouble(value, "length");
      file = json::GetString(value, "file");
    } else {
      core::Log::Warning("[Audio]: clip \"" + name + "\" in " + where + " is neither a length nor an object");
    }
    // The constructor does the replacing; this only warns. A length written as exactly 0 is
    // accepted silently, while -2 is reported.
    if (SaneLength(length) == 0.0f && length != 0.0)
      core::Log::Warning("[Audio]: clip \"" + name + "\" in " + where + " has a length out of range; 0 is used");
    if (!file.empty() && !SafeFile(file)) {
      core::Log::Warning("[Audio]: clip \"" + name + "\" names a file outside the assets folder; it is not played");
      // The clip itself stays in the catalogue with its length.
      file.clear();
    }
    catalogue->_clips[name] = std::make_shared<AudioClip>(name, static_cast<float>(length), file);
  }
  return catalogue;
}

std::shared_ptr<AudioClip> AudioClipCatalogue::Find(std::string_view name) const {
  if (auto it = _clips.find(name); it != _clips.end()) return it->second;
  if (auto it = _unknown.find(name); it != _unknown.end()) return it->second;
  core::Log::Error("[Audio]: unknown clip \"" + std::string(name) + "\"; it plays silently with length 0");
  auto clip = std::make_shared<AudioClip>(std::string(name), 0.0f);
  clip->_missing = true;
  // Remembering the placeholder means the error is logged once per name in this catalogue, and
  // later lookups return the same clip.
  _unknown.emplace(std::string(name), clip);
  return clip;
}

}  // namespace tilvane::audio
