/*
 * Builds the standings row's object tree as a registered template and fills it from an injected
 * model. The builder only creates widgets and stores pointers to them; Inject then delivers the
 * model and services, Awake prepares the bubble and its button, and Start writes the model into
 * the widgets. The bubble has two drivers: the row's button opens it and the hub's pointer-down
 * event closes it. The flag that a bubble is open lives in the injected tournament data, outside
 * the row, so rows given the same data object respect each other's bubble.
 */
#include "teams/screens/PlayerTeamsTournamentRecordController.h"

#include "app/config/TeamsTournamentConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/IProfileAvatars.h"
#include "teams/TeamsTournamentData.h"
#include "teams/screens/TeamTeamsTournamentRecordController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

// Runs before any model is known, so it leaves the row's texts to SetupUi; the bubble's sentence
// is the exception, as it is the same for each rank.
void BuildPlayerRow(GameObject& root) {
  Place(root, {900, 120});
  auto& row = root.AddComponent<PlayerTeamsTournamentRecordController>();
  row.backGroundImage = &Picture(root, "panel_light");
  GameObject& rankBox = Child(root, "RankBox");
  Place(rankBox, {100, 90}, {-380, 0});
  row.rankBox = &Picture(rankBox, "box_light");
  row.rankText = &Label(rankBox, "Rank", 36, {100, 90}, {0, 0});
  GameObject& avatar = Child(root, "ProfileAvatar");
  Place(avatar, {90, 90}, {-260, 0});
  row.profileAvatar = &Picture(avatar, "avatar_frame_white");
  row.displayNameText = &Label(root, "DisplayName", 34, {330, 90}, {-40, 0});
  GameObject& leader = Child(root, "Leader");
  Place(leader, {50, 50}, {-180, 30});
  Picture(leader, "Board/CrownPin");
  row.leaderObject = &leader;
  GameObject& reward = Child(root, "Reward");
  Place(reward, {150, 90}, {220, 0});
  row.rewardObject = &reward;
  row.rewardButton = &PressButton(reward, "RewardButton", "icon_coin", {70, 70}, {-40, 0});
  // The reward icon is the button's own picture, so SetupReward changes the button's look by
  // writing to this image.
  row.rewardImage = row.rewardButton->gameObject().GetComponent<gui::Image>();
  row.rewardCountText = &Label(reward, "RewardCount", 28, {80, 60}, {40, 0});
  GameObject& bubble = Child(reward, "Bubble");
  Place(bubble, {260, 90}, {0, 100});
  Picture(bubble, "bubble");
  Label(bubble, "BubbleText", 24, {240, 80}, {0, 0}).SetText("The reward of this rank");
  bubble.SetActive(false);
  row.bubbleObject = &bubble;
  GameObject& score = Child(root, "ScoreBox");
  Place(score, {130, 90}, {380, 0});
  row.scoreBox = &Picture(score, "box_light");
  row.crownsText = &Label(score, "Crowns", 34, {130, 90}, {0, 0});
}

}  // namespace

void PlayerTeamsTournamentRecordController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildPlayerRow, "TeamsTournamentPlayerRecord");
}

void PlayerTeamsTournamentRecordController::Inject(di::Injector& in) {
  // The model is a creation argument, while the services are optional; that is why each later use
  // of a service pointer checks it for null first.
  in.Arg(_model);
  in.Optional(_config).Optional(_data).Optional(_uiEventManager).Optional(_uiHelper).Optional(_profileAvatars);
}

void PlayerTeamsTournamentRecordController::Awake() {
  if (bubbleObject) bubbleObject->SetActive(false);
  if (_uiEventManager) _uiEventManager->SetButtonListener(rewardButton, [this] { OnRewardButtonClicked(); }, true, 0.5f);
}

void PlayerTeamsTournamentRecordController::Start() { SetupUi(); }

void PlayerTeamsTournamentRecordController::OnEnable() {
  // A zero id means "not subscribed", so a repeated enable adds no second handler. The handler
  // captures this row, which is why OnDisable has to take it out of the event.
  if (_uiEventManager && !_pointerDownSubscription)
    _pointerDownSubscription = _uiEventManager->OnPointerDown.Add([this] { OnPointerDown(); });
}

void PlayerTeamsTournamentRecordController::OnDisable() {
  if (_uiEventManager && _pointerDownSubscription) _uiEventManager->OnPointerDown.Remove(_pointerDownSubscription);
  _pointerDownSubscription = 0;
}

void PlayerTeamsTournamentRecordController::SetupUi() {
  if (crownsText) crownsText->SetText(std::to_string(_model.Crowns));
  if (rankText) rankText->SetText(std::to_string(_model.Rank));
  if (displayNameText) displayNameText->SetPlainText(_model.DisplayName);
  if (leaderObject) leaderObject->SetActive(_model.IsLeader);
  SetupReward();
  SetupAvatar();
  if (_model.IsOwner) SetupAsOwnerRecord();
}

void PlayerTeamsTournamentRecordController::SetupReward() {
  const std::size_t rewards = _config ? _config->playersRewards.size() : 0;
  // Ranks count from 1: with three rewards, rank 3 takes entry 2, while ranks 4 and 0 hide the
  // reward. The test for ranks below 1 is needed besides the size test, as rank 0 would pass the
  // latter and then index entry -1. A missing config counts as no rewards, so _config is not null
  // past this point.
  if (_model.Rank < 1 || static_cast<std::size_t>(_model.Rank) > rewards) {
    if (rewardObject) rewardObject->SetActive(false);
    return;
  }
  if (rewardObject) rewardObject->SetActive(true);
  const app::ShopItem& item = _config->playersRewards[static_cast<std::size_t>(_model.Rank - 1)];
  if (rewardImage && _uiHelper) rewardImage->sprite = _uiHelper->GetResourceTypeSprite(item.ResourceType);
  if (rewardCountText) rewardCountText->SetText(std::to_string(item.Count));
}

void PlayerTeamsTournamentRecordController::SetupAvatar() {
  if (profileAvatar && _profileAvatars) _profileAvatars->SetupProfileAvatar(*profileAvatar, _model.AvatarUrl);
}

void PlayerTeamsTournamentRecordController::SetupAsOwnerRecord() {
  if (backGroundImage) backGroundImage->sprite = TeamTeamsTournamentRecordController::BlueBg;
  if (rankBox) {
    rankBox->sprite = TeamTeamsTournamentRecordController::BlueBoxFrame;
    rankBox->type = gui::Image::Type::Sliced;
  }
  if (scoreBox) scoreBox->sprite = TeamTeamsTournamentRecordController::BlueBoxFrame;
}

void PlayerTeamsTournamentRecordController::OnRewardButtonClicked() {
  // Raising the hub's event runs OnPointerDown of the subscribed rows; the one with the open
  // bubble hides it and clears the flag. This press opens nothing itself, so showing this row's
  // bubble takes a second press.
  if (_data && _data->IsShowingBubble) {
    // One bubble at a time: this press closes the open one.
    if (_uiEventManager) _uiEventManager->InvokeOnPointerDown();
    return;
  }
  if (bubbleObject) bubbleObject->SetActive(true);
  if (_model.OnBubbleOpened) _model.OnBubbleOpened();
  if (_data) _data->IsShowingBubble = true;
}

void PlayerTeamsTournamentRecordController::OnPointerDown() {
  // The event reaches each subscribed row, not just the one with the bubble. Rows whose bubble is
  // hidden stop here and leave the shared flag alone.
  if (!bubbleObject || !bubbleObject->ActiveSelf()) return;
  bubbleObject->SetActive(false);
  if (_data) _data->IsShowingBubble = false;
}

}  // namespace tilvane::teams
