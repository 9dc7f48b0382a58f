// Authored particle effects by name, from assets/anim/particles.json:
//
//   {"particles": {"hit_spark": {"duration": 0.4, "loop": false, "startDelay": 0, "startLifetime": 0.3,
//                                "startColor": "#FFD040", "startSize": 0.5, "simulationSpeed": 1,
//                                "sprite": "particle/spark"}}}
//
// Missing fields keep the component's values. Bad text is logged and gives an empty catalogue.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace tilvane::anim {

struct ParticleEffectData {
  std::optional<float> duration;
  std::optional<bool> loop;
  std::optional<float> startDelay;
  std::optional<float> startLifetime;
  std::optional<engine::Color> startColor;
  std::optional<float> startSize;
  std::optional<float> simulationSpeed;
  std::optional<std::string> sprite;
};

class ParticleCatalogue {
 public:
  static constexpr std::string_view kPath = "anim/particles";

  static std::shared_ptr<const ParticleCatalogue> Shared();
  static void SetShared(std::shared_ptr<const ParticleCatalogue> catalogue);
  static void Reset();
  static std::shared_ptr<const ParticleCatalogue> Parse(std::string_view text, std::string_view source = "particles");

  // Null for a name the catalogue lacks.
  const ParticleEffectData* Find(std::string_view name) const;
  std::size_t Size() const { return _effects.size(); }
  // True the first time a missing name is reported, so each is logged once.
  bool FirstReport(std::string_view missingName) const { return _reported.emplace(missingName).second; }

 private:
  std::map<std::string, ParticleEffectData, std::less<>> _effects;
  mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace tilvane::anim
