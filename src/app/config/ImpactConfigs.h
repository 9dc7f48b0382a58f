// Board shakes and shockwaves of the board's effects.
#pragma once
#include <vector>

#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Pairs explosion kinds with the shake or the shockwave they cause. The two impact types hold the
// numbers, and a small entry type ties each of them to an ExplosionType. FindExplosionImpact
// searches a list of either entry type, since it needs nothing but a member called explosionType.
struct ShakeImpactConfig {
  float delay = 0.0f;
  float impactIntensity = 0.0f;
  float impactIntensityRandomOffset = 0.0f;
};

TILVANE_JSON_RECORD(ShakeImpactConfig) {
  f("delay", r.delay, json::Check::NonNegative);
  f("impactIntensity", r.impactIntensity);
  f("impactIntensityRandomOffset", r.impactIntensityRandomOffset);
}

struct ShockwaveImpactConfig {
  float delay = 0.0f;
  float impactIntensity = 0.0f;
  float impactIntensityRandomOffset = 0.0f;
  float radius = 0.0f;  // slots reached
  // The wait grows with distance: at 0.05, a slot 3 away is due 0.15 seconds after the nearest
  // point of the wave's start.
  float propagationDelay = 0.0f;  // seconds per slot of distance
  bool rocketWaveHorizontal = false;
  bool rocketWaveVertical = false;
  float rocketWaveDelayPerUnit = 0.0f;
};

TILVANE_JSON_RECORD(ShockwaveImpactConfig) {
  f("delay", r.delay, json::Check::NonNegative);
  f("impactIntensity", r.impactIntensity);
  f("impactIntensityRandomOffset", r.impactIntensityRandomOffset);
  // Must be above 0, so the in-memory default of 0 would not pass; a kind that needs no wave is
  // left out of the list instead.
  f("radius", r.radius, json::Check::Positive);
  f("propagationDelay", r.propagationDelay, json::Check::NonNegative);
  f("rocketWaveHorizontal", r.rocketWaveHorizontal);
  f("rocketWaveVertical", r.rocketWaveVertical);
  f("rocketWaveDelayPerUnit", r.rocketWaveDelayPerUnit, json::Check::NonNegative);
}

struct ExplosionShakeImpactConfig {
  board::ExplosionType explosionType = board::ExplosionType::None;
  ShakeImpactConfig impact;
};

TILVANE_JSON_RECORD(ExplosionShakeImpactConfig) {
  f("explosionType", r.explosionType);
  f("impact", r.impact);
}

struct ExplosionShockwaveImpactConfig {
  board::ExplosionType explosionType = board::ExplosionType::None;
  ShockwaveImpactConfig impact;
};

TILVANE_JSON_RECORD(ExplosionShockwaveImpactConfig) {
  f("explosionType", r.explosionType);
  f("impact", r.impact);
}

// The entry for an explosion kind; a kind with no entry has no shake or wave.
template <class Entry>
const Entry* FindExplosionImpact(const std::vector<Entry>& entries, board::ExplosionType type) {
  // A linear search in which the first match wins, so a second entry for the same kind is never
  // returned. The pointer is valid only while the caller's vector is unchanged.
  for (const Entry& e : entries)
    if (e.explosionType == type) return &e;
  // Null is an ordinary result here, so callers must test it before reading impact.
  return nullptr;
}

}  // namespace tilvane::app
