/*
 * Builds the cat event's screen and keeps it up to date. BuildScreen creates the widgets and hands
 * them to the controller through its public pointers, and RegisterCatProgressionEventTemplate
 * makes that builder available under a path. The controller draws the progress once at Start,
 * follows the flower count by subscription until it is destroyed, and copies the skeleton's
 * current pose to the cat's picture in LateUpdate. The tutorial is asked for once, after the
 * entrance, and reports its end through a callback that may outlive the screen.
 */
#include "live_events/screens/CatProgressionEventController.h"

#include <algorithm>

#include "app/text/StringDatabase.h"
#include "live_events/CatEventManager.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/ICatEventTutorialHost.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/text/Format.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::live_events {

void CatProgressionEventController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_catEventManager).Optional(_tutorialHost).Optional(_strings);
}

void CatProgressionEventController::Start() {
  ShowProgress();
  if (_playerPrefsManager != nullptr && _playerPrefsManager->ProgressionEventsData != nullptr) {
    storage::ProgressionEventsData& data = *_playerPrefsManager->ProgressionEventsData;
    // The first count is drawn by hand, as the subscription is for changes. Its callback captures
    // this, so OnDestroy has to dispose of it.
    ShowFlowers(data.CatEventFlowers());
    _flowersSubscription = data.CatEventFlowersRx.SubscribeToChanges([this](const int& count) { ShowFlowers(count); });
  }
}

void CatProgressionEventController::OnEnterComplete() {
  if (_tutorialAsked) return;
  // Set before the checks below, so a screen that finds no tutorial due does not ask again.
  _tutorialAsked = true;
  if (_tutorialHost == nullptr || spine == nullptr || flowers == nullptr || !_tutorialHost->HasCatEventTutorial()) return;
  // Set before the tutorial starts: if the end callback came during the call, setting it
  // afterwards would leave the screen marked as in the tutorial for good.
  _isInTutorial = true;
  // The cat tells it herself meanwhile, where the description stands.
  if (description != nullptr) description->SetActive(false);
  // The callback may come after the screen has closed; the Ref then gives null and nothing is
  // touched.
  const engine::Ref<CatProgressionEventController> self(this);
  _tutorialHost->StartCatEventTutorial(*spine, *flowers, [self] {
    CatProgressionEventController* screen = self.Get();
    if (screen == nullptr) return;
    screen->_isInTutorial = false;
    if (screen->description != nullptr) screen->description->SetActive(true);
  });
}

void CatProgressionEventController::LateUpdate() {
  // The canvas draws the cat through its picture: one pose per animation the skeleton plays.
  if (spine == nullptr || spineImage == nullptr || !spine->IsInitialized()) return;
  std::string pose = spine->AnimationSpriteName();
  // The sprite is assigned only when the name changes. _shownPose starts empty, so an empty first
  // name leaves the template's picture in place.
  if (pose == _shownPose) return;
  // Copied first, because the next line moves the string away.
  _shownPose = pose;
  spineImage->sprite = std::move(pose);
}

void CatProgressionEventController::OnDestroy() { _flowersSubscription.Dispose(); }

void CatProgressionEventController::ShowProgress() {
  if (_catEventManager == nullptr) return;
  // At least 1, so the fill below never divides by zero. A step of 3 out of 8 gives a fill of
  // 0.375; a step of 12 out of 10 is clamped and shows 10 of 10 with a full bar; a maximum of 0
  // shows step 0 of 1 with an empty bar when the step is 0.
  const int maximum = std::max(_catEventManager->MaximumStep(), 1);
  const int step = std::clamp(_catEventManager->Step(), 0, maximum);
  if (stepText != nullptr) stepText->SetText(text::Format(MissionLeagueText(_strings, stepTextString), step, maximum));
  if (stepBarFill != nullptr) stepBarFill->fillAmount = static_cast<float>(step) / static_cast<float>(maximum);
}

void CatProgressionEventController::ShowFlowers(int count) {
  // A negative count is shown as 0.
  if (flowersText != nullptr) flowersText->SetText(std::to_string(std::max(count, 0)));
}

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The controller checks each widget pointer set here for null before using it, so a part taken out
// of the layout loses its display without breaking the rest. Without the skeleton or the flower
// counter, however, the tutorial does not start.
void BuildScreen(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& screen = root.AddComponent<CatProgressionEventController>();
  GameObject& panel = EventPopupFrame(root, ui, {900, 1300}, "popup_bg");
  gui::Text& title = Label(panel, "Title", 60, {640, 100}, {0, 560}, Ink);
  title.SetText("Cat event");
  ui::LocalizedLabel::Attach(title, "popup.catEvent");

  // The path: how far the cat has come, on a bar.
  screen.stepTextString = EventTextEntry("catEvent.step", "Step {0} of {1}");
  screen.stepText = &Label(panel, "StepText", 40, {600, 60}, {0, 460}, Ink);
  GameObject& bar = Child(panel, "StepBar");
  Place(bar, {620, 44}, {0, 395});
  Picture(bar, "bar_bg");
  GameObject& fill = Child(bar, "Fill");
  fill.AddComponent<gui::RectTransform>().StretchToParent();
  gui::Image& fillImage = Picture(fill, "bar_fill");
  // The picture covers the whole bar and fillAmount decides how much of it is drawn: 0.375 shows
  // 232.5 of the 620 units. ShowProgress relies on this type to move the bar.
  fillImage.type = gui::Image::Type::Filled;
  fillImage.fillMethod = gui::Image::FillMethod::Horizontal;
  screen.stepBarFill = &fillImage;

  // The cat's house, and the cat in front of it while she explains the event.
  GameObject& house = Child(panel, "CatHouse");
  Place(house, {380, 380}, {0, 200});
  Picture(house, "Board/CatHouse").preserveAspect = true;
  GameObject& cat = Child(panel, "SkeletonGraphic (Cat)");
  Place(cat, {420, 420}, {0, 120});
  gui::Image& catImage = Picture(cat, "CatEvent/Cat");
  catImage.preserveAspect = true;
  auto& spine = cat.AddComponent<anim::SkeletonAnimation>();
  spine.skeletonDataName = "catEventCat";
  // Only the canvas draws the cat; the skeleton times her poses.
  spine.color.a = 0.0f;
  screen.spine = &spine;
  screen.spineImage = &catImage;
  // The controller does not switch the cat on itself; it hands the skeleton to
  // StartCatEventTutorial. The pose copying sits on the root's controller, not on this object.
  cat.SetActive(false);

  // Kept as the whole object, not the text, because the controller hides and shows it around the
  // tutorial.
  screen.description = &EventCaption(panel, "Description", 36, {760, 130}, {0, -230}, "catEvent.description",
               "Win the cat's levels to lead her along the path, step by step, to her prize!", Ink)
                            .gameObject();

  // The flowers the player has: the tries of a cat level.
  GameObject& counter = Child(panel, "Flowers");
  // The whole counter goes to the tutorial as its rect, while the number alone is kept in
  // flowersText for ShowFlowers.
  screen.flowers = &Place(counter, {300, 110}, {0, -470});
  Picture(counter, "pill", Color{1.0f, 0.93f, 0.85f, 1.0f});
  GameObject& icon = Child(counter, "Icon");
  Place(icon, {96, 96}, {-80, 4});
  Picture(icon, "CatEvent/Flower").preserveAspect = true;
  screen.flowersText = &Label(counter, "Count", 52, {150, 90}, {40, 0}, Ink);
  EventCaption(panel, "FlowersCaption", 32, {760, 60}, {0, -560}, "catEvent.flowers",
               "Each lost cat level costs a flower.", Ink);
}

}  // namespace

void RegisterCatProgressionEventTemplate(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  // BuildScreen keeps no state of its own and works only on the root it is given, so one
  // registration can serve repeated openings.
  engine::Resources::RegisterTemplate(path, BuildScreen);
}

}  // namespace tilvane::live_events
