// One inbox letter: its title, text, footer and picture (the inbox's default picture when it has none),
// the reward it holds, a link button, and the envelope that flies in, opens and hides again. The claim
// button (and, once the popup is in, a tap on the background) hides the envelope, then claims the letter
// and closes; a letter with a reward grants it on claim and closes once the rewards view ends. A sponsor's
// letter shows the sponsor's background, no link button, and its claim button reports the sponsor's click
// (which opens the sponsor's link) without granting anything; its background only closes.
//
// Links open through Application::OpenURL, which takes http, https and mailto only. Every template field
// may be absent. Setup is called after the popup is made and before it starts. Main thread only.
#pragma once
#include <optional>
#include <string>

#include "meta/flow/LetterInfo.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Object.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class LetterSponsoringManager;
class ResourceManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::meta {

class LetterManager;

class LetterPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LetterPopupController*> {};

  static constexpr int ScrollToTopFrames = 100;

  // Set by the template.
  gui::Text* titleText = nullptr;
  gui::Text* description = nullptr;
  gui::Text* footerNote = nullptr;
  gui::Image* letterImage = nullptr;
  gui::Image* customBackgroundImage = nullptr;
  anim::SkeletonAnimation* spineAnimation = nullptr;
  engine::GameObject* rewardPanel = nullptr;
  gui::RectTransform* descriptionPanel = nullptr;
  float descriptionPanelExpandedHeight = 0.0f;
  gui::Image* rewardIcon = nullptr;
  gui::Text* rewardCountText = nullptr;
  gui::RectTransform* rewardInfoParent = nullptr;
  gui::Button* linkButton = nullptr;
  gui::Button* claimButton = nullptr;
  gui::Button* backgroundButton = nullptr;
  gui::ScrollRect* scrollRect = nullptr;

  void Inject(di::Injector& in) override;
  void Setup(const LetterInfo& letter);
  const std::optional<LetterInfo>& Letter() const { return _letter; }
  // The rewards view opened by the claim; null before it and once it is gone.
  ui::RewardsCanvasController* RewardsView() const { return _rewardsView.Get(); }
  bool IsEnvelopeAnimated() const { return _showSpineAnimation; }

  void OnEnterComplete() override;
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  void Wire(gui::Button* button, void (LetterPopupController::*action)());
  void PlayEnvelope(const char* animation, void (LetterPopupController::*next)());
  void PlayOpening() { PlayEnvelope("opening", &LetterPopupController::PlayOpened); }
  void PlayOpened() { PlayEnvelope("opened", nullptr); }
  void OnClaimClicked();
  void OnLinkClicked();
  void OnSponsoredClicked();
  void OnBackgroundCloseClicked() { ClosePopup(); }
  void ClaimAndCloseGranting() { ClaimAndClose(false); }
  void ClaimAndClose(bool skipRewardGranting);

  LetterManager* _letterManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::LetterSponsoringManager* _letterSponsoringManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  ui::ResourceItemController::Factory* _resourceItemFactory = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;

  std::optional<LetterInfo> _letter;
  engine::Ref<ui::RewardsCanvasController> _rewardsView;
  bool _showSpineAnimation = true;
  bool _claimStarted = false;
};

}  // namespace tilvane::meta
