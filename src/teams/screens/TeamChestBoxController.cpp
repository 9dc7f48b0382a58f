/*
 * Builds a prize box and moves it through its states: threshold, open button, claimed. The
 * factory's argument arrives in Inject as `_data`; Initialize then places the box and picks its
 * first look, and UpdateState redraws it when the main popup's bar animation ends or the event's
 * activation changes. A press of the open button marks the box claimed locally, passes through the
 * main popup's reward screens, and ends in a claim sent through the manager. `_claimedState`
 * drives the look, while the fetched player record decides whether a claim is still to be sent.
 */
#include "teams/screens/TeamChestBoxController.h"

#include <algorithm>

#include "app/config/TeamChestConfig.h"
#include "economy/shop/RewardManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/screens/TeamChestGrey.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

// The key count and the open button share one spot at y -70, so they must not be visible together;
// UpdateState shows the count below the threshold and the button from it on. The chest picture
// itself carries the info button.
void BuildBox(GameObject& root) {
  Place(root, {150, 190});
  auto& box = root.AddComponent<TeamChestBoxController>();
  GameObject& chest = Child(root, "Chest");
  Place(chest, {130, 130}, {0, 20});
  box.chestImage = &Picture(chest, "sprites/TeamChest1", engine::Color::White(), true);
  box.chestInfoButton = &chest.AddComponent<gui::Button>();
  box.keyCountText = &Label(root, "KeyCount", 30, {150, 44}, {0, -70});
  box.openButton = &teamwidgets::CaptionButton(root, "OpenButton", "button_green", "Open", {140, 60}, {0, -70}, 28);
  ui::LocalizedLabel::Attach(*box.openButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.open");
  GameObject& claimed = Child(root, "Claimed");
  Place(claimed, {60, 60}, {45, -60});
  Picture(claimed, "league_check");
  box.claimedMark = &claimed;
  GameObject& bubble = Child(root, "PrizeBubble");
  Place(bubble, {300, 130}, {0, 160});
  Picture(bubble, "panel_light");
  bubble.AddComponent<gui::CanvasGroup>();
  GameObject& prizes = Child(bubble, "Prizes");
  Place(prizes, {280, 110});
  prizes.AddComponent<gui::HorizontalLayoutGroup>().spacing = 8;
  box.prizeContainer = &prizes.transform();
  box.prizeBubble = &bubble;
  GameObject& none = Child(root, "NoParticipationBubble");
  Place(none, {320, 110}, {0, 160});
  Picture(none, "panel_light");
  ui::LocalizedLabel::Attach(Label(none, "Text", 22, {300, 100}, {0, 0}), "teamChest.noParticipation");
  box.noParticipationBubble = &none;
}

}  // namespace

void TeamChestBoxController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildBox, "TeamChestBox");
}

void TeamChestBoxController::Inject(di::Injector& in) {
  in.Arg(_data);
  in(_manager)(_chestData);
  in.Optional(_uiEventManager).Optional(_rewardManager);
}

void TeamChestBoxController::Awake() {
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(openButton, [this] { OnOpenButtonClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(chestInfoButton, [this] { OnChestInfoButtonClicked(); }, true, 0.5f);
  }
  HideBubbles();
}

// An id of 0 means not subscribed. The checks keep a repeated enable from adding a second
// listener, and OnDisable sets the ids back to 0 so that the next enable subscribes again.
void TeamChestBoxController::OnEnable() {
  if (_data.teamChestMainPopupController && !_progressSubscription)
    _progressSubscription = _data.teamChestMainPopupController->ProgressBarAnimationComplete.Add([this] { UpdateState(); });
  if (!_activationSubscription) _activationSubscription = _manager->OnActivationStateChange.Add([this] { UpdateState(); });
  if (_uiEventManager && !_pointerDownSubscription)
    _pointerDownSubscription = _uiEventManager->OnPointerDown.Add([this] { HideBubbles(); });
}

void TeamChestBoxController::OnDisable() {
  if (_data.teamChestMainPopupController && _progressSubscription)
    _data.teamChestMainPopupController->ProgressBarAnimationComplete.Remove(_progressSubscription);
  if (_activationSubscription) _manager->OnActivationStateChange.Remove(_activationSubscription);
  if (_uiEventManager && _pointerDownSubscription) _uiEventManager->OnPointerDown.Remove(_pointerDownSubscription);
  _progressSubscription = _activationSubscription = _pointerDownSubscription = 0;
}

// A record that has not been fetched counts as not claimed.
bool TeamChestBoxController::OwnRecordHasClaimed() const {
  const auto& own = _chestData->SelfPlayerDataFetched;
  return own && std::find(own->chestsClaimed.begin(), own->chestsClaimed.end(), _data.id) != own->chestsClaimed.end();
}

void TeamChestBoxController::Initialize() {
  engine::Transform& self = transform();
  // The position is given in world space, so it is set before the parent, and the parent is taken
  // with the world position kept. The scale comes last, as a local value under the new parent.
  self.SetPosition(_data.position);
  self.SetParent(_data.parent, true);
  self.SetLocalScale({_data.scale, _data.scale, _data.scale});
  // The layout places a rect by its anchored position: keep where the world position put it.
  if (auto* rect = gameObject().GetComponent<gui::RectTransform>()) {
    const engine::Vector3 local = self.LocalPosition();
    rect->anchoredPosition = {local.x, local.y};
  }
  if (keyCountText) keyCountText->SetText(std::to_string(_data.score));
  if (chestImage && !_data.closedChestSprite.empty()) chestImage->sprite = _data.closedChestSprite;
  // Must be read before UpdateState, which chooses between count, button and mark by it.
  _claimedState = OwnRecordHasClaimed();
  const storage::TeamData* stored = _manager->Data();
  // A box the player has already seen reached takes its final look at once. Otherwise the button
  // and mark stay hidden until an event calls UpdateState, so the bar can fill first. With a score
  // of 50, 30 keys last seen and 60 collected, the box opens showing "50" and gets its open button
  // when the bar's animation completes.
  if (stored && stored->LastSeenKeys() >= _data.score) UpdateState();
  else {
    if (openButton) openButton->gameObject().SetActive(false);
    if (claimedMark) claimedMark->SetActive(false);
  }
  const app::TeamChestConfig* config = _manager->Config();
  const float bubbleScale = config ? config->finalChest.scale : 1.0f;
  for (GameObject* bubble : {prizeBubble, noParticipationBubble}) {
    if (!bubble) continue;
    bubble->transform().SetLocalScale({bubbleScale, bubbleScale, bubbleScale});
    engine::Vector3 at = bubble->transform().LocalPosition();
    // The offset is added to the position the bubble already has, so a second Initialize would
    // shift it again. Without a config the bubbles keep scale 1 and their built height.
    at.y += config ? config->bubbleYposition : 0.0f;
    bubble->transform().SetLocalPosition(at);
  }
  if (prizeContainer && _data.teamChestMainPopupController)
    _data.teamChestMainPopupController->FillPrizeBubble(*prizeContainer, _data.prizes);
  if (prizeBubble) prizeBubble->SetActive(false);
}

// The threshold counts as reached at equality: with a score of 100, a total of 99 shows the count
// and 100 shows the open button. A claimed box shows neither, whatever the total.
void TeamChestBoxController::UpdateState() {
  const int total = _chestData->TotalKeysCollected;
  const bool reached = total >= _data.score;
  if (keyCountText) keyCountText->gameObject().SetActive(!_claimedState && !reached);
  if (openButton) openButton->gameObject().SetActive(!_claimedState && reached);
  if (claimedMark) claimedMark->SetActive(_claimedState);
  if (_claimedState && chestImage && !_data.openChestSprite.empty()) chestImage->sprite = _data.openChestSprite;
  // With `isActiveSate` false, a score of 100 and a total of 80, an unclaimed box is grey;
  // claiming it or reaching 100 clears that.
  const bool grey = !_data.isActiveSate && !_claimedState && !reached;
  if (chestImage) SetGrey(*chestImage, grey);
  // SetGrey puts the chest back to white, but the text needs no such reset: a box leaves grey by
  // being reached or claimed, and both hide the text.
  if (keyCountText && grey) keyCountText->color = TeamChestGreyTint;
}

void TeamChestBoxController::HideBubbles() {
  if (noParticipationBubble) noParticipationBubble->SetActive(false);
  if (prizeBubble) prizeBubble->SetActive(false);
}

void TeamChestBoxController::OnOpenButtonClicked() {
  const auto& own = _chestData->SelfPlayerDataFetched;
  // Without a fetched record or with no medals the press ends here, leaving the box unclaimed so
  // that it can be pressed again.
  if (!own || own->medals == 0) {
    if (noParticipationBubble) noParticipationBubble->SetActive(true);
    return;
  }
  // Set before the reward screen opens, so the open button is gone while the rewards are shown and
  // before the server has answered.
  _claimedState = true;
  UpdateState();
  if (_data.teamChestMainPopupController)
    _data.teamChestMainPopupController->OpenChestRewardScreen(_data.closedChestSprite, _data.openChestSprite, {},
                                                               [this] { ShowPrizes(); });
  else
    ShowPrizes();
}

void TeamChestBoxController::ShowPrizes() {
  if (!_manager->DoesHaveTeamReward()) return;
  // `claimed` comes from the fetched record, not from `_claimedState`, which is already true here
  // and would stop the claim. The lambda holds copies instead of `this`, because it is handed to
  // the main popup and may run when the box no longer exists.
  auto claim = [manager = _manager, rewards = _rewardManager, prizes = _data.prizes, id = _data.id,
                claimed = OwnRecordHasClaimed()] {
    if (claimed) return;
    manager->UpdateRemoteTeamChestData(
        id,
        [rewards, prizes] {
          if (rewards) rewards->GrantTeamChestRewards(prizes);
        },
        {});
  };
  if (_data.teamChestMainPopupController)
    _data.teamChestMainPopupController->ShowRewards(_data.prizes, claim);
  else
    claim();
}

void TeamChestBoxController::OnChestInfoButtonClicked() {
  // A claimed box no longer previews its prizes. An open bubble is closed by the next pointer
  // press, through HideBubbles.
  if (_claimedState || !prizeBubble || !_data.teamChestMainPopupController) return;
  _data.teamChestMainPopupController->FadeInBubble(*prizeBubble);
}

}  // namespace tilvane::teams
