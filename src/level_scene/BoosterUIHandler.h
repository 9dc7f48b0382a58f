// Shows and hides the armed-booster overlay of the level's heads-up display: the dimming image over the
// level, the boosters mask, the armed booster's description and selected marker. While a booster is armed
// the level canvas draws on the under-board layer, so the board (where the booster is aimed) comes above
// it; disarming brings it back to the in-game layer.
//
// Called by the booster switch (board) on arming and disarming. The booster bar hands its views over with
// SetViews; without them the handler only records which booster's overlay is shown. Scene-scoped.
#pragma once
#include <array>
#include <cstdint>

#include "board/systems/LevelSceneManagers.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
struct GeneralConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Canvas;
}

namespace tilvane::level {

class BoosterUIHandler : public board::IBoosterUIHandler {
 public:
  using Interfaces = di::Interfaces<board::IBoosterUIHandler>;

  // Indexed by the board's Booster value: Glove 0, Sledgehammer 1, Hammer 2.
  struct Views {
    engine::GameObject* blurImage = nullptr;
    engine::GameObject* boostersMask = nullptr;
    gui::Canvas* coreCanvas = nullptr;
    std::array<engine::GameObject*, 3> descriptions{};
    std::array<engine::GameObject*, 3> selectedMarkers{};
  };

  virtual ~BoosterUIHandler() = default;
  void Inject(di::Injector& in);

  void SetViews(const Views& views) { _views = views; }
  const Views& GetViews() const { return _views; }

  // booster: a board Booster value 0..2; any other throws std::out_of_range naming "booster".
  void EnableBoosterUI(std::int32_t booster) override;
  void DisableBoosterUI(std::int32_t booster) override;

  static constexpr std::int32_t NoBooster = -1;
  std::int32_t ShownBooster = NoBooster;

 private:
  static std::size_t IndexOf(std::int32_t booster);
  void Show(bool armed, std::size_t index);

  board::GeneralConfig* _generalConfig = nullptr;
  Views _views;
};

}  // namespace tilvane::level
