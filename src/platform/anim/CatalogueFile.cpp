/*
 * Turns catalogue text into checked values for the clip and particle catalogues. Text from
 * LoadCatalogueText goes through ParseCatalogueSection, and the parsers then pick single fields
 * out of each entry with the Read functions. Missing or malformed input ends as an empty section
 * or a fallback value, so one bad field does not cost the catalogue its other entries.
 */
#include "platform/anim/CatalogueFile.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::anim::detail {

json::Json ParseCatalogueSection(std::string_view text, std::string_view source, std::string_view section) {
  // Empty text is what LoadCatalogueText gives when there is no file; it has already warned, so
  // nothing more is logged.
  if (text.empty()) return json::Json::object();
  std::string error;
  auto parsed = json::Parse(text, &error);
  if (!parsed) {
    core::Log::Error("[Anim]: " + std::string(source) + " is not valid JSON (" + error + "); it is ignored");
    return json::Json::object();
  }
  const json::Json* found = json::Find(*parsed, section);
  if (!found || !found->is_object()) {
    core::Log::Error("[Anim]: " + std::string(source) + " has no \"" + std::string(section) +
                     "\" object; it is ignored");
    return json::Json::object();
  }
  // Returned as a copy: found points into parsed, which is destroyed on return.
  return *found;
}

std::string LoadCatalogueText(std::string_view path) {
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    core::Log::Warning("[Anim]: no catalogue at \"" + std::string(path) + "\"; it is empty");
    return {};
  }
  return *text;
}

float ReadSeconds(const json::Json& object, std::string_view key, float defaultValue, std::string_view where) {
  const json::Json* value = json::Find(object, key);
  // Only an absent key gives defaultValue. A bad value gives 0 instead: with a default of 2, a
  // missing key reads 2 but -1 reads 0.
  if (!value) return defaultValue;
  if (!value->is_number()) {
    core::Log::Warning("[Anim]: " + std::string(where) + "." + std::string(key) + " is not a number; 0 is used");
    return 0.0f;
  }
  const double seconds = value->get<double>();
  // Checked as a double, before narrowing to float. Both 0 and 1e6 are accepted.
  if (!std::isfinite(seconds) || seconds < 0.0 || seconds > 1e6) {
    core::Log::Warning("[Anim]: " + std::string(where) + "." + std::string(key) + " is out of range; 0 is used");
    return 0.0f;
  }
  return static_cast<float>(seconds);
}

engine::Color ReadColor(const json::Json& object, std::string_view key, engine::Color defaultValue) {
  const json::Json* value = json::Find(object, key);
  if (!value) return defaultValue;
  if (value->is_string()) return engine::Color::FromHex(value->get<std::string>().c_str());
  if (value->is_array() && (value->size() == 3 || value->size() == 4)) {
    // Three numbers leave alpha at 1, and each is clamped: [2, 0.5, -1] gives (1, 0.5, 0, 1). A
    // single element that is not a number discards the whole colour without a log.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value->size(); ++i) {
      if (!(*value)[i].is_number()) return defaultValue;
      const double v = (*value)[i].get<double>();
      c[i] = std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 1.0)) : 1.0f;
    }
    return {c[0], c[1], c[2], c[3]};
  }
  return defaultValue;
}

engine::Vector2 ReadSize(const json::Json& object, std::string_view key, engine::Vector2 defaultValue) {
  const json::Json* value = json::Find(object, key);
  if (!value) return defaultValue;
  auto sane = [](const json::Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0.0 || d > 1e6) return false;
    out = static_cast<float>(d);
    return true;
  };
  engine::Vector2 size = defaultValue;
  if (value->is_number()) {
    float s = 0;
    if (sane(*value, s)) size = {s, s};
  } else if (value->is_array() && value->size() == 2) {
    float w = 0, h = 0;
    // Both numbers must pass before size changes, so [10, -1] keeps the whole default rather than
    // half of it.
    if (sane((*value)[0], w) && sane((*value)[1], h)) size = {w, h};
  }
  return size;
}

}  // namespace tilvane::anim::detail
