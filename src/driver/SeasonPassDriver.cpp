/*
 * Connects the two passes to the scripted driver: it publishes a snapshot of each, lets a script
 * stage their progress, and describes an open pass popup under "eventViews". The callbacks that
 * need the container hold a copy of `root` and ask it on each run, so registering them needs no
 * running game. Both passes share one template for reading and one for staging, and differ there
 * only in the manager type. Staging keeps a fixed order: check the fields, set the level, run the
 * activation check, write the points, then signal the change.
 */
#include "driver/SeasonPassDriver.h"

#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/config/SeasonPassBaseConfigs.h"
#include "app/text/StringDatabase.h"
#include "driver/ScriptDriver.h"
#include "live_events/screens/BaseSeasonPassButtonController.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/screens/SeasonPassProgressbarController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "live_events/screens/SliderProgressionCircularController.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/SliderProgressionStepController.h"

namespace tilvane::driver {

namespace {

// Adds one state section for the manager type `Pass`. The section is null while there is no
// container, while the manager is not bound, or while it has no data, so a script can tell "not
// there" from a pass that is idle.
template <class Pass>
void AddPassState(ScriptDriver& driver, const char* section, std::function<di::DiContainer*()> root) {
  driver.AddStateSection(section, [root]() -> nlohmann::json {
    di::DiContainer* container = root();
    if (container == nullptr) return nullptr;
    auto* pass = container->TryResolve<Pass>();
    if (pass == nullptr || pass->GetData() == nullptr) return nullptr;
    const storage::SeasonPassBaseData& data = *pass->GetData();
    // The first matching phase wins, in this order; "idle" means that none of the three checks
    // holds.
    const char* phase = pass->IsEventActive()       ? "active"
                        : pass->IsEventPreActive()  ? "preActive"
                        : pass->IsEventPostActive() ? "postActive"
                                                    : "idle";
    return {{"phase", phase},
            {"number", pass->liveEventServerData.number},
            {"step", data.SeasonPassStep()},
            {"collectedItems", data.SeasonPassCollectedItems()},
            {"submittedItems", data.SeasonPassLastSubmittedCollectedItems()},
            {"allItemsCollected", data.IsAllSeasonPassItemsCollected()},
            {"goldenTicket", data.IsSeasonPassGoldenTicketPurchased()},
            {"discount", data.DiscountFlag()},
            {"finishPopup", pass->ShouldShowFinishPopup()},
            {"keptRewards", data.HasPostEventRewards()},
            {"remainingSeconds", pass->RemainingTime.Value().count()}};
  });
}

// The pass's preview of its scenarios' decorations, as its purchase popup starts it, under the localized title
// of its initial scenario.
std::optional<std::string> PreviewPass(live_events::BaseSeasonPassManager* pass, const app::StringDatabase* strings) {
  // Both checks come before the preview starts, so a refused command changes nothing on the map.
  if (pass == nullptr || pass->GetConfig() == nullptr) return "the pass is not there yet";
  if (pass->GetAllTaskModels().empty()) return "the map has no task of the pass to preview";
  const app::LocalizationEntry& title = pass->GetConfig()->seasonPassInitialScenario.scenarioTitle;
  // `text` stays empty both without a string database and when the lookup finds nothing; the
  // title's own default value then takes its place.
  std::optional<std::string> text =
      strings ? strings->GetLocalizedString("LiveEvents", title.tableEntryReference) : std::nullopt;
  pass->PreviewMapObjects(text.value_or(title.defaultValue), -1, nullptr);
  return std::nullopt;
}

// Turns a card's state into the word printed in the snapshot. Every state outside the three named
// cases prints as "locked", so a new enumerator needs a case of its own to be told apart.
const char* CardState(live_events::SeasonPassStepCardState state) {
  switch (state) {
    case live_events::SeasonPassStepCardState::ReadyToClaim: return "readyToClaim";
    case live_events::SeasonPassStepCardState::Claimed: return "claimed";
    case live_events::SeasonPassStepCardState::Unlocked: return "unlocked";
    default: return "locked";
  }
}

// The open pass popup: its pass, the step, the bar's text and value, each card's state by step and track,
// the lock's place, the open hint; with the map's pass buttons.
nlohmann::json PassPopupState(live_events::BaseSeasonPassPopupController& popup) {
  // Cards are listed with the whole normal row first and the golden row after it. A script should
  // find a card by its "step" and "track", since the position in the array depends on the row
  // lengths.
  nlohmann::json cards = nlohmann::json::array();
  // -1 stands for no open hint and becomes null in the result.
  int openHint = -1;
  std::string openHintTrack;
  if (auto* items = popup.itemsController) {
    for (const auto* row : {&items->NormalCards(), &items->GoldenCards()}) {
      for (auto* card : *row) {
        const bool golden = card->Model().isGoldenTicket;
        cards.push_back({{"step", card->Model().step}, {"track", golden ? "golden" : "free"},
                         {"state", CardState(card->GetCardState())}});
        // Each card with a hint overwrites the one found before. If a normal card and a golden
        // card both had one, the golden card's would be reported, because its row is visited last.
        if (card->hintController &&
            card->hintController->CurrentHintType() != live_events::SeasonPassCardHintType::None) {
          openHint = card->Model().step;
          openHintTrack = golden ? "golden" : "free";
        }
      }
    }
  }
  // Stays null when the popup has no progress bar. With a bar but no step text or slider, those
  // fields fall back to an empty text and 0.
  nlohmann::json bar = nullptr;
  if (auto* progress = popup.seasonPassProgressbarController) {
    const auto* slider = progress->sliderProgressionStepController;
    bar = {{"step", progress->stepText ? progress->stepText->GetText() : ""},
           {"collected", progress->CollectedItemsInCurrentStep()},
           {"total", progress->TotalItemsInCurrentStep()},
           {"value", slider && slider->slider ? slider->slider->Value() : 0.0f}};
  }
  nlohmann::json buttons = nlohmann::json::array();
  // These are all the pass buttons the engine finds, whichever pass the popup belongs to; "pass"
  // tells them apart. The badge text is given only while the badge object itself is active, so a
  // text left in a hidden badge is not reported.
  for (auto* button : engine::Engine::Current().FindObjectsOfType<live_events::BaseSeasonPassButtonController>()) {
    const auto* ring = button->sliderProgressionCircularController;
    buttons.push_back({{"pass", button->GetLiveEventManager()->GetEventType() == live_events::LiveEventType::RewardPass
                                    ? "rewardPass"
                                    : "seasonPass"},
                       {"ring", ring ? ring->Fill() : 0.0f},
                       {"badge", button->notifBadge && button->notifBadge->ActiveSelf() && button->notifBadgeText
                                     ? button->notifBadgeText->GetText()
                                     : ""}});
  }
  return {{"pass", popup.PassType() == live_events::LiveEventType::RewardPass ? "rewardPass" : "seasonPass"},
          {"step", popup.GetData().SeasonPassStep()},
          {"bar", bar},
          {"cards", cards},
          {"lock", popup.itemsController ? popup.itemsController->LockIndex() : -1},
          {"hint", openHint < 0 ? nlohmann::json(nullptr) : nlohmann::json{{"step", openHint}, {"track", openHintTrack}}},
          {"blocked", popup.IsBlocked()},
          {"buttons", buttons}};
}

// Reads an optional whole number. An absent key is a success that leaves `out` empty, which the
// caller takes as "do not change this". A fraction, a text or a number below `min` gives an error:
// {"step":-1} with a minimum of 0 returns "step is a whole number from 0", and so does
// {"step":2.0}, since JSON numbers with a decimal point are not stored as integers.
std::optional<std::string> ReadInt(const nlohmann::json& command, const char* key, int min, std::optional<int>& out) {
  if (!command.contains(key)) return std::nullopt;
  if (!command[key].is_number_integer() || command[key].get<int>() < min)
    return std::string(key) + " is a whole number from " + std::to_string(min);
  out = command[key].get<int>();
  return std::nullopt;
}

// Stages the pass's points for a script: its main level, collected and submitted points and step; the
// activation scenario counts as played. The pass runs from the live configuration's block as it does.
template <class Pass>
std::optional<std::string> StagePass(di::DiContainer& container, const nlohmann::json& command) {
  auto* pass = container.TryResolve<Pass>();
  if (pass == nullptr || pass->GetData() == nullptr) return "the pass is not there";
  std::optional<int> level, collected, submitted, step;
  // All four fields are read before anything is written, so one bad field leaves the pass and the
  // level as they were. The tuple carries the key, its lowest value and the place for the result;
  // only the main level starts at 1.
  for (auto [key, min, out] : {std::tuple{"mainLevel", 1, &level}, std::tuple{"collected", 0, &collected},
                               std::tuple{"submitted", 0, &submitted}, std::tuple{"step", 0, &step}})
    if (auto error = ReadInt(command, key, min, *out)) return error;
  storage::SeasonPassBaseData& data = *pass->GetData();
  // Stored before the activation check below, which therefore runs with the staged level already
  // in place.
  if (level) container.Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(*level);
  // An activation resets the run's points: the staged ones come after it.
  pass->CheckEventActivation();
  // A field the script left out keeps whatever value the activation check left behind.
  if (step) data.SetSeasonPassStep(*step);
  if (collected) data.SetSeasonPassCollectedItems(*collected);
  if (submitted) data.SetSeasonPassLastSubmittedCollectedItems(*submitted);
  data.SetIsSeasonPassActivationScenarioShown(true);
  // A staged pass is past its tutorials unless the script asks for them.
  const auto tutorial = command.find("tutorial");
  // Only a JSON true leaves the two tutorial flags as stored. An absent field, false or a value of
  // another kind marks both parts done. The kind is tested before the value is read, because
  // get<bool> throws on anything but a boolean.
  if (tutorial == command.end() || !tutorial->is_boolean() || !tutorial->get<bool>()) {
    data.SetIsSeasonPassTutorialPartOneDone(true);
    data.SetIsSeasonPassTutorialPartTwoDone(true);
  }
  // Comes last, so that whatever reacts to the change finds the staged points and flags already
  // written.
  pass->InvokeOnActivationStateChange();
  return std::nullopt;
}

}  // namespace

// Registers two state sections, three commands and an addition to "eventViews". The section
// already held under that key is picked up here, once, so the league's section has to be added
// before this call for it to be asked first.
void AddSeasonPassState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  AddPassState<live_events::SeasonPassManager>(driver, "seasonPass", root);
  AddPassState<live_events::RewardPassManager>(driver, "rewardPass", root);
  driver.RegisterCommand("passPreview", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game is not up yet";
    const auto found = command.find("pass");
    // The kind is checked first because get<std::string> throws when the field holds something
    // other than a string.
    const std::string pass = found != command.end() && found->is_string() ? found->get<std::string>() : "";
    const auto* strings = container->TryResolve<app::StringDatabase>();
    if (pass == "seasonPass") return PreviewPass(container->TryResolve<live_events::SeasonPassManager>(), strings);
    if (pass == "rewardPass") return PreviewPass(container->TryResolve<live_events::RewardPassManager>(), strings);
    return "\"passPreview\" needs a \"pass\": seasonPass or rewardPass";
  });
  driver.RegisterCommand("seasonPass", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StagePass<live_events::SeasonPassManager>(*container, command);
  });
  driver.RegisterCommand("rewardPass", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StagePass<live_events::RewardPassManager>(*container, command);
  });
  // The league's popup, else an open pass popup.
  auto previous = driver.StateSection("eventViews");
  driver.AddStateSection("eventViews", [previous]() -> nlohmann::json {
    if (previous) {
      // A null from the earlier section means it has nothing open, and only then is the pass popup
      // looked for.
      nlohmann::json league = previous();
      if (!league.is_null()) return league;
    }
    if (!engine::Engine::HasCurrent()) return nullptr;
    for (auto* popup : engine::Engine::Current().FindObjectsOfType<live_events::BaseSeasonPassPopupController>()) {
      ui::PopupUIController* ui = popup->GetPopupUIController();
      // A popup counts as gone as soon as it starts to close, not when its object disappears. The
      // first one that remains is reported and the rest are ignored.
      if (popup->gameObject().IsDestroying() || (ui && ui->IsClosing())) continue;
      return PassPopupState(*popup);
    }
    return nullptr;
  });
}

}  // namespace tilvane::driver
