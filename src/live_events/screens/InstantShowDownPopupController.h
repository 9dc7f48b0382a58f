// The instant showdown's main popup on the map. Its views follow the duel's state: the start view outside a
// duel, the duel view with the duel bar and the time left, the result view while the result is decided, and
// the winner view (InstantShowDownWinnerController) after it. In a duel the leader wears a crown (none on a
// tie) and the bar moves from the scores last seen to the current ones. The chest button shows the chest's
// items in a bubble that any touch hides.
//
// The manager's StartMatchMake, FinishMatchMake and InCompetitionModeTransitions play the match-making and
// the opponent's entrance; OnGameStateChanged redraws the views. Once open it marks the popup open and the
// state seen and clears the points waiting on the map button; on closing it tells the manager. Rivals' names
// come from other players: shown as plain text, cut to the design's name length. Every tween and
// subscription ends with the popup. Main thread only.
#pragma once
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class ClipPlayer;
class ParticleSystem;
}  // namespace tilvane::anim
namespace tilvane::app {
struct DesignConfigs;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class DualProgressionViewController;
class IInstantShowDownMapFlow;
class InstantShowDownManager;
class InstantShowDownWinnerController;

// One side of the duel as the popup shows it.
struct InstantShowDownPlayerDisplayData {
  gui::Text* displayNameText = nullptr;
  gui::Image* avatarController = nullptr;
  gui::Text* scoreText = nullptr;
};

// The match-making view: a fading group with its speed lines; the blocker stays up `blockerDelay` after it
// has faded out.
struct MatchMakeController {
  gui::CanvasGroup* canvas = nullptr;
  board::AnimationConfig anim{0.3f, 0.0f, 0.0f, tween::Ease::OutQuad};
  anim::ParticleSystem* speedEffectLines = nullptr;
  anim::ParticleSystem* speedEffectDots = nullptr;
  float blockerDelay = 0.3f;
};

class InstantShowDownPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<InstantShowDownPopupController*> {};
  static constexpr float EntranceGrow = 1.3f;
  static constexpr float EntranceShrink = 0.7f;
  static constexpr const char* ThunderTrigger = "Play";

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  ui::TimerController* inGameModeTimerController = nullptr;
  ui::TimerController* resultModeTimerController = nullptr;
  gui::Button* infoButton = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* startNewGameButton = nullptr;
  gui::Button* chestButton = nullptr;
  engine::GameObject* inGameMode = nullptr;
  engine::GameObject* outOfGameMode = nullptr;
  engine::GameObject* resultMode = nullptr;
  engine::GameObject* panel = nullptr;
  InstantShowDownWinnerController* winState = nullptr;
  InstantShowDownWinnerController* loseState = nullptr;
  board::AnimationConfig sliderAnimationConfig{0.8f, 0.3f, 0.0f, tween::Ease::OutQuad};
  DualProgressionViewController* dualProgressionViewController = nullptr;
  InstantShowDownPlayerDisplayData opponentPlayer;
  InstantShowDownPlayerDisplayData userPlayer;
  engine::GameObject* opponentImage = nullptr;
  engine::GameObject* question = nullptr;
  gui::CanvasGroup* chestBubble = nullptr;
  board::AnimationConfig chestAnimation{0.25f, 0.0f, 0.0f, tween::Ease::OutQuad};
  MatchMakeController matchMakeController;
  anim::ClipPlayer* frameAnimation = nullptr;
  engine::GameObject* playerCrown = nullptr;
  engine::GameObject* opponentCrown = nullptr;
  engine::Transform* opponentView = nullptr;
  engine::Transform* playerView = nullptr;
  engine::Transform* progressBarView = nullptr;
  anim::ClipPlayer* thunderAnimator = nullptr;
  engine::GameObject* thunderAnimationObject = nullptr;
  engine::GameObject* blocker = nullptr;

  const std::vector<ui::ResourceItemController*>& ChestItems() const { return _chestItems; }
  bool IsBarMoving() const { return _bar.IsActive(); }

  void OnStartClicked();
  void OnChestClicked();
  void OnEnterComplete() override;
  void OnClose() override;
  void OnCloseComplete() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(gui::Button* button, std::function<void()> action, bool hasDeActiveDelay = true);
  void Subscribe();
  void Unsubscribe();
  void SetupStates();
  void SetupParticipants();
  void SetupBar();
  void SetupChestItems();
  void HideChestBubble();
  void PlayMatchMake();
  void StopMatchMake();
  void PlayEntrance();

  InstantShowDownManager* _manager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  IInstantShowDownMapFlow* _flow = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;
  std::vector<ui::ResourceItemController*> _chestItems;
  std::vector<core::Event<>::Id> _subscriptions;
  core::Event<>::Id _pointerSubscription = 0;
  rx::CompositeDisposable _timer;
  tween::Tween _bar;
  std::vector<tween::Tween> _tweens;
  std::vector<tween::Sequence> _sequences;
  bool _subscribed = false;
  bool _started = false;
};

}  // namespace tilvane::live_events
