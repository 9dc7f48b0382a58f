/*
 * Builds a standings row and fills it from the model handed over by the factory. Inject stores the
 * model and the optional services, Awake connects the two buttons and then draws the row once
 * through SetupUi. While enabled, the row listens to the main popup's pointer-down event so that
 * its bubble can be hidden. Presses on the row and on the coins leave through an event and a
 * callback, so the row doesn't open anything but its own bubble.
 */
#include "teams/screens/TeamTeamsTournamentRecordController.h"

#include <charconv>

#include "app/config/TeamsTournamentConfig.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

void BuildTeamRow(GameObject& root) {
  Place(root, {900, 120});
  auto& row = root.AddComponent<TeamTeamsTournamentRecordController>();
  row.backGroundImage = &Picture(root, "panel_light");
  // The button sits on the root, so the row as a whole is pressable, while the coins have a button
  // of their own further down.
  row.button = &root.AddComponent<gui::Button>();
  GameObject& rankBox = Child(root, "RankBox");
  Place(rankBox, {100, 90}, {-380, 0});
  row.rankBox = &Picture(rankBox, "box_light");
  row.rankText = &Label(rankBox, "Rank", 36, {100, 90}, {0, 0});
  row.teamBadgePopUpController = &teamwidgets::Badge(root, "Badge", 90, {-260, 0});
  row.teamName = &Label(root, "TeamName", 34, {360, 90}, {-20, 0});
  GameObject& coins = Child(root, "Coins");
  Place(coins, {150, 90}, {230, 0});
  row.coinsContainer = &coins;
  row.coinsButton = &PressButton(coins, "CoinsButton", "icon_coin", {70, 70}, {-40, 0});
  row.coinsCount = &Label(coins, "CoinsCount", 28, {80, 60}, {40, 0});
  GameObject& bubble = Child(coins, "Bubble");
  Place(bubble, {260, 90}, {0, 100});
  Picture(bubble, "bubble");
  Label(bubble, "BubbleText", 24, {240, 80}, {0, 0}).SetText("Coins for the team's rank");
  // Hidden from the start; OnCoinsButtonClicked shows it.
  bubble.SetActive(false);
  row.bubbleObject = &bubble;
  GameObject& score = Child(root, "ScoreBox");
  Place(score, {130, 90}, {380, 0});
  row.scoreBox = &Picture(score, "box_light");
  GameObject& crowns = Child(score, "Crowns");
  Place(crowns, {130, 90});
  row.crownsView = &crowns;
  row.crownsCountText = &Label(crowns, "CrownsCount", 34, {130, 90}, {0, 0});
}

}  // namespace

void TeamTeamsTournamentRecordController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildTeamRow, "TeamsTournamentTeamRecord");
}

void TeamTeamsTournamentRecordController::Inject(di::Injector& in) {
  in.Arg(_model);
  // A service that is not bound leaves its pointer null: without the config no coins show, without
  // the avatars the badge stays as built, without the event manager no press is handled.
  in.Optional(_config).Optional(_avatars).Optional(_uiEventManager);
}

void TeamTeamsTournamentRecordController::Awake() {
  if (bubbleObject) bubbleObject->SetActive(false);
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(coinsButton, [this] { OnCoinsButtonClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(button, [this] {
      // A row without a team id has no details to open, so its press is ignored.
      if (!_model.TeamId.empty()) OnButtonClicked.Invoke(_model);
    }, true, 0.5f);
  }
  SetupUi();
}

void TeamTeamsTournamentRecordController::OnEnable() {
  // An id of 0 means not subscribed, which keeps a repeated enable from adding a second listener.
  if (_model.MainPopup && !_pointerDownSubscription)
    _pointerDownSubscription = _model.MainPopup->OnPointerDownClicked.Add([this] { OnPointerDown(); });
}

void TeamTeamsTournamentRecordController::OnDisable() {
  if (_model.MainPopup && _pointerDownSubscription) _model.MainPopup->OnPointerDownClicked.Remove(_pointerDownSubscription);
  // Back to 0 so that the next OnEnable subscribes again.
  _pointerDownSubscription = 0;
}

void TeamTeamsTournamentRecordController::SetupUi() {
  if (teamName) teamName->SetPlainText(_model.TeamName);
  if (crownsCountText) crownsCountText->SetText(std::to_string(_model.Crowns));
  if (rankText) rankText->SetText(std::to_string(_model.Rank));
  SetupAvatar();
  SetupPrize();
  // Comes after the shared setup and only swaps sprites; nothing here puts the light ones back.
  if (_model.IsSelfTeam) SetupAsOwnerRecord();
}

void TeamTeamsTournamentRecordController::SetupAvatar() {
  int id = 0;
  const std::string& text = _model.Avatar;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one number: "12" passes, while "12a" stops at the "a" and fails. Empty
  // text, a number too large for int, missing avatars and an unknown id end here too, and the
  // badge keeps the look it was built with.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !_avatars || !_avatars->Contains(id)) {
    app::LogHelper::WriteLog("the id of the avatar was probably not an integer!");
    return;
  }
  const TeamAvatar& avatar = _avatars->GetAvatarInfo(id);
  if (teamBadgePopUpController) teamBadgePopUpController->UpdateController({avatar.Background(), avatar.Icon()});
}

// Returns -1 when there is no config, no matching range or no item in the matching reward;
// SetupPrize hides the coins for that.
int TeamTeamsTournamentRecordController::GetCoinsCount() const {
  if (!_config) return -1;
  for (const app::TeamsTournamentTeamReward& reward : _config->teamRewards)
    if (reward.minPosition <= _model.Rank && _model.Rank <= reward.maxPosition)
      return reward.rewardItems.empty() ? -1 : reward.rewardItems.front().Count;
  return -1;
}

void TeamTeamsTournamentRecordController::SetupPrize() {
  const int coins = GetCoinsCount();
  // A count of 0 is hidden like -1, so the text below is set only when it can be seen.
  if (coinsContainer) coinsContainer->SetActive(coins >= 1);
  if (coins >= 1 && coinsCount) coinsCount->SetText(std::to_string(coins));
}

void TeamTeamsTournamentRecordController::SetupAsOwnerRecord() {
  if (backGroundImage) backGroundImage->sprite = BlueBg;
  if (rankBox) rankBox->sprite = BlueBoxFrame;
  if (scoreBox) scoreBox->sprite = BlueBoxFrame;
}

void TeamTeamsTournamentRecordController::OnCoinsButtonClicked() {
  if (bubbleObject) bubbleObject->SetActive(true);
  // The callback is optional, and calling an empty std::function would throw.
  if (_model.OnBubbleOpened) _model.OnBubbleOpened();
}

// Runs for each enabled row with a main popup, whether or not its bubble is open.
void TeamTeamsTournamentRecordController::OnPointerDown() {
  if (bubbleObject) bubbleObject->SetActive(false);
}

}  // namespace tilvane::teams
