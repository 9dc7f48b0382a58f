// The advert networks the game can serve adverts from.
#pragma once
#include <string_view>

namespace tilvane::storage {

enum class AdNetwork {
  None = 0,
  Tapsell = 1,
  AdMob = 2,
  Adivery = 3,
  Chartboost = 4,
  DummyNetwork = 5,
  ApplovinMax = 6,
  Edge = 7,
  Sponsoring = 8,
};

// The member's name; empty for a value outside the enumeration.
constexpr std::string_view AdNetworkName(AdNetwork network) {
  switch (network) {
    case AdNetwork::None: return "None";
    case AdNetwork::Tapsell: return "Tapsell";
    case AdNetwork::AdMob: return "AdMob";
    case AdNetwork::Adivery: return "Adivery";
    case AdNetwork::Chartboost: return "Chartboost";
    case AdNetwork::DummyNetwork: return "DummyNetwork";
    case AdNetwork::ApplovinMax: return "ApplovinMax";
    case AdNetwork::Edge: return "Edge";
    case AdNetwork::Sponsoring: return "Sponsoring";
  }
  return {};
}

}  // namespace tilvane::storage
