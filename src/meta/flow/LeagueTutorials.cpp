/*
 * Runs the guided tours of the two league events over the shared league popup, plus a separate
 * step that points at the newer event's map icon. StartTutorial takes over the popup, builds a
 * list of steps that each pair an action with a wait, and hands it to the step script. Running
 * through every step ends in Finish(true); closing the popup early ends in Finish(false), which
 * cleans up without marking the tutorial done. The popup reference, canvas, script and callbacks
 * are shared by all steps, so they are set up before the script runs and released after it stops.
 */
#include "meta/flow/LeagueTutorials.h"

#include <string>
#include <vector>
#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

namespace {

// The sample leaderboard: place, medals, user name and the nickname of each edition.
struct SampleRow {
  int ranking;
  // Kept as text because it is copied unchanged into the leaderboard record's medal amount.
  const char* medals;
  const char* userName;
  const char* foreignNickname;
  const char* domesticNickname;
};
constexpr SampleRow SampleRows[] = {{1, "2000", "first", "Ilsabet", "vazo"},
                                    {2, "1470", "second", "Redor", "riv izer"},
                                    {3, "1230", "third", "Redodu", "Morvessa"}};
// New rows need a few frames in the layout before they are renamed and the leaderboard is
// highlighted.
constexpr int FramesBeforeSampleRowsLaidOut = 3;
constexpr int FramesBeforeIconStep = 10;

gui::RectTransform* Rect(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<gui::RectTransform>() : nullptr;
}

}  // namespace

void LeagueTutorial::InjectLeague(di::Injector& in) {
  InjectCommon(in);
  // Only the record factory is optional; without it the tour still runs, but the sample
  // leaderboard stays empty.
  in(_coroutineHandler)(_buildConfigs).Optional(_recordFactory);
}

// The plain start has no popup to point at, so it keeps the completion callback and ends at once.
// The derived tutorials also come here when their config is missing.
void LeagueTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[LeagueTutorial]: ends early, started without the league's popup");
  EndEarly();
}

// Prepares a run: it clears what an earlier run left, stores the popup and callbacks, listens for
// the popup closing and opens a blurred canvas. Callers need the returned canvas to build their
// tap waits, so this comes before the step list.
TutorialCanvasController& LeagueTutorial::TakePopup(live_events::MissionLeaguePopupController& popup,
                                                    std::function<void()> onOtherTabButtonClicked,
                                                    std::function<void()> onTutorialFinished) {
  _script.Stop();
  // Must come before _popup is replaced, because Unlisten removes the old listener through the old
  // popup.
  Unlisten();
  // Drops a completion left by a plain start; this kind of run reports through
  // _onTutorialFinished.
  _onComplete = nullptr;
  _popup = engine::Ref<live_events::MissionLeaguePopupController>(popup);
  _onOtherTabButtonClicked = std::move(onOtherTabButtonClicked);
  _onTutorialFinished = std::move(onTutorialFinished);
  _running = true;
  if (ui::PopupUIController* frame = popup.GetPopupUIController())
    _closed = frame->Closed.Add(WhileAlive([this] { EndUnfinished(); }));
  TutorialCanvasController& canvas = CreateCanvas();
  canvas.ShowBlurOverlay();
  return canvas;
}

// Cuts a clear hole in the blur around one part of the popup. If the part is missing or has no
// rectangle, the previous hole is removed instead, so the highlight never stays on the wrong part.
void LeagueTutorial::Hole(engine::GameObject* part, bool round) {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  if (gui::RectTransform* rect = Rect(part)) {
    canvas->ShowTargetedBlurOverlay(*rect, false, round, nullptr);
  } else {
    canvas->HideTargetedBlurOverlay();
  }
}

// Takes a pointer to member so that the popup is looked up when a step runs, not when the list is
// built. A popup that has gone by then gives null, which Hole accepts.
engine::GameObject* LeagueTutorial::Part(engine::GameObject* live_events::MissionLeaguePopupController::*member) const {
  live_events::MissionLeaguePopupController* popup = Popup();
  return popup != nullptr ? popup->*member : nullptr;
}

// Builds the two closing leaderboard steps shared by both tours. The first switches tab, resets
// the overlays and adds the sample rows, then waits three frames; the second renames the rows,
// highlights the tab and waits for a tap. The lambda keeps a reference to step, so the config it
// belongs to must outlive the script.
std::vector<TutorialStepScript::Step> LeagueTutorial::LeaderboardSteps(TutorialCanvasController& canvas,
                                                                       const app::TutorialStepConfig& step) {
  return {{[this, &step] {
             TutorialCanvasController* canvas = Canvas();
             ShowOtherTab();
             canvas->HideArrow(1);
             canvas->HideTargetedBlurOverlay();
             canvas->ShowBlurOverlay();
             canvas->DeActiveBlockOverlay();
             ShowText(step.text, step.textPosition);
             FillSampleRows();
           },
           TutorialStepScript::Frames(*_coroutineHandler, FramesBeforeSampleRowsLaidOut)},
          {[this] {
             NameSampleRows();
             Hole(Part(&live_events::MissionLeaguePopupController::leaderboardTab));
           },
           TutorialStepScript::Tap(canvas)}};
}

void LeagueTutorial::ShowOtherTab() {
  if (_onOtherTabButtonClicked) _onOtherTabButtonClicked();
}

void LeagueTutorial::FillSampleRows() {
  live_events::MissionLeaguePopupController* popup = Popup();
  engine::GameObject* container = popup != nullptr ? popup->topPlayersRecordsContainer : nullptr;
  // Without a container or a factory the tour goes on with no sample rows.
  if (container == nullptr || _recordFactory == nullptr) return;
  const bool foreign = _buildConfigs->isForeign;
  for (const SampleRow& sample : SampleRows) {
    live_events::LeaderboardUserData data;
    data.Ranking = sample.ranking;
    data.MedalAmount = sample.medals;
    data.UserName = sample.userName;
    // The record's metadata is a JSON object with a single nickname key, joined by hand. Nothing
    // is escaped, so a sample nickname must not contain quotes or backslashes.
    data.Metadata = std::string(R"({"nickname": ")") + (foreign ? sample.foreignNickname : sample.domesticNickname) + "\"}";
    live_events::LeaderboardRecordController* row = _recordFactory->Create();
    if (row == nullptr) continue;
    // The row is placed in the container before Setup fills it.
    app::Utils::ChangeItemParent(row->transform(), container->transform());
    row->Setup(data, nullptr, "", -1, false);
  }
}

// Gives the first two children of each of the first three rows a name of their own by appending
// the row index: a child named "Icon" in the second row becomes "Icon1". The suffix is added to
// the current name, so a second run over the same rows would make it "Icon11".
void LeagueTutorial::NameSampleRows() {
  live_events::MissionLeaguePopupController* popup = Popup();
  engine::GameObject* container = popup != nullptr ? popup->topPlayersRecordsContainer : nullptr;
  if (container == nullptr) return;
  engine::Transform& rows = container->transform();
  for (int index = 0; index < 3 && index < rows.ChildCount(); ++index) {
    engine::Transform* row = rows.GetChild(index);
    for (int child = 0; child < 2 && child < row->ChildCount(); ++child) {
      engine::GameObject& object = row->GetChild(child)->gameObject();
      object.SetName(object.Name() + std::to_string(index));
    }
  }
}

// Empties the whole container, not just the sample rows, so real records placed there during the
// tour would go too.
void LeagueTutorial::RemoveSampleRows() {
  live_events::MissionLeaguePopupController* popup = Popup();
  if (popup != nullptr && popup->topPlayersRecordsContainer != nullptr)
    app::Utils::ClearAllChildren(popup->topPlayersRecordsContainer->transform());
}

// Needs _popup still set to reach the frame. The id is zeroed even if the popup is gone, which
// makes a repeated call harmless.
void LeagueTutorial::Unlisten() {
  live_events::MissionLeaguePopupController* popup = _popup.Get();
  if (popup != nullptr && _closed != 0)
    if (ui::PopupUIController* frame = popup->GetPopupUIController()) frame->Closed.Remove(_closed);
  _closed = 0;
}

void LeagueTutorial::EndUnfinished() {
  // A close that arrives when no run is active must not tear anything down a second time.
  if (!_running) return;
  Finish(false);
}

// Common end of both outcomes. The script is stopped and the close listener removed first, so that
// neither can call back in during the teardown. The sample rows are cleared while _popup is still
// set, and the popup reference is released last.
void LeagueTutorial::Finish(bool success) {
  _script.Stop();
  Unlisten();
  _running = false;
  RemoveSampleRows();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
  }
  // Done is recorded only after a full run, so closing the popup halfway leaves the tutorial to be
  // offered again while the event is active.
  if (success) SetDone();
  // The exchange empties the member in both outcomes, but the callback is called only on success.
  if (auto finished = std::exchange(_onTutorialFinished, nullptr); finished && success) finished();
  _onOtherTabButtonClicked = nullptr;
  EndThroughManager();
  DestroyCanvas();
  _popup.Reset();
}

void SquidGameTutorial::Inject(di::Injector& in) {
  InjectLeague(in);
  in.Optional(_config);
}

bool SquidGameTutorial::HasCondition() {
  storage::SquidGameData& data = *_playerPrefsManager->SquidGameData;
  // Offered only with a config, while the event is active, and until the tour has been completed
  // once.
  return _config != nullptr && data.LiveEventClientData().isActive && !data.IsTutorialDone();
}

void SquidGameTutorial::SetDone() { _playerPrefsManager->SquidGameData->SetIsTutorialDone(true); }

void SquidGameTutorial::StartTutorial(live_events::MissionLeaguePopupController& popup,
                                      std::function<void()> onOtherTabButtonClicked,
                                      std::function<void()> onTutorialFinished) {
  // With no config there are no texts to show, so the run ends early and the caller's finish
  // callback is passed on as the completion.
  if (_config == nullptr) return LeagueTutorial::StartTutorial(std::move(onTutorialFinished));
  TutorialCanvasController& canvas = TakePopup(popup, std::move(onOtherTabButtonClicked), std::move(onTutorialFinished));
  const app::SquidGameTutorialConfig& config = _config->squidGameTutorialConfig;
  // The title is a local string, so the step captures a copy. The config is captured by reference
  // and must stay alive until the script ends.
  const std::string title = _playerPrefsManager->SquidGameData->Title();
  const auto part = [this](engine::GameObject* live_events::MissionLeaguePopupController::*member) { return Part(member); };
  using LeaguePopup = live_events::MissionLeaguePopupController;
  // Each entry pairs what to show with what to wait for. The first four steps introduce the event,
  // its cards and its status, then point at the leaderboard tab.
  std::vector<TutorialStepScript::Step> steps{
      {[this, &config, title] { ShowText(config.step1.text, config.step1.textPosition, {title, title}); },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, part] {
          ShowText(config.step2.text, config.step2.textPosition);
          Hole(part(&LeaguePopup::cardsContainer));
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, part] {
          ShowText(config.step3.text, config.step3.textPosition);
          Hole(part(&LeaguePopup::statusContainer));
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] {
          TutorialCanvasController* canvas = Canvas();
          canvas->HideTargetedBlurOverlay();
          canvas->HideBlurOverlay();
          // This step swaps the blur for a block overlay with an arrow on the tab button. The
          // leaderboard step that follows undoes it by hiding arrow 1, turning the block overlay
          // off and bringing the blur back.
          canvas->ActiveBlockOverlay();
          LeaguePopup* popup = Popup();
          gui::RectTransform* tab = popup != nullptr && popup->leaderboardTabButton != nullptr
                                        ? Rect(&popup->leaderboardTabButton->gameObject())
                                        : nullptr;
          // Without a tab button the step still shows its text and waits for a tap, just with no
          // arrow.
          if (tab != nullptr)
            canvas->ShowArrowOnTarget(*tab, {0.5f, 0.5f}, config.step4.arrowPosition, config.step4.arrowAngle, 1);
          ShowText(config.step4.text, config.step4.textPosition);
        },
        TutorialStepScript::Tap(canvas)}};
  for (auto& step : LeaderboardSteps(canvas, config.step5)) steps.push_back(std::move(step));
  // Reached only when every step has had its wait fulfilled; a popup closed earlier goes through
  // EndUnfinished instead.
  _script.Run(std::move(steps), [this] { Finish(true); });
}

void NewSquidGameTutorial::Inject(di::Injector& in) {
  InjectLeague(in);
  in.Optional(_config);
}

bool NewSquidGameTutorial::HasCondition() {
  storage::NewSquidGameData& data = *_playerPrefsManager->NewSquidGameData;
  return _config != nullptr && data.LiveEventClientData().isActive && !data.IsTutorialDone();
}

// The icon step has a done flag of its own, so it and the popup tour are offered and completed
// independently.
bool NewSquidGameTutorial::HasIconCondition() {
  storage::NewSquidGameData& data = *_playerPrefsManager->NewSquidGameData;
  return _config != nullptr && data.LiveEventClientData().isActive && !data.IsIconTutorialDone();
}

void NewSquidGameTutorial::SetDone() { _playerPrefsManager->NewSquidGameData->SetIsTutorialDone(true); }

void NewSquidGameTutorial::StartIconTutorial() {
  _iconScript.Stop();
  // Numbers each request so that an outdated delayed start can recognise itself. If two calls get
  // runs 1 and 2, the first callback finds 1 against a current 2 and returns, and only the second
  // shows the step.
  const std::uint64_t run = ++_iconRun;
  _coroutineHandler->ActionAfterDelay(WhileAlive([this, run] {
    if (run != _iconRun) return;
    gui::Button* button = ButtonOfObject(FindNamed("NewSquidGameTutorial", "NewSquidGameButton"));
    gui::RectTransform* rect = button != nullptr ? Rect(&button->gameObject()) : nullptr;
    // With no icon on the map or no config, the step ends without setting its done flag, so
    // HasIconCondition can still offer it later.
    if (rect == nullptr || _config == nullptr) return FinishIcon(false);
    const app::NewSquidGameTutorialConfig& config = _config->tutorialConfig;
    TutorialCanvasController& canvas = CreateCanvas();
    canvas.ShowBlurOverlay();
    canvas.ShowTargetedBlurOverlay(*rect, false, true, nullptr);
    canvas.ShowArrowOnTarget(*rect, {0.5f, 0.5f}, config.iconStepArrowOffset, config.iconStepArrowAngle, 1);
    ShowText(config.iconStepText, config.iconStepTextPosition, {_playerPrefsManager->NewSquidGameData->Title()});
    // Everything is already on screen, so the single step has no action and only waits for a click
    // on the icon itself.
    _iconScript.Run({{nullptr, TutorialStepScript::Click(*button)}}, [this] { FinishIcon(true); });
  }), FramesBeforeIconStep);
}

// The icon step's own ending. It has no popup, sample rows or close listener to release, so it
// clears the canvas, records success under the icon flag and ends through the manager.
void NewSquidGameTutorial::FinishIcon(bool success) {
  _iconScript.Stop();
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
  }
  if (success) _playerPrefsManager->NewSquidGameData->SetIsIconTutorialDone(true);
  EndThroughManager();
  DestroyCanvas();
}

void NewSquidGameTutorial::StartTutorial(live_events::MissionLeaguePopupController& popup,
                                         std::function<void()> onOtherTabButtonClicked,
                                         std::function<void()> onTutorialFinished) {
  // Raising the run number cancels an icon step still waiting for its delay, and the next line
  // stops one already showing, so neither interferes with the popup tour's canvas.
  ++_iconRun;
  _iconScript.Stop();
  if (_config == nullptr) return LeagueTutorial::StartTutorial(std::move(onTutorialFinished));
  TutorialCanvasController& canvas = TakePopup(popup, std::move(onOtherTabButtonClicked), std::move(onTutorialFinished));
  const app::NewSquidGameTutorialConfig& config = _config->tutorialConfig;
  const std::string title = _playerPrefsManager->NewSquidGameData->Title();
  const auto part = [this](engine::GameObject* live_events::MissionLeaguePopupController::*member) { return Part(member); };
  using LeaguePopup = live_events::MissionLeaguePopupController;
  // The league slider and icons live on the missions tab here, so the switch to the leaderboard tab comes with
  // the sample leaderboard.
  std::vector<TutorialStepScript::Step> steps{
      {[this, &config, title] { ShowText(config.step1.text, config.step1.textPosition, {title, title}); },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, part] {
          ShowText(config.step2.text, config.step2.textPosition);
          Hole(part(&LeaguePopup::dailyProgressBar));
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, part] {
          Canvas()->HideArrow(1);
          ShowText(config.step4.text, config.step4.textPosition);
          Hole(part(&LeaguePopup::leagueSlider));
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config, part] {
          ShowText(config.step4Half.text, config.step4Half.textPosition);
          Hole(part(&LeaguePopup::leagueIconsContainer));
        },
        TutorialStepScript::Tap(canvas)}};
  // The leaderboard steps come after the slider and icon highlights because their first action
  // leaves the missions tab, where those parts are.
  for (auto& step : LeaderboardSteps(canvas, config.step5)) steps.push_back(std::move(step));
  // The prizes are highlighted last, with the sample rows still in the leaderboard; Finish removes
  // them after this tap.
  steps.push_back({[this, &config, part] {
                     ShowText(config.step6.text, config.step6.textPosition);
                     Hole(part(&LeaguePopup::prizesContainer));
                   },
                   TutorialStepScript::Tap(canvas)});
  _script.Run(std::move(steps), [this] { Finish(true); });
}

}  // namespace tilvane::meta::flow::tutorials
