// The makers' other games listed in the settings, with their store pages.
#pragma once
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct OtherGameLink {
  Market market = Market::GooglePlay;
  std::string url;
};

TILVANE_JSON_RECORD(OtherGameLink) {
  f("market", r.market);
  f("url", r.url);
}

struct OtherGame {
  std::string picture;
  std::string url;
  std::string otherGameText;
  std::vector<OtherGameLink> otherGameLinks;

  // The page in the build's store, else the game's own link.
  const std::string& GetUrl(Market buildMarket) const {
    for (const OtherGameLink& link : otherGameLinks)
      if (link.market == buildMarket) return link.url;
    return url;
  }
};

TILVANE_JSON_RECORD(OtherGame) {
  f("picture", r.picture);
  f("url", r.url);
  f("otherGameText", r.otherGameText);
  f("otherGameLinks", r.otherGameLinks);
}

struct OtherGamesConfig {
  std::vector<OtherGame> otherGames;
  std::string shoppingButtonUrl;
};

TILVANE_JSON_RECORD(OtherGamesConfig) {
  f("otherGames", r.otherGames);
  f("shoppingButtonUrl", r.shoppingButtonUrl);
}

}  // namespace tilvane::app
