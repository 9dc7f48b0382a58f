// The full-screen canvas of rewards received: a resource view per reward under the container, handed to the
// prize box; when the canvas starts, the title and the "continue" text come in while the box lands in the
// centre and, after openBoxDelay, bursts open (or, with the box animation switched off, the box and its effects
// are hidden and the rewards open at once). "Continue" is locked until the rewards have grown in; its first
// press plays the grant sound and sends the rewards to the heads-up display, then the canvas fades and is
// destroyed, and the destroy action runs, once. Granting is the caller's business; this only shows.
//
// An empty reward list still shows the canvas, opens the box and lets "continue" close it. Without a prize
// box the rewards count as shown and claimed at once.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardBoxItemData.h"

namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class IPrizeBoxEffects;

class RewardsCanvasController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* PrizeInBoxId = "PrizeInBox";
  static constexpr float RewardScale = 1.7f;
  static constexpr float FadeOutDuration = 0.5f;

  class Factory : public di::PlaceholderFactory<RewardsCanvasController*, std::vector<app::ShopItem>, std::function<void()>> {};

  // Set by the template.
  gui::RectTransform* rewardsContainer = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* continueButton = nullptr;
  gui::Text* title = nullptr;
  gui::Text* continueText = nullptr;
  board::AnimationConfig scaleAnimationConfig;
  board::AnimationConfig continueTextAnimationConfig;
  gui::Text* description = nullptr;
  IPrizeBoxEffects* effectsController = nullptr;
  float openBoxDelay = 0.0f;

  void Inject(di::Injector& in) override;

  const std::vector<app::ShopItem>& Rewards() const { return _items; }
  const std::vector<RewardBoxItemData>& RewardViews() const { return _rewardViews; }

  // Shows the description under the title and lets it grow in.
  void SetupDescription(const std::string& text);
  // Shows the rewards at their own size.
  void AdjustContainer();
  // Whether the box lands and waits before it opens; set in the frame the canvas is made, before it starts.
  void SetAnimationPlayFlag(bool flag) { _shouldPlayBoxAnimation = flag; }

  // The continue button's press; only the first counts.
  void OnContinueClicked();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenBox();
  void UnlockContinue();
  void Close();

  ResourceItemController::Factory* _resourceItemFactory = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;

  std::vector<app::ShopItem> _items;
  std::function<void()> _onDestroyCallback;
  std::vector<RewardBoxItemData> _rewardViews;
  bool _shouldPlayBoxAnimation = true;
  bool _hasClickedOnContinue = false;
};

}  // namespace tilvane::ui
