/*
 * Builds the row's widget tree as a template and fills it from the model handed in at injection.
 * Awake closes the bubble and wires the button, then Start writes the model into the widgets;
 * while enabled, the row also listens for pointer-down. Each row owns its bubble, but the flag
 * saying that a hint is open sits in TeamChestData, so code that opens or closes a bubble has to
 * change both.
 */
#include "teams/screens/TeamChestPlayerRecordController.h"

#include "app/config/TeamChestConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/IProfileAvatars.h"
#include "teams/TeamChestData.h"
#include "teams/screens/TeamChestGrey.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

const engine::Color BlueName{0.16f, 0.35f, 0.75f, 1.0f};

// Every widget pointer the controller uses later is filled here, so a child added to the row needs
// its pointer set here too. The code that reads these pointers mostly tests for null and skips a
// part that was not built.
void BuildRow(GameObject& root) {
  Place(root, {900, 120});
  auto& row = root.AddComponent<TeamChestPlayerRecordController>();
  row.backGroundImage = &Picture(root, "panel_light");
  row.bubbleButton = &root.AddComponent<gui::Button>();
  GameObject& rankBox = Child(root, "RankBox");
  Place(rankBox, {100, 90}, {-380, 0});
  row.rankBox = &Picture(rankBox, "cell_light");
  row.rankText = &Label(rankBox, "Rank", 36, {100, 90}, {0, 0});
  GameObject& avatar = Child(root, "ProfileAvatar");
  Place(avatar, {90, 90}, {-260, 0});
  row.profileAvatar = &Picture(avatar, "panel_blue");
  row.displayNameText = &Label(root, "DisplayName", 34, {330, 90}, {-40, 0});
  GameObject& leader = Child(root, "Leader");
  Place(leader, {50, 50}, {-180, 30});
  Picture(leader, "Board/CrownPin");
  row.leaderObject = &leader;
  GameObject& reward = Child(root, "Reward");
  Place(reward, {150, 90}, {220, 0});
  row.rewardObject = &reward;
  GameObject& rewardIcon = Child(reward, "RewardImage");
  Place(rewardIcon, {70, 70}, {-40, 0});
  row.rewardImage = &Picture(rewardIcon, "icon_coin");
  row.rewardCountText = &Label(reward, "RewardCount", 28, {80, 60}, {40, 0});
  GameObject& bubble = Child(root, "HintBubble");
  Place(bubble, {420, 100}, {200, 100});
  Picture(bubble, "panel_light");
  ui::LocalizedLabel::Attach(Label(bubble, "Text", 24, {400, 90}, {0, 0}), "teamChest.hint");
  bubble.SetActive(false);
  row.hintBubble = &bubble;
  GameObject& keys = Child(root, "KeysBox");
  Place(keys, {130, 90}, {380, 0});
  row.keysBox = &Picture(keys, "cell_light");
  row.keysText = &Label(keys, "Keys", 34, {130, 90}, {0, 0});
}

}  // namespace

void TeamChestPlayerRecordController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildRow, "TeamChestPlayerRecord");
}

void TeamChestPlayerRecordController::Inject(di::Injector& in) {
  // The model is a required factory argument, while the services are optional and may stay null.
  // That is why each use of them below is tested first.
  in.Arg(_model);
  in.Optional(_config).Optional(_data).Optional(_uiEventManager).Optional(_uiHelper).Optional(_profileAvatars);
}

void TeamChestPlayerRecordController::Awake() {
  if (hintBubble) hintBubble->SetActive(false);
  if (_uiEventManager) _uiEventManager->SetButtonListener(bubbleButton, [this] { OnBubbleButtonClicked(); }, true, 0.5f);
}

void TeamChestPlayerRecordController::Start() { SetupUi(); }

void TeamChestPlayerRecordController::OnEnable() {
  // An id of zero means "not subscribed". Testing it keeps a second enable from adding a second
  // listener.
  if (_uiEventManager && !_pointerDownSubscription)
    _pointerDownSubscription = _uiEventManager->OnPointerDown.Add([this] { OnPointerDown(); });
}

void TeamChestPlayerRecordController::OnDisable() {
  // The listener captures this row, so it is removed as the row is disabled. The id must be used
  // before it is zeroed, and the zero lets the next enable subscribe again.
  if (_uiEventManager && _pointerDownSubscription) _uiEventManager->OnPointerDown.Remove(_pointerDownSubscription);
  _pointerDownSubscription = 0;
}

void TeamChestPlayerRecordController::SetupUi() {
  if (keysText) keysText->SetText(std::to_string(_model.Keys));
  if (rankText) rankText->SetText(std::to_string(_model.Rank));
  if (displayNameText) displayNameText->SetPlainText(_model.DisplayName);
  if (leaderObject) leaderObject->SetActive(_model.IsLeader);
  SetupReward();
  if (profileAvatar && _profileAvatars) _profileAvatars->SetupProfileAvatar(*profileAvatar, _model.AvatarUrl);
  if (_model.IsOwner) SetupAsOwnerRecord();
}

void TeamChestPlayerRecordController::SetupReward() {
  // A missing config counts as no rewards, so every rank then fails the next test. This is also
  // what makes it valid to use _config without a check further down.
  const std::size_t rewards = _config ? _config->topPlayersRewards.size() : 0;
  // Ranks start at 1 and the list at 0: with three rewards, ranks 1 to 3 read entries 0 to 2 and
  // rank 4 hides the prize. Rank 0 must be stopped here, since Rank - 1 would turn into a huge
  // index after the cast.
  if (_model.Rank < 1 || static_cast<std::size_t>(_model.Rank) > rewards) {
    if (rewardObject) rewardObject->SetActive(false);
    return;
  }
  // Undoes the hiding done by an earlier call, should the setup run again with a rewarded rank.
  if (rewardObject) rewardObject->SetActive(true);
  const app::ShopItem& item = _config->topPlayersRewards[static_cast<std::size_t>(_model.Rank - 1)];
  if (rewardImage && _uiHelper) rewardImage->sprite = _uiHelper->GetResourceTypeSprite(item.ResourceType);
  if (rewardCountText) rewardCountText->SetText(std::to_string(item.Count));
  const bool grey = _model.Keys <= 0;
  // Called for both outcomes, not just for grey, so a repeated setup passes on the current state.
  // Only the icon is affected, not the count.
  if (rewardImage) SetGrey(*rewardImage, grey);
}

void TeamChestPlayerRecordController::SetupAsOwnerRecord() {
  // Sets the flag as well as the look, so a direct call also makes the row pass the owner test of
  // the tap handler.
  _model.IsOwner = true;
  if (backGroundImage) backGroundImage->sprite = BlueBg;
  if (rankBox) rankBox->sprite = BlueBoxFrame;
  if (keysBox) keysBox->sprite = BlueBoxFrame;
  if (displayNameText) displayNameText->color = BlueName;
}

void TeamChestPlayerRecordController::OnBubbleButtonClicked() {
  // While any row's hint is open, a tap only raises the pointer-down event; the row whose bubble
  // is visible then closes it and clears the flag. Returning here keeps the same tap from opening
  // another one.
  if (_data && _data->IsShowingHint) {
    if (_uiEventManager) _uiEventManager->InvokeOnPointerDown();
    return;
  }
  const std::size_t rewards = _config ? _config->topPlayersRewards.size() : 0;
  // The rank limits match those of SetupReward, so the hint appears only where a prize is shown.
  // With three rewards, the owner at rank 2 with 0 keys gets it, but at rank 4 or with 1 key does
  // not.
  if (!_model.IsOwner || _model.Keys != 0 || _model.Rank < 1 || static_cast<std::size_t>(_model.Rank) > rewards) return;
  if (hintBubble) hintBubble->SetActive(true);
  if (_data) _data->IsShowingHint = true;
}

void TeamChestPlayerRecordController::OnPointerDown() {
  // The event reaches all enabled rows. Those without a visible bubble must leave here, or they
  // would clear the shared flag for a hint they do not show.
  if (!hintBubble || !hintBubble->ActiveSelf()) return;
  hintBubble->SetActive(false);
  if (_data) _data->IsShowingHint = false;
}

}  // namespace tilvane::teams
