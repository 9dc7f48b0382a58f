// The makers' other games listed in the settings, with their store pages.
#pragma once
#include <cstddef>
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

  // The settings open these addresses in the device's browser: each is a web address, and each game has its
  // picture and its text.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const OtherGamesConfig& config) {
    const auto web = [](const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); };
    for (std::size_t i = 0; i < config.otherGames.size(); ++i) {
      const OtherGame& game = config.otherGames[i];
      const std::string field = "otherGames[" + std::to_string(i) + "]";
      if (!web(game.url)) reader.FailAt(field + ".url", "not a web address");
      if (game.picture.empty()) reader.FailAt(field + ".picture", "no picture");
      if (game.otherGameText.empty()) reader.FailAt(field + ".otherGameText", "no text");
      for (std::size_t j = 0; j < game.otherGameLinks.size(); ++j)
        if (!web(game.otherGameLinks[j].url))
          reader.FailAt(field + ".otherGameLinks[" + std::to_string(j) + "].url", "not a web address");
    }
    if (!config.shoppingButtonUrl.empty() && !web(config.shoppingButtonUrl))
      reader.FailAt("shoppingButtonUrl", "not a web address");
  }
};

TILVANE_JSON_RECORD(OtherGamesConfig) {
  f("otherGames", r.otherGames);
  f("shoppingButtonUrl", r.shoppingButtonUrl);
}

}  // namespace tilvane::app
