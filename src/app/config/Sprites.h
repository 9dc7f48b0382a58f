// The sprites the level's goal and reward views pick for a piece or resource kind (87 fields).
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The sprites that stand for goals, pieces, resources and events. Every field is one sprite name except
// LoadingHints and shopBundleIcons, which are lists; the table keeps the declared order.
#define TILVANE_SPRITES_FIELDS(S, L) \
  S(BlueBeadTarget) S(RedBeadTarget) S(GreenBeadTarget) S(YellowBeadTarget) \
  S(PinkBeadTarget) S(CyanBeadTarget) S(Doughnut) S(Carpet) \
  S(Box) S(Cherry) S(Chain) S(Cookie) \
  S(AppleBasket) S(Suds) S(chocolateCottonCandy) S(mixCottonCandy) \
  S(Ice) S(seasonPassCollectiveItemAddOn) S(rewardPassCollectiveItemAddOn) S(butterfly) \
  S(Oil) S(Statue) S(Pistachio) S(ivy) \
  S(cannedFish) S(pailOfWater) S(lollipops) S(jamJar) \
  S(cat) S(bread) S(compass) S(lamp) \
  S(crownBox) S(clown) S(steamPot) S(book) \
  S(All4ExplosiveItems) S(Rocket) S(Bomb) S(Rainbow) \
  S(LineBlaster) S(bombBlasterCombination) S(bombBombCombination) S(blasterBlasterCombination) \
  S(bombRainbowCombination) S(blasterRainbowCombination) S(rocketRainbowCombination) S(rainbowRainbowCombination) \
  S(rocketRocketCombination) S(seasonPassGoldenTicket) S(ceramic) S(ring) \
  S(bird) S(cannedPineapple) S(telephone) S(wool) \
  L(LoadingHints) S(OfferSprite) S(GemPackageSprite) S(BombBlasterPowerUp) \
  S(RainbowPowerUp) S(DoubleRocketPowerUp) S(Gem) S(star) \
  S(cashIcon) S(HammerBooster) S(HandBooster) S(LineBlastBooster) \
  S(InfiniteLife) S(normalLife) S(extraMoveBooster) S(thinExtraMoveBooster) \
  S(ParrotProgressionEventJar1) S(ParrotProgressionEventJar2) S(ParrotProgressionEventJar3) S(ParrotProgressionEventJar4) \
  S(ParrotProgressionEventJar5) S(nlCoreGameBackground) L(shopBundleIcons) S(coinPackage) \
  S(teamChestIcon) S(knightRaceIcon) S(rocketCannonIcon) S(spaceRaceIcon) \
  S(superBallIcon) S(lavaQuestIcon) S(lavaQuestCoreGameBackground)

struct Sprites {
#define TILVANE_SPRITE_FIELD(name) std::string name;
#define TILVANE_SPRITE_LIST_FIELD(name) std::vector<std::string> name;
  TILVANE_SPRITES_FIELDS(TILVANE_SPRITE_FIELD, TILVANE_SPRITE_LIST_FIELD)
#undef TILVANE_SPRITE_FIELD
#undef TILVANE_SPRITE_LIST_FIELD
};

TILVANE_JSON_RECORD(Sprites) {
#define TILVANE_SPRITE_VISIT(name) f(#name, r.name);
  TILVANE_SPRITES_FIELDS(TILVANE_SPRITE_VISIT, TILVANE_SPRITE_VISIT)
#undef TILVANE_SPRITE_VISIT
}

}  // namespace tilvane::app
