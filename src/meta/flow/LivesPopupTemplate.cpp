/*
 * Builds the lives popup's object tree in code and registers it as two templates, one with the
 * map's view and one with the level's. A single function template lays out both: it adds the
 * controller and the view, creates the widgets and stores those that change at run time in the
 * fields of the class that drives them. Several parts that exclude each other share one place, and
 * the view picks between them when it starts, so a new part needs both a place here and a
 * visibility rule there.
 */
#include "meta/flow/LivesPopupTemplate.h"

#include "live_events/screens/SeasonPassMiniPopupController.h"
#include "ui/kit/TimerController.h"

#include "meta/flow/LivesPopupController.h"
#include "meta/flow/LivesPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/SocialViewPaths.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIPlacementSlots.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The English text goes in before the localized label is attached, so the text already has words
// when Attach receives it.
gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key, const char* english,
                     Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

gui::Button& TextButton(GameObject& parent, const char* name, const char* sprite, Vector2 size, Vector2 at, const char* key,
                        const char* english) {
  gui::Button& button = PressButton(parent, name, sprite, size, at);
  Localized(button.gameObject(), "Label", 42, size, {}, key, english, Color::White());
  return button;
}

// A pass's golden ticket advert on the panel: the text, the pass's time left and a button to its purchase
// popup.
template <class TMini>
GameObject& PassAdvert(GameObject& panel, const char* name, const char* key, const char* english) {
  GameObject& pass = Child(panel, name);
  // Both passes' adverts take this same place, so at most one may be visible;
  // LivesPopupView::Start sees to that.
  Place(pass, {760, 64}, {0, -142});
  Picture(pass, "panel_light");
  // TMini can be any component with the eventTimer and button fields filled in below.
  auto& mini = pass.AddComponent<TMini>();
  Localized(pass, "Text", 22, {450, 60}, {-140, 0}, key, english);
  GameObject& timer = Child(pass, "Timer");
  Place(timer, {150, 50}, {150, 0});
  auto& passTimer = timer.AddComponent<ui::TimerController>();
  // The time and days labels share one box and would overlap if both showed text at once.
  passTimer.remainedTimeText = &Label(timer, "Time", 26, {150, 50}, {});
  passTimer.remainedDaysText = &Label(timer, "Days", 26, {150, 50}, {});
  passTimer.remainedDaysLabel.tableEntryReference.key = "timer.days";
  passTimer.remainedDaysLabel.defaultValue = "{0} days";
  mini.eventTimer = &passTimer;
  mini.button = &PressButton(pass, "Button", "button_green", {120, 60}, {310, 0});
  GameObject& ticket = Child(mini.button->gameObject(), "Ticket");
  Place(ticket, {70, 52});
  Picture(ticket, "pass_ticket");
  return pass;
}

// TView is the view component to add and must have LivesPopupView's fields. The level flag has to
// agree with that view's IsLevelView: the flag decides whether the free-lives buttons are built,
// the view whether one is shown.
template <class TView>
void LivesPopup(GameObject& root, bool level) {
  ui::BuildTitledPopupFrame(root, "popup.lives", "Lives");
  auto& controller = root.AddComponent<LivesPopupController>();
  auto& view = root.AddComponent<TView>();
  view.controller = &controller;
  // The panel is found by name. If the frame has no child called "Panel", the layout goes straight
  // onto the root.
  engine::Transform* frame = root.transform().Find("Panel");
  GameObject& panel = frame != nullptr ? frame->gameObject() : root;

  GameObject& glow = Child(panel, "Effect");
  Place(glow, {300, 300}, {0, 60});
  Picture(glow, "Lives/Glow");
  // The glow belongs to the controller rather than the view, because OnClose switches it off
  // before the close is complete.
  controller.effectObject = &glow;

  // The count beside the heart, in ink on the light panel, where it reads well.
  GameObject& heart = Child(panel, "LivesCount");
  Place(heart, {360, 180}, {0, 90});
  GameObject& heartPicture = Child(heart, "Heart");
  Place(heartPicture, {180, 160}, {-80, 0});
  Picture(heartPicture, "sprites/normalLife");
  view.livesCount = &Label(heart, "Count", 80, {140, 160}, {100, 0});
  view.livesCountGameObject = &heart;
  // Lies over the heart and its count, at the same {0, 90}. Start shows exactly one of the two,
  // depending on whether infinite lives run.
  GameObject& infinite = Child(panel, "InfiniteLifeIcon");
  Place(infinite, {200, 180}, {0, 90});
  Picture(infinite, "sprites/InfiniteLife");
  view.infiniteLifeIcon = &infinite;

  GameObject& countdown = Child(panel, "DefaultLifeTimer");
  Place(countdown, {600, 60}, {0, -20});
  Localized(countdown, "Caption", 32, {360, 60}, {-110, 0}, "lives.nextLifeIn", "Next life in");
  view.chargeRemainingTime = &Label(countdown, "Time", 36, {200, 60}, {180, 0});
  view.defaultLifeTimer = &countdown;
  // Same place as the countdown above. The two never show together: this one needs infinite lives,
  // the other needs them absent and a count below the maximum.
  GameObject& infiniteTimer = Child(panel, "InfiniteLifeTimer");
  Place(infiniteTimer, {600, 60}, {0, -20});
  Localized(infiniteTimer, "Caption", 32, {360, 60}, {-110, 0}, "lives.infiniteFor", "Unlimited for");
  view.infiniteLifeRemainingTime = &Label(infiniteTimer, "Time", 36, {200, 60}, {180, 0});
  view.infiniteLifeTimer = &infiniteTimer;
  GameObject& full = Child(panel, "FullLivesText");
  Place(full, {700, 60}, {0, -75});
  Localized(full, "Text", 32, {700, 60}, {}, "lives.full", "Your lives are full!");
  view.fullLivesText = &full;

  gui::Button& buy = TextButton(panel, "BuyButton", "button_green", {340, 110}, {-190, -240}, "lives.refill", "Refill");
  // The coin and the price are children of the button, so they disappear with it when Start hides
  // the refill.
  GameObject& coin = Child(buy.gameObject(), "Coin");
  Place(coin, {56, 56}, {-120, 0});
  Picture(coin, "icon_coin");
  view.price = &Label(buy.gameObject(), "Price", 34, {120, 50}, {110, 0}, Color::White());
  view.buyButton = &buy;
  view.playButton = &TextButton(panel, "PlayButton", "button_blue", {340, 110}, {190, -240}, "lives.play", "Play");

  // The passes' golden ticket adverts, one place for both: the pass's time left and a button to its purchase
  // popup.
  view.seasonPassPopupAddition = &PassAdvert<live_events::SeasonPassMiniPopupController>(
      panel, "SeasonPassAddition", "pass.goldenTicketAdvert", "Get the golden ticket before the season ends!");
  view.rewardPassPopupAddition = &PassAdvert<live_events::RewardPassMiniPopupController>(
      panel, "RewardPassAddition", "pass.rewardTicketAdvert", "Get the reward pass's golden ticket before it ends!");
  // What the running promotions show beside the lives (an event's teaser, an offer's banner), in a row
  // under the popup.
  GameObject& placements = Child(root, "Placements");
  // With centred boxes, the map's free-lives buttons reach down to -475 (-420 less half of 110),
  // and a row 200 high at -580 begins at -480, just below them. A level has no such buttons, so
  // its row can sit higher.
  Place(placements, {880, 200}, {0, level ? -440.0f : -580.0f});
  auto& row = placements.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 24;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  auto& slot = placements.AddComponent<ui::SimpleUIPlacementController>();
  slot.place = app::UIPlacement::LivesPopup;
  // The slot's container is the row itself, so whatever is placed in it is laid out by the group
  // above.
  slot.contentContainer = &placements.transform();

  if (!level) {
    // The friends feature registers its part with the map's screens: above the lives, where the panel
    // leaves room.
    if (engine::Resources::HasTemplate(social::SocialViewPaths::LivesSendAndReceiveSection)) {
      GameObject& friends = engine::Resources::Instantiate(social::SocialViewPaths::LivesSendAndReceiveSection, &root.transform());
      gui::RectTransform::Of(friends).anchoredPosition = {0, 560};
    }
    // The two free-lives buttons share one place. Start hides both, then shows this one to a
    // player who is out of lives and the other to one who has lives left or infinite lives.
    view.getFreeLivesButton = &TextButton(root, "GetFreeLivesButton", "button_orange", {420, 110}, {0, -420}, "lives.freeLives",
                                          "Get free lives");
    view.getFreeLivesButtonDownPage =
        &TextButton(root, "GetFreeLivesButtonDownPage", "button_grey", {420, 100}, {0, -420}, "lives.askFriends", "Ask friends");
  }
}

}  // namespace

// An empty path skips its template, so a caller can register just one of the two.
void RegisterLivesPopupTemplate(const std::string& mapPath, const std::string& levelPath) {
  if (!mapPath.empty() && !engine::Resources::HasTemplate(mapPath))
    engine::Resources::RegisterTemplate(mapPath, [](GameObject& root) { LivesPopup<LivesPopupView>(root, false); }, "LivesPopup");
  if (!levelPath.empty() && !engine::Resources::HasTemplate(levelPath))
    engine::Resources::RegisterTemplate(levelPath, [](GameObject& root) { LivesPopup<CoreLivesPopupView>(root, true); },
                                        "CoreLivesPopup");
}

}  // namespace tilvane::meta
