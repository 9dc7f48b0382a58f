// The level scene's icon lookups: the sprite of each goal kind, resource, power-up and collectable piece, shared
// by the goal counters, popups and warnings. A kind without an icon is a programming error and raises
// std::out_of_range naming the argument ("targetItem", "type", "itemType"); resources that have no icon by
// design (map scenario items) give an empty name.
#pragma once
#include "platform/engine/Math.h"
#include "board/model/data/ExplosionType.h"
#include <string>

#include "app/config/PowerUpType.h"
#include "app/config/ResourceType.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/TargetItem.h"
#include "live_events/LiveEventType.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct ShopPackage;
struct Sprites;
enum class PackageType;
}

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class UIHelper : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  const std::string& GetTargetIconSprite(board::TargetItem targetItem) const;
  // The badge of an explosive piece an extra-move offer gives.
  const std::string& GetExplosiveItemSprite(board::ExplosionType type) const;
  // `thinExtraMove` picks the narrow extra-move icon of the moves panel.
  const std::string& GetResourceTypeSprite(app::ResourceType type, bool thinExtraMove = false) const;
  // Power-ups, boosters and the infinite life only.
  const std::string& GetPowerUpPopupSprite(app::ResourceType type) const;
  const std::string& GetPowerUpPopupSprite(app::PowerUpType type) const;
  // Coin packages share one icon; a bundle shows the bundle icon of its place in the shop (its sort order,
  // counting from 1, raising naming "SortOrder" past the list); other packages have none (an empty name).
  const std::string& GetShopPackageSprite(const app::ShopPackage& package, app::PackageType type) const;
  // The collectables of the pass events.
  const std::string& GetItemSprite(board::ItemType itemType) const;
  // Moves a view under `parent` keeping its local position and local scale (not its place on screen).
  void SetItemParent(engine::Transform& child, engine::Transform& parent) const;
  // Puts a view on a screen point (pixels): a widget in a widget parent by its anchored position, so the
  // point holds through the layout (its pivot lands there); any other object by its position.
  static void PlaceAtScreenPoint(engine::Transform& view, engine::Vector3 screen);
  // The icon of a live event's collectable or badge; kinds without one give an empty name.
  const std::string& GetLiveEventIcon(live_events::LiveEventType type) const;

 private:
  app::Sprites* _sprites = nullptr;
};

}  // namespace tilvane::ui
