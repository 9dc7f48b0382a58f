/*
 * Builds the chest popup's widget tree and drives it from the manager's data. The builder stores
 * widget pointers on the component; Start then runs SetupUI, which makes the boxes and rows and
 * starts the bar. Later changes arrive as events that run SetupStateUi again, and the end of the
 * bar's animation stores the seen total before doing the same. Claiming is a chain of callbacks,
 * from the open button through the server update and the chest screen to the team prizes and then
 * the player's own prize. A weak pointer to _alive tells late callbacks whether the popup still
 * exists.
 */
#include "teams/screens/TeamChestMainPopupController.h"

#include <algorithm>

#include "app/config/TeamChestConfig.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "economy/shop/RewardManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "server/IErrorMessages.h"
#include "storage/TeamData.h"
#include "teams/ITeamsTournamentRewardsCanvas.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/screens/ITeamChestPopups.h"
#include "teams/screens/PopupInteractionHandler.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamChestGrey.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/SliderProgressionStepController.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

// Makes a text bubble that starts hidden; OnOpenButtonClicked shows one when it turns the player
// down, and HideBubbles puts it away again.
GameObject& Bubble(GameObject& parent, const char* name, engine::Vector2 at, const char* key) {
  GameObject& bubble = Child(parent, name);
  Place(bubble, {360, 110}, at);
  Picture(bubble, "panel_light");
  ui::LocalizedLabel::Attach(Label(bubble, "Text", 24, {340, 100}, {0, 0}), key);
  bubble.SetActive(false);
  return bubble;
}

// Creates the widgets and fills the component's public pointers. Several widgets share one spot on
// purpose, and SetupStateUi decides which of them is visible, so moving one of a pair means moving
// the other.
void BuildMainPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {980, 1560});
  auto& popup = root.AddComponent<TeamChestMainPopupController>();
  ui::LocalizedLabel::Attach(Label(panel, "Title", 50, {700, 80}, {0, 700}), "popup.teamChest");
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {80, 80}, {-400, 700});

  // The team: badge and name.
  popup.teamBadge = &teamwidgets::Badge(panel, "TeamBadge", 110, {-330, 570});
  popup.teamNameText = &Label(panel, "TeamName", 38, {560, 70}, {60, 570});
  GameObject& timer = Child(panel, "Timer");
  Place(timer, {400, 56}, {0, 480});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 30, {400, 56}, {0, 0});
  teamwidgets::DaysOrClock(countdown);
  popup.timerController = &countdown;
  // Sits exactly where the timer sits: the timer shows while the event is active, this text once
  // it is post-active.
  GameObject& results = Child(panel, "Results");
  Place(results, {500, 56}, {0, 480});
  ui::LocalizedLabel::Attach(Label(results, "Text", 30, {500, 56}, {0, 0}), "teamChest.ended");
  popup.resultsState = &results;

  // The bar, its boxes and the final chest at its end.
  GameObject& bar = Child(panel, "ProgressBar");
  Place(bar, {700, 40}, {-90, 250});
  Picture(bar, "cell_light");
  auto& step = bar.AddComponent<ui::SliderProgressionStepController>();
  step.slider = &bar.AddComponent<gui::Slider>();
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = fill.AddComponent<gui::RectTransform>();
  fillRect.sizeDelta = {0.0f, 0.0f};
  step.slider->fillRect = &fillRect;
  Picture(fill, "white", engine::Color{1.0f, 0.8f, 0.2f, 1.0f});
  step.slider->interactable = false;
  step.currentStepText = &Label(bar, "Current", 26, {200, 40}, {0, 0});
  step.totalStepsText = &Label(bar, "Total", 26, {120, 40}, {300, -44});
  popup.progress = &step;
  // StartBox and EndBox are position markers without a picture. Their x of -350 and 350 are the
  // two ends of the 700-wide bar, and SetBoxPosition places the prize boxes between them.
  GameObject& start = Child(bar, "StartBox");
  Place(start, {10, 10}, {-350, 120});
  popup.startBox = &start.transform();
  GameObject& end = Child(bar, "EndBox");
  Place(end, {10, 10}, {350, 120});
  popup.endBox = &end.transform();
  GameObject& boxes = Child(panel, "Boxes");
  Place(boxes, {980, 400}, {0, 0});
  popup.boxesParent = &boxes.transform();
  GameObject& finalChest = Child(panel, "FinalChest");
  Place(finalChest, {200, 260}, {370, 290});
  GameObject& chestPicture = Child(finalChest, "Chest");
  Place(chestPicture, {180, 180}, {0, 30});
  popup.finalChestImage = &Picture(chestPicture, "sprites/TeamChest4", engine::Color::White(), true);
  popup.chestInfoButton = &chestPicture.AddComponent<gui::Button>();
  popup.finalChestKeyCount = &Label(finalChest, "KeyCount", 30, {200, 44}, {0, -90});
  // Takes the same place as the key count, so SetupStateUi hides the count whenever it shows this
  // button.
  popup.openButton = &teamwidgets::CaptionButton(finalChest, "OpenButton", "button_green", "Open", {170, 64}, {0, -90}, 30);
  ui::LocalizedLabel::Attach(*popup.openButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.open");
  GameObject& opened = Child(finalChest, "Opened");
  Place(opened, {60, 60}, {60, -80});
  Picture(opened, "league_check");
  popup.openedState = &opened;
  GameObject& prizes = Child(finalChest, "PrizeBubble");
  Place(prizes, {320, 130}, {-60, 220});
  Picture(prizes, "panel_light");
  // FadeInBubble animates the alpha of this group; without it the bubble would appear at once,
  // with no fade.
  prizes.AddComponent<gui::CanvasGroup>();
  GameObject& prizeRow = Child(prizes, "Prizes");
  Place(prizeRow, {300, 110});
  prizeRow.AddComponent<gui::HorizontalLayoutGroup>().spacing = 8;
  popup.prizeContainer = &prizeRow.transform();
  popup.prizeBubble = &prizes;
  popup.alreadyClaimedBubble = &Bubble(finalChest, "AlreadyClaimedBubble", {-80, 220}, "teamChest.alreadyClaimed");
  popup.noParticipationBubble = &Bubble(finalChest, "NoParticipationBubble", {-80, 220}, "teamChest.noParticipation");
  popup.remainingKeysText = &Label(panel, "RemainingKeys", 32, {880, 60}, {0, 150});

  // The contributors.
  // The pinned copies sit beside the list, not in it, so the list's layout leaves them where they are.
  GameObject& area = Child(panel, "ContributorsArea");
  Place(area, {920, 720}, {0, -260});
  gui::ScrollRect* scroll = nullptr;
  GameObject& list = teamwidgets::ScrollList(area, "Contributors", {920, 720}, {0, 0}, 8, &scroll);
  auto& sticky = area.AddComponent<ui::StickyScrollView>();
  sticky.scrollRect = scroll;
  // The pinned containers line up with the area's edges: a centre at 300 plus half of the height
  // 120 gives 360, which is half of the area's 720.
  GameObject& top = Child(area, "TopPinned");
  Place(top, {920, 120}, {0, 300});
  GameObject& bottom = Child(area, "BottomPinned");
  Place(bottom, {920, 120}, {0, -300});
  // Shown by the sticky view once the own row scrolls out of sight.
  top.SetActive(false);
  bottom.SetActive(false);
  sticky.topPinnedRecordContainer = &top.transform();
  sticky.bottomPinnedRecordContainer = &bottom.transform();
  list.AddComponent<PopupInteractionHandler>();
  popup.stickyScrollView = &sticky;
  popup.rowsContainer = &list.transform();

  // Play and Continue share one position, so code that shows one must hide the other.
  popup.playButton = &teamwidgets::CaptionButton(panel, "PlayButton", "button_green", "Play", {360, 110}, {0, -700}, 40);
  ui::LocalizedLabel::Attach(*popup.playButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.play");
  popup.continueButton =
      &teamwidgets::CaptionButton(panel, "ContinueButton", "button_blue", "Continue", {360, 110}, {0, -700}, 40);
  ui::LocalizedLabel::Attach(*popup.continueButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.continue");
}

// Strips spaces, tabs and line breaks from both ends: for "  Foxes " begin is 2, the last kept
// index is 6, and 5 characters are copied. Text that is empty or all whitespace returns early,
// since substr would throw for a start of npos.
std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\n\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\n\r") - begin + 1);
}

}  // namespace

// Replaces only the first "{0}", skipping its 3 characters: "{0} keys" with 12 gives "12 keys". A
// format without the placeholder, such as a translation that leaves it out, comes back unchanged.
std::string FormatCount(const std::string& format, int count) {
  const auto at = format.find("{0}");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + std::to_string(count) + format.substr(at + 3);
}

void TeamChestMainPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildMainPopup, "TeamChestMainPopup");
}

// The manager and the data are required, and the methods below use them without null checks. The
// rest is optional, so each use of those pointers has to be guarded.
void TeamChestMainPopupController::Inject(di::Injector& in) {
  in(_manager)(_data);
  in.Optional(_popups)
      .Optional(_uiEventManager)
      .Optional(_errorMessages)
      .Optional(_loadingOverlay)
      .Optional(_rewardManager)
      .Optional(_avatars)
      .Optional(_boxFactory)
      .Optional(_rowFactory)
      .Optional(_infoPopups)
      .Optional(_resourceItems)
      .Optional(_chestRewards)
      .Optional(_rewardsCanvas)
      .Optional(_localization);
}

// The English text stands in when there is no localization helper, when the table gives an empty
// string, and when it gives the helper's not-found marker, so the marker never reaches the screen.
std::string TeamChestMainPopupController::Text(const char* key, const char* english) const {
  if (!_localization) return english;
  app::TableEntryReference entry;
  entry.key = key;
  std::string text = _localization->GetText(entry, app::LocalizedStringTable{ui::LocalizedLabel::PopupsTable});
  return text.empty() || text == app::LocalizationHelper::TextNotFound ? std::string(english) : text;
}

void TeamChestMainPopupController::Awake() {
  if (_popups) _popups->SetMainPopupShown();
  if (storage::TeamData* stored = _manager->Data()) stored->SetCachedKeysHud(0);
  // Taken once, for the boxes made later in CreateChests. SetupStateUi reads the live flags
  // instead, so a change of state after this point does not alter the value the boxes were given.
  _isActive = _manager->liveEventClientData.isActive;
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(infoButton, [this] { if (_infoPopups) _infoPopups->Create(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(openButton, [this] { OnOpenButtonClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(chestInfoButton, [this] { OnChestInfoButtonClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(playButton, [this] {
      CloseSelf();
      if (_popups) _popups->GoToLevelStatus();
    }, true, 0.5f);
    _uiEventManager->SetButtonListener(continueButton, [this] { CloseSelf(); }, true, 0.5f);
  }
  HideBubbles();
}

// An id of 0 means not subscribed, and the checks keep a repeated enable from adding a second
// handler. SetupStateUi may be called from here on, before Start has run; its _isSetup check makes
// such early calls do nothing.
void TeamChestMainPopupController::OnEnable() {
  if (timerController)
    _timer = _manager->RemainingTime.Subscribe([timer = timerController](const auto& left) { timer->Setup(left); });
  if (!_updateSubscription) _updateSubscription = _manager->UpdateUI.Add([this] { SetupStateUi(); });
  if (!_activationSubscription) _activationSubscription = _manager->OnActivationStateChange.Add([this] { SetupStateUi(); });
  if (!_progressSubscription)
    _progressSubscription = ProgressBarAnimationComplete.Add([this] {
      // The save has to come first: SetupStateUi compares the stored LastSeenKeys with the maximum
      // to decide on the open button, and would otherwise judge by the old value.
      SaveSeenKeys();
      SetupStateUi();
    });
  if (_uiEventManager && !_pointerDownSubscription)
    _pointerDownSubscription = _uiEventManager->OnPointerDown.Add([this] { HideBubbles(); });
}

// Removes what OnEnable added and sets the ids back to 0, without which the next enable would skip
// subscribing and the popup would stop following the manager.
void TeamChestMainPopupController::OnDisable() {
  _timer = {};
  if (_updateSubscription) _manager->UpdateUI.Remove(_updateSubscription);
  if (_activationSubscription) _manager->OnActivationStateChange.Remove(_activationSubscription);
  if (_progressSubscription) ProgressBarAnimationComplete.Remove(_progressSubscription);
  if (_uiEventManager && _pointerDownSubscription) _uiEventManager->OnPointerDown.Remove(_pointerDownSubscription);
  _updateSubscription = _activationSubscription = _progressSubscription = _pointerDownSubscription = 0;
}

// Expires the weak pointers held by pending animation, server and reward-screen callbacks, which
// test them before calling back into this popup.
void TeamChestMainPopupController::OnDestroy() { _alive.reset(); }

void TeamChestMainPopupController::Start() { SetupUI(); }

// The pinned copies follow the laid-out list. The scroll view reports a change while the layout is still
// moving the rows, so the copies are placed again after each frame's layout.
void TeamChestMainPopupController::LateUpdate() {
  // Waits for SetupUI, because the sticky view gets its rows only in CreateLeaderBoard.
  if (_isSetup && stickyScrollView) stickyScrollView->OnScrollChanged();
}

// Can be called repeatedly, as SetupStateUi does on every update after the event is over; the
// IsClosing check keeps a running close from being started again. Without a popup controller the
// object is destroyed directly.
void TeamChestMainPopupController::CloseSelf() {
  if (ui::PopupUIController* popup = GetPopupUIController()) {
    if (!popup->IsClosing()) popup->OnClose();
  } else {
    engine::Destroy(gameObject());
  }
}

void TeamChestMainPopupController::SetupUI() {
  // The markers' world positions come from the layout pass.
  gui::Canvas::ForceUpdateCanvases();
  // The order matters from here. Boxes need the laid-out markers, and the bar must be set to the
  // last seen total before UpdateProgress animates it. _isSetup must be true before SetupStateUi,
  // which returns early otherwise. UpdateProgress goes last because it adjusts the buttons and the
  // key text that SetupStateUi has just set.
  CreateChests();
  CreateLeaderBoard();
  SetupProgressSeen();
  SetupTeamInfo();
  _isSetup = true;
  SetupStateUi();
  SetupChestItems();
  UpdateProgress();
}

// Interpolates x between the two markers by score / maxKeysNeeded, keeping the start marker's y
// and z. With markers at x 100 and 800 and a maximum of 50, a score of 20 gives 100 + 700 * 0.4 =
// 380. The ratio is not clamped, so a score above the maximum lands beyond the end marker. A
// missing config or a maximum of 0 or less divides by 1 instead.
engine::Vector3 TeamChestMainPopupController::SetBoxPosition(int score) const {
  if (!startBox || !endBox) return {};
  const engine::Vector3 start = startBox->Position();
  const engine::Vector3 end = endBox->Position();
  const app::TeamChestConfig* config = _manager->Config();
  const double max = config && config->maxKeysNeeded > 0 ? config->maxKeysNeeded : 1;
  const float x = static_cast<float>(start.x + (end.x - start.x) * (static_cast<double>(score) / max));
  return {x, start.y, start.z};
}

void TeamChestMainPopupController::CreateChests() {
  const app::TeamChestConfig* config = _manager->Config();
  if (!config || !_boxFactory) return;
  for (const app::TeamChestPrizeBox& box : config->chests) {
    // The box also receives this popup, whose public methods fill prize bubbles and open reward
    // screens for it.
    TeamChestBoxData data{SetBoxPosition(box.scoreToReceivePrize), boxesParent, box.scale, box.scoreToReceivePrize,
                          this, box.chestId, box.prizes, _isActive, box.closedChestSprite, box.openedChestSprite};
    TeamChestBoxController* view = _boxFactory->Create(std::move(data));
    view->Initialize();
    _boxes.push_back(view);
  }
}

// Ranks the records and makes one row for each. The sort works on pointers, so the order of
// PlayersRecords stays as it is while the ranks are written into the records themselves. It
// appends without clearing, so a second call would add every row again.
void TeamChestMainPopupController::CreateLeaderBoard() {
  std::vector<TeamChestLeaderboardUserData*> sorted;
  for (TeamChestLeaderboardUserData& record : _data->PlayersRecords) sorted.push_back(&record);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* x, const auto* y) {
    return TeamChestLeaderboardUserDataComparer::Compare(x, y) < 0;
  });
  // Ranks are consecutive from 1, even for records that compare equal: two tied leaders get 1 and
  // 2, in their stored order thanks to the stable sort. They are assigned before the early return
  // below, so they exist even when no rows can be made.
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Ranking = static_cast<int>(i) + 1;
  if (!_rowFactory || !rowsContainer) return;
  for (TeamChestLeaderboardUserData* record : sorted) {
    const TeamChestRecordMetaData meta = _manager->GetTeamChestRecordMetaData(record->Metadata);
    const PlayerTeamChestRecordModel model{meta.isLeader, record->Ranking, meta.displayName, record->Keys(), false,
                                           meta.avatarUrl};
    TeamChestPlayerRecordController* row = _rowFactory->Create(model);
    row->gameObject().transform().SetParent(rowsContainer, false);
    _rows.push_back(row);
    if (!record->IsOwnerRecord) continue;
    row->SetupAsOwnerRecord();
    // The player's own record gets three views from the same model: the row in the list and two
    // copies for the pinned containers. Only the first goes into rowsContainer and _rows, so
    // Rows() holds one entry per record.
    TeamChestPlayerRecordController* top = _rowFactory->Create(model);
    TeamChestPlayerRecordController* bottom = _rowFactory->Create(model);
    top->SetupAsOwnerRecord();
    bottom->SetupAsOwnerRecord();
    if (stickyScrollView)
      stickyScrollView->Setup(row->gameObject().transform(), top->gameObject().transform(), bottom->gameObject().transform());
  }
}

void TeamChestMainPopupController::SetupProgressSeen() {
  const app::TeamChestConfig* config = _manager->Config();
  const storage::TeamData* stored = _manager->Data();
  // Starts the bar at the total stored as last seen, so that UpdateProgress can show the keys
  // gained since then as movement.
  if (progress && config && stored) progress->Setup(stored->LastSeenKeys(), config->maxKeysNeeded);
}

void TeamChestMainPopupController::SetupTeamInfo() {
  if (teamBadge && _avatars) teamBadge->UpdateController(BadgeOfText(*_avatars, _data->TeamAvatar));
  if (teamNameText) teamNameText->SetPlainText(Trimmed(_data->TeamName));
}

// Works out the visible state afresh on each call, so it can run after any event. It first sets a
// neutral state, then applies the ready, received or collecting case, and lastly lets the
// post-active state override the buttons.
void TeamChestMainPopupController::SetupStateUi() {
  if (!_isSetup) return;
  const bool active = _manager->liveEventClientData.isActive;
  const bool postActive = _manager->liveEventClientData.isPostActive;
  // Neither active nor post-active means the event is over, and nothing is left to show.
  if (!active && !postActive) {
    CloseSelf();
    return;
  }
  const app::TeamChestConfig* config = _manager->Config();
  const storage::TeamData* stored = _manager->Data();
  if (!config || !stored) return;
  if (finalChestImage) finalChestImage->sprite = config->finalChest.closedChestSprite;
  const auto show = [](auto* view, bool visible) {
    if (view) view->gameObject().SetActive(visible);
  };
  if (openedState) openedState->SetActive(false);
  show(openButton, false);
  show(finalChestKeyCount, true);
  if (finalChestKeyCount) finalChestKeyCount->SetText(std::to_string(config->finalChest.scoreToReceivePrize));
  if (stored->CanReceiveChest() && !stored->HasReceivedTeamChest() && stored->LastSeenKeys() == config->maxKeysNeeded) {
    show(openButton, true);
    show(finalChestKeyCount, false);
    if (remainingKeysText) remainingKeysText->SetText(Text("teamChest.chestAvailable", "The chest is ready to open!"));
    show(playButton, false);
    show(continueButton, true);
  } else if (stored->HasReceivedTeamChest()) {
    show(finalChestKeyCount, false);
    if (openedState) openedState->SetActive(true);
    if (finalChestImage) finalChestImage->sprite = config->finalChest.openedChestSprite;
    show(continueButton, true);
    show(playButton, false);
    if (remainingKeysText) remainingKeysText->SetText(Text("teamChest.receivedChest", "You opened the team chest!"));
  } else {
    show(playButton, true);
    show(continueButton, false);
  }
  // Has to follow the cases above, since it replaces their choice of button: once the event has
  // ended there is nothing to play for, so Continue is shown even if the chest was not earned.
  if (postActive) {
    if (resultsState) resultsState->SetActive(true);
    show(timerController, false);
    show(playButton, false);
    show(continueButton, true);
    // The chest is greyed only if the team ended short of its score. With a score of 50, a total
    // of 49 greys it and 50 does not.
    if (!stored->HasReceivedTeamChest() && _data->TotalKeysCollected < config->finalChest.scoreToReceivePrize) {
      if (finalChestImage) SetGrey(*finalChestImage, true);
      if (finalChestKeyCount) finalChestKeyCount->color = TeamChestGreyTint;
    }
  } else {
    if (resultsState) resultsState->SetActive(false);
    show(timerController, true);
  }
}

void TeamChestMainPopupController::SetupChestItems() {
  const app::TeamChestConfig* config = _manager->Config();
  // FillPrizeBubble appends to the container, so this belongs in the one-time setup; running it on
  // each state update would repeat the prizes.
  if (config && prizeContainer) FillPrizeBubble(*prizeContainer, config->finalChest.prizes);
  if (prizeBubble) prizeBubble->SetActive(false);
}

void TeamChestMainPopupController::FillPrizeBubble(engine::Transform& container, const std::vector<app::ShopItem>& prizes) {
  if (!_resourceItems) return;
  const app::TeamChestConfig* config = _manager->Config();
  // Prizes keep their natural size of 1 when there is no config to give a scale.
  const float scale = config ? config->resourceItemsScale : 1.0f;
  for (const app::ShopItem& prize : prizes) {
    // Each prize's own count, as the reward screens and the grant use it.
    ui::ResourceItemController* item = _resourceItems->Create(prize.ResourceType, prize.Count, false);
    item->transform().SetParent(&container, false);
    item->transform().SetLocalScale({scale, scale, scale});
  }
}

// Moves the bar from the last seen total to the team's total, capped at the maximum: with a
// maximum of 50, a total of 35 animates to 35 and a total of 60 to 50. A total equal to the last
// seen one uses zero duration and delay, so the bar does not replay old progress. If the last seen
// total had already reached the maximum, no animation is started.
void TeamChestMainPopupController::UpdateProgress() {
  const app::TeamChestConfig* config = _manager->Config();
  storage::TeamData* stored = _manager->Data();
  if (!config || !stored) return;
  int target = _data->TotalKeysCollected;
  if (target >= config->maxKeysNeeded) {
    if (playButton) playButton->gameObject().SetActive(false);
    if (continueButton) continueButton->gameObject().SetActive(true);
    target = config->maxKeysNeeded;
  }
  const bool seen = target == stored->LastSeenKeys();
  if (stored->LastSeenKeys() < config->maxKeysNeeded && progress) {
    const float duration = seen ? 0.0f : fillAnimationConfig.Duration;
    const float delay = seen ? 0.0f : fillAnimationConfig.Delay;
    progress->AnimateCurrentStepTo(target, duration, [this, alive = std::weak_ptr<bool>(_alive)] {
      // The animation can finish after the popup is destroyed, so the event, a member of this
      // object, is touched only while _alive still exists.
      if (!alive.expired()) ProgressBarAnimationComplete.Invoke();
    }, delay);
  }
  UpdateRemainingKeysText();
}

// Shows the gap to the maximum: 50 needed and 47 collected gives 3. A gap below 1 shows the ready
// text instead, so zero or negative counts never appear. After the chest is received it returns
// early and leaves the text from SetupStateUi in place.
void TeamChestMainPopupController::UpdateRemainingKeysText() {
  const app::TeamChestConfig* config = _manager->Config();
  const storage::TeamData* stored = _manager->Data();
  if (!config || !remainingKeysText || (stored && stored->HasReceivedTeamChest())) return;
  const int left = config->maxKeysNeeded - _data->TotalKeysCollected;
  if (left < 1) {
    remainingKeysText->SetText(Text("teamChest.chestAvailable", "The chest is ready to open!"));
    return;
  }
  remainingKeysText->SetText(FormatCount(Text("teamChest.remainingKeys", "{0} keys to the team chest"), left));
}

void TeamChestMainPopupController::SaveSeenKeys() {
  if (storage::TeamData* stored = _manager->Data()) stored->SetLastSeenKeys(_data->TotalKeysCollected);
}

// Runs in Awake and on each pointer press, so pressing the screen dismisses an open bubble.
void TeamChestMainPopupController::HideBubbles() {
  for (GameObject* bubble : {alreadyClaimedBubble, noParticipationBubble, prizeBubble})
    if (bubble) bubble->SetActive(false);
}

// Turns the player down locally before any server call: a player without fetched data or with 0
// medals sees the no-participation bubble, and one whose claimed list already holds this chest id
// sees the already-claimed bubble. Only then does the claim start.
void TeamChestMainPopupController::OnOpenButtonClicked() {
  const app::TeamChestConfig* config = _manager->Config();
  if (!config) return;
  const auto& own = _data->SelfPlayerDataFetched;
  if (!own || own->medals == 0) {
    if (noParticipationBubble) noParticipationBubble->SetActive(true);
    return;
  }
  if (std::find(own->chestsClaimed.begin(), own->chestsClaimed.end(), config->finalChest.chestId) != own->chestsClaimed.end()) {
    if (alreadyClaimedBubble) alreadyClaimedBubble->SetActive(true);
    return;
  }
  if (finalChestKeyCount) finalChestKeyCount->gameObject().SetActive(false);
  ShowTeamChestPrize();
}

// Uses the config unchecked, so the caller must have made sure that it exists, as
// OnOpenButtonClicked does. Nothing is granted here; granting waits for the server's success and
// the end of the chest screen.
void TeamChestMainPopupController::ShowTeamChestPrize() {
  const app::TeamChestConfig* config = _manager->Config();
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, false, false);
  const std::weak_ptr<bool> alive = _alive;
  _manager->UpdateRemoteTeamChestData(
      config->finalChest.chestId,
      [this, alive, config] {
        if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
        if (alive.expired()) return;
        // The rewards list is empty because this screen only presents the chest; CreateChestPrizes
        // shows the prizes once it is gone.
        OpenChestRewardScreen(config->finalChest.closedChestSprite, config->finalChest.openedChestSprite, {},
                              [this, alive] {
                                if (!alive.expired()) CreateChestPrizes();
                              });
      },
      [loading = _loadingOverlay, errors = _errorMessages] {
        if (loading) loading->FinishLoading(false);
        if (errors) errors->ShowErrorMessage("groupConnectionError");
      });
}

void TeamChestMainPopupController::CreateChestPrizes() {
  storage::TeamData* stored = _manager->Data();
  const app::TeamChestConfig* config = _manager->Config();
  // The received flag is checked again here because it is the local guard against granting the
  // team prizes twice; it is set in the callback below, right after the grant.
  if (!stored || !config || stored->HasReceivedTeamChest() || !_manager->DoesHaveTeamReward()) return;
  // The manager, the reward service and the prizes are copied into the callback, so the grant and
  // the received flag do not depend on the popup still being open. Only the personal prize step
  // needs it.
  ShowRewards(config->finalChest.prizes, [this, alive = std::weak_ptr<bool>(_alive), manager = _manager,
                                          rewards = _rewardManager, prizes = config->finalChest.prizes] {
    if (rewards) rewards->GrantTeamChestRewards(prizes);
    if (storage::TeamData* after = manager->Data()) after->SetHasReceivedTeamChest(true);
    // Must follow the flag: the update event runs SetupStateUi, which then finds the chest
    // received and shows it opened.
    manager->InvokeUpdateUi();
    if (!alive.expired()) ShowPlayerPrizes();
  });
}

// The second reward screen, shown after the team prizes have been granted. The lookup has no
// checks of its own, so it relies on DoesHavePlayerReward being true only if there is a config, a
// record and a prize for the rank.
void TeamChestMainPopupController::ShowPlayerPrizes() {
  if (!_manager->DoesHavePlayerReward()) return;
  const TeamChestLeaderboardUserData* own = _data->SelfPlayerRecord();
  // Ranks start at 1 and the list at 0, so rank 1 takes entry 0 and rank 3 takes entry 2.
  const app::ShopItem prize = _manager->Config()->topPlayersRewards[static_cast<std::size_t>(own->Ranking - 1)];
  ShowRewards({prize}, [rewards = _rewardManager, prize] {
    if (rewards) rewards->GrantTeamChestRewards({prize});
  });
}

void TeamChestMainPopupController::OpenChestRewardScreen(const std::string& closedSprite, const std::string& openedSprite,
                                                         std::vector<app::ShopItem> rewards,
                                                         std::function<void()> onDestroy) {
  // Without a factory for the screen the callback still runs, so the claim goes on to its prizes
  // instead of stopping here.
  if (!_chestRewards) {
    if (onDestroy) onDestroy();
    return;
  }
  ui::ChestRewardPageData data;
  data.onDestroy = std::move(onDestroy);
  data.rewards = std::move(rewards);
  data.closedChestImage = closedSprite;
  data.openedChestImage = openedSprite;
  _chestRewards->Create(std::move(data));
}

void TeamChestMainPopupController::ShowRewards(std::vector<app::ShopItem> prizes, std::function<void()> onClosed) {
  // The callers grant their prizes inside onClosed, so it must run even when there is no canvas;
  // dropping it would lose prizes already claimed on the server.
  if (!_rewardsCanvas) {
    if (onClosed) onClosed();
    return;
  }
  _rewardsCanvas->ShowRewards(std::move(prizes), std::move(onClosed));
}

void TeamChestMainPopupController::OnChestInfoButtonClicked() {
  const storage::TeamData* stored = _manager->Data();
  // A received chest has no prizes left to preview, so its picture no longer opens the bubble.
  if ((stored && stored->HasReceivedTeamChest()) || !prizeBubble) return;
  FadeInBubble(*prizeBubble);
}

void TeamChestMainPopupController::FadeInBubble(GameObject& bubble) {
  bubble.SetActive(true);
  if (auto* group = bubble.GetComponent<gui::CanvasGroup>()) {
    // Reset on every showing, because the previous fade left the alpha at 1 and a new one would
    // have nothing to animate.
    group->alpha = 0.0f;
    gui::DOFade(*group, 1.0f, fadeAnimation.Duration).SetDelay(fadeAnimation.Delay).SetTarget(this);
  }
}

}  // namespace tilvane::teams
