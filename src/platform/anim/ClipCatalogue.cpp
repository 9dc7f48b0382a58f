/*
 * Builds the clip catalogue from JSON and shares one instance through a cache. The first call to
 * Shared loads and parses the file; later calls return the same catalogue until the assets root
 * changes or Reset drops it. Parse brings the accepted forms of a clip to one ClipData, with
 * events sorted and kept within the clip's length as ClipPlayer needs them.
 */
#include "platform/anim/ClipCatalogue.h"

#include <algorithm>

#include "platform/anim/CatalogueFile.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::anim {
namespace {

detail::CatalogueCache<ClipCatalogue>& Cache() {
  static detail::CatalogueCache<ClipCatalogue> cache([] {
    // Parse returns a catalogue even for missing or bad text, so Shared is never null, and an
    // empty result is cached like any other.
    return ClipCatalogue::Parse(detail::LoadCatalogueText(ClipCatalogue::kPath), "assets/anim/clips.json");
  });
  return cache;
}

}  // namespace

std::shared_ptr<const ClipCatalogue> ClipCatalogue::Shared() { return Cache().Get(engine::Resources::AssetsRoot()); }
void ClipCatalogue::SetShared(std::shared_ptr<const ClipCatalogue> catalogue) {
  // Stored with the present assets root; if the root changes later, the next Shared replaces this
  // catalogue with a loaded one.
  Cache().Set(std::move(catalogue), engine::Resources::AssetsRoot());
}
void ClipCatalogue::Reset() { Cache().Reset(); }

std::shared_ptr<const ClipCatalogue> ClipCatalogue::Parse(std::string_view text, std::string_view source) {
  auto catalogue = std::make_shared<ClipCatalogue>();
  const json::Json section = detail::ParseCatalogueSection(text, source, "clips");
  for (const auto& [name, value] : section.items()) {
    const std::string where = "clip \"" + name + "\"";
    ClipData clip;
    clip.name = name;
    if (value.is_number()) {
      // Wrapped in an object so that a bare number gets the same range check and warning as a
      // "duration" field.
      json::Json wrapped = json::Json::object();
      wrapped["duration"] = value;
      clip.duration = detail::ReadSeconds(wrapped, "duration", 0.0f, where);
    } else if (value.is_object()) {
      clip.duration = detail::ReadSeconds(value, "duration", 0.0f, where);
      clip.loop = json::GetBool(value, "loop");
      if (const json::Json* events = json::Find(value, "events"); events && events->is_array()) {
        for (const auto& e : *events) {
          const std::string eventName = json::GetString(e, "name");
          if (eventName.empty()) continue;
          // Needs clip.duration read first. An event at 0.9 in a 0.6 clip moves to 0.6, since a
          // non-looping clip raises nothing past its end.
          clip.events.push_back({eventName, std::min(detail::ReadSeconds(e, "time", 0.0f, where), clip.duration)});
        }
        // Stable, so events with the same time, including those moved to the end, keep their
        // authored order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const EventData& a, const EventData& b) { return a.time < b.time; });
      }
    } else {
      // The clip is still stored, so Find succeeds and it is not reported as missing.
      core::Log::Warning("[Anim]: " + where + " is neither a length nor an object; its length is 0");
    }
    catalogue->_clips[name] = std::move(clip);
  }
  return catalogue;
}

const ClipData* ClipCatalogue::Find(std::string_view name) const {
  auto it = _clips.find(name);
  return it == _clips.end() ? nullptr : &it->second;
}

}  // namespace tilvane::anim
