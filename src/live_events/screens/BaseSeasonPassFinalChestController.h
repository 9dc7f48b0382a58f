// The final chest at the end of a pass's track: the golden ticket owner's chest, ready once every step is
// passed. Collecting it fades the popup out while the rewards canvas shows its items, which are granted when
// it closes; without the ticket it offers the ticket. Its state follows the golden ticket purchase while it
// is enabled. The season pass and the reward pass each have their chest class. Main thread only.
#pragma once
#include <cstdint>

#include "live_events/season_pass/SeasonPassStepCardState.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassManager;
class BaseSeasonPassPopupController;
class RewardPassManager;
class SeasonPassCardHintController;
class SeasonPassManager;
class SeasonPassPopupHintController;

class BaseSeasonPassFinalChestController : public engine::Component, public di::IInjectable {
 public:
  ~BaseSeasonPassFinalChestController() override;
  void Inject(di::Injector& in) override;

  SeasonPassPopupHintController* popupHintController = nullptr;
  SeasonPassCardHintController* hintController = nullptr;
  gui::Button* collectButton = nullptr;
  gui::Button* cardButton = nullptr;
  gui::Button* purchaseGoldenTicketButton = nullptr;
  engine::GameObject* checkmark = nullptr;
  engine::GameObject* description = nullptr;
  engine::GameObject* lockIcon = nullptr;
  BaseSeasonPassPopupController* popupController = nullptr;

  void SetupCardState();
  SeasonPassStepCardState State();
  void OnCollect();

 protected:
  virtual BaseSeasonPassManager& GetManager() = 0;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _started = false;
  bool _subscribed = false;
  std::uint64_t _subscription = 0;
  storage::SeasonPassBaseData* _subscribedData = nullptr;
};

class SeasonPassFinalChestController final : public BaseSeasonPassFinalChestController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  SeasonPassManager* _manager = nullptr;
};

class RewardPassFinalChestController final : public BaseSeasonPassFinalChestController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  RewardPassManager* _manager = nullptr;
};

}  // namespace tilvane::live_events
