// One inbox letter as the letter popup shows it, made afresh from its source (a local, remote or sponsored
// letter) each time the inbox is looked through.
#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/config/ShopItem.h"
#include "server/SponsorConfig.h"

namespace tilvane::render {
struct Sprite;
}

namespace tilvane::meta {

struct LetterInfo {
  int id = 0;
  int minLevel = 0;
  int maxLevel = std::numeric_limits<int>::max();
  int minTaskNumber = 0;
  int maxTaskNumber = std::numeric_limits<int>::max();
  // ResourceType None: no reward.
  app::ShopItem reward;
  std::string linkUrl;
  // The picture from the sprite catalogue; empty for none (the popup then shows the default picture).
  std::string image;
  // A sponsor's downloaded picture and background; null for none.
  std::shared_ptr<render::Sprite> downloadedImage;
  std::shared_ptr<render::Sprite> backgroundImage;
  // Already localized.
  std::string title;
  std::string description;
  std::string footer;
  bool hideSeeMoreButton = false;
  // The claim button reports the sponsor's click instead of granting the reward.
  bool showLinkOnClaimButtonClick = false;
  std::string sponsorMessage;
  // The sponsor's letter it came from, for the sponsor's click.
  std::optional<server::SponsorLetterConfig> sponsorLetter;

  bool HasReward() const { return reward.ResourceType != app::ResourceType::None; }
};

}  // namespace tilvane::meta
