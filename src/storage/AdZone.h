// The advert zones: where in the game a rewarded or native advert is offered.
#pragma once
#include <string_view>

namespace tilvane::storage {

enum class AdZone {
  None = 0,
  FreeLife = 1,
  FreeRainbow = 2,
  FreeGem = 3,
  ExtraMove = 4,
  PreLevelExtraMove = 5,
  ExtraGem = 6,
  LuckyWheel = 7,
  TaskListRewarded = 8,
  TaskListNativeBanner = 9,
};

// The member's name; empty for a value outside the enumeration.
constexpr std::string_view AdZoneName(AdZone zone) {
  switch (zone) {
    case AdZone::None: return "None";
    case AdZone::FreeLife: return "FreeLife";
    case AdZone::FreeRainbow: return "FreeRainbow";
    case AdZone::FreeGem: return "FreeGem";
    case AdZone::ExtraMove: return "ExtraMove";
    case AdZone::PreLevelExtraMove: return "PreLevelExtraMove";
    case AdZone::ExtraGem: return "ExtraGem";
    case AdZone::LuckyWheel: return "LuckyWheel";
    case AdZone::TaskListRewarded: return "TaskListRewarded";
    case AdZone::TaskListNativeBanner: return "TaskListNativeBanner";
  }
  return {};
}

}  // namespace tilvane::storage
