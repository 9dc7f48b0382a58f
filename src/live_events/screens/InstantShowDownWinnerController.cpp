/*
 * Shows the stored result of a duel and then, on one tap, leads the player out of it. Start fills
 * the widgets from the manager's data and picks the win or lose look from the game state. OnTap
 * reads that state again: a loss ends the duel there, while a win goes on through the chest and
 * rewards canvases. The last win step is a callback that grants the items and then ends the duel,
 * so it has to work without this view.
 */
#include "live_events/screens/InstantShowDownWinnerController.h"

#include "app/audio/UiSfxManager.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "social/IProfileAvatars.h"
#include "storage/InstantShowDownData.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {
using Mode = storage::InstantShowDownGameMode;
}  // namespace

void InstantShowDownWinnerController::Inject(di::Injector& in) {
  in.Optional(_manager)
      .Optional(_rewardManager)
      .Optional(_avatars)
      .Optional(_strings)
      .Optional(_sfx)
      .Optional(_uiEventManager)
      .Optional(_chestFactory)
      .Optional(_rewardsFactory);
}

void InstantShowDownWinnerController::Start() {
  // The tap is bound before the data check, so it also works on a view without data, where OnTap
  // returns by itself.
  if (blocker) {
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(blocker, [this] { OnTap(); });
    else
      blocker->onClick.Add([this] { OnTap(); });
  }
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  if (data == nullptr) return;
  if (_avatars && opponentAvatar) _avatars->SetupProfileAvatar(*opponentAvatar, data->InstantShowDownBotData().avatarUrl);
  if (_avatars && playerAvatar) _avatars->SetupProfileAvatar(*playerAvatar, data->PlayerRecord().avatarUrl);
  if (slider) slider->SetValueWithoutNotify(0.5f);
  if (_playerScore) _playerScore->SetText(std::to_string(data->PlayerScore()));
  if (_opponentScore) _opponentScore->SetText(std::to_string(data->OpponentScore()));
  // Any state other than WinMode gets the losing name, trigger and sound here, while OnTap acts on
  // WinMode and LoseMode alone.
  const bool won = _manager->GetGameState() == Mode::WinMode;
  // Both names come from players: the text is ours, the name is shown as written.
  const std::string& name = won ? data->PlayerRecord().displayName : data->InstantShowDownBotData().displayName;
  if (_winnerText) _winnerText->SetPlainText(MissionLeagueText(_strings, _winnerLocalizedString) + name);
  if (resultStateAnimator) resultStateAnimator->SetTrigger(won ? WinTrigger : LoseTrigger);
  if (_sfx) won ? _sfx->PlayShowDownWinSfx() : _sfx->PlayShowDownLoseSfx();
  data->SetLastSeenGameState(_manager->GetGameState());
}

void InstantShowDownWinnerController::OnTap() {
  if (_tapped || _manager == nullptr || _manager->Data() == nullptr) return;
  storage::InstantShowDownData& data = *_manager->Data();
  const Mode mode = _manager->GetGameState();
  if (mode != Mode::WinMode && mode != Mode::LoseMode) return;
  // Set after the checks, so a tap made outside the two result states does not use up the one that
  // counts.
  _tapped = true;
  if (mode == Mode::LoseMode) {
    if (mainPopup) mainPopup->ClosePopup();
    data.SetInstantShowDownGameState(Mode::OutOfCompetition);
    return;
  }
  data.SetInstantShowDownGameState(Mode::RewardMode);
  if (mainPopup) mainPopup->ClosePopup();
  // The canvas and the rewards screen outlive this view: they hold what they need, not this view.
  InstantShowDownManager* manager = _manager;
  economy::RewardManager* rewards = _rewardManager;
  ui::RewardsCanvasController::Factory* canvas = _rewardsFactory;
  auto showRewards = [manager, rewards, canvas] {
    // The items are copied out before ResetData runs below, and granted takes its own copy, so the
    // grant does not depend on what the cohort holds afterwards.
    const std::vector<app::ShopItem> items = manager->CurrentCohort().chestItems;
    auto granted = [manager, rewards, items] {
      if (rewards) rewards->GrantInstantShowDownRewards(items);
      // Data is asked for again because this may run long after the tap. The state is set before
      // listeners are told, so they read OutOfCompetition.
      if (manager->Data()) manager->Data()->SetInstantShowDownGameState(Mode::OutOfCompetition);
      manager->InvokeGameStateChange();
    };
    ui::RewardsCanvasController* screen = canvas && canvas->CanCreate() ? canvas->Create(items, granted) : nullptr;
    if (screen) screen->SetAnimationPlayFlag(false);
    manager->ResetData();
    manager->InvokeGameStateChange();
    // With no screen to report back, the grant is made here, still after the reset.
    if (screen == nullptr) granted();
  };
  if (_chestFactory && _chestFactory->CanCreate())
    _chestFactory->Create(std::move(showRewards));
  else
    showRewards();
}

}  // namespace tilvane::live_events
