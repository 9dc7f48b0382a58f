/*
 * Builds each tutorial as a list of steps, an action followed by a wait, and lets one script run
 * them over the open pass popup. A start goes through `TakeParts`, which drops the previous run
 * and binds the popup, its close event and the canvas; the steps then look up popup and cards as
 * they run, since these may be gone by then. A part that reaches its end saves its flag in
 * `Finish`, while one whose popup closes ends unsaved in `OnPopupClosed`. The season pass's part
 * one is split in two halves, joined by a flag in memory across the map preview.
 */
#include "meta/flow/PassTutorials.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/config/SeasonPassBaseConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "live_events/season_pass/IPassPopupHost.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/screens/SeasonPassProgressbarController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

namespace {

// The progress bar's hole: a little wider than the bar, shifted towards its icon.
constexpr engine::Vector2 ProgressBarClear{70, 20};
constexpr engine::Vector2 ProgressBarOffset{-50, 0};
// Part two's golden card shows its ribbon above the card.
constexpr engine::Vector2 GoldenCardClear{0, 30};
// The reward pass's first free card: narrower, taller.
constexpr engine::Vector2 RewardPassCardClear{-20, 25};

// Needs part one's saved flag, so for the same data this and `PartOneDue` cannot both be true.
bool PartTwoDue(storage::SeasonPassBaseData& data) {
  return data.LiveEventClientData().isActive &&
         data.IsSeasonPassTutorialPartOneDone() && !data.IsSeasonPassTutorialPartTwoDone() &&
         !data.IsSeasonPassGoldenTicketPurchased();
}

bool PartOneDue(storage::SeasonPassBaseData& data) {
  return data.LiveEventClientData().isActive && !data.IsSeasonPassTutorialPartOneDone();
}

}  // namespace

void PassTutorial::InjectPass(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

// Without a popup there is nothing to scroll or spotlight, so no step is run and no done flag is
// set; the part stays due.
void PassTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[PassTutorial]: ends early, started without the pass popup");
  EndEarly();
}

// The order matters: the old script stops and `Unlisten` runs while `popupController` still refers
// to the old popup, because the subscription is removed through that popup's frame. `onComplete`
// is stored before the card list is checked, so it is already in place when the early end is
// taken.
bool PassTutorial::TakeParts(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete) {
  _script.Stop();
  Unlisten();
  _onComplete = std::move(onComplete);
  popupController = engine::Ref<live_events::BaseSeasonPassPopupController>(popup);
  if (ui::PopupUIController* frame = popup.GetPopupUIController())
    _closed = frame->Closed.Add(WhileAlive([this] { OnPopupClosed(); }));
  currentCard.Reset();
  // The starts that call `CreateCanvas` themselves already have one; `ContinueTutorial` relies on
  // this line, as `PreviewSeason` destroyed the first half's canvas.
  if (!Canvas()) CreateCanvas();
  if (popup.itemsController == nullptr) {
    core::Log::Warning("[PassTutorial]: ends early, the pass popup has no card list");
    EndEarly();
    return false;
  }
  return true;
}

// The popup is looked up when the step runs, not when the list is built. If it or its card list is
// gone, the step goes on at once instead of waiting for a scroll that cannot end. The null result
// means that there is nothing to undo if the wait is dropped.
TutorialStepScript::Wait PassTutorial::Scroll(int cardIndex, float delay, float duration) {
  return [this, cardIndex, delay, duration](std::function<void()> next) -> std::function<void()> {
    live_events::BaseSeasonPassPopupController* popup = popupController.Get();
    if (popup == nullptr || popup->itemsController == nullptr) {
      next();
      return nullptr;
    }
    popup->itemsController->SetScrollViewPosition(cardIndex, delay, duration, std::move(next));
    return nullptr;
  };
}

// With no popup, list or card, `currentCard` becomes null and no hole is drawn; `CardClaimed` then
// passes straight through. The hole fits the card's `contents` where it has them, otherwise the
// whole card object.
void PassTutorial::HoleOnCard(int cardIndex, bool golden, engine::Vector2 clear, engine::Vector2 offset) {
  live_events::BaseSeasonPassPopupController* popup = popupController.Get();
  live_events::BaseSeasonPassStepCardController* card =
      popup != nullptr && popup->itemsController != nullptr ? popup->itemsController->GetItem(cardIndex, golden) : nullptr;
  currentCard = engine::Ref<live_events::BaseSeasonPassStepCardController>(card);
  gui::RectTransform* rect = card != nullptr ? RectOfObject(card->contents != nullptr ? card->contents : &card->gameObject())
                                             : nullptr;
  if (rect != nullptr) Canvas()->ShowTargetedBlurOverlay(*rect, {0, 0}, clear, offset, false, false, nullptr);
}

// Reads `currentCard` when the wait begins, so the same step's action must have called
// `HoleOnCard` first. With no card, both the tap action and `next` run at once, which keeps the
// script from stopping at a card nobody can tap.
TutorialStepScript::Wait PassTutorial::CardClaimed(std::function<void()> onTap) {
  return [this, onTap = std::move(onTap)](std::function<void()> next) -> std::function<void()> {
    live_events::BaseSeasonPassStepCardController* card = currentCard.Get();
    if (card == nullptr) {
      onTap();
      next();
      return nullptr;
    }
    card->SetOnButtonClickAction(onTap, std::move(next));
    // The undo keeps its own handle because `currentCard` may point to another card or to none by
    // the time it runs. It clears both callbacks, so a later tap on the card does not drive a
    // dropped script.
    return [handle = currentCard]() mutable {
      if (live_events::BaseSeasonPassStepCardController* card = handle.Get()) card->SetOnButtonClickAction(nullptr, nullptr);
    };
  };
}

// A missing bar shows neither hole nor arrow, and `ProgressBarClicked` then goes on without a
// click.
void PassTutorial::ShowProgressBar(float arrowAngle, engine::Vector2 arrowOffset) {
  live_events::BaseSeasonPassPopupController* popup = popupController.Get();
  live_events::SeasonPassProgressbarController* bar = popup != nullptr ? popup->seasonPassProgressbarController : nullptr;
  gui::RectTransform* rect = bar != nullptr ? bar->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (rect == nullptr) return;
  Canvas()->ShowTargetedBlurOverlay(*rect, {0, 0}, ProgressBarClear, ProgressBarOffset, false, false, nullptr);
  Canvas()->ShowArrow(*rect, arrowAngle, arrowOffset, 1, 1);
}

TutorialStepScript::Wait PassTutorial::ProgressBarClicked(TutorialCanvasController& canvas) {
  return [this, &canvas](std::function<void()> next) -> std::function<void()> {
    live_events::BaseSeasonPassPopupController* popup = popupController.Get();
    live_events::SeasonPassProgressbarController* bar = popup != nullptr ? popup->seasonPassProgressbarController : nullptr;
    if (bar == nullptr) {
      next();
      return nullptr;
    }
    // `next` hangs on the bar's own click, so a direct click and a tap elsewhere on the screen
    // move the script on by the same path.
    bar->SetOnClickAction(std::move(next));
    // A tap anywhere is a click on the bar, which runs the step's end and then opens the pass's info page.
    canvas.SetOnScreenClickAction([handle = engine::Ref<live_events::SeasonPassProgressbarController>(bar)]() mutable {
      if (live_events::SeasonPassProgressbarController* bar = handle.Get()) bar->OnButtonClick();
    });
    return [handle = engine::Ref<live_events::SeasonPassProgressbarController>(bar)]() mutable {
      if (live_events::SeasonPassProgressbarController* bar = handle.Get()) bar->SetOnClickAction(nullptr);
    };
  };
}

void PassTutorial::HideAll() {
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTargetedBlurOverlay();
    canvas->HideBlurOverlay();
    canvas->HideTextPanel();
    canvas->HideArrow(1);
  }
}

// `text` is kept by reference and read when the third step runs, so it must outlive the script;
// callers pass entries of the tutorial configs. The block overlay covers both scrolls: to
// `cardIndex` after a delay of 1 with duration 0, then back to card 0 with duration 1.5. It comes
// off with the first text, just before the wait for a tap.
std::vector<TutorialStepScript::Step> PassTutorial::OpeningSteps(TutorialCanvasController& canvas, int cardIndex,
                                                                 const app::LocalizationEntry& text,
                                                                 engine::Vector2 position) {
  return {{[this] { Canvas()->ActiveBlockOverlay(); }, Scroll(cardIndex, 1, 0)},
          {nullptr, Scroll(0, 0, 1.5f)},
          {[this, &text, position] {
             Canvas()->ShowBlurOverlay();
             ShowText(text, position);
             Canvas()->DeActiveBlockOverlay();
           },
           TutorialStepScript::Tap(canvas)}};
}

// `parts` is copied into the steps because they run after this call returns, but its two text
// pointers are not deep copies and must stay valid until then. The tap hides everything while the
// claim is carried out, which is why the second step has to show the blur again.
std::vector<TutorialStepScript::Step> PassTutorial::ClaimAndBarSteps(TutorialCanvasController& canvas, ClaimAndBar parts) {
  return {{[this, parts] {
             Canvas()->ShowBlurOverlay();
             ShowText(*parts.claimText, parts.claimTextPosition);
             HoleOnCard(parts.cardIndex, false, parts.clear, parts.offset);
           },
           CardClaimed([this] { HideAll(); })},
          {[this, parts] {
             Canvas()->ShowBlurOverlay();
             ShowText(*parts.barText, parts.barTextPosition);
             ShowProgressBar(parts.arrowAngle, parts.arrowPosition);
           },
           ProgressBarClicked(canvas)}};
}

// The canvas must exist before the list is built, since `Tap(*Canvas())` is evaluated then and not
// when its step runs. The ending calls the virtual `FinishTutorial`, through which each pass saves
// into its own data.
void PassTutorial::RunPartTwo(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete,
                              const app::LocalizationEntry& text, engine::Vector2 position, float delay, int cardIndex,
                              engine::Vector2 offset) {
  CreateCanvas();
  if (!TakeParts(popup, std::move(onComplete))) return;
  _script.Run({{[this] { Canvas()->ShowBlurOverlay(); }, Scroll(0, 0.5f, 0.5f)},
               {[this, &text, position] { ShowText(text, position); }, TutorialStepScript::Delay(*_coroutineHandler, delay)},
               {[this, cardIndex, offset] { HoleOnCard(cardIndex, true, GoldenCardClear, offset); },
                TutorialStepScript::Tap(*Canvas())}},
              [this] { FinishTutorial(); });
}

// The purchase is opened before `Finish`, which resets `popupController` and would leave nothing
// to click. Were the close event still bound, a popup closing here would end the part through
// `OnPopupClosed`, as unfinished. The second `Unlisten` inside `Finish` finds `_closed` at 0 and
// does nothing.
void PassTutorial::FinishPartTwo(storage::SeasonPassBaseData& data) {
  Unlisten();  // the purchase popup may take the pass popup's place
  if (live_events::BaseSeasonPassPopupController* popup = popupController.Get()) popup->OnGoldenTicketClick();
  Finish(&storage::SeasonPassBaseData::SetIsSeasonPassTutorialPartTwoDone, data);
}

// A `_closed` of 0 means no subscription, so repeated calls are harmless. It must run before
// `popupController` is reset or replaced, or the handler can no longer be taken off the old frame.
void PassTutorial::Unlisten() {
  live_events::BaseSeasonPassPopupController* popup = popupController.Get();
  if (popup != nullptr && _closed != 0)
    if (ui::PopupUIController* frame = popup->GetPopupUIController()) frame->Closed.Remove(_closed);
  _closed = 0;
}

void PassTutorial::OnPopupClosed() {
  _closed = 0;
  if (Canvas() == nullptr) return;
  core::Log::Warning("[PassTutorial]: ends unfinished, its popup closed");
  // Stopping the script comes before the handles are reset, so no further step starts while the
  // popup's parts are being let go.
  _script.Stop();
  HideAll();
  currentCard.Reset();
  popupController.Reset();
  EndEarly();
}

// Takes the setter as a member pointer, so one ending serves both parts and both passes. The flag
// is set before `RunOnComplete`, so a caller that asks again what is due already sees this part as
// done. Script and close event are cut off first, so nothing the caller's action does to the popup
// can end the part a second time.
void PassTutorial::Finish(void (storage::SeasonPassBaseData::*setDone)(bool), storage::SeasonPassBaseData& data) {
  _script.Stop();
  Unlisten();
  HideAll();
  (data.*setDone)(true);
  RunOnComplete();
  DestroyCanvas();
  currentCard.Reset();
  popupController.Reset();
  EndThroughManager();
}

// The season pass, part one.

void SeasonPassTutorialPartOne::Inject(di::Injector& in) {
  InjectPass(in);
  in.Optional(_seasonPassManager).Optional(_host);
}

bool SeasonPassTutorialPartOne::HasCondition() { return PartOneDue(*_playerPrefsManager->SeasonPassData); }

void SeasonPassTutorialPartOne::StartTutorial(live_events::BaseSeasonPassPopupController& popup,
                                              std::function<void()> onComplete) {
  // A fresh start forgets any earlier first half, so closing the popup now does not make the next
  // opening continue at the claim.
  IsSeasonPassTutorialPartOneStarted = false;
  CreateCanvas();
  if (!TakeParts(popup, std::move(onComplete))) return;
  TutorialCanvasController& canvas = *Canvas();
  const meta::tutorials::SeasonPassTutorialConfig& config = _tutorialConfigs->seasonPassTutorialConfig;
  // A card of the golden row is spotlit after the list has scrolled to it; a tap goes on.
  const auto showCard = [this, &canvas, &config](int cardIndex) -> std::vector<TutorialStepScript::Step> {
    // Scrolling and spotlighting are two steps because a step's action runs before its wait: in
    // one step the hole would be placed before the list had moved. The previous card's hole is
    // hidden first, as the list moves under it.
    return {{[this] { Canvas()->HideTargetedBlurOverlay(); }, Scroll(cardIndex, 0, 0)},
            {[this, cardIndex, &config] { HoleOnCard(cardIndex, true, config.stepPadding, config.stepPosition); },
             TutorialStepScript::Tap(canvas)}};
  };
  std::vector<TutorialStepScript::Step> steps =
      OpeningSteps(canvas, config.step1RewardCardIndex, config.step1Text, config.step1TextPosition);
  // Has no wait, so the text appears and the script moves straight on to the scroll; the tap comes
  // with the card that follows.
  steps.push_back({[this, &config] {
                     Canvas()->ActiveBlockOverlay();
                     Canvas()->ShowBlurOverlay();
                     ShowText(config.step2Text, config.step2TextPosition);
                   },
                   nullptr});
  const auto append = [&steps](std::vector<TutorialStepScript::Step> more) {
    for (auto& step : more) steps.push_back(std::move(step));
  };
  // `entry` is captured by reference and refers to the config's own text, not to a local copy. The
  // old panel is hidden before the new text is shown.
  const auto text = [this](const app::LocalizationEntry& entry, engine::Vector2 position) {
    return TutorialStepScript::Step{[this, &entry, position] {
                                      Canvas()->HideTextPanel();
                                      ShowText(entry, position);
                                    },
                                    nullptr};
  };
  append(showCard(config.step2RewardCardIndex));
  steps.push_back(text(config.step3Text, config.step3TextPosition));
  append(showCard(config.step3RewardCardIndex));
  // The fourth text has no place of its own: it stays where the third was.
  steps.push_back(text(config.step4Text, config.step3TextPosition));
  append(showCard(config.step4RewardCardIndex));
  steps.push_back(text(config.step5Text, config.step5TextPosition));
  append(showCard(config.step5RewardCardIndex));
  // Ends in the preview rather than in `FinishTutorial`, so nothing is saved after the first half.
  _script.Run(std::move(steps), [this] { PreviewSeason(); });
}

// Leaves the popup for the map between the two halves. The started flag is set before the popup
// closes, as the reopened popup is recognised by it. `Unlisten` precedes `ClosePopup` so that this
// close is not taken for the player leaving.
void SeasonPassTutorialPartOne::PreviewSeason() {
  HideAll();
  currentCard.Reset();
  IsSeasonPassTutorialPartOneStarted = true;
  // The overlay goes with the popup: the preview plays on the bare map, and the reopened popup makes a new one.
  DestroyCanvas();
  Unlisten();
  if (live_events::BaseSeasonPassPopupController* popup = popupController.Get()) popup->ClosePopup();
  popupController.Reset();
  // A local copy lets the callback below capture the host alone, so it does not depend on this
  // tutorial when the preview ends.
  live_events::IPassPopupHost* host = _host;
  if (host == nullptr || _seasonPassManager == nullptr || _seasonPassManager->GetConfig() == nullptr) {
    // Without a manager or config the preview is skipped, but the popup is still queued next, so
    // the second half can follow.
    if (host != nullptr) host->ShowSeasonPassPopup(true);
    return;
  }
  const app::SeasonPassBaseConfigs& configs = *_seasonPassManager->GetConfig();
  std::vector<int> tasks;
  for (const live_events::IPassTaskModel* task : _seasonPassManager->GetAllTaskModels())
    if (task != nullptr) tasks.push_back(task->TaskNumber());
  host->PreviewMapRewards(tasks, configs.seasonPassInitialScenario.scenarioTitle, std::nullopt, configs.previewZoom,
                          [host] { host->ShowSeasonPassPopup(true); });
}

void SeasonPassTutorialPartOne::ContinueTutorial(live_events::BaseSeasonPassPopupController& popup,
                                                 std::function<void()> onComplete) {
  // Cleared at once, so a popup closed during the second half starts part one from its beginning
  // next time.
  IsSeasonPassTutorialPartOneStarted = false;
  if (!TakeParts(popup, std::move(onComplete))) return;
  TutorialCanvasController& canvas = *Canvas();
  const meta::tutorials::SeasonPassTutorialConfig& config = _tutorialConfigs->seasonPassTutorialConfig;
  Canvas()->DeActiveBlockOverlay();
  // The braces fill `ClaimAndBar` in its declared order: the claim's text, place, card, padding
  // and offset, then the bar's text, place and arrow.
  _script.Run(ClaimAndBarSteps(canvas, {&config.step6Text, config.step6TextPosition, config.step6CardIndex, config.step6Padding,
                                        config.step6Position, &config.step7Text, config.step7TextPosition,
                                        config.step7ArrowAngle, config.step7ArrowPosition}),
              [this] { FinishTutorial(); });
}

// Part one is saved here, after the second half; the first half's end does not come through this
// method.
void SeasonPassTutorialPartOne::FinishTutorial() {
  IsSeasonPassTutorialPartOneStarted = false;
  Finish(&storage::SeasonPassBaseData::SetIsSeasonPassTutorialPartOneDone, *_playerPrefsManager->SeasonPassData);
}

// Part two of either pass: the golden prize, then the golden ticket's purchase.

void SeasonPassTutorialPartTwo::Inject(di::Injector& in) { InjectPass(in); }

bool SeasonPassTutorialPartTwo::HasCondition() { return PartTwoDue(*_playerPrefsManager->SeasonPassData); }

void SeasonPassTutorialPartTwo::StartTutorial(live_events::BaseSeasonPassPopupController& popup,
                                              std::function<void()> onComplete) {
  const meta::tutorials::SeasonPassTutorialConfig& config = _tutorialConfigs->seasonPassTutorialConfig;
  RunPartTwo(popup, std::move(onComplete), config.part2Step1Text, config.part2Step1TextPosition, config.part2Step1Delay,
             config.part2Step1RewardCardIndex, config.part2Step1BlurOffset);
}

void SeasonPassTutorialPartTwo::FinishTutorial() { FinishPartTwo(*_playerPrefsManager->SeasonPassData); }

// The reward pass.

bool RewardPassTutorialPartOne::HasCondition() { return PartOneDue(*_playerPrefsManager->RewardPassData); }

// Unlike the season pass, this part stays in the popup throughout: three opening steps and the two
// claim and bar steps run as one script of five, and the done flag is saved at its end.
void RewardPassTutorialPartOne::StartTutorial(live_events::BaseSeasonPassPopupController& popup,
                                              std::function<void()> onComplete) {
  CreateCanvas();
  if (!TakeParts(popup, std::move(onComplete))) return;
  TutorialCanvasController& canvas = *Canvas();
  const meta::tutorials::RewardPassTutorialConfig& config = _tutorialConfigs->rewardPassTutorialConfig;
  std::vector<TutorialStepScript::Step> steps =
      OpeningSteps(canvas, config.step1RewardCardIndex, config.step1Text, config.step1TextPosition);
  for (auto& step : ClaimAndBarSteps(canvas, {&config.step2Text, config.step2TextPosition, config.step2RewardCardIndex,
                                              RewardPassCardClear, {config.step2XPos, 0}, &config.step3Text,
                                              config.step3TextPosition, config.step3ArrowAngle, config.step3ArrowPosition}))
    steps.push_back(std::move(step));
  _script.Run(std::move(steps), [this] { FinishTutorial(); });
}

// The setter comes from the data class both passes share; the object passed decides whose flag
// changes, so the season pass's own part one is untouched.
void RewardPassTutorialPartOne::FinishTutorial() {
  Finish(&storage::SeasonPassBaseData::SetIsSeasonPassTutorialPartOneDone, *_playerPrefsManager->RewardPassData);
}

bool RewardPassTutorialPartTwo::HasCondition() { return PartTwoDue(*_playerPrefsManager->RewardPassData); }

void RewardPassTutorialPartTwo::StartTutorial(live_events::BaseSeasonPassPopupController& popup,
                                              std::function<void()> onComplete) {
  const meta::tutorials::RewardPassTutorialConfig& config = _tutorialConfigs->rewardPassTutorialConfig;
  RunPartTwo(popup, std::move(onComplete), config.step4Text, config.step4TextPosition, config.step4Delay,
             config.step4RewardCardIndex, config.step4BlurOffset);
}

void RewardPassTutorialPartTwo::FinishTutorial() { FinishPartTwo(*_playerPrefsManager->RewardPassData); }

}  // namespace tilvane::meta::flow::tutorials
