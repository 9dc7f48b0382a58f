// The small views of a pass's track: the checkpoint of each step, the lock's particles, the preview platform
// that slides in with a picture of a map reward, the golden ticket button, a card's hint bubbles and the
// popup's hint area that keeps one hint open at a time. Each is set with the track's layout. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class ParticleSystem;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassPopupController;

// The checkpoint between a step's two cards: the step's number (a star for the first), marked collected once
// the step is reached; a tap toggles its hint bubble, any press closes it.
class BaseSeasonPassCheckpointController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<BaseSeasonPassCheckpointController*, int> {};
  ~BaseSeasonPassCheckpointController() override;
  void Inject(di::Injector& in) override;

  gui::Text* text = nullptr;
  engine::GameObject* star = nullptr;
  engine::GameObject* collectedState = nullptr;
  gui::Button* button = nullptr;
  gui::CanvasGroup* hintBubble = nullptr;
  board::AnimationConfig fadeAnimation;

  // Shows the collected state once `currentStep` has reached the checkpoint; never hides it.
  void SetCollectedState(int currentStep);
  void ToggleHint();
  void CloseHint();
  int Step() const { return _stepNumber; }
  bool IsHintShown() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int _stepNumber = 0;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _listening = false;
  std::uint64_t _pointerSubscription = 0;
};

// The lock's burst when it moves on a step.
class BaseSeasonPassLockBehaviorController final : public engine::Component {
 public:
  engine::GameObject* particlesParent = nullptr;
  anim::ParticleSystem* starParticleSystem = nullptr;
  anim::ParticleSystem* circleParticleSystem = nullptr;

  void BurstParticles();
  void StopParticles();
};

// The platform that slides in from below with a picture of a map reward; a tap on the overlay sends it back.
class SeasonPassPopupItemsPreviewController final : public engine::Component {
 public:
  gui::Button* blockOverlay = nullptr;
  engine::GameObject* platform = nullptr;
  std::vector<engine::GameObject*> items;
  board::AnimationConfig platformAnim;
  float outPositionY = -900.0f;

  void ShowItemPreview(int step);
  void ShowItemInTutorial(int index);
  void Hide();
  // The picture of a step: 0 for step 1, 1 for step 9, 2 for step 18, 3 for any other.
  static int GetIndexByStep(int step);
  engine::GameObject* GetPlatform() const { return platform; }
  // The picture shown; -1 when none.
  int ShownIndex() const;

 protected:
  void Awake() override;

 private:
  void ShowPlatform(int index);
  void ActivateItem(int index);

  float _inPositionY = 0.0f;
  bool _wired = false;
};

// Green and pressable while the golden ticket is not owned, gray once it is.
class BaseGoldenTicketButtonController final : public engine::Component {
 public:
  gui::Button* button = nullptr;
  engine::GameObject* greenButton = nullptr;
  engine::GameObject* grayButton = nullptr;
  BaseSeasonPassPopupController* popupController = nullptr;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  std::uint64_t _subscription = 0;
  bool _subscribed = false;
  storage::SeasonPassBaseData* _data = nullptr;
};

enum class SeasonPassCardHintType { None = 0, ChestItems = 1, TicketNeeded = 2, Locked = 3, Collected = 4 };

class SeasonPassPopupHintController;

// A card's hint bubbles: locked, ticket needed, already collected, and the chest's items.
class SeasonPassCardHintController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  gui::CanvasGroup* ticketNeededHintCanvasGroup = nullptr;
  gui::CanvasGroup* lockedHintCanvasGroup = nullptr;
  gui::CanvasGroup* chestHintCanvasGroup = nullptr;
  gui::CanvasGroup* alreadyCollectedHintCanvasGroup = nullptr;
  engine::GameObject* itemsContainer = nullptr;
  std::vector<gui::Button*> previewButtons;
  float itemScale = 0.6f;
  board::AnimationConfig fadeAnimation;
  bool isRewardPass = false;

  void Initialize(SeasonPassPopupHintController* popupHintController, app::RewardType rewardType,
                  std::function<void()> previewAction, const std::vector<app::ShopItem>& items, bool isGoldenCard,
                  bool showPreviewButton);
  // Closes the popup's open hint first; a card that shows a hint already ignores the call. Throws
  // std::out_of_range naming "type" for None and ChestItems.
  void ShowHint(SeasonPassCardHintType type);
  void CloseHint();
  SeasonPassCardHintType CurrentHintType() const { return _currentHintType; }

 private:
  gui::CanvasGroup* CanvasOf(SeasonPassCardHintType type) const;

  ui::ResourceItemController::Factory* _resourceItemFactory = nullptr;
  SeasonPassPopupHintController* _popupHintController = nullptr;
  app::RewardType _rewardType = app::RewardType::Resource;
  bool _hasPreview = false;
  std::function<void()> _previewAction;
  std::vector<app::ShopItem> _items;
  SeasonPassCardHintType _currentHintType = SeasonPassCardHintType::None;
  gui::CanvasGroup* _shown = nullptr;
};

// The popup's hint area: the one card hint open, closed by any press while the popup is enabled.
class SeasonPassPopupHintController final : public engine::Component, public di::IInjectable {
 public:
  ~SeasonPassPopupHintController() override;
  void Inject(di::Injector& in) override;
  void CloseHint();
  void SetCurrentHint(SeasonPassCardHintController* cardHintController);
  SeasonPassCardHintController* CurrentHint() const { return _cardHintController; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();
  ui::UIEventManager* _uiEventManager = nullptr;
  SeasonPassCardHintController* _cardHintController = nullptr;
  bool _subscribed = false;
  std::uint64_t _pointerSubscription = 0;
};

}  // namespace tilvane::live_events
