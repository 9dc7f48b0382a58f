// Dresses the map's objects in the decorations the player bought: when the decorative items offer reports a
// purchase, every object of its packs' story tasks unlocks the pack's decorated look (saved with the map's
// objects, MapObjectsManager), and one whose task is done shows it at once and keeps it on later visits.
// An object whose task is still to come keeps the decoration unlocked: its variations popup offers it once
// the object is renovated. Made with the map scene; main thread only.
#pragma once
#include <cstdint>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct DecorativeItemsConfig;
}
namespace tilvane::economy {
class DecorativeItemsOfferManager;
}

namespace tilvane::meta {

class MapObjectsManager;

class DecorationsMapDresser final : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // Unlocks every pack's look on the map's objects of its tasks and shows it on those already renovated.
  void Dress();

 private:
  economy::DecorativeItemsOfferManager* _offer = nullptr;
  const app::DecorativeItemsConfig* _config = nullptr;
  MapObjectsManager* _mapObjectsManager = nullptr;
  std::uint64_t _bought = 0;
};

}  // namespace tilvane::meta
