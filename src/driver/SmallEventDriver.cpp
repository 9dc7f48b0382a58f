/*
 * Lets a script stage the super ball, the rocket cannon, the new mission and the parrot, and
 * reports the first three when one of them is on screen. Each command looks its managers up in the
 * container, writes the event's state and stored progress, and then signals the change, so
 * listeners run after the staged values are in place. The view functions read the live scene
 * objects and return null when their event shows nothing. The "eventViews" section tries them in
 * turn after the section registered before it, and reports one view at most.
 */
#include "driver/SmallEventDriver.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/EventViewParts.h"
#include "driver/ScriptDriver.h"
#include "board_view/BoardBadge.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "live_events/screens/SuperBallButtonController.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/LiveEventServerData.h"
#include "storage/NewMissionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"
#include "ui/kit/SuperBallActivationController.h"

namespace tilvane::driver {

namespace {

using Json = nlohmann::json;

// The new mission's bar while its sequence plays: the step of its sequence, its texts, its fill, the
// reward at its end (and where that stands in its hand-out), whether a target flies in and the blur shows.
Json NewMissionState() {
  // Reports the first bar that is active and in the middle of its sequence. A visible bar whose
  // step is Idle is passed over, which lets the other views have their turn.
  auto& engine = engine::Engine::Current();
  for (auto* bar : engine.FindObjectsOfType<live_events::NewMissionProgressBarController>()) {
    if (bar->gameObject().IsDestroying() || !bar->gameObject().ActiveInHierarchy()) continue;
    if (bar->CurrentStep() == live_events::NewMissionProgressBarController::Step::Idle) continue;
    Json reward = nullptr;
    if (const auto* item = bar->CurrentReward())
      reward = {{"chest", item->Data().rewardData.isChest}, {"phase", ui::NewMissionRewardItemController::PhaseName(item->CurrentPhase())}};
    // The chest page is looked up on its own, not through the bar, so any such page that is not
    // being destroyed makes this true.
    bool chestPage = false;
    for (auto* page : engine.FindObjectsOfType<ui::RewardsCanvasTeamChestController>())
      chestPage = chestPage || !page->gameObject().IsDestroying();
    return {{"view", "newMissionBar"},
            {"step", live_events::NewMissionProgressBarController::StepName(bar->CurrentStep())},
            {"score", ShownText(bar->currentLevelScoreText)},
            {"max", ShownText(bar->currentLevelMaxScore)},
            {"fill", bar->slider ? bar->slider->Value() : 0.0f},
            {"reward", reward},
            {"chestPage", chestPage},
            {"target", bar->TargetItem() != nullptr},
            {"blur", bar->blurImage && bar->blurImage->gameObject().ActiveInHierarchy()}};
  }
  return nullptr;
}

// The run after `lastEventNumber`, from an hour ago to a day on, as the live configuration's block would give it.
live_events::LiveEventServerData StagedRun(int lastEventNumber) {
  // Times are in Unix seconds. With a clock at 1,000,000 the early start is 992,800, the start
  // 996,400, and the end and the deadline are both 1,086,400, so the present moment lies inside
  // the run.
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  live_events::LiveEventServerData schedule;
  // One more than the last recorded number, so the staged run does not repeat it: after run 4
  // comes run 5.
  schedule.number = lastEventNumber + 1;
  schedule.isLive = true;
  schedule.preStartTime = now - 7200;
  schedule.startTime = now - 3600;
  schedule.duration = 24;
  schedule.endTime = schedule.deadline = now + 24 * 3600;
  return schedule;
}

// The level's rocket cannon in play, if any.
board_view::RocketCannonCoreHUDController* CannonInPlay() {
  // Takes the first controller that is active and not being destroyed. Both the snapshot and the
  // "charge" field go through here, so they act on the same cannon as long as the scene does not
  // change.
  for (auto* hud : engine::Engine::Current().FindObjectsOfType<board_view::RocketCannonCoreHUDController>())
    if (!hud->gameObject().IsDestroying() && hud->gameObject().ActiveInHierarchy()) return hud;
  return nullptr;
}

// The animation a track of the cannon plays, null when the track is empty.
Json CannonTrack(const board_view::RocketCannonCoreHUDController& hud, int track) {
  // Null covers three cases: no icon, nothing on the track, and an entry whose animation is
  // missing.
  if (!hud.rocketCannonIcon) return nullptr;
  const auto* entry = hud.rocketCannonIcon->GetAnimationState().GetCurrent(track);
  if (!entry || entry->IsMissing()) return nullptr;
  return std::string(entry->AnimationName());
}

// The level's rocket cannon: whether it is on, the plane count as shown (null when hidden), whether the grey
// overlay shows, the bar's charge and the idle and bar tracks' animations.
Json RocketCannonState() {
  auto* hud = CannonInPlay();
  if (!hud) return nullptr;
  auto* number = hud->rocketNumberText;
  const bool numberShown = number && number->gameObject().ActiveInHierarchy();
  return {{"view", "rocketCannon"},
          {"on", hud->IsRocketCannonOn()},
          {"planes", numberShown ? Json(ShownText(&number->Label())) : Json(nullptr)},
          {"overlay", hud->overlay && hud->overlay->ActiveInHierarchy()},
          {"charge", hud->Charge()},
          {"idle", CannonTrack(*hud, hud->IdleTrack)},
          {"bar", CannonTrack(*hud, hud->BarTrack)}};
}

// The activation screen goes before the button, so the button is not reported while that screen
// exists. The screen only has to be not on its way out, while the button must also be active in
// the hierarchy.
Json SuperBallState() {
  auto& engine = engine::Engine::Current();
  for (auto* canvas : engine.FindObjectsOfType<ui::SuperBallActivationController>()) {
    if (canvas->gameObject().IsDestroying()) continue;
    return {{"view", "superBallActivation"},
            {"arrived", canvas->HasArrived()},
            {"continue", canvas->continueButton && canvas->continueButton->interactable},
            {"alpha", canvas->canvasGroup ? canvas->canvasGroup->alpha : 1.0f}};
  }
  for (auto* button : engine.FindObjectsOfType<live_events::SuperBallButtonController>()) {
    if (button->gameObject().IsDestroying() || !button->gameObject().ActiveInHierarchy()) continue;
    // The count of collected items is given only while its canvas group is shown; otherwise it is
    // null, even if the label still holds an old text.
    const bool collecting = button->collectedItemsCanvasGroup &&
                            button->collectedItemsCanvasGroup->gameObject().ActiveInHierarchy();
    return {{"view", "superBallButton"},
            {"current", ShownText(button->currentAmountText)},
            {"total", ShownText(button->totalAmountText)},
            {"fill", button->slider ? button->slider->fillAmount : 0.0f},
            {"collected", collecting ? Json(ShownText(button->collectiveItemCountText)) : Json(nullptr)}};
  }
  return nullptr;
}

}  // namespace

// Registers one command for each of the four events and extends "eventViews". No container is
// needed at this point, since `root` is called only when a command runs.
void AddSmallEventState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.RegisterCommand("superBall", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    auto* manager = container->TryResolve<live_events::SuperBallManager>();
    if (manager == nullptr) return "the super ball is not bound";
    // Each value bounds the next, so the order matters. With target 5, wins 9 and newWins 2, the
    // wins are cut to 5 and the fresh ones stay 2. A target of at least 1 also keeps the later
    // clamps valid, as their upper bound cannot fall below 0.
    const int target = std::clamp(command.value("target", 3), 1, 100);
    const int wins = std::clamp(command.value("wins", 0), 0, target);
    const int fresh = std::clamp(command.value("newWins", 0), 0, wins);
    manager->SetEventState(command.value("active", true), {app::CoreLevelContext::Main}, target, wins);
    // The wins are split into those already seen and those still to be shown, and the two add up
    // to `wins`: 5 wins with 2 fresh give 3 seen and 2 cached.
    manager->SetHudLastSeenCollectiveItem(wins - fresh);
    manager->SetHudCollectiveItemCache(fresh);
    // The event's popup, as its popup module registers it for a running event: the map shows it by itself
    // and the button's tap opens it.
    if (auto* popups = container->TryResolve<live_events::LiveEventPopupsManager>()) {
      // The popup is registered only when the script asks for it with "popup":true on an active
      // event. Deactivating removes it. An active event without "popup" touches neither, so a
      // popup registered by an earlier command stays.
      if (command.value("active", true) && command.value("popup", false))
        {
        live_events::LiveEventPopupData popup;
        popup.buttonText = "Play";
        popups->RegisterPopup(*manager, std::move(popup), -1);
      }
      else if (!command.value("active", true))
        popups->RemovePopup(*manager);
    }
    // Invoked after the state, the counters and the popup are set, so its listeners see the
    // finished result.
    manager->IncreaseScore.Invoke();
    return std::nullopt;
  });
  driver.RegisterCommand("rocketCannon", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    auto* cannon = container->TryResolve<live_events::RocketCannonManager>();
    auto* prefs = container->TryResolve<storage::PlayerPrefsManager>();
    if (cannon == nullptr || prefs == nullptr || !prefs->ProgressionEventsData) return "the rocket cannon is not bound";
    // A charge only fills the bar of the cannon in play, as hits would have.
    if (command.contains("charge")) {
      // This branch returns before the activation code, so "active" and "wins" in the same command
      // have no effect. Both 0 and 1 are accepted.
      const Json& charge = command["charge"];
      if (!charge.is_number() || charge.get<double>() < 0.0 || charge.get<double>() > 1.0)
        return "charge is a number from 0 to 1";
      // CannonInPlay uses the current engine without checking for one, so the check has to come
      // first.
      auto* hud = engine::Engine::HasCurrent() ? CannonInPlay() : nullptr;
      if (hud == nullptr || !hud->IsRocketCannonOn()) return "no rocket cannon is charging in a level";
      hud->SetCharge(charge.get<float>());
      return std::nullopt;
    }
    // Checked before the event is touched, so a wrong "wins" leaves the cannon and the stored
    // count unchanged.
    if (command.contains("wins") && (!command["wins"].is_number_integer() || command["wins"].get<int>() < 0))
      return "wins is a whole number from 0";
    if (command.value("active", true)) {
      cannon->SaveLiveEventData(StagedRun(cannon->liveEventClientData.lastEventNumber));
      cannon->ActiveEvent(true);
    } else {
      // Ending the event only clears its flag; the schedule data stays as it was. The wins count
      // below is still written, with 1 as the default.
      cannon->liveEventClientData.isActive = false;
    }
    prefs->ProgressionEventsData->SetConsecutiveWinsCount(command.value("wins", 1));
    prefs->ProgressionEventsData->SetRocketCannonFirst(false);
    cannon->InvokeOnActivationStateChange();
    return std::nullopt;
  });
  driver.RegisterCommand("newMission", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    auto* mission = container->TryResolve<live_events::NewMissionManager>();
    auto* prefs = container->TryResolve<storage::PlayerPrefsManager>();
    if (mission == nullptr || prefs == nullptr || !prefs->NewMissionData) return "the new mission is not bound";
    // All three fields are checked before the first write, so one bad value changes nothing.
    for (const char* key : {"level", "score", "seen"})
      if (command.contains(key) && (!command[key].is_number_integer() || command[key].get<int>() < 0))
        return std::string(key) + " is a whole number from 0";
    // Without a "level" the event's own unlock level is used. An explicit 0 skips the write below
    // and keeps the player's current level.
    const int level = command.value("level", mission->GetConfig().unlockLevel);
    const int score = command.value("score", 0);
    // The seen score cannot exceed the score: score 10 with seen 15 stores 10. The difference
    // between the two is what the player has not been shown yet.
    const int seen = std::min(command.value("seen", 0), score);
    if (level > 0) prefs->CoreGameData->SetCurrentLevel(level);
    // An activation starts the run from nothing: the staged scores come after it.
    mission->CheckEventActivation();
    // The level written above stays in place when this error is returned; the scores are not
    // touched.
    if (!mission->IsEventActive()) return "the new mission's block does not run";
    prefs->NewMissionData->SetScore(score);
    prefs->NewMissionData->SetLastSeenScore(seen);
    mission->InvokeOnActivationStateChange();
    return std::nullopt;
  });
  driver.RegisterCommand("parrot", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    auto* parrot = container->TryResolve<live_events::ParrotEventManager>();
    auto* prefs = container->TryResolve<storage::PlayerPrefsManager>();
    if (parrot == nullptr || prefs == nullptr || !prefs->ProgressionEventsData) return "the parrot is not bound";
    // Only the lower bound is checked here, since a step that is too high is cut further down
    // instead of refused.
    if (command.contains("step") && (!command["step"].is_number_integer() || command["step"].get<int>() < 0))
      return "step is a whole number from 0";
    if (command.value("active", true)) {
      parrot->SaveLiveEventData(StagedRun(parrot->liveEventClientData.lastEventNumber));
      parrot->ActiveEvent(true);
    } else {
      parrot->liveEventClientData.isActive = false;
    }
    // With 5 steps in total, a "step" of 9 is stored as 5. An absent step stores 0, so repeating
    // the command without it starts the parrot over.
    prefs->ProgressionEventsData->SetParrotStep(std::min(command.value("step", 0), parrot->TotalSteps()));
    // A staged parrot is past its tutorial unless the script asks for it.
    prefs->ProgressionEventsData->SetIsParrotTutorialDone(!command.value("tutorial", false));
    parrot->InvokeOnActivationStateChange();
    return std::nullopt;
  });
  // Taken once, at registration, so sections added under this key before this call are asked
  // before the small events.
  auto previous = driver.StateSection("eventViews");
  driver.AddStateSection("eventViews", [previous]() -> Json {
    if (previous) {
      Json open = previous();
      if (!open.is_null()) return open;
    }
    // The view functions below use the current engine without checking for one, so a snapshot
    // taken before it exists has to stop here.
    if (!engine::Engine::HasCurrent()) return nullptr;
    // The order is the priority: a new mission bar in its sequence hides the cannon, and the
    // cannon hides the super ball. A null from the last one makes the whole section null.
    if (Json bar = NewMissionState(); !bar.is_null()) return bar;
    if (Json cannon = RocketCannonState(); !cannon.is_null()) return cannon;
    return SuperBallState();
  });
}

}  // namespace tilvane::driver
