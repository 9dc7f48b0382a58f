// Resource paths of the board's object templates, one field per template. The factories and presentation
// handlers instantiate the template at the path of the field that names their object.
#pragma once
#include <string>

namespace tilvane::board {

// The fields in their fixed order; the configuration reader and writer walk this list.
#define TILVANE_CORE_GAME_PREFABS_FIELDS(X) \
  X(Slot) \
  X(SlotBorder) \
  X(PortalInTop) \
  X(PortalInBottom) \
  X(PortalInLeft) \
  X(PortalInRight) \
  X(PortalOutTop) \
  X(PortalOutBottom) \
  X(PortalOutLeft) \
  X(PortalOutRight) \
  X(Wall) \
  X(staticWall) \
  X(Generator) \
  X(itemStack) \
  X(beadItem) \
  X(explosiveItem) \
  X(DoughnutItem) \
  X(CherryItem) \
  X(CookieItem) \
  X(PistachioItem) \
  X(chocolateItem) \
  X(openedChocolate) \
  X(carpetRoll) \
  X(iceBombItem) \
  X(timerItem) \
  X(ringBoxItem) \
  X(ring) \
  X(oilJar) \
  X(cottonCandyCone) \
  X(IceItemAddOn) \
  X(seasonPassCollectiveItemAddOn) \
  X(butterflyItemAddOn) \
  X(BoxStaticItem) \
  X(AppleBasket) \
  X(JellyStaticItem) \
  X(Chain) \
  X(Suds) \
  X(SurpriseBox) \
  X(StatueStaticItem) \
  X(HotdogMakerStaticItem) \
  X(SudsMakerStaticItem) \
  X(RollerShutterStaticItem) \
  X(CannedFishBoxStaticItem) \
  X(cannedFishPackStaticItem) \
  X(cannedFishStaticItem) \
  X(chocolateCottonCandyStaticItem) \
  X(gramaphoneStaticItem) \
  X(ivyStaticItem) \
  X(chocolateBoxStaticItem) \
  X(balloonStaticItem) \
  X(iceCreamStaticItem) \
  X(nestStaticItem) \
  X(nestBirds) \
  X(cookieBox) \
  X(cannedPineapple) \
  X(telephone) \
  X(flowerPot) \
  X(ceramicTileAddOn) \
  X(SettingsPopup) \
  X(TargetItem) \
  X(RemainedMoveEffect) \
  X(sparkleTrailEffect) \
  X(TutorialStepCanvas) \
  X(rocketTargetParticle) \
  X(paperPlaneEffect) \
  X(rocketEffect) \
  X(bombEffect) \
  X(rainbowEffect) \
  X(rainbowTarget) \
  X(combinationHintEffect) \
  X(hammer) \
  X(sledgehammer) \
  X(itemCreationEffect) \
  X(bonusTimeScoreCoinEffect) \
  X(itemTrailEffect) \
  X(pointTrailEffect) \
  X(encouragement) \
  X(powerUpPlacementEffect) \
  X(vacuumCleanerTargetEffect) \
  X(appleBasketTarget) \
  X(butterflyCreation) \
  X(chocolateCreation) \
  X(carpetRollInASide) \
  X(birdCreation) \
  X(cookieCreation) \
  X(cottonCandyConeInASide) \
  X(pineappleTarget) \
  X(hotdogCreation) \
  X(woolPathObject) \
  X(targetObject) \
  X(ivyEffect) \
  X(magicHatEffect) \
  X(chocolateBoxBorder) \
  X(lamp) \
  X(stitch) \
  X(crownPinCreation) \
  X(bookshelfBookCreation) \
  X(blanketBorder) \
  X(noMoveFeedBack) \
  X(shuffleFeedBack) \
  X(entrancePortalPrefab) \
  X(exitPortalPrefab) \
  X(wallPrefab) \
  X(horizontalWallPrefab) \
  X(verticalWallPrefab) \
  X(staticWallPrefab) \
  X(generatorPrefab) \
  X(carpetBorder) \
  X(oilBorder) \
  X(waterBorder)

// One member per entry of the list above, and nothing else: a new template needs one new line
// there, and the member, its part in the comparison and its turn in other walks of the list follow
// from it. An entry is pasted in as a member name, so it has to be a valid identifier and occur
// once; Wall and wallPrefab are two separate fields. A path is an empty string until it is set.
struct CoreGamePrefabs {
// Turns X(Slot) into "std::string Slot;". The semicolon belongs to the macro because the list puts
// nothing between its entries.
#define TILVANE_DECLARE_PREFAB(field) std::string field;
  // The list's order becomes the members' declaration order, and with it the order of
  // initialisation and of the defaulted comparison. The struct is an aggregate, so moving an entry
  // would silently shift the values of an initialiser that gives paths by position. The helper
  // macro is undefined right after, while the list macro stays defined for the other walks.
  TILVANE_CORE_GAME_PREFABS_FIELDS(TILVANE_DECLARE_PREFAB)
#undef TILVANE_DECLARE_PREFAB
  bool operator==(const CoreGamePrefabs&) const = default;
};

}  // namespace tilvane::board
