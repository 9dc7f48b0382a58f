/*
 * Shows one letter and turns a tap into a claim. Setup must come before Start: it stores the
 * letter and decides whether the envelope is animated, and Start and the click handlers read both.
 * Start wires the link and the ordinary claim button, OnEnterComplete the background. An ordinary
 * claim first plays the envelope's hiding if it is animated, a sponsored one reports the click,
 * and ClaimAndClose then closes the popup at once or when the rewards view is done. _claimStarted
 * is shared by the two claim handlers, so only the first tap gets through.
 */
#include "meta/flow/LetterPopupController.h"

#include <string>
#include <utility>
#include <vector>

#include "app/audio/UiSfxManager.h"
#include "app/services/CoroutineHandler.h"
#include "economy/shop/LetterSponsoringManager.h"
#include "economy/shop/ResourceManager.h"
#include "meta/flow/LetterManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "ui/kit/DownloadedPictureView.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {

void LetterPopupController::Inject(di::Injector& in) {
  in.Optional(_letterManager)
      .Optional(_resourceManager)
      .Optional(_letterSponsoringManager)
      .Optional(_uiEventManager)
      .Optional(_uiHelper)
      .Optional(_uiSfxManager)
      .Optional(_coroutineHandler)
      .Optional(_resourceItemFactory)
      .Optional(_rewardsCanvasFactory);
}

// Gives the button a single action: listeners added to onClick earlier are dropped, since
// otherwise one tap could run both. The callback holds a Ref and tests it, so a tap that comes
// after the popup is gone does nothing.
void LetterPopupController::Wire(gui::Button* button, void (LetterPopupController::*action)()) {
  if (button == nullptr) return;
  const engine::Ref<LetterPopupController> self(this);
  auto callback = [self, action] {
    if (LetterPopupController* popup = self.Get()) (popup->*action)();
  };
  button->onClick.Clear();
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, std::move(callback), true, 0.5f);
  else button->onClick.Add(std::move(callback));
}

void LetterPopupController::Setup(const LetterInfo& letter) {
  _letter = letter;
  if (titleText != nullptr && !letter.title.empty()) titleText->SetText(letter.title);
  if (description != nullptr) description->SetText(letter.description);
  if (footerNote != nullptr) footerNote->SetText(letter.footer);
  // A catalogue name wins, then the default picture when nothing was downloaded. The last branch
  // shows the downloaded picture, and also runs with null when there is no default.
  if (letterImage != nullptr) {
    if (!letter.image.empty()) letterImage->sprite = letter.image;
    else if (!letter.downloadedImage && _letterManager != nullptr && !_letterManager->GetDefaultImage().empty())
      letterImage->sprite = _letterManager->GetDefaultImage();
    else ui::DownloadedPictureView::Show(letterImage, letter.downloadedImage);
  }
  // A custom background turns the envelope off: Start then plays no opening, and OnClaimClicked
  // claims without waiting for the hiding.
  if (letter.backgroundImage) {
    if (customBackgroundImage != nullptr) {
      customBackgroundImage->gameObject().SetActive(true);
      ui::DownloadedPictureView::Show(customBackgroundImage, letter.backgroundImage);
    }
    _showSpineAnimation = false;
    if (spineAnimation != nullptr) spineAnimation->SetEnabled(false);
  }
  if (!letter.HasReward()) {
    if (rewardPanel != nullptr) rewardPanel->SetActive(false);
    if (descriptionPanel != nullptr)
      descriptionPanel->SetSizeWithCurrentAnchors(gui::RectTransform::Axis::Vertical, descriptionPanelExpandedHeight);
  } else {
    if (rewardPanel != nullptr) rewardPanel->SetActive(true);
    if (rewardIcon != nullptr && _uiHelper != nullptr) rewardIcon->sprite = _uiHelper->GetResourceTypeSprite(letter.reward.ResourceType);
    if (rewardCountText != nullptr) rewardCountText->SetText(std::to_string(letter.reward.Count));
    if (rewardInfoParent != nullptr && _resourceItemFactory != nullptr && _resourceItemFactory->CanCreate())
      if (ui::ResourceItemController* item = _resourceItemFactory->Create(letter.reward.ResourceType, letter.reward.Count, false))
        item->transform().SetParent(&rewardInfoParent->transform(), false);
  }
  if (linkButton != nullptr) linkButton->gameObject().SetActive(!letter.linkUrl.empty() && !letter.hideSeeMoreButton);
  // Wired here because Start skips a sponsored letter's claim button; wiring it there too would
  // replace this action with the one that grants the reward.
  if (letter.showLinkOnClaimButtonClick) Wire(claimButton, &LetterPopupController::OnSponsoredClicked);
  if (scrollRect != nullptr && _coroutineHandler != nullptr) {
    // A Ref, because the popup may close before the frames have passed. Only the vertical position
    // changes, to 1, the top.
    const engine::Ref<gui::ScrollRect> scroll(scrollRect);
    _coroutineHandler->ActionAfterDelay(
        [scroll] {
          if (gui::ScrollRect* view = scroll.Get()) view->SetNormalizedPosition({view->NormalizedPosition().x, 1.0f});
        },
        ScrollToTopFrames);
  }
}

// Plays one animation once on track 0 and calls `next` when it completes, so each step of a
// sequence names the one after it. Without a skeleton `next` runs at once and the sequence still
// reaches its end; a completion flagged as early does not go on.
void LetterPopupController::PlayEnvelope(const char* animation, void (LetterPopupController::*next)()) {
  if (spineAnimation == nullptr) {
    if (next != nullptr) (this->*next)();
    return;
  }
  anim::TrackEntry* entry = spineAnimation->GetAnimationState().SetAnimation(0, animation, false);
  if (entry == nullptr || next == nullptr) return;
  const engine::Ref<LetterPopupController> self(this);
  entry->Complete.Add([self, next](anim::TrackEntry& done) {
    if (done.CompletedEarly()) return;
    if (LetterPopupController* popup = self.Get()) (popup->*next)();
  });
}

void LetterPopupController::Start() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayLetterSfx();
  if (_showSpineAnimation) PlayEnvelope("go_to_center", &LetterPopupController::PlayOpening);
  const bool sponsored = _letter && _letter->showLinkOnClaimButtonClick;
  if (!_letter || !_letter->hideSeeMoreButton) Wire(linkButton, &LetterPopupController::OnLinkClicked);
  if (!sponsored) Wire(claimButton, &LetterPopupController::OnClaimClicked);
}

void LetterPopupController::OnEnterComplete() {
  const bool sponsored = _letter && _letter->showLinkOnClaimButtonClick;
  // A sponsored letter's background tap must not reach OnClaimClicked, which would grant the
  // reward without reporting the sponsor's click.
  Wire(backgroundButton, sponsored ? &LetterPopupController::OnBackgroundCloseClicked : &LetterPopupController::OnClaimClicked);
}

void LetterPopupController::OnLinkClicked() {
  if (_letter && !_letter->linkUrl.empty()) device::Application::OpenURL(_letter->linkUrl);
}

void LetterPopupController::OnClaimClicked() {
  // The claim and background buttons both end here: the letter is claimed once.
  if (_claimStarted) return;
  // Set before the animation, because the claim itself waits for "hide" to complete: a tap on the
  // background in that time would otherwise start a second claim.
  _claimStarted = true;
  if (spineAnimation == nullptr || !_showSpineAnimation) {
    ClaimAndClose(false);
    return;
  }
  anim::TrackEntry* entry = spineAnimation->GetAnimationState().SetAnimation(0, "hide", false);
  const engine::Ref<LetterPopupController> self(this);
  entry->Complete.Add([self](anim::TrackEntry&) {
    if (LetterPopupController* popup = self.Get()) popup->ClaimAndCloseGranting();
  });
}

void LetterPopupController::OnSponsoredClicked() {
  if (_claimStarted) return;
  _claimStarted = true;
  if (_letter && _letter->sponsorLetter && _letterSponsoringManager != nullptr)
    _letterSponsoringManager->OnClaimButtonClicked(*_letter->sponsorLetter);
  // True holds back the reward, yet the letter is still marked as claimed and leaves the inbox.
  ClaimAndClose(true);
}

void LetterPopupController::ClaimAndClose(bool skipRewardGranting) {
  if (!_letter) {
    ClosePopup();
    return;
  }
  if (_letterManager != nullptr) _letterManager->Claim(_letter->id);
  if (!_letter->HasReward() || skipRewardGranting) {
    ClosePopup();
    return;
  }
  // Granted before the rewards view is made, so the reward does not depend on it: when no view can
  // be created the popup just closes.
  if (_resourceManager != nullptr) _resourceManager->GrantItem(_letter->reward);
  if (_rewardsCanvasFactory == nullptr || !_rewardsCanvasFactory->CanCreate()) {
    ClosePopup();
    return;
  }
  const engine::Ref<LetterPopupController> self(this);
  // From here the popup stays open until the view's callback closes it.
  ui::RewardsCanvasController* view = _rewardsCanvasFactory->Create(std::vector<app::ShopItem>{_letter->reward}, [self] {
    if (LetterPopupController* popup = self.Get()) popup->ClosePopup();
  });
  _rewardsView = engine::Ref<ui::RewardsCanvasController>(view);
  if (view != nullptr) view->SetupDescription("");
}

}  // namespace tilvane::meta
