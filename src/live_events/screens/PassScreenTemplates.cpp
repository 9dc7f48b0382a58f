/*
 * Builds the widget trees of the season pass and reward pass screens in code and registers each
 * builder under a prefab path. A builder gets an empty root, adds children and controllers to it,
 * and fills the controllers' public pointers, so the parts of one screen refer to each other
 * inside one tree. The builders that differ between the passes just by controller types are
 * templates, which keeps one layout for both. The order in which children are added matters,
 * because later siblings are drawn over earlier ones. Parts that depend on state mostly start
 * hidden, and alternatives often share one position, so the controllers have to choose which one
 * is shown.
 */
#include "live_events/screens/PassScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/screens/DiscountBadgeController.h"
#include "live_events/screens/UIPlacementSeasonPassOfferCardController.h"
#include "ui/UIPlacementElement.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/screens/BaseSeasonPassFinalChestController.h"
#include "live_events/screens/BaseSeasonPassPurchaseButtonController.h"
#include "live_events/screens/BaseSeasonPassReadyRewardsPopupController.h"
#include "live_events/screens/SeasonPassRewardCardController.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/SeasonPassExtraMoveBoosterPopupController.h"
#include "ui/kit/SeasonPassLifeLimitIncreasePopupController.h"
#include "live_events/screens/BaseSeasonPassHintPageController.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/screens/LockAnimationController.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/screens/SeasonPassProgressbarController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/SliderProgressionStepController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::live_events {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// One column of the track: a card is drawn 220 wide inside it.
constexpr float CardPitch = 240.0f;
constexpr Color Gold{0.98f, 0.80f, 0.25f, 1.0f};

// The English text goes in before the key is attached, so the label has readable text from the
// start. Callers that need to change the text later can keep the returned reference.
gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// The position is relative to the parent. A caller that puts a Button on the returned object also
// sets raycastTarget on its Image, so that the picture receives the taps.
GameObject& PictureChild(GameObject& parent, const char* name, const char* sprite, Vector2 size, Vector2 at = {}) {
  GameObject& go = Child(parent, name);
  Place(go, size, at);
  Picture(go, sprite);
  return go;
}

// Returns the group, not the object, because the hint controllers hold CanvasGroups; the object is
// still reachable through it. With blocksRaycasts off, taps go through the bubble to whatever lies
// below, and a caller that adds a button inside must turn it on again.
gui::CanvasGroup& Bubble(GameObject& parent, const char* name, const char* key, const char* english, Vector2 at) {
  GameObject& bubble = PictureChild(parent, name, "panel_light", {300, 130}, at);
  auto& group = bubble.AddComponent<gui::CanvasGroup>();
  group.blocksRaycasts = false;
  Localized(bubble, "Text", 26, {280, 120}, {}, key, english);
  Hidden(bubble);
  return group;
}

// The panel of a titled popup, resized.
GameObject& Panel(GameObject& root, Vector2 size) {
  // Needs ui::BuildTitledPopupFrame to have run on the same root, since the result of Find is used
  // without a check. Each popup builder here therefore calls that first.
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = size;
  // Keeps the title 90 below the panel's top edge, measured from the centre: a height of 1560 puts
  // it at 1560 / 2 - 90 = 690. The info button of the main popup uses that same 690, so it has to
  // move if the height changes.
  if (engine::Transform* title = panel.transform().Find("Title"))
    title->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, size.y / 2 - 90};
  return panel;
}

// --- Step cards ---

template <class TCard>
void BuildCard(GameObject& root, bool golden, bool special, bool rewardPass) {
  // The root takes the full column of 240 while the card picture is 220, which leaves 20 between
  // neighbouring cards. TCard may be any controller that has the fields filled in below.
  root.AddComponent<gui::RectTransform>().sizeDelta = {CardPitch, 300};
  auto& card = root.AddComponent<TCard>();
  GameObject& back = PictureChild(root, "Card", golden ? "pass_card_golden" : "pass_card_free", {220, 290});
  back.GetComponent<gui::Image>()->raycastTarget = true;
  card.button = &back.AddComponent<gui::Button>();
  GameObject& contents = Child(back, "Contents");
  Place(contents, {220, 290});
  // The reward lives in its own group, apart from the lock, checkmark and Collect button, which
  // are added to the back itself. Fading contentCanvas therefore dims the reward and leaves those
  // marks alone.
  card.contents = &contents;
  card.contentCanvas = &contents.AddComponent<gui::CanvasGroup>();
  // The contents cover the whole card, so they must let taps through to the button on the back.
  card.contentCanvas->blocksRaycasts = false;
  GameObject& glow = PictureChild(contents, "Particles", "icon_sparkle", {200, 200}, {0, 20});
  glow.GetComponent<gui::Image>()->color = Color{1, 1, 1, 0.6f};
  card.particleEffect = &Hidden(glow);
  // Item, Chest, Scenario and LifeLimit share the middle of the card, while Amount, InfiniteRibbon
  // and Decoration share the strip at y -70. Item and Amount start visible and the others hidden.
  // Code that shows another form has to hide the one it replaces, or the two are drawn over each
  // other.
  GameObject& item = PictureChild(contents, "Item", "icon_coin", {130, 130}, {0, 30});
  item.GetComponent<gui::Image>()->preserveAspect = true;
  card.itemImage = item.GetComponent<gui::Image>();
  card.amountText = &Label(contents, "Amount", 40, {200, 56}, {0, -70}, golden ? Ink : Color::White());
  GameObject& ribbon = PictureChild(contents, "InfiniteRibbon", "pass_ribbon", {200, 56}, {0, -70});
  // The infinite amount is a child of the ribbon, so showing or hiding the ribbon takes its text
  // along.
  card.infiniteRibbon = &Hidden(ribbon);
  card.infiniteAmount = &Label(ribbon, "Amount", 32, {190, 50}, {}, Color::White());
  card.chestImage = &Hidden(PictureChild(contents, "Chest", "pass_chest", {150, 130}, {0, 20}));
  GameObject& scenario = PictureChild(contents, "Scenario", "pass_scenario", {150, 130}, {0, 30});
  card.scenarioImage = scenario.GetComponent<gui::Image>();
  Hidden(scenario);
  GameObject& decoration = Child(contents, "Decoration");
  Place(decoration, {200, 50}, {0, -70});
  Localized(decoration, "Text", 28, {200, 50}, {}, "pass.decoration", "Decoration", golden ? Ink : Color::White());
  card.decorationLabel = &Hidden(decoration);
  GameObject& life = PictureChild(contents, "LifeLimit", "icon_heart", {130, 120}, {0, 30});
  // The heart carries its number as a child, so this one pointer switches both.
  card.lifeLimit = &Hidden(life);
  card.lifeLimitText = &Label(life, "Text", 48, {120, 70}, {0, 0}, Color::White());
  GameObject& extraMove = Child(contents, "ExtraMove");
  Place(extraMove, {120, 40}, {0, 100});
  Localized(extraMove, "Text", 26, {120, 40}, {}, "pass.extraMove", "Extra moves", golden ? Ink : Color::White());
  card.extraMoveBoosterText = &Hidden(extraMove);
  (void)special;
  GameObject& shine = Child(back, "Shine");
  Place(shine, {220, 290});
  card.shine = &shine.AddComponent<economy::ShopShineEffect>();
  GameObject& strip = Hidden(Child(shine, "Strip"));
  // The strip is as high as the card and 50 wide. The sweep width below repeats the card's width
  // of 220, so the two have to change together.
  card.shine->strip = &Place(strip, {50, 290});
  Picture(strip, "white", Color{1, 1, 1, 0.3f});
  card.shine->sweepWidth = 220;
  // The state's marks over the content.
  GameObject& collect = PictureChild(back, "CollectTitle", "button_green", {190, 56}, {0, -128});
  collect.GetComponent<gui::Image>()->raycastTarget = true;
  // The button and collectTitle are the same object: hiding the title also removes the button, and
  // taps then reach the card's own button underneath.
  card.collectButton = &collect.AddComponent<gui::Button>();
  Localized(collect, "Text", 32, {180, 56}, {}, "pass.collect", "Collect", Color::White());
  card.collectTitle = &Hidden(collect);
  GameObject& lock = PictureChild(back, "Lock", "pass_lock", {70, 80}, {80, 115});
  card.lockIcon = &Hidden(lock);
  // The animation controller sits on the lock icon itself, which has just been hidden, so the icon
  // must be shown before its animation can be seen.
  auto& lockAnimation = lock.AddComponent<LockAnimationController>();
  lockAnimation.animationConfig.Duration = 0.15f;
  lockAnimation.animationConfig.Delay = 0.05f;
  card.seasonPassLockAnimationController = &lockAnimation;
  card.checkmark = &Hidden(PictureChild(back, "Checkmark", "pass_checkmark", {110, 110}, {0, -10}));
  // The hints above the card.
  GameObject& hints = Child(root, "Hints");
  // The hints open towards the middle of the track, where there is room for them. A golden card's
  // row is at y 230 and its hints at -230 from it, a free card's row is at -230 and its hints at
  // +230, so both land near y 0, over the checkpoints.
  Place(hints, {300, 140}, {0, golden ? -230.0f : 230.0f});
  auto& hint = hints.AddComponent<SeasonPassCardHintController>();
  hint.isRewardPass = rewardPass;
  hint.fadeAnimation.Duration = 0.2f;
  // The three text bubbles and the chest bubble lie at the same place, all hidden, so just one of
  // them should be shown at a time.
  hint.ticketNeededHintCanvasGroup = &Bubble(hints, "TicketNeeded", "pass.hintTicketNeeded", "Get the golden ticket to open this reward.", {});
  hint.lockedHintCanvasGroup = &Bubble(hints, "Locked", "pass.hintLocked", "Reach this step to open this reward.", {});
  hint.alreadyCollectedHintCanvasGroup = &Bubble(hints, "Collected", "pass.hintCollected", "You have collected this reward.", {});
  GameObject& chest = PictureChild(hints, "ChestItems", "panel_light", {320, 140});
  hint.chestHintCanvasGroup = &chest.AddComponent<gui::CanvasGroup>();
  hint.chestHintCanvasGroup->blocksRaycasts = false;
  GameObject& chestItems = Child(chest, "Items");
  Place(chestItems, {300, 120});
  auto& row = chestItems.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 4.0f;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  // The row starts empty. Whatever is added to this container is laid out centred with 4 between
  // the items.
  hint.itemsContainer = &chestItems;
  Hidden(chest);
  // A map reward's preview, from inside the locked and ticket-needed bubbles.
  for (gui::CanvasGroup* bubble : {hint.ticketNeededHintCanvasGroup, hint.lockedHintCanvasGroup}) {
    // Bubble switched raycasts off, which would also make the Preview button inside deaf to taps.
    // These two groups get them back; the collected and chest bubbles still let taps through.
    bubble->blocksRaycasts = true;
    gui::Button& preview = PressButton(bubble->gameObject(), "PreviewButton", "button_blue", {160, 50}, {0, -85});
    Localized(preview.gameObject(), "Text", 24, {150, 46}, {}, "pass.preview", "Preview", Color::White());
    Hidden(preview.gameObject());
    // The order follows the loop: index 0 belongs to the ticket-needed bubble and index 1 to the
    // locked one. Both buttons start hidden, so a bubble without a preview shows just its text.
    hint.previewButtons.push_back(&preview);
  }
  card.hintController = &hint;
}

// --- Checkpoints ---

void BuildCheckpoint(GameObject& root) {
  // Same width as a card's root, so that a checkpoint stands in the same column as the golden and
  // free cards of its step.
  root.AddComponent<gui::RectTransform>().sizeDelta = {CardPitch, 90};
  auto& checkpoint = root.AddComponent<BaseSeasonPassCheckpointController>();
  GameObject& circle = PictureChild(root, "Circle", "pass_checkpoint", {84, 84});
  circle.GetComponent<gui::Image>()->raycastTarget = true;
  checkpoint.button = &circle.AddComponent<gui::Button>();
  // The collected picture has the circle's size and covers it completely. The number is added
  // after it and stays readable on top, while the star comes last and is drawn over the number.
  checkpoint.collectedState = &Hidden(PictureChild(circle, "Collected", "pass_checkpoint_done", {84, 84}));
  checkpoint.text = &Label(circle, "Number", 38, {80, 60}, {}, Color::White());
  checkpoint.star = &Hidden(PictureChild(circle, "Star", "icon_star", {56, 56}));
  GameObject& bubble = PictureChild(root, "HintBubble", "panel_light", {320, 110}, {0, 100});
  // The group is there for the fade. The object itself is also hidden further down, so it must be
  // activated before a change of alpha can be seen.
  checkpoint.hintBubble = &bubble.AddComponent<gui::CanvasGroup>();
  Localized(bubble, "Text", 24, {300, 100}, {}, "pass.checkpointHint", "Fill the bar to pass this step and open both its rewards.");
  Hidden(bubble);
  checkpoint.fadeAnimation.Duration = 0.2f;
}

// --- The main popup ---

template <class TPopup, class TChest>
void BuildPopup(GameObject& root, const char* titleKey, const char* title) {
  ui::BuildTitledPopupFrame(root, titleKey, title);
  // The popup and the hint area are created before the other parts because the progress bar,
  // track, ticket button and final chest below store pointers back to one or both of them.
  auto& popup = root.AddComponent<TPopup>();
  auto& hintArea = root.AddComponent<SeasonPassPopupHintController>();
  GameObject& panel = Panel(root, {1040, 1560});
  // The group is on the panel and not on the root, so fading it leaves the preview overlay and the
  // blocker, which are children of the root, unaffected.
  popup.canvasGroup = &panel.AddComponent<gui::CanvasGroup>();
  popup.fadeAnimation.Duration = 0.25f;

  // Timer, or the finished note after the event.
  GameObject& timerPanel = PictureChild(panel, "TimerPanel", "panel", {360, 70}, {0, 590});
  auto& timer = timerPanel.AddComponent<ui::TimerController>();
  // The time and days texts fill the same box and would overprint each other if both were shown
  // with text.
  timer.remainedTimeText = &Label(timerPanel, "Time", 32, {340, 60}, {}, Color::White());
  timer.remainedDaysText = &Label(timerPanel, "Days", 32, {340, 60}, {}, Color::White());
  timer.remainedDaysLabel.tableEntryReference.key = "timer.days";
  timer.remainedDaysLabel.defaultValue = "{0} days";
  popup.timerController = &timer;
  popup.timerPanel = &timerPanel;
  GameObject& finished = Child(panel, "FinishedPanel");
  Place(finished, {700, 70}, {0, 590});
  Localized(finished, "Text", 32, {700, 60}, {}, "pass.finished", "The season is over: collect your rewards!");
  // The note stands at the timer's position, y 590. The template starts with the timer visible and
  // the note hidden, and the popup has both pointers to swap them.
  popup.finishedPanel = &Hidden(finished);
  popup.infoButton = &PressButton(panel, "InfoButton", "button_blue", {90, 90}, {-440, 690});
  Label(popup.infoButton->gameObject(), "Text", 56, {80, 80}, {}, Color::White()).SetText("i");

  // The bar of the current step.
  GameObject& bar = Child(panel, "ProgressBar");
  Place(bar, {900, 110}, {0, 495});
  auto& progress = bar.AddComponent<SeasonPassProgressbarController>();
  // The badge spans x -455 to -345 and the slider -300 to 400, so the badge does not cover the
  // start of the bar.
  GameObject& stepBadge = PictureChild(bar, "Step", "pass_checkpoint_done", {110, 110}, {-400, 0});
  stepBadge.GetComponent<gui::Image>()->raycastTarget = true;
  progress.button = &stepBadge.AddComponent<gui::Button>();
  progress.stepText = &Label(stepBadge, "Number", 46, {100, 70}, {}, Color::White());
  GameObject& sliderObject = PictureChild(bar, "Slider", "white", {700, 44}, {50, 0});
  sliderObject.GetComponent<gui::Image>()->color = Color{0.15f, 0.12f, 0.30f, 1.0f};
  auto& slider = sliderObject.AddComponent<gui::Slider>();
  GameObject& fill = Child(sliderObject, "Fill");
  // The fill is stretched over the slider's background first, and the slider then works on this
  // rectangle to show its value.
  slider.fillRect = &fill.AddComponent<gui::RectTransform>();
  slider.fillRect->StretchToParent();
  Picture(fill, "white", Gold);
  // The slider is a display, so the player must not be able to drag it.
  slider.interactable = false;
  auto& sliderSteps = sliderObject.AddComponent<ui::SliderProgressionStepController>();
  sliderSteps.slider = &slider;
  // The counts on a dark plate of their own, readable over the fill and the empty bar alike.
  GameObject& counts = PictureChild(sliderObject, "Counts", "panel", {200, 40});
  // The count is made of three labels, so the controller can set the two numbers without touching
  // the slash between them: step 3 of 10 reads 3/10.
  sliderSteps.currentStepText = &Label(counts, "Current", 28, {90, 40}, {-50, 0}, Color::White());
  Label(counts, "Slash", 28, {30, 40}, {0, 0}, Color::White()).SetText("/");
  sliderSteps.totalStepsText = &Label(counts, "Total", 28, {90, 40}, {50, 0}, Color::White());
  progress.sliderProgressionStepController = &sliderSteps;
  progress.fillAnimation.Duration = 0.6f;
  // The popup and the bar point at each other. The bar's link to the track is set further down,
  // once the items controller exists.
  progress.popupController = &popup;
  popup.seasonPassProgressbarController = &progress;

  // The track: golden cards above, checkpoints between, free cards below.
  GameObject& scrollView = PictureChild(panel, "Track", "panel", {1000, 880}, {0, -40});
  scrollView.GetComponent<gui::Image>()->color = Color{0.20f, 0.15f, 0.38f, 1.0f};
  auto& scroll = scrollView.AddComponent<gui::ScrollRect>();
  // The track moves sideways only. The scroll view's own rectangle serves as the viewport.
  scroll.vertical = false;
  scroll.viewport = scrollView.GetComponent<gui::RectTransform>();
  GameObject& content = Child(scrollView, "Content");
  auto& contentRect = content.AddComponent<gui::RectTransform>();
  // Anchor and pivot are at the left middle, so a wider content grows to the right and the first
  // column stays in place. The template gives it the width of one column; a track of 30 columns
  // needs 30 * 240 = 7200.
  contentRect.anchorMin = contentRect.anchorMax = {0, 0.5f};
  contentRect.pivot = {0, 0.5f};
  contentRect.sizeDelta = {CardPitch, 860};
  scroll.content = &contentRect;
  // Makes one horizontal strip of the track. The strips share the content's left anchor and
  // starting width, and their children are laid out from the left, which keeps the columns of the
  // three rows aligned.
  auto row = [&content](const char* name, float y, float height) -> gui::RectTransform& {
    GameObject& go = Child(content, name);
    auto& rect = go.AddComponent<gui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.pivot = {0, 0.5f};
    rect.anchoredPosition = {0, y};
    rect.sizeDelta = {CardPitch, height};
    go.AddComponent<gui::HorizontalLayoutGroup>().childAlignment = gui::TextAnchor::MiddleLeft;
    return rect;
  };
  auto& items = scrollView.AddComponent<SeasonPassPopupItemsController>();
  items.scrollRect = &scroll;
  // Drawn in this order, so that a card's hint bubble, over the checkpoints, stays on top.
  items.checkPointsContainer = &row("CheckPoints", 0, 90);
  items.normalCardsContainer = &row("NormalCards", -230, 300);
  items.goldenCardsContainer = &row("GoldenCards", 230, 300);
  Localized(panel, "GoldenLabel", 28, {300, 36}, {-330, 420}, "pass.goldenTrack", "Golden ticket", Ink);
  // The lock takes no width in the golden row: it marks the border after the current step's card.
  GameObject& lock = Child(items.goldenCardsContainer->gameObject(), "Lock");
  Place(lock, {0, 300});
  items.lockContainer = &lock.AddComponent<gui::CanvasGroup>();
  // The bar and the icon stick out over the neighbouring cards, so the group lets taps through to
  // them.
  items.lockContainer->blocksRaycasts = false;
  PictureChild(lock, "Bar", "white", {8, 290}).GetComponent<gui::Image>()->color = Gold;
  items.lockIcon = &PictureChild(lock, "Icon", "pass_lock", {90, 104});
  GameObject& burst = Child(lock, "Particles");
  Place(burst, {10, 10});
  auto& lockParticles = lock.AddComponent<BaseSeasonPassLockBehaviorController>();
  // Both particle systems are children of this hidden object, so it has to be shown before either
  // of them can be seen.
  lockParticles.particlesParent = &Hidden(burst);
  lockParticles.starParticleSystem = &Child(burst, "Stars").AddComponent<anim::ParticleSystem>();
  lockParticles.circleParticleSystem = &Child(burst, "Circles").AddComponent<anim::ParticleSystem>();
  items.lockParticle = &lockParticles;
  items.lockFadeAnimation.Duration = 0.25f;
  // With the delay set below, the scroll waits 0.2 s and then runs 0.4 s, so it ends 0.6 s after
  // it was started.
  items.scrollAnimation.Duration = 0.4f;
  items.scrollAnimation.Delay = 0.2f;
  // These links close the circle between popup, track and bar. They are plain pointers, which
  // works because all of these components live under the same root.
  items.baseSeasonPassPopupController = &popup;
  items.hintController = &hintArea;
  popup.itemsController = &items;
  progress.popupItemsController = &items;

  // The golden ticket button and the final chest below the track.
  GameObject& ticket = Child(panel, "GoldenTicketButton");
  Place(ticket, {520, 130}, {-170, -630});
  auto& ticketButton = ticket.AddComponent<BaseGoldenTicketButtonController>();
  // Green and gray are two looks of one button at the same place and size, with green shown at
  // first. The ticket picture and the text are added after them and so stay on top of either.
  ticketButton.greenButton = &PictureChild(ticket, "Green", "button_green", {520, 130});
  ticketButton.grayButton = &Hidden(PictureChild(ticket, "Gray", "button_grey", {520, 130}));
  // An invisible picture over the full 520 by 130 gives the Button a surface on its own object, so
  // taps do not depend on which of the two looks is active.
  Picture(ticket, "white", Color{0, 0, 0, 0}, true);
  ticketButton.button = &ticket.AddComponent<gui::Button>();
  PictureChild(ticket, "Ticket", "pass_ticket", {90, 70}, {-190, 0});
  Localized(ticket, "Text", 36, {380, 110}, {40, 0}, "pass.goldenTicket", "Golden ticket", Color::White());
  ticketButton.popupController = &popup;
  popup.goldenTicketButton = ticketButton.button;

  GameObject& chestCard = PictureChild(panel, "FinalChest", "pass_card_golden", {220, 220}, {330, -630});
  // TChest is the pass's own final chest controller. The card has three buttons: the card itself,
  // Collect and Purchase, the last two drawn over the first.
  auto& chest = chestCard.AddComponent<TChest>();
  chestCard.GetComponent<gui::Image>()->raycastTarget = true;
  chest.cardButton = &chestCard.AddComponent<gui::Button>();
  PictureChild(chestCard, "Chest", "pass_chest", {150, 130}, {0, 20});
  chest.lockIcon = &Hidden(PictureChild(chestCard, "Lock", "pass_lock", {60, 70}, {80, 80}));
  chest.checkmark = &Hidden(PictureChild(chestCard, "Checkmark", "pass_checkmark", {100, 100}));
  chest.collectButton = &PressButton(chestCard, "Collect", "button_green", {180, 60}, {0, -80});
  Localized(chest.collectButton->gameObject(), "Text", 30, {170, 56}, {}, "pass.collect", "Collect", Color::White());
  Hidden(chest.collectButton->gameObject());
  // Purchase stands where Collect does. The template starts with Purchase visible and Collect
  // hidden, and showing both would stack them.
  chest.purchaseGoldenTicketButton = &PressButton(chestCard, "Purchase", "panel", {180, 56}, {0, -80});
  Localized(chest.purchaseGoldenTicketButton->gameObject(), "Text", 28, {170, 50}, {}, "pass.unlock", "Unlock", Color::White());
  GameObject& description = Child(chestCard, "Description");
  Place(description, {220, 40}, {0, 130});
  Localized(description, "Text", 26, {220, 40}, {}, "pass.finalChest", "Final chest");
  chest.description = &description;
  GameObject& chestHints = Child(chestCard, "Hints");
  Place(chestHints, {320, 140}, {-60, 200});
  // The same hint class as on the step cards, but here just the chest bubble is filled in. The
  // ticket-needed, locked and collected groups and the preview buttons are left at their defaults.
  auto& chestHint = chestHints.AddComponent<SeasonPassCardHintController>();
  chestHint.fadeAnimation.Duration = 0.2f;
  GameObject& chestItems = PictureChild(chestHints, "ChestItems", "panel_light", {320, 140});
  chestHint.chestHintCanvasGroup = &chestItems.AddComponent<gui::CanvasGroup>();
  chestHint.chestHintCanvasGroup->blocksRaycasts = false;
  GameObject& chestRow = Child(chestItems, "Items");
  Place(chestRow, {300, 120});
  auto& chestLayout = chestRow.AddComponent<gui::HorizontalLayoutGroup>();
  chestLayout.spacing = 4.0f;
  chestLayout.childAlignment = gui::TextAnchor::MiddleCenter;
  chestHint.itemsContainer = &chestRow;
  Hidden(chestItems);
  chest.hintController = &chestHint;
  // The track and the final chest are given the same hint area, the one on the popup's root.
  chest.popupHintController = &hintArea;
  chest.popupController = &popup;
  items.finalChestController = &chest;

  // The map reward's preview platform.
  GameObject& overlay = Child(root, "PreviewOverlay");
  // Stretched over the whole popup and added to the root after the panel, so it is drawn above the
  // panel and its dark picture covers it.
  overlay.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(overlay, "white", Color{0, 0, 0, 0.5f}, true);
  auto& preview = overlay.AddComponent<SeasonPassPopupItemsPreviewController>();
  preview.blockOverlay = &overlay.AddComponent<gui::Button>();
  GameObject& platform = PictureChild(overlay, "Platform", "panel_light", {700, 500}, {0, -300});
  // The order matters to code that picks by index: 0 to 2 are scenario pictures and 3 is the
  // chest. All four lie at the same spot on the platform.
  for (const char* sprite : {"pass_scenario", "pass_scenario", "pass_scenario", "pass_chest"})
    preview.items.push_back(&PictureChild(platform, "Item", sprite, {300, 260}, {0, 40}));
  preview.platform = &platform;
  preview.platformAnim.Duration = 0.3f;
  popup.seasonPassPreviewController = &preview;

  // Over everything while the track moves.
  GameObject& blocker = Child(root, "Blocker");
  // Being the last child of the root puts it on top. It is invisible but takes taps, so whoever
  // shows it must hide it again, or no button of the popup can be reached.
  blocker.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(blocker, "white", Color{0, 0, 0, 0}, true);
  popup.blocker = &Hidden(blocker);
}

// The page is static: three texts, 200 apart and 180 high, so 20 stays free between them. The
// controller gets no pointers because nothing on the page changes.
void BuildHintPage(GameObject& root, const char* titleKey, const char* title) {
  ui::BuildTitledPopupFrame(root, titleKey, title);
  root.AddComponent<BaseSeasonPassHintPageController>();
  GameObject& panel = Panel(root, {900, 900});
  Localized(panel, "Track", 32, {780, 180}, {0, 200}, "pass.infoTrack",
            "Win levels to earn points. Each filled step opens a free reward and a golden reward.");
  Localized(panel, "Ticket", 32, {780, 180}, {0, 0}, "pass.infoTicket",
            "The golden ticket opens every golden reward, now and to come.");
  Localized(panel, "Chest", 32, {780, 180}, {0, -200}, "pass.infoChest",
            "Pass the last step with the golden ticket to open the final chest.");
}

// --- The golden ticket's purchase popup ---

economy::PurchaseButtonController& PurchaseButton(GameObject& parent, const char* name, Vector2 at) {
  // Builds one package button with four faces on the same spot: normal price, discount, free and
  // unavailable. Normal starts visible and the other three hidden, so the controller has to hide
  // one face when it shows another.
  GameObject& go = Child(parent, name);
  Place(go, {420, 120}, at);
  auto& button = go.AddComponent<economy::PurchaseButtonController>();
  button.normalButton = &PressButton(go, "Normal", "button_green", {420, 120}, {});
  button.priceText = &Label(button.normalButton->gameObject(), "Price", 42, {400, 100}, {}, Color::White());
  button.discountButton = &PressButton(go, "Discount", "button_orange", {420, 120}, {});
  // The discount face shows two prices side by side: the current one larger on the right, the
  // original one smaller on the left. Both are children of the discount button and appear with it.
  button.discountCurrentPriceText = &Label(button.discountButton->gameObject(), "Price", 40, {250, 100}, {70, 0}, Color::White());
  button.discountOriginalPriceText = &Label(button.discountButton->gameObject(), "Original", 28, {150, 60}, {-120, 0}, Color::White());
  Hidden(button.discountButton->gameObject());
  GameObject& free = Child(go, "Free");
  Place(free, {400, 100});
  Localized(free, "Text", 38, {400, 90}, {}, "pass.free", "Free", Color::White());
  button.freeLabel = &Hidden(free);
  GameObject& unavailable = Child(go, "Unavailable");
  Place(unavailable, {400, 100});
  Localized(unavailable, "Text", 30, {400, 90}, {}, "pass.unavailable", "Not for sale now");
  button.unavailableLabel = &Hidden(unavailable);
  return button;
}

// Returns the count's label, which is what the popup fills in. The optional row pointer also hands
// out the whole row, so that the popup can act on icon and count together; callers that do not
// need it leave it null.
gui::Text& TotalRow(GameObject& panel, const char* name, const char* sprite, Vector2 at, GameObject** row = nullptr) {
  GameObject& go = Child(panel, name);
  Place(go, {220, 90}, at);
  PictureChild(go, "Icon", sprite, {80, 80}, {-60, 0}).GetComponent<gui::Image>()->preserveAspect = true;
  if (row) *row = &go;
  return Label(go, "Count", 36, {130, 70}, {50, 0});
}

template <class TButtons, class TFacade>
void BuildPurchasePopup(GameObject& root, bool rewardPass, const char* titleKey, const char* title) {
  ui::BuildTitledPopupFrame(root, titleKey, title);
  // Both passes use this same popup class. They differ in the isRewardPass flag, the facade, the
  // buttons controller and the title.
  auto& popup = root.AddComponent<ui::BaseSeasonPassPurchasePopupController>();
  popup.isRewardPass = rewardPass;
  GameObject& panel = Panel(root, {900, 1180});
  PictureChild(panel, "Ticket", "pass_ticket", {260, 190}, {0, 360});
  Localized(panel, "Description", 30, {780, 80}, {0, 230}, "pass.purchaseDescription",
            "Every golden reward of the track, and the final chest:");
  // The totals form a grid with columns at x -280, 0 and 280 and rows 110 apart. Each row object
  // is 220 wide, so 60 stays free between columns.
  popup.numberOfChestText = &TotalRow(panel, "Chests", "pass_chest", {-280, 120});
  popup.numberOfCoinsText = &TotalRow(panel, "Coins", "icon_coin", {0, 120}, &popup.coinsRow);
  popup.numberOfStarsText = &TotalRow(panel, "Stars", "icon_star", {280, 120}, &popup.starsRow);
  popup.numberOfItemsText = &TotalRow(panel, "Boosters", "pass_booster", {-280, 10});
  popup.totalInfiniteMinutesText = &TotalRow(panel, "Infinite", "pass_infinite", {0, 10});
  popup.numberOfExtraMoveText = &TotalRow(panel, "ExtraMoves", "pass_extra_moves", {280, 10}, &popup.extraMoveRow);
  popup.numberOfLivesText = &TotalRow(panel, "Lives", "icon_heart", {-140, -100});
  // Built by hand and not with TotalRow, because this row needs a translated text between the icon
  // and the number.
  GameObject& maxLives = Child(panel, "MaxLives");
  Place(maxLives, {360, 90}, {160, -100});
  PictureChild(maxLives, "Icon", "icon_heart", {80, 76}, {-120, 0});
  Localized(maxLives, "Label", 28, {200, 80}, {20, 0}, "pass.maxLives", "Lives up to");
  popup.numberOfMaxLivesText = &Label(maxLives, "Count", 36, {80, 70}, {150, 0});
  GameObject& badge = PictureChild(panel, "DiscountBadge", "button_red", {160, 80}, {340, 470});
  popup.discountText = &Label(badge, "Text", 36, {150, 70}, {}, Color::White());
  popup.discountBadge = &Hidden(badge);
  popup.previewButton = &PressButton(panel, "PreviewButton", "button_blue", {300, 90}, {0, -220});
  Localized(popup.previewButton->gameObject(), "Text", 30, {280, 80}, {}, "pass.previewRewards", "See the rewards", Color::White());
  // The facade is on the root before the buttons controller is added below it. No field set here
  // points to it.
  root.AddComponent<TFacade>();
  GameObject& buttons = Child(panel, "PurchaseButtons");
  Place(buttons, {900, 300}, {0, -420});
  auto& purchase = buttons.AddComponent<TButtons>();
  // The packages are 420 wide and centred at -220 and 220, so they cover -430 to -10 and 10 to 430
  // and leave 20 between them.
  purchase.purchaseButtonController = &PurchaseButton(buttons, "FirstPackage", {-220, 0});
  purchase.secondPackagePurchaseButton = &PurchaseButton(buttons, "SecondPackage", {220, 0});
  purchase.secondPackStepsText = &Label(buttons, "SecondPackageSteps", 28, {420, 50}, {220, 90});
  // Just the key is handed over here. The label itself gets no text from the template, unlike the
  // ones made with Localized.
  purchase.secondPackStepsLocalizedString = "pass.secondPackageSteps";
}

// --- Ready rewards ---

void BuildRewardCard(GameObject& root) {
  // A card for display: it has no button. The fixed width of 200 decides how many cards fit in the
  // row of the ready rewards popup.
  root.AddComponent<gui::RectTransform>().sizeDelta = {200, 230};
  auto& card = root.AddComponent<SeasonPassRewardCardController>();
  card.cardImage = &Picture(root, "pass_card_golden");
  GameObject& item = PictureChild(root, "Item", "icon_coin", {120, 120}, {0, 25});
  item.GetComponent<gui::Image>()->preserveAspect = true;
  card.itemImage = item.GetComponent<gui::Image>();
  card.amountText = &Label(root, "Amount", 38, {180, 56}, {0, -75});
  // The ribbon lies over the plain amount, so an infinite reward should show the ribbon and leave
  // the amount out.
  GameObject& ribbon = PictureChild(root, "InfiniteRibbon", "pass_ribbon", {190, 56}, {0, -75});
  card.infiniteAmount = &Label(ribbon, "Amount", 30, {180, 50}, {}, Color::White());
  card.infiniteRibbon = &Hidden(ribbon);
  GameObject& extra = Child(root, "ExtraMove");
  Place(extra, {120, 40}, {0, 95});
  Localized(extra, "Text", 24, {120, 40}, {}, "pass.extraMove", "Extra moves");
  card.extraMoveNumber = &Hidden(extra);
}

template <class TPopup>
void BuildReadyRewardsPopup(GameObject& root) {
  // The title is the same for both passes; TPopup is the one thing that differs, and it must have
  // items, container and cardSprite.
  ui::BuildTitledPopupFrame(root, "popup.rewardsReady", "Rewards ready");
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Panel(root, {900, 1000});
  // The four stage pictures share one place and start hidden. They are stored in the order of
  // their names, so Stage2 is items[2].
  for (const char* name : {"Stage0", "Stage1", "Stage2", "Stage3"})
    popup.items.push_back(&Hidden(PictureChild(panel, name, "pass_scenario", {300, 240}, {0, 250})));
  Localized(panel, "Description", 30, {780, 90}, {0, 80}, "pass.readyRewards",
            "These golden rewards are waiting for you: get the golden ticket to collect them!");
  GameObject& cards = Child(panel, "Cards");
  Place(cards, {860, 240}, {0, -130});
  auto& row = cards.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 12.0f;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  // The container starts empty and is 860 wide. With cards of 200 and a spacing of 12, four take 4
  // * 200 + 3 * 12 = 836 and fit, while a fifth would need 1048.
  popup.container = cards.GetComponent<gui::RectTransform>();
  popup.cardSprite = "pass_card_golden";
}

// The two perks' information popups: a picture, a line and a button that closes them.
template <class TPopup>
void BuildPerkPopup(GameObject& root, const char* sprite, const char* key, const char* english) {
  ui::BuildTitledPopupFrame(root, "popup.seasonPass", "Season pass");
  // TPopup needs nothing but a button field, so another perk can reuse this layout with its own
  // controller, picture and text.
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Panel(root, {860, 760});
  PictureChild(panel, "Picture", sprite, {200, 200}, {0, 130});
  Localized(panel, "Text", 34, {760, 140}, {0, -50}, key, english);
  popup.button = &PressButton(panel, "Button", "button_green", {360, 120}, {0, -250});
  Localized(popup.button->gameObject(), "Text", 42, {340, 100}, {}, "pass.ok", "OK", Color::White());
}

template <class TCard>
void BuildTicketCard(GameObject& root) {
  Place(root, {260, 190});
  root.AddComponent<ui::UIPlacementElement>();
  // The two offer card controllers are not handled through a common base here. The template relies
  // on both having the same field names for the timer, the badge and the button.
  auto& card = root.AddComponent<TCard>();
  Picture(root, "panel_light");
  PictureChild(root, "Ticket", "pass_ticket", {100, 74}, {-70, 30});
  Localized(root, "Title", 22, {150, 64}, {52, 50}, "pass.goldenTicketCard", "Golden ticket");
  GameObject& timerObject = Child(root, "Timer");
  Place(timerObject, {150, 40}, {45, 5});
  auto& timer = timerObject.AddComponent<ui::TimerController>();
  timer.remainedTimeText = &Label(timerObject, "Time", 24, {150, 40}, {});
  timer.remainedDaysText = &Label(timerObject, "Days", 24, {150, 40}, {});
  timer.remainedDaysLabel.tableEntryReference.key = "timer.days";
  timer.remainedDaysLabel.defaultValue = "{0} days";
  card.timerController = &timer;
  // The badge hangs over the card's upper right corner: it reaches x 135 and y 102, while the card
  // ends at 130 and 95. It starts visible, and the card gets the container as well as the
  // controller that writes the text.
  GameObject& badge = PictureChild(root, "DiscountBadge", "badge_red", {90, 44}, {90, 80});
  auto& discount = badge.AddComponent<economy::DiscountBadgeController>();
  discount.discountText = &Label(badge, "Text", 24, {86, 40}, {}, Color::White());
  card.discountBadgeContainer = &badge;
  card.discountBadgeController = &discount;
  card.button = &PressButton(root, "Button", "button_green", {200, 56}, {0, -60});
  Localized(card.button->gameObject(), "Text", 28, {190, 50}, {}, "pass.buyTicket", "Buy", Color::White());
}

}  // namespace

// The path comes from the caller and not from UIPrefabs, so the same card can be registered under
// several paths, one call for each. The flag picks the controller; the look is the same.
void RegisterPassOfferCardTemplate(const std::string& path, bool rewardPass) {
  if (rewardPass) {
    engine::Resources::RegisterTemplate(path, BuildTicketCard<UIPlacementRewardPassOfferCardController>);
  } else {
    engine::Resources::RegisterTemplate(path, BuildTicketCard<UIPlacementSeasonPassOfferCardController>);
  }
}

// Stores builders and builds nothing itself. The lambdas capture nothing, so they do not depend on
// p, which is read here just for the paths.
void RegisterPassScreenTemplates(const app::UIPrefabs& p) {
  using engine::Resources;
  Resources::RegisterTemplate(p.seasonPassPopup, [](GameObject& root) {
    BuildPopup<SeasonPassPopupController, SeasonPassFinalChestController>(root, "popup.seasonPass", "Season pass");
  });
  Resources::RegisterTemplate(p.rewardPassPopup, [](GameObject& root) {
    BuildPopup<RewardPassPopupController, RewardPassFinalChestController>(root, "popup.rewardPass", "Reward pass");
  });
  // The flags are golden, special and rewardPass, in this order. The last one has to agree with
  // the controller type: false with SeasonPassStepCardController, true with
  // RewardPassStepCardController.
  Resources::RegisterTemplate(p.seasonPassStepNormalCard,
                              [](GameObject& root) { BuildCard<SeasonPassStepCardController>(root, false, false, false); });
  Resources::RegisterTemplate(p.seasonPassStepGoldenCard,
                              [](GameObject& root) { BuildCard<SeasonPassStepCardController>(root, true, false, false); });
  Resources::RegisterTemplate(p.seasonPassStepGoldenSpecialCard,
                              [](GameObject& root) { BuildCard<SeasonPassStepCardController>(root, true, true, false); });
  Resources::RegisterTemplate(p.rewardPassStepNormalCard,
                              [](GameObject& root) { BuildCard<RewardPassStepCardController>(root, false, false, true); });
  Resources::RegisterTemplate(p.rewardPassStepGoldenCard,
                              [](GameObject& root) { BuildCard<RewardPassStepCardController>(root, true, false, true); });
  Resources::RegisterTemplate(p.rewardPassStepGoldenTripleCard,
                              [](GameObject& root) { BuildCard<RewardPassStepCardController>(root, true, true, true); });
  // Both passes share one checkpoint, controller included, so a change in BuildCheckpoint shows up
  // in both tracks.
  Resources::RegisterTemplate(p.seasonPassCheckpoint, BuildCheckpoint);
  Resources::RegisterTemplate(p.rewardPassCheckpoint, BuildCheckpoint);
  Resources::RegisterTemplate(p.seasonPassHintPage,
                              [](GameObject& root) { BuildHintPage(root, "popup.seasonPass", "Season pass"); });
  Resources::RegisterTemplate(p.rewardPassHintPage,
                              [](GameObject& root) { BuildHintPage(root, "popup.rewardPass", "Reward pass"); });
  // The buttons controller, the facade and the flag must belong to the same pass. The compiler
  // does not catch a mix-up between them.
  Resources::RegisterTemplate(p.seasonPassPurchasePopup, [](GameObject& root) {
    BuildPurchasePopup<SeasonPassPurchaseButtonsController, SeasonPassFacade>(root, false, "popup.seasonPass", "Season pass");
  });
  Resources::RegisterTemplate(p.rewardPassPurchasePopup, [](GameObject& root) {
    BuildPurchasePopup<RewardPassPurchaseButtonsController, RewardPassFacade>(root, true, "popup.rewardPass", "Reward pass");
  });
  Resources::RegisterTemplate(p.seasonPassRewardCard, BuildRewardCard);
  Resources::RegisterTemplate(p.seasonPassExtraMoveBoosterPopup, [](GameObject& root) {
    BuildPerkPopup<ui::SeasonPassExtraMoveBoosterPopupController>(
        root, "pass_extra_moves", "pass.extraMovePerk", "With the golden ticket, every level starts with extra moves.");
  });
  Resources::RegisterTemplate(p.seasonPassLifeLimitIncreasePopup, [](GameObject& root) {
    BuildPerkPopup<ui::SeasonPassLifeLimitIncreasePopupController>(
        root, "icon_heart", "pass.lifeLimitPerk", "With the golden ticket, you can hold more lives at once.");
  });
  // These builders take just the root, so the template instances are passed directly without a
  // lambda.
  Resources::RegisterTemplate(p.seasonPassReadyRewardsPopup, BuildReadyRewardsPopup<SeasonPassReadyRewardsPopupController>);
  Resources::RegisterTemplate(p.rewardPassReadyRewardsPopup, BuildReadyRewardsPopup<RewardPassReadyRewardsPopupController>);
}

}  // namespace tilvane::live_events
