/*
 * Supplies the names behind the board's conversions between enum values and text. Each Names()
 * returns the start of a table laid out in numeric order: EnumName takes entry value - Min once
 * the range check has passed, and TryParseEnum walks the table from Min to Max, comparing
 * spellings exactly. The JSON EnumInfo parses names through TryParseEnum, so renaming an entry
 * stops data with the old spelling from being recognised. No length travels with the pointer, so a
 * table needs Max - Min + 1 entries; a shorter one would be read past its end.
 */
#include "board/model/data/EnumTraits.h"

#include "board/model/data/BeadColor.h"
#include "board/model/data/Ease.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/GeneratorVisualType.h"
#include "board/model/data/HitType.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/LockCause.h"
#include "board/model/data/PatternType.h"
#include "board/model/data/Side.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TargetItem.h"
#include "board/model/data/TileType.h"

namespace tilvane::board {

// Two entries stand ahead of None, so None is number Min + 2 and BlueBead is Min + 3. Inserting a
// name anywhere but at the end shifts the names of all the numbers after it.
const char* const* EnumTraits<ItemType>::Names() {
  // Static storage keeps the array alive after the return, and its entries are string literals, so
  // the string_view that EnumName builds from one never dangles.
  static const char* const names[] = {
      "ExplosiveItem",
      "Bead",
      "None",
      "BlueBead",
      "GreenBead",
      "RedBead",
      "YellowBead",
      "PinkBead",
      "CyanBead",
      "PaperPlane",
      "Bomb",
      "HorizontalRocket",
      "VerticalRocket",
      "Rainbow",
      "Rocket",
      "SeasonPassItem",
      "Hotdog",
      "Cherry",
      "Cookie",
      "Pistachio",
      "CarpetRoll",
      "RingBox",
      "OilJar",
      "CottonCandyCone",
      "Chocolate",
      "CyanChocolate",
      "BlueChocolate",
      "RedChocolate",
      "GreenChocolate",
      "YellowChocolate",
      "PinkChocolate",
      "IceBomb",
      "PinkIceBomb",
      "CyanIceBomb",
      "YellowIceBomb",
      "GreenIceBomb",
      "RedIceBomb",
      "BlueIceBomb",
      "AlarmClock",
      "PinkClock",
      "CyanClock",
      "YellowClock",
      "GreenClock",
      "RedClock",
      "BlueClock",
      "Gramaphone",
      "HotdogMaker",
      "SurpriseBox",
      "Box",
      "Jelly",
      "Rope",
      "AppleBasket",
      "CottonCandy",
      "Statue",
      "CottonCandyMaker",
      "RollerShutter",
      "CannedFishBox",
      "CannedFishPack",
      "CannedFish",
      "ChocolateCottonCandy",
      "Ivy",
      "ChocolateBox",
      "Balloon",
      "IceCream",
      "Nest",
      "CookieBox",
      "CannedPineapple",
      "Ice",
      "Butterfly",
      "RedBalloon",
      "BlueBalloon",
      "Telephone",
      "Wool",
      "WoolBasket",
      "FlowerPot",
      "MagicHat",
      "PailOfWater",
      "Lollipops",
      "VacuumCleaner",
      "RewardPassItem",
      "CatHouse",
      "JamJar",
      "BreadBasket",
      "Compass",
      "CreepingIvy",
      "CreepingIvyTail",
      "SuperRainbowBall",
      "LampHub",
      "CrownBox",
      "CrownPin",
      "ClownHat",
      "SteamPot",
      "Bookshelf",
      "Book",
      "Blanket",
  };
  return names;
}

// Rocket and SuperRainbowBall follow the combinations because their numbers are 17 and 18; moving
// Rocket up beside the other rockets would misname everything in between. With Min 0,
// BombPaperPlaneCombination = 9 reads entry 9, the tenth string.
const char* const* EnumTraits<ExplosionType>::Names() {
  static const char* const names[] = {
      "None",
      "Rainbow",
      "Bomb",
      "VerticalRocket",
      "HorizontalRocket",
      "PaperPlane",
      "DoublePaperPlaneCombination",
      "VerticalRocketPaperPlaneCombination",
      "HorizontalRocketPaperPlaneCombination",
      "BombPaperPlaneCombination",
      "DoubleRocketCombination",
      "RocketBombCombination",
      "DoubleBombCombination",
      "RainbowPaperPlaneCombination",
      "RainbowRocketCombination",
      "RainbowBombCombination",
      "DoubleRainbowCombination",
      "Rocket",
      "SuperRainbowBall",
  };
  return names;
}

// Colour order differs between tables: Green is entry 3 here, GreenBead is entry 4 for ItemType
// and entry 5 for TargetItem. Adding a fixed offset therefore cannot turn one enumeration into
// another.
const char* const* EnumTraits<BeadColor>::Names() {
  static const char* const names[] = {
      "None",
      "Blue",
      "Red",
      "Green",
      "Yellow",
      "Cyan",
      "Pink",
  };
  return names;
}

// Ivy is also a name in the ItemType and TargetItem tables. The template argument alone selects
// the table, so the same text parses to a different member for each type.
const char* const* EnumTraits<TileType>::Names() {
  static const char* const names[] = {
      "None",
      "Carpet",
      "Oil",
      "Ivy",
      "Ceramic",
      "Water",
      "Steam",
  };
  return names;
}

// Names are matched per table: the entry here is SuperBall, so the SuperRainbowBall spelling used
// by ItemType and ExplosionType does not parse as a lock cause.
const char* const* EnumTraits<LockCause>::Names() {
  static const char* const names[] = {
      "NotLocked",
      "SwapExecution",
      "Gravity",
      "Hit",
      "Destruction",
      "SwapRestoration",
      "RainbowActivation",
      "Booster",
      "BonusTime",
      "Shuffle",
      "SurpriseBox",
      "HotdogMaker",
      "Butterfly",
      "Chocolate",
      "IceBomb",
      "CannedFish",
      "CookieBox",
      "LevelStop",
      "Wool",
      "WoolMovement",
      "Tutorial",
      "IceCream",
      "RegionChanging",
      "RocketCannon",
      "MagicHat",
      "Explosion",
      "VacuumCleaner",
      "CatHouse",
      "SuperBall",
      "CrownBox",
      "Bookshelf",
  };
  return names;
}

// Targets have their own spellings and order, not those of ItemType: Clown and Cat here, ClownHat
// and CatHouse there. RainbowRocketLineblasterBomb is one entry, number Min + 15, and parses only
// as that whole string.
const char* const* EnumTraits<TargetItem>::Names() {
  static const char* const names[] = {
      "None",
      "BlueBead",
      "RedBead",
      "PinkBead",
      "CyanBead",
      "GreenBead",
      "YellowBead",
      "Hotdog",
      "Carpet",
      "Box",
      "Cherry",
      "Chain",
      "Cookie",
      "AppleBasket",
      "CottonCandy",
      "RainbowRocketLineblasterBomb",
      "Rocket",
      "Rainbow",
      "Ice",
      "Oil",
      "Statue",
      "Pistachio",
      "Bomb",
      "HotdogMaker",
      "CannedFish",
      "ChocolateCottonCandy",
      "MixCottonCandy",
      "Butterfly",
      "Ivy",
      "Ceramic",
      "BombBlasterCombination",
      "BombBombCombination",
      "BlasterBlasterCombination",
      "BombRainbowCombination",
      "BlasterRainbowCombination",
      "RocketRainbowCombination",
      "RainbowRainbowCombination",
      "RocketRocketCombination",
      "Ring",
      "Bird",
      "CannedPineapple",
      "Telephone",
      "Wool",
      "PailOfWater",
      "Lollipops",
      "Cat",
      "JamJar",
      "Bread",
      "Compass",
      "Lamp",
      "CrownBox",
      "Book",
      "Clown",
      "SteamPot",
  };
  return names;
}

// There is no None: zero is Direct, so a zero-initialised HitType prints as a real hit. The five
// entries cover 0 to 4; for 5, EnumName gives an empty view and EnumToString gives "5".
const char* const* EnumTraits<HitType>::Names() {
  static const char* const names[] = {
      "Direct",
      "Side",
      "SideTouch",
      "FullHit",
      "MandatoryFullHit",
  };
  return names;
}

const char* const* EnumTraits<HitCause>::Names() {
  static const char* const names[] = {
      "None",
      "Match",
      "ExplosiveItem",
      "Rainbow",
      "Booster",
      "GameplayMechanic",
      "GeneralHit",
  };
  return names;
}

const char* const* EnumTraits<LandingType>::Names() {
  static const char* const names[] = {
      "None",
      "ImplicitHotdogLanding",
      "ExplicitHotdogLanding",
  };
  return names;
}

const char* const* EnumTraits<FlowStatus>::Names() {
  static const char* const names[] = {
      "Undetermined",
      "HasFlow",
      "Blocked",
  };
  return names;
}

// ExitPortal comes before EntrancePortal; swapping them into reading order would exchange the two
// names for their numbers.
const char* const* EnumTraits<SlotAttachmentType>::Names() {
  static const char* const names[] = {
      "None",
      "Wall",
      "ExitPortal",
      "EntrancePortal",
      "Generator",
  };
  return names;
}

const char* const* EnumTraits<GravityState>::Names() {
  static const char* const names[] = {
      "Falling",
      "Resting",
  };
  return names;
}

const char* const* EnumTraits<LevelDifficulty>::Names() {
  static const char* const names[] = {
      "Normal",
      "Hard",
      "SuperHard",
  };
  return names;
}

const char* const* EnumTraits<CrownPinColor>::Names() {
  static const char* const names[] = {
      "None",
      "Green",
      "Purple",
  };
  return names;
}

const char* const* EnumTraits<HandType>::Names() {
  static const char* const names[] = {
      "None",
      "Swipe",
      "Tap",
      "DoubleTap",
      "Pointer",
  };
  return names;
}

// Swap here and Swipe in the HandType table are different strings, and neither parses as the
// other's type. Tap is in both.
const char* const* EnumTraits<InputCommandType>::Names() {
  static const char* const names[] = {
      "None",
      "Swap",
      "Tap",
      "Glove",
      "Hammer",
      "Sledgehammer",
  };
  return names;
}

// The order is not that of ExplosionType, although names are shared: Bomb is entry 5 here and
// entry 2 there, so a cast between the two would pick the wrong member.
const char* const* EnumTraits<PatternType>::Names() {
  static const char* const names[] = {
      "None",
      "Simple",
      "PaperPlane",
      "VerticalRocket",
      "HorizontalRocket",
      "Bomb",
      "Rainbow",
      "Rocket",
  };
  return names;
}

// Forty entries for the numbers 0 to 39. A new picture needs its enumerator, a raised Max and a
// string at the same position here, all changed together.
const char* const* EnumTraits<GeneratorVisualType>::Names() {
  static const char* const names[] = {
      "ExplosiveItem",
      "Cookie",
      "Rainbow",
      "Rocket",
      "Bomb",
      "HorizontalBlaster",
      "VerticalBlaster",
      "RainbowRocket",
      "RainbowBomb",
      "RainbowHorizontalBlaster",
      "RainbowVerticalBlaster",
      "BombRocket",
      "BombHorizontalBlaster",
      "BombVerticalBlaster",
      "RocketVerticalBlaster",
      "RocketHorizontalBlaster",
      "CookieRainbow",
      "CookieBomb",
      "CookieRocket",
      "CookieHorizontalBlaster",
      "CookieVerticalBlaster",
      "Pistachio",
      "PistachioRainbow",
      "PistachioBomb",
      "PistachioRocket",
      "PistachioHorizontalBlaster",
      "PistachioVerticalBlaster",
      "Chocolate",
      "Timer",
      "CottonCandyCone",
      "Hotdog",
      "BeadBlue",
      "BeadRed",
      "BeadGreen",
      "BeadYellow",
      "BeadCyan",
      "BeadPink",
      "VerticalRocketPaperPlaneCookie",
      "HorizontalRocketPaperPlaneCookie",
      "IceBomb",
  };
  return names;
}

// After Unset and Linear, the curves come in groups of three: In, Out, InOut. InQuad is entry 5,
// so OutQuad is 6 and InOutQuad is 7.
const char* const* EnumTraits<tween::Ease>::Names() {
  static const char* const names[] = {
      "Unset",
      "Linear",
      "InSine",
      "OutSine",
      "InOutSine",
      "InQuad",
      "OutQuad",
      "InOutQuad",
      "InCubic",
      "OutCubic",
      "InOutCubic",
      "InQuart",
      "OutQuart",
      "InOutQuart",
      "InQuint",
      "OutQuint",
      "InOutQuint",
      "InExpo",
      "OutExpo",
      "InOutExpo",
      "InCirc",
      "OutCirc",
      "InOutCirc",
      "InElastic",
      "OutElastic",
      "InOutElastic",
      "InBack",
      "OutBack",
      "InOutBack",
      "InBounce",
      "OutBounce",
      "InOutBounce",
  };
  return names;
}

// After Null the sides run counter-clockwise from Right in steps of an eighth turn, which puts
// opposite sides four entries apart: Right is entry 1 and Left is entry 5.
const char* const* EnumTraits<Side>::Names() {
  static const char* const names[] = {
      "Null",
      "Right",
      "TopRight",
      "Top",
      "TopLeft",
      "Left",
      "BottomLeft",
      "Bottom",
      "BottomRight",
  };
  return names;
}

// Vertical comes first, and with no None entry the lowest number already names a real direction.
const char* const* EnumTraits<Direction>::Names() {
  static const char* const names[] = {
      "Vertical",
      "Horizontal",
  };
  return names;
}

}  // namespace tilvane::board
