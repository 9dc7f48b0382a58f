/*
 * Maps game enums to sprite names held in the injected Sprites config, and has two helpers that
 * move views. The lookups return references, either into that config or to a static empty string,
 * so nothing is copied and Inject must run before them. An unmapped value ends in one of three
 * ways, depending on the method: an exception, an empty name or a default icon. The view helpers
 * use no member state.
 */
#include "ui/kit/UIHelper.h"

#include <stdexcept>

#include "app/config/ShopPackage.h"
#include "app/config/Sprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {

using app::ResourceType;
using board::TargetItem;

void UIHelper::Inject(di::Injector& in) { in(_sprites); }
void UIHelper::Initialize() {}

// The field cannot always be found from the goal's name: Hotdog gives `Doughnut` and CottonCandy
// gives `Suds`. A goal kind added to the enum needs a case here, or it reaches the throw.
const std::string& UIHelper::GetTargetIconSprite(TargetItem targetItem) const {
  const app::Sprites& s = *_sprites;
  switch (targetItem) {
    case TargetItem::BlueBead: return s.BlueBeadTarget;
    case TargetItem::RedBead: return s.RedBeadTarget;
    case TargetItem::PinkBead: return s.PinkBeadTarget;
    case TargetItem::CyanBead: return s.CyanBeadTarget;
    case TargetItem::GreenBead: return s.GreenBeadTarget;
    case TargetItem::YellowBead: return s.YellowBeadTarget;
    case TargetItem::Hotdog: return s.Doughnut;
    case TargetItem::Carpet: return s.Carpet;
    case TargetItem::Box: return s.Box;
    case TargetItem::Cherry: return s.Cherry;
    case TargetItem::Chain: return s.Chain;
    case TargetItem::Cookie: return s.Cookie;
    case TargetItem::AppleBasket: return s.AppleBasket;
    case TargetItem::CottonCandy: return s.Suds;
    case TargetItem::RainbowRocketLineblasterBomb: return s.All4ExplosiveItems;
    case TargetItem::Rocket: return s.Rocket;
    case TargetItem::Rainbow: return s.Rainbow;
    case TargetItem::Ice: return s.Ice;
    case TargetItem::Oil: return s.Oil;
    case TargetItem::Statue: return s.Statue;
    case TargetItem::Pistachio: return s.Pistachio;
    case TargetItem::Bomb: return s.Bomb;
    case TargetItem::CannedFish: return s.cannedFish;
    case TargetItem::ChocolateCottonCandy: return s.chocolateCottonCandy;
    case TargetItem::MixCottonCandy: return s.mixCottonCandy;
    case TargetItem::Butterfly: return s.butterfly;
    case TargetItem::Ivy: return s.ivy;
    case TargetItem::Ceramic: return s.ceramic;
    case TargetItem::BombBlasterCombination: return s.bombBlasterCombination;
    case TargetItem::BombBombCombination: return s.bombBombCombination;
    case TargetItem::BlasterBlasterCombination: return s.blasterBlasterCombination;
    case TargetItem::BombRainbowCombination: return s.bombRainbowCombination;
    case TargetItem::BlasterRainbowCombination: return s.blasterRainbowCombination;
    case TargetItem::RocketRainbowCombination: return s.rocketRainbowCombination;
    case TargetItem::RainbowRainbowCombination: return s.rainbowRainbowCombination;
    case TargetItem::RocketRocketCombination: return s.rocketRocketCombination;
    case TargetItem::Ring: return s.ring;
    case TargetItem::Bird: return s.bird;
    case TargetItem::CannedPineapple: return s.cannedPineapple;
    case TargetItem::Telephone: return s.telephone;
    case TargetItem::Wool: return s.wool;
    case TargetItem::PailOfWater: return s.pailOfWater;
    case TargetItem::Lollipops: return s.lollipops;
    case TargetItem::Cat: return s.cat;
    case TargetItem::JamJar: return s.jamJar;
    case TargetItem::Bread: return s.bread;
    case TargetItem::Compass: return s.compass;
    case TargetItem::Lamp: return s.lamp;
    case TargetItem::CrownBox: return s.crownBox;
    case TargetItem::Book: return s.book;
    case TargetItem::Clown: return s.clown;
    case TargetItem::SteamPot: return s.steamPot;
    default: break;  // None and the hot-dog maker have no goal icon
  }
  throw std::out_of_range("targetItem");
}

// `thinExtraMove` matters for ExtraMoveBooster alone and is ignored for other types. The infinite
// power-ups share the icon of the ordinary ones, and both golden tickets share one icon.
const std::string& UIHelper::GetResourceTypeSprite(ResourceType type, bool thinExtraMove) const {
  // Static because the method returns a reference: a local string would be gone by the time the
  // caller read it.
  static const std::string none;
  const app::Sprites& s = *_sprites;
  switch (type) {
    case ResourceType::Star: return s.star;
    case ResourceType::Coin: return s.Gem;
    case ResourceType::BombBlasterPowerUp:
    case ResourceType::InfiniteBombBlaster: return s.BombBlasterPowerUp;
    case ResourceType::RainbowPowerUp:
    case ResourceType::InfiniteRainbow: return s.RainbowPowerUp;
    case ResourceType::DoubleRocketPowerUp:
    case ResourceType::InfiniteDoubleRocket: return s.DoubleRocketPowerUp;
    case ResourceType::HammerBooster: return s.HammerBooster;
    case ResourceType::HandBooster: return s.HandBooster;
    case ResourceType::LineBlastBooster: return s.LineBlastBooster;
    case ResourceType::InfiniteLife: return s.InfiniteLife;
    case ResourceType::Life: return s.normalLife;
    case ResourceType::ExtraMoveBooster: return thinExtraMove ? s.thinExtraMoveBooster : s.extraMoveBooster;
    case ResourceType::SeasonPassGoldenTicket:
    case ResourceType::RewardPassGoldenTicket: return s.seasonPassGoldenTicket;
    case ResourceType::Cash: return s.cashIcon;
    // An empty name and not an exception, so a caller listing mixed resources must be ready for a
    // name with no sprite behind it.
    case ResourceType::MapItemScenario: return none;
    default: break;
  }
  throw std::out_of_range("type");
}

// The cases are a filter in front of GetResourceTypeSprite and decide what is accepted. Coin has
// an icon there but throws here, and so does InfiniteBombBlaster, while InfiniteLife passes.
const std::string& UIHelper::GetPowerUpPopupSprite(ResourceType type) const {
  switch (type) {
    case ResourceType::BombBlasterPowerUp:
    case ResourceType::RainbowPowerUp:
    case ResourceType::DoubleRocketPowerUp:
    case ResourceType::HammerBooster:
    case ResourceType::HandBooster:
    case ResourceType::LineBlastBooster:
    case ResourceType::InfiniteLife: return GetResourceTypeSprite(type);
    default: break;
  }
  throw std::out_of_range("type");
}

// Gives the same three icons as the ResourceType overload does for the matching power-ups, but
// reads them directly, so a changed icon must be changed in both places.
const std::string& UIHelper::GetPowerUpPopupSprite(app::PowerUpType type) const {
  const app::Sprites& s = *_sprites;
  switch (type) {
    case app::PowerUpType::BombBlaster: return s.BombBlasterPowerUp;
    case app::PowerUpType::Rainbow: return s.RainbowPowerUp;
    case app::PowerUpType::DoubleRocket: return s.DoubleRocketPowerUp;
    default: break;
  }
  throw std::out_of_range("type");
}

const std::string& UIHelper::GetShopPackageSprite(const app::ShopPackage& package, app::PackageType type) const {
  static const std::string none;
  // Decided before SortOrder is read, so a coin package may have any sort order.
  if (type == app::PackageType::Coin) return _sprites->coinPackage;
  if (type != app::PackageType::Bundle) return none;
  const auto& icons = _sprites->shopBundleIcons;
  // With three icons, SortOrder 1 to 3 gives index 0 to 2; 0 gives -1 and 4 gives 3, and both
  // throw. The size is cast to int so that the comparison is between signed numbers.
  const int index = package.SortOrder - 1;
  if (index < 0 || index >= static_cast<int>(icons.size())) throw std::out_of_range("SortOrder");
  return icons[static_cast<std::size_t>(index)];
}

// Only the two pass collectables are accepted. GetLiveEventIcon returns the same two sprites for
// the matching events.
const std::string& UIHelper::GetItemSprite(board::ItemType itemType) const {
  const app::Sprites& s = *_sprites;
  if (itemType == board::ItemType::SeasonPassItem) return s.seasonPassCollectiveItemAddOn;
  if (itemType == board::ItemType::RewardPassItem) return s.rewardPassCollectiveItemAddOn;
  throw std::out_of_range("itemType");
}

// Position and scale are read before the parent changes and written back after it, so a child at
// local (10, 0, 0) is at local (10, 0, 0) under the new parent. Rotation is not saved or restored
// here.
void UIHelper::SetItemParent(engine::Transform& child, engine::Transform& parent) const {
  const engine::Vector3 position = child.LocalPosition();
  const engine::Vector3 scale = child.LocalScale();
  child.SetParent(&parent, false);
  child.SetLocalPosition(position);
  child.SetLocalScale(scale);
}

// Unlike the goal lookup, this one never throws: a type without a case gets the Rainbow icon.
const std::string& UIHelper::GetExplosiveItemSprite(board::ExplosionType type) const {
  using board::ExplosionType;
  const app::Sprites& s = *_sprites;
  switch (type) {
    case ExplosionType::Bomb: return s.Bomb;
    case ExplosionType::VerticalRocket:
    case ExplosionType::HorizontalRocket:
    // The sprite fields do not follow the enum names here: the three rocket types use
    // `LineBlaster`, while PaperPlane uses `Rocket`.
    case ExplosionType::Rocket: return s.LineBlaster;
    case ExplosionType::PaperPlane: return s.Rocket;
    default: return s.Rainbow;
  }
}

const std::string& UIHelper::GetLiveEventIcon(live_events::LiveEventType type) const {
  using live_events::LiveEventType;
  static const std::string none;
  const app::Sprites& s = *_sprites;
  switch (type) {
    case LiveEventType::SeasonPass: return s.seasonPassCollectiveItemAddOn;
    case LiveEventType::RewardPass: return s.rewardPassCollectiveItemAddOn;
    case LiveEventType::RocketCannon: return s.rocketCannonIcon;
    // Two event kinds share the team chest icon, so the icon alone does not tell them apart.
    case LiveEventType::TeamsTournament:
    case LiveEventType::TeamChest: return s.teamChestIcon;
    case LiveEventType::KnightRace: return s.knightRaceIcon;
    case LiveEventType::SpaceRace: return s.spaceRaceIcon;
    case LiveEventType::SuperBall: return s.superBallIcon;
    case LiveEventType::LavaQuest: return s.lavaQuestIcon;
    default: return none;
  }
}

void UIHelper::PlaceAtScreenPoint(engine::Transform& view, engine::Vector3 screen) {
  auto* rect = view.gameObject().GetComponent<gui::RectTransform>();
  engine::Transform* parent = view.Parent();
  auto* area = parent != nullptr ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (rect == nullptr || area == nullptr) {
    // Without a rectangle on both the view and its parent, the screen values are used unchanged as
    // the position, z included. The widget path below uses only x and y.
    view.SetPosition(screen);
    return;
  }
  // The parent's rectangle as it stands now, also on the frame a new view was made in.
  gui::Canvas::ForceUpdateCanvases();
  // This point and the rectangle read next are in the parent's local space, and both must be read
  // after the forced update so that they describe the same layout.
  const engine::Vector2 local = area->ScreenToLocalPoint({screen.x, screen.y});
  const engine::Rect bounds = area->GetRect();
  // `anchoredPosition` is measured from the anchor, so the anchor's local place is worked out
  // first. For a parent rectangle at (-500, -300) sized 1000 by 600, an anchorMin of (0.5, 0.5)
  // lies at (0, 0), and the local point (120, -40) is stored as it is. An anchorMin of (0, 0) lies
  // at (-500, -300), and the same point is stored as (620, 260).
  const engine::Vector2 anchor{bounds.x + rect->anchorMin.x * bounds.width, bounds.y + rect->anchorMin.y * bounds.height};
  rect->anchoredPosition = {local.x - anchor.x, local.y - anchor.y};
}

}  // namespace tilvane::ui
