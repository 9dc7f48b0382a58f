/*
 * Builds the particle effect catalogue from JSON and shares one instance through a cache that
 * loads on first use and again when the assets root changes. Parse fills only the optional fields
 * an entry gives, so an unset field stays distinct from one authored as 0.
 */
#include "platform/anim/ParticleCatalogue.h"

#include "platform/anim/CatalogueFile.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::anim {
namespace {

detail::CatalogueCache<ParticleCatalogue>& Cache() {
  static detail::CatalogueCache<ParticleCatalogue> cache([] {
    return ParticleCatalogue::Parse(detail::LoadCatalogueText(ParticleCatalogue::kPath), "assets/anim/particles.json");
  });
  return cache;
}

// Tells a missing key from a bad value: without the key the field stays unset, while a negative
// number or a string gives a set 0 and a warning.
std::optional<float> Seconds(const json::Json& o, std::string_view key, const std::string& where) {
  if (!json::Find(o, key)) return std::nullopt;
  return detail::ReadSeconds(o, key, 0.0f, where);
}

}  // namespace

std::shared_ptr<const ParticleCatalogue> ParticleCatalogue::Shared() { return Cache().Get(engine::Resources::AssetsRoot()); }
void ParticleCatalogue::SetShared(std::shared_ptr<const ParticleCatalogue> catalogue) {
  // Passing null acts like Reset, since the cache loads again whenever it holds no catalogue.
  Cache().Set(std::move(catalogue), engine::Resources::AssetsRoot());
}
void ParticleCatalogue::Reset() { Cache().Reset(); }

std::shared_ptr<const ParticleCatalogue> ParticleCatalogue::Parse(std::string_view text, std::string_view source) {
  auto catalogue = std::make_shared<ParticleCatalogue>();
  const json::Json section = detail::ParseCatalogueSection(text, source, "particles");
  for (const auto& [name, value] : section.items()) {
    // Skipped without a log, so Find returns null for this name as if it were not in the file.
    if (!value.is_object()) continue;
    const std::string where = "particle effect \"" + name + "\"";
    ParticleEffectData effect;
    effect.duration = Seconds(value, "duration", where);
    effect.startDelay = Seconds(value, "startDelay", where);
    effect.startLifetime = Seconds(value, "startLifetime", where);
    // Size and speed go through the same check as the times, so they too must lie within 0 to 1e6.
    effect.startSize = Seconds(value, "startSize", where);
    effect.simulationSpeed = Seconds(value, "simulationSpeed", where);
    // A value of the wrong type leaves loop unset, as with sprite below, rather than setting a
    // fallback.
    if (const json::Json* loop = json::Find(value, "loop"); loop && loop->is_boolean()) effect.loop = loop->get<bool>();
    // The key is tested first because ReadColor returns a colour in any case. A present value of
    // the wrong shape, such as a number, sets white.
    if (json::Find(value, "startColor")) effect.startColor = detail::ReadColor(value, "startColor", engine::Color::White());
    if (const json::Json* sprite = json::Find(value, "sprite"); sprite && sprite->is_string())
      effect.sprite = sprite->get<std::string>();
    catalogue->_effects[name] = std::move(effect);
  }
  return catalogue;
}

// The pointer is into this catalogue and is valid only while the catalogue is held.
const ParticleEffectData* ParticleCatalogue::Find(std::string_view name) const {
  auto it = _effects.find(name);
  return it == _effects.end() ? nullptr : &it->second;
}

}  // namespace tilvane::anim
