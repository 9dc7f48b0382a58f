/*
 * Runs the step-by-step walks of the race and quest popups. A start with the popup's parts stores
 * them as Refs, makes a canvas and gives the script a table of steps, each an action paired with
 * what it waits for. After the last step the script calls FinishTutorial, which stops the script,
 * saves the done flag, destroys the canvas and ends through the manager. The early exits skip the
 * flag, so the tutorial can be offered again. Steps run long after the start has returned, so they
 * fetch the canvas and the popup's parts anew.
 */
#include "meta/flow/RaceTutorials.h"

#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/MedalRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/LiveEventText.h"
#include "storage/MedalRaceData.h"
#include "app/services/NameManager.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/services/CoroutineHandler.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "storage/EventState.h"
#include "storage/NLData.h"
#include "storage/SettingsData.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SpaceRaceData.h"

namespace tilvane::meta::flow::tutorials {

bool RaceTutorial::HasCondition() { return !Data().IsTutorialDone(); }

// RunOnComplete takes no argument, so the callback goes into _onComplete first. Nothing here sets
// the done flag, so HasCondition still lets a later start through.
void RaceTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[RaceTutorial]: ends early, started without the popup's parts");
  EndThroughManager();
  RunOnComplete();
}

void RaceTutorial::StartTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                                 std::function<void()> step2EndAction) {
  // Drops a callback left by an earlier start without parts, so it cannot run on behalf of this
  // one.
  _onComplete = nullptr;
  _popup = engine::Ref<gui::RectTransform>(popupTransform);
  _infoButton = engine::Ref<gui::RectTransform>(infoButtonRect);
  _step2EndAction = std::move(step2EndAction);
  TutorialCanvasController& canvas = CreateCanvas();
  const app::KnightRaceTutorial& config = Config();
  // Capturing config by reference binds to the configuration object itself, not to the local name,
  // so it stays usable after this method returns as long as that object lives.
  _script.Run({{[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->ShowBlurOverlay();
                  // The popup may be destroyed between the start and this step; then the full blur
                  // and the text still show, just without a hole.
                  if (gui::RectTransform* popup = _popup.Get())
                    canvas->ShowTargetedBlurOverlay(*popup, config.blurPadding, {0, 0}, config.blurOffset, false, false,
                                                    nullptr);
                  ShowText(config.firstStepText, config.firstStepTextPosition);
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  // The popup's hole goes first. If the info button is gone no new hole replaces
                  // it, and the old one would otherwise stay open under the second text.
                  canvas->HideTargetedBlurOverlay();
                  ShowText(config.secondStepText, config.secondStepTextPosition);
                  canvas->ShowArrow(config.arrowPosition, config.arrowAnchorMin, config.arrowAnchorMax, config.arrowAngle, 1);
                  if (gui::RectTransform* info = _infoButton.Get()) canvas->ShowTargetedBlurOverlay(*info, false, false, nullptr);
                },
                TutorialStepScript::Tap(canvas)}},
              [this] { FinishTutorial(); });
}

void RaceTutorial::FinishTutorial() {
  _script.Stop();
  // The exchange empties the member before the call, so if the action leads back into
  // FinishTutorial it finds nothing and cannot run twice. An empty action is skipped.
  if (auto action = std::exchange(_step2EndAction, nullptr)) action();
  Data().SetIsTutorialDone(true);
  // The end can come when there is no canvas; the flag above is saved either way, and only the
  // clearing up is skipped.
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
    canvas->HideTextPanel();
  }
  DestroyCanvas();
  EndThroughManager();
}

void KnightRaceTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_knightRaceConfig);
}

const app::KnightRaceTutorial& KnightRaceTutorial::Config() const { return _knightRaceConfig->tutorialConfig; }
storage::KnightRaceData& KnightRaceTutorial::Data() const { return *_playerPrefsManager->KnightRaceData; }

void SpaceRaceTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_spaceRaceConfig);
}

// The space race reuses the knight race's configuration type, so the whole walk in RaceTutorial
// serves both; only the source of the texts and positions differs.
const app::KnightRaceTutorial& SpaceRaceTutorial::Config() const { return _spaceRaceConfig->tutorialConfig; }
// Handed out as the knight race's data type, yet it is a separate object: finishing one race's
// tutorial leaves the other's flag alone.
storage::KnightRaceData& SpaceRaceTutorial::Data() const { return *_playerPrefsManager->SpaceRaceData; }

void LavaQuestTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool LavaQuestTutorial::HasCondition() { return !_playerPrefsManager->LavaQuestData->IsTutorialDone(); }

// Touches neither the canvas nor the script, as no step has been set up on this path; the done
// flag stays as it was.
void LavaQuestTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[LavaQuestTutorial]: ends early, started without the info button");
  EndThroughManager();
  RunOnComplete();
}

void LavaQuestTutorial::StartTutorial(gui::RectTransform& infoButtonRect, std::function<void()> openInfoAction) {
  _onComplete = nullptr;
  _infoButton = engine::Ref<gui::RectTransform>(infoButtonRect);
  _openInfoAction = std::move(openInfoAction);
  TutorialCanvasController& canvas = CreateCanvas();
  const auto& config = _tutorialConfigs->lavaQuestTutorialConfig;
  _script.Run({{[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  gui::RectTransform* info = _infoButton.Get();
                  canvas->ShowBlurOverlay();
                  // With the button gone only the blur is up. The step still waits for its tap, so
                  // the player can get out and the tutorial ends as usual.
                  if (info == nullptr) return;
                  canvas->ShowTargetedBlurOverlay(*info, false, false, nullptr);
                  canvas->ShowArrowOnTarget(*info, {0, 0}, config.arrowPosition, config.arrowAngle, 1);
                },
                TutorialStepScript::Tap(canvas)}},
              [this] { FinishTutorial(); });
}

// Unlike RaceTutorial, the done flag is saved before the popup's action runs, so whatever the
// action opens already sees the tutorial as done.
void LavaQuestTutorial::FinishTutorial() {
  _script.Stop();
  _playerPrefsManager->LavaQuestData->SetIsTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideBlurOverlay();
    canvas->HideTargetedBlurOverlay();
    canvas->HideArrow(1);
  }
  // Runs after the blur, the hole and the arrow are hidden, so the information does not open
  // beneath them. The exchange keeps a nested finish from opening it twice.
  if (auto action = std::exchange(_openInfoAction, nullptr)) action();
  DestroyCanvas();
  EndThroughManager();
}

void MedalRaceTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  // These three may stay null, and each has its fallback: without the configuration the start ends
  // early, without the manager the prize text is empty, and without the string table the entry's
  // default text is used.
  in.Optional(_medalRaceConfig).Optional(_medalRaceManager).Optional(_strings);
}

bool MedalRaceTutorial::HasCondition() {
  storage::MedalRaceData& data = *_playerPrefsManager->MedalRaceData;
  return data.LiveEventClientData().isActive && !data.IsTutorialDone();
}

// Two null arguments pick the overload below, which takes its early exit for want of a button. The
// callback runs after that exit has ended the tutorial.
void MedalRaceTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  StartTutorial(nullptr, nullptr);
  RunOnComplete();
}

// Looks up the reward by the id of the stored first prize. An unknown id gives an empty string, so
// the first step's text is still shown, with a blank in place of the prize.
std::string MedalRaceTutorial::FirstPrizeText() const {
  if (_medalRaceManager == nullptr) return {};
  const app::MedalRaceLeaderboardReward* reward =
      _medalRaceManager->GetRewardWithId(_playerPrefsManager->MedalRaceData->FirstPrize().id);
  if (reward == nullptr) return {};
  const app::LocalizationEntry& entry = reward->startPopupPrizeText;
  // Two things lead to the default text below: an entry with no table reference, and a reference
  // for which the table returns no text.
  if (_strings != nullptr && !entry.tableEntryReference.IsEmpty())
    if (auto text = _strings->GetLocalizedString(live_events::LiveEventsTable, entry.tableEntryReference)) return *text;
  return entry.defaultValue;
}

void MedalRaceTutorial::StartTutorial(std::function<void()> playButtonAction, gui::RectTransform* playButton) {
  // Stops the steps of an earlier run before the parts and the canvas are replaced, so none of
  // them goes on against the new ones.
  _script.Stop();
  _playButton = engine::Ref<gui::RectTransform>(playButton);
  _playButtonAction = std::move(playButtonAction);
  TutorialCanvasController& canvas = CreateCanvas();
  // A missing configuration takes this exit as well, since the steps read both. The canvas already
  // exists here, so it has to be destroyed before leaving.
  if (playButton == nullptr || _medalRaceConfig == nullptr) {
    core::Log::Warning("[MedalRaceTutorial]: ends early, no play button");
    DestroyCanvas();
    EndThroughManager();
    return;
  }
  const app::MedalRaceTutorialConfig& config = _medalRaceConfig->tutorialConfig;
  const int levels = _medalRaceConfig->medalRaceTotalLevels;
  // Opens a hole at a configured place instead of on a live object; both anchors are 0.5, so the
  // position counts from the middle of the canvas. The steps capture this lambda by value because
  // the local is gone by the time they run.
  const auto centred = [this](const app::TutorialStepConfig& step) {
    Canvas()->ShowTargetedBlurOverlay(step.targetPosition, step.targetSize, {0.5f, 0.5f}, {0.5f, 0.5f}, false, false,
                                      nullptr);
  };
  _script.Run({{[this, &config] {
                  Canvas()->ShowBlurOverlay();
                  ShowText(config.step1.text, config.step1.textPosition,
                           {_playerPrefsManager->MedalRaceData->Title(), FirstPrizeText()});
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config, centred] {
                  centred(config.step2);
                  ShowText(config.step2.text, config.step2.textPosition);
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->HideTargetedBlurOverlay();
                  // Fetched again in each step that points at it, because the popup may have
                  // closed since the last tap; the text is shown even when the button is gone.
                  if (gui::RectTransform* play = _playButton.Get()) {
                    canvas->ShowTargetedBlurOverlay(*play, false, false, nullptr);
                    canvas->ShowArrow(*play, config.step3.arrowPosition, config.step3.arrowAngle, 1);
                  }
                  ShowText(config.step3.text, config.step3.textPosition);
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config, centred, levels] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->HideTargetedBlurOverlay();
                  // Step 3 left arrow 1 on the play button. It goes before arrows 2 to 4 appear,
                  // so that three arrows are up and not four.
                  canvas->HideArrow(1);
                  centred(config.step4);
                  if (gui::RectTransform* play = _playButton.Get()) {
                    canvas->ShowArrow(*play, config.step4.arrowPosition, config.step4.arrowAngle, 2);
                    canvas->ShowArrow(*play, config.step4SecondArrow.position, config.step4SecondArrow.angle, 3);
                    canvas->ShowArrow(*play, config.step4ThirdArrow.position, config.step4ThirdArrow.angle, 4);
                  }
                  // Runs the popup's play action in the middle of the walk, not at its end. It is
                  // called in place and stays stored; FinishTutorial drops it later without
                  // running it.
                  if (_playButtonAction) _playButtonAction();
                  ShowText(config.step4.text, config.step4.textPosition, {levels});
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config, levels] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->HideTargetedBlurOverlay();
                  // Clears exactly the arrows step 4 may have shown: 2, 3 and 4. The same level
                  // count then fills this text too, so with 30 levels both steps get 30.
                  for (int arrow = 2; arrow <= 4; ++arrow) canvas->HideArrow(arrow);
                  ShowText(config.step5.text, config.step5.textPosition, {levels});
                },
                TutorialStepScript::Tap(canvas)}},
              [this] { FinishTutorial(); });
}

void MedalRaceTutorial::FinishTutorial() {
  _script.Stop();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
  }
  _playerPrefsManager->MedalRaceData->SetIsTutorialDone(true);
  // Only lets go of the action and whatever it captured; step 4 was the place to run it.
  _playButtonAction = nullptr;
  EndThroughManager();
  DestroyCanvas();
}

void InstantShowDownTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_instantShowDownManager)(_coroutineHandler);
}

// All three must hold. The manager's activity is asked first, so the saved flag and the game state
// are read only while the event runs.
bool InstantShowDownTutorial::HasCondition() {
  return _instantShowDownManager->IsEventActive() && !_playerPrefsManager->InstantShowDownData->IsInstantShowDownTutorialDone() &&
         _instantShowDownManager->GetGameState() == storage::InstantShowDownGameMode::OutOfCompetition;
}

void InstantShowDownTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  StartTutorial(nullptr, nullptr);
  RunOnComplete();
}

void InstantShowDownTutorial::StartTutorial(gui::Button* startButton, std::function<void()> startMatch) {
  _startButton = engine::Ref<gui::Button>(startButton);
  _startMatch = std::move(startMatch);
  TutorialCanvasController& canvas = CreateCanvas();
  // The button is a pointer so that the overload above can pass null. Without it the last step
  // would have nothing to click, so the canvas just made is taken down again.
  if (startButton == nullptr) {
    core::Log::Warning("[InstantShowDownTutorial]: ends early, no start button");
    DestroyCanvas();
    EndThroughManager();
    return;
  }
  const auto& config = _tutorialConfigs->instantShowDownTutorialConfig;
  // Blocks input for half a second before the first text, so a tap left over from opening the
  // popup cannot skip it.
  _script.Run({{[this] { Canvas()->ActiveBlockOverlay(); }, TutorialStepScript::Delay(*_coroutineHandler, 0.5f)},
               {[this, &config] {
                  ShowText(config.step1Text, config.step1TextPosition);
                  // Lifted only once the text is up; this step waits for a tap, which the block
                  // would otherwise hold back.
                  Canvas()->DeActiveBlockOverlay();
                },
                TutorialStepScript::Tap(canvas)},
               {[this, &config] {
                  TutorialCanvasController* canvas = Canvas();
                  canvas->ShowBlurOverlay();
                  ShowText(config.step2Text, config.step2TextPosition);
                  if (gui::Button* button = _startButton.Get())
                    if (auto* rect = button->gameObject().GetComponent<gui::RectTransform>())
                      canvas->ShowArrowOnTarget(*rect, config.step2ArrowAnchor, {0, 0}, 0, 1);
                },
                // Only the start button's area goes on: the hole catches the click.
                [this, &config](std::function<void()> next) -> std::function<void()> {
                  // A hand-written wait: it receives the function that moves the script on and
                  // gives it to the hole as its click callback. The other holes in these tutorials
                  // pass nullptr there.
                  gui::Button* button = _startButton.Get();
                  auto* rect = button != nullptr ? button->gameObject().GetComponent<gui::RectTransform>() : nullptr;
                  if (rect == nullptr) {
                    // With no button to click the wait could never end, so the step finishes at
                    // once. As this is the last step, the tutorial then finishes and
                    // FinishTutorial starts the match.
                    next();
                    return nullptr;
                  }
                  Canvas()->ShowTargetedBlurOverlay(*rect, config.step2TargetPadding, {0, 0}, {0, 0}, true, false,
                                                    std::move(next));
                  return nullptr;
                }}},
              [this] { FinishTutorial(); });
}

void InstantShowDownTutorial::FinishTutorial() {
  _script.Stop();
  _playerPrefsManager->InstantShowDownData->SetIsInstantShowDownTutorialDone(true);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideBlurOverlay();
    canvas->HideTextPanel();
    canvas->HideArrow(1);
  }
  // The match starts with the overlays, text and arrow already hidden and the flag saved, but
  // before the canvas is destroyed. The exchange makes sure one finish starts at most one match.
  if (auto action = std::exchange(_startMatch, nullptr)) action();
  DestroyCanvas();
  EndThroughManager();
}

void NLTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler)(_buildConfigs)(_designConfigs);
}

bool NLTutorial::HasCondition() {
  storage::NLData& data = *_playerPrefsManager->NLData;
  return data.LiveEventData().eventState == live_events::EventState::Active && !data.IsTutorialDone();
}

void NLTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[NLTutorial]: ends early, started without the popup's parts");
  EndThroughManager();
  RunOnComplete();
}

// Only prepares: it keeps the parts, hides the list and schedules ShowSteps. No canvas exists
// until the delayed call comes.
void NLTutorial::StartTutorial(gui::RectTransform& recordsContainer, live_events::LeaderboardRecordController& firstRecord,
                               gui::RectTransform& ticketBar, gui::Button& playButton) {
  _onComplete = nullptr;
  _records = engine::Ref<gui::RectTransform>(recordsContainer);
  _firstRecord = engine::Ref<live_events::LeaderboardRecordController>(firstRecord);
  _ticketBar = engine::Ref<gui::RectTransform>(ticketBar);
  _playButton = engine::Ref<gui::Button>(playButton);
  // A restart may find old steps on the screen. The script stops first, then its canvas goes, so
  // no old step is left to run without one.
  _script.Stop();
  DestroyCanvas();
  // The list lays its rows out while it is hidden; the tutorial starts on the laid-out rows.
  recordsContainer.gameObject().SetActive(false);
  // Numbers the starts so that stale delayed calls can be told apart. If the first start captures
  // 1 and a second comes before the delay is over, _run is 2; the first call sees 1 against 2 and
  // returns, and only the second shows the steps.
  const std::uint64_t run = ++_run;
  _coroutineHandler->ActionAfterDelay(WhileAlive([this, run] {
    if (run != _run) return;
    if (gui::RectTransform* records = _records.Get()) records->gameObject().SetActive(true);
    ShowSteps();
  }), 3);
}

// Moves the single hole to the target. A null target, or one without a RectTransform, closes the
// hole, so it never stays on the previous step's part. Needs a live canvas, as do Say and Arrow.
void NLTutorial::Hole(engine::GameObject* target, bool round) {
  TutorialCanvasController* canvas = Canvas();
  auto* rect = target != nullptr ? target->GetComponent<gui::RectTransform>() : nullptr;
  if (rect == nullptr) return canvas->HideTargetedBlurOverlay();
  canvas->ShowTargetedBlurOverlay(*rect, false, round, nullptr);
}

// Puts the given prefix in front of the entry's text and passes the entry's key along with it. The
// default prefix is empty, which leaves the text unchanged.
void NLTutorial::Say(const app::LocalizationEntry& entry, engine::Vector2 position, const std::string& before) {
  Canvas()->ShowTextPanel(before + MapTutorial::Text(entry), position, app::CharacterType::Zara,
                          entry.tableEntryReference.key);
}

// Arrow 1 is reused by every step, so showing it moves it, and a missing target hides it instead
// of leaving it on the last part.
void NLTutorial::Arrow(engine::GameObject* target, float angle, engine::Vector2 offset) {
  TutorialCanvasController* canvas = Canvas();
  auto* rect = target != nullptr ? target->GetComponent<gui::RectTransform>() : nullptr;
  if (rect == nullptr) return canvas->HideArrow(1);
  canvas->ShowArrow(*rect, angle, offset, 1);
}

void NLTutorial::ShowSteps() {
  live_events::LeaderboardRecordController* record = _firstRecord.Get();
  gui::Button* play = _playButton.Get();
  // The parts were stored before the delay and the popup may have closed since, so all four are
  // checked again. This exit comes before the canvas is made and leaves the flag unset.
  if (record == nullptr || play == nullptr || !_records || !_ticketBar) {
    core::Log::Warning("[NLTutorial]: ends early, the popup's parts went");
    return EndThroughManager();
  }
  TutorialCanvasController& canvas = CreateCanvas();
  engine::GameObject* medals = record->GetNumberOfMedalsContainer();
  engine::GameObject* ranking = record->GetRankingContainer();
  const auto& config = _tutorialConfigs->nlTutorialConfig;
  const bool foreign = _buildConfigs->isForeign;
  // Shortened once here and copied into the first step, which puts it and a space before the text:
  // a name shortened to Ann gives "Ann " and then the sentence.
  const std::string name = app::NameManager::Shorten(_playerPrefsManager->SettingsData->PlayerName(), _designConfigs->nameLength);
  // These three helpers look their part up when a step calls them, not now. A part destroyed in
  // the meantime gives null, which Hole and Arrow turn into hiding.
  auto records = [this] { return _records ? &_records->gameObject() : nullptr; };
  auto ticketBar = [this] { return _ticketBar ? &_ticketBar->gameObject() : nullptr; };
  auto playObject = [this] { return _playButton ? &_playButton->gameObject() : nullptr; };
  // One wait shared by the first seven steps; the eighth has its own.
  const TutorialStepScript::Wait tap = TutorialStepScript::Tap(canvas);
  _script.Run({{[this, &config, name] {
                  Canvas()->ShowBlurOverlay();
                  Say(config.step1Text, config.step1TextPosition, name + " ");
                },
                tap},
               {[this, &config] { Say(config.step2Text, config.step2TextPosition); }, tap},
               {[this, &config] { Say(config.step3Text, config.step3TextPosition); }, tap},
               {[this, &config, medals, foreign] {
                  Hole(medals);
                  // Foreign builds have their own arrow offset in this step and the next; the
                  // angle is the same for both.
                  Arrow(medals, config.step4ArrowAngle, foreign ? config.step4ArrowOffsetForeign : config.step4ArrowOffset);
                  Say(config.step4Text, config.step4TextPosition);
                },
                tap},
               {[this, &config, ranking, foreign] {
                  Hole(ranking);
                  Say(config.step5Text, config.step5TextPosition);
                  Arrow(ranking, config.step5ArrowAngle, foreign ? config.step5ArrowOffsetForeign : config.step5ArrowOffset);
                },
                tap},
               {[this, &config, records] {
                  Hole(records());
                  Say(config.step6Text, config.step6TextPosition);
                  // The list gets a hole but no arrow, so the one left on the rank is hidden here;
                  // the next step shows it again on the tickets.
                  Canvas()->HideArrow(1);
                },
                tap},
               {[this, &config, ticketBar] {
                  Hole(ticketBar());
                  Say(config.step7Text, config.step7TextPosition);
                  Arrow(ticketBar(), config.step7ArrowAngle, config.step7ArrowOffset);
                },
                tap},
               // Only the play button goes on; its own action runs as well.
               {[this, &config, playObject] {
                  // The one round hole of the walk. The step waits for the button itself, so taps
                  // on the canvas do not end it.
                  Hole(playObject(), true);
                  Say(config.step8Text, config.step8TextPosition);
                  Arrow(playObject(), config.step8ArrowAngle, config.step8ArrowOffset);
                },
                TutorialStepScript::Click(*play)}},
              [this] { FinishTutorial(); });
}

void NLTutorial::FinishTutorial() {
  _script.Stop();
  // Makes a delayed start that is still waiting out of date, so the steps cannot appear after the
  // tutorial has finished.
  ++_run;
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideBlurOverlay();
    canvas->HideTextPanel();
    canvas->HideArrow(1);
  }
  _playerPrefsManager->NLData->SetIsTutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
