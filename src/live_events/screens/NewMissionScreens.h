// The new mission event's map screens: its HUD button, the activation popup with the final chest and its
// bubble, and the rewards popup, a horizontal ladder of reward cards. They read the manager and never
// write to it. Buttons are bound through UIEventManager with the 0.5 s re-press guard. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/NewMissionConfig.h"
#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Sequence.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace tilvane::gui
namespace tilvane::app {
class StringDatabase;
struct UIPrefabs;
}  // namespace tilvane::app
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class ISmallEventMapFlow;
class NewMissionManager;
class NewMissionProgressBarController;

inline constexpr const char* NewMissionHudButtonPath = "UI/NewMissionHudButton";

// The HUD button: shown only while the event is active, with its time left and its progress bar, which is
// laid out (and plays what is new) each time the button shows. A tap opens the activation popup while
// nothing is scored yet, else the rewards popup.
class NewMissionHudButtonController final : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  ui::TimerController* timerController = nullptr;
  NewMissionProgressBarController* progressBarController = nullptr;
  // Shows the played set's target.
  gui::Image* icon = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;

 protected:
  void OnDestroy() override;

 private:
  NewMissionManager* _newMissionManager = nullptr;
  ISmallEventMapFlow* _flow = nullptr;
  rx::CompositeDisposable _timer;
};

// A quick bounce of `target`: up to `config.Degree` times its scale, then back.
tween::Sequence Bounce(engine::Transform& target, const board::AnimationConfig& config);

// The popups' shared frame: the event's title, its time left, and the play button, which closes the popup.
class NewMissionPopupController : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  gui::Text* titleText = nullptr;
  ui::TimerController* timerController = nullptr;
  gui::Button* playButton = nullptr;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

  NewMissionManager* _newMissionManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ISmallEventMapFlow* _flow = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;
  const app::UIPrefabs* _uiPrefabs = nullptr;
  const app::StringDatabase* _strings = nullptr;

 private:
  rx::CompositeDisposable _timer;
};

// A chest's items in a bubble, one resource item each; other rewards show nothing.
class NewMissionChestBubbleController final : public engine::Component {
 public:
  engine::GameObject* chestBubbleRewardsContainer = nullptr;

  void Setup(const app::NewMissionReward& reward, ui::ResourceItemController::Factory* items);
};

class NewMissionActivationPopupController final : public NewMissionPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionActivationPopupController*> {};

  gui::Button* chestButton = nullptr;
  NewMissionChestBubbleController* newMissionChestBubbleController = nullptr;
  engine::GameObject* chestBubble = nullptr;
  engine::GameObject* chestImage = nullptr;
  board::AnimationConfig scaleAnimation{0.15f, 0.0f, 1.15f, tween::Ease::OutQuad};

  void OnChestClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  core::Event<>::Id _pointerDown = 0;
  tween::Sequence _bounce;
};

enum class NewMissionRewardCardState { Done = 0, Current = 1, Locked = 2 };

// One step of the ladder: its number, its state against the step the player has reached, the line joining
// it to its neighbours, its reward, and the bubble a tap shows.
class NewMissionRewardCardController final : public engine::Component {
 public:
  std::vector<gui::Text*> stepPointTexts;
  engine::GameObject* currentStepPoint = nullptr;
  engine::GameObject* doneStepPoint = nullptr;
  engine::GameObject* nextStepPoint = nullptr;
  engine::GameObject* leftLine = nullptr;
  engine::GameObject* rightLine = nullptr;
  engine::GameObject* fullLine = nullptr;
  engine::GameObject* lockedStateObject = nullptr;
  engine::GameObject* doneStateObject = nullptr;
  engine::GameObject* rewardItemContainer = nullptr;
  engine::GameObject* mainCard = nullptr;
  gui::Button* mainCardButton = nullptr;
  engine::GameObject* regularLockedHintBubble = nullptr;
  gui::Text* regularLockedHintText = nullptr;
  engine::GameObject* chestBubble = nullptr;
  engine::GameObject* lockObject = nullptr;
  NewMissionChestBubbleController* chestBubbleController = nullptr;
  float closedChestsScale = 0.8f;
  board::AnimationConfig scaleAnimation{0.15f, 0.0f, 1.1f, tween::Ease::OutQuad};
  board::AnimationConfig lockObjectShakeAnimation{0.4f, 0.0f, 20.0f, tween::Ease::OutQuad};

  // `currentIndex` is the step the player has reached; `stepCount` the ladder's length; `hint` the text of
  // a locked item's bubble.
  void Setup(int stepIndex, const app::NewMissionRewardStep& step, int currentIndex, int stepCount,
             const std::string& hint, ui::UIEventManager* events, ui::ResourceItemController::Factory* items);
  NewMissionRewardCardState State() const { return _state; }
  int StepIndex() const { return _stepIndex; }
  void OnCardClick();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HideBubbles();

  int _stepIndex = 0;
  app::NewMissionRewardStep _config;
  NewMissionRewardCardState _state = NewMissionRewardCardState::Locked;
  ui::UIEventManager* _events = nullptr;
  core::Event<>::Id _pointerDown = 0;
  tween::Sequence _bounce;
};

class NewMissionRewardsPopupController final : public NewMissionPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionRewardsPopupController*> {};

  gui::Button* infoButton = nullptr;
  engine::GameObject* rewardCardsContainer = nullptr;
  gui::ScrollRect* rewardsScroller = nullptr;

  const std::vector<NewMissionRewardCardController*>& Cards() const { return _cards; }
  // k / n: the reached step over the number of steps.
  static float ScrollPosition(int currentIndex, int stepCount);
  void OnInfoClick();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<NewMissionRewardCardController*> _cards;
  int _framesToScroll = -1;
};

}  // namespace tilvane::live_events
