// The level scene's sprite table: the sprite name (in the sprite catalogue) of every goal, resource,
// power-up, special item, shop package and live-event icon that its popups and panels show.
#pragma once
#include <string>
#include <vector>

namespace tilvane::level {

// The fields in their fixed order; the record's field list walks it.
#define TILVANE_SPRITES_FIELDS(X)                                                                             \
  X(BlueBeadTarget) X(RedBeadTarget) X(PinkBeadTarget) X(CyanBeadTarget) X(GreenBeadTarget) X(YellowBeadTarget) \
  X(Doughnut) X(Carpet) X(Box) X(Cherry) X(Chain) X(Cookie) X(AppleBasket) X(Suds) X(All4ExplosiveItems)        \
  X(Rocket) X(Rainbow) X(Ice) X(Oil) X(Statue) X(Pistachio) X(Bomb) X(cannedFish) X(chocolateCottonCandy)      \
  X(mixCottonCandy) X(butterfly) X(ivy) X(ceramic) X(bombBlasterCombination) X(bombBombCombination)            \
  X(blasterBlasterCombination) X(bombRainbowCombination) X(blasterRainbowCombination)                          \
  X(rocketRainbowCombination) X(rainbowRainbowCombination) X(rocketRocketCombination) X(ring) X(bird)         \
  X(cannedPineapple) X(telephone) X(wool) X(pailOfWater) X(lollipops) X(cat) X(jamJar) X(bread) X(compass)    \
  X(lamp) X(crownBox) X(book) X(clown) X(steamPot)                                                            \
  X(star) X(Gem) X(BombBlasterPowerUp) X(RainbowPowerUp) X(DoubleRocketPowerUp) X(HammerBooster)              \
  X(HandBooster) X(LineBlastBooster) X(InfiniteLife) X(normalLife) X(thinExtraMoveBooster) X(extraMoveBooster) \
  X(seasonPassGoldenTicket) X(cashIcon)                                                                       \
  X(seasonPassCollectiveItemAddOn) X(rewardPassCollectiveItemAddOn) X(coinPackage)                            \
  X(rocketCannonIcon) X(teamChestIcon) X(knightRaceIcon) X(spaceRaceIcon) X(superBallIcon) X(lavaQuestIcon)

struct Sprites {
#define TILVANE_DECLARE_SPRITE(field) std::string field;
  TILVANE_SPRITES_FIELDS(TILVANE_DECLARE_SPRITE)
#undef TILVANE_DECLARE_SPRITE
  // The shop's bundle icons by the bundle's sort order (the first for SortOrder 1).
  std::vector<std::string> shopBundleIcons;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
#define TILVANE_VISIT_SPRITE(name) field(#name, self.name);
    TILVANE_SPRITES_FIELDS(TILVANE_VISIT_SPRITE)
#undef TILVANE_VISIT_SPRITE
    field("shopBundleIcons", self.shopBundleIcons);
  }
};

}  // namespace tilvane::level
