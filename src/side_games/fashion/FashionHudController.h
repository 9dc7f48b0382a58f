// The fashion scene's heads-up display: slides its side objects out of view while a popup is open and back
// afterwards, and keeps the double offer's button in step with the saved offer.
//
// `_areObjectsOut` turns true only when a slide-out completes and false only when a slide-in completes. A
// move-in asked while the objects are not out (also while a slide-out still runs) is remembered and runs
// right after the next slide-out completes; a move-out asked while a slide-in runs is ignored, so the HUD
// ends inside. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "level_scene/HudMoveHandler.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {
class FashionOfferButtonController;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games {

class FashionHudController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void MoveOutObjects();
  virtual void MoveInObjects();
  void SetupFashionOfferButton();

  bool AreObjectsOut() const { return _areObjectsOut; }
  bool HasPendingMoveIn() const { return _hasPendingMoveIn; }

  level::HudMoveHandler::Items rightSideObjects;
  level::HudMoveHandler::Items leftSideObjects;
  float rightSideOffset = 0.0f;
  float leftSideOffset = 0.0f;
  economy::FashionOfferButtonController* fashionOfferButtonController = nullptr;

 private:
  level::HudMoveHandler* _hudMoveHandler = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  std::uint64_t _offerSubscription = 0;
  bool _areObjectsOut = false;
  bool _hasPendingMoveIn = false;
};

}  // namespace tilvane::side_games
