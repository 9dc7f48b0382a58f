/*
 * Builds the map's heads-up display in code under a single root object and ties it to the services
 * in the container. Each section of Initialize makes its widgets first, stores their addresses in
 * a controller's public fields, and then has the container inject that controller, so pointers and
 * services are both set before use. Inject must have run before Initialize, which uses the
 * container unchecked. Once everything stands, the side columns go to the canvas controller, the
 * fixed labels are translated, and a locale handler repeats the translation on every language
 * change. Dispose removes that handler and then destroys the tree.
 */
#include "meta/flow/MapHud.h"


#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/CollectiveItemAddOnBarController.h"
#include "meta/flow/InboxButtonController.h"
#include "meta/flow/LiveEventHudButtonsHost.h"
#include "meta/flow/MapButtonController.h"
#include "meta/flow/WelcomeBackPopupController.h"
#include "meta/flow/LifeBarController.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MainCanvasIsolateModeController.h"
#include "meta/flow/MetaSceneBackController.h"
#include "economy/screens/OfferButtonControllers.h"
#include "meta/flow/PlayButtonController.h"
#include "meta/flow/ReferralButtonController.h"
#include "meta/flow/SettingsButtonController.h"
#include "meta/flow/StarBarController.h"
#include "meta/flow/TaskListButtonController.h"
#include "meta/flow/VideoButtonController.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "meta/flow/WardrobeButtonController.h"
#include "side_games/fashion/FashionGameButtonController.h"
#include "live_events/screens/LuckyWheelButtonController.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "live_events/screens/NewMissionScreens.h"
#include "live_events/screens/LuckyWheelScreenTemplates.h"
#include "live_events/screens/MedalRaceScreenTemplates.h"
#include "live_events/screens/PrizeInBoxButtonController.h"
#include "live_events/screens/InstantShowDownScreenTemplates.h"
#include "live_events/screens/RaceScreenTemplates.h"
#include "ui/kit/TimerController.h"
#include "meta/map/tasklist/TaskListButtonProgressBarController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenTemplates.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "live_events/screens/BaseSeasonPassButtonController.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/screens/SliderProgressionCircularController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color Gold{1.0f, 0.86f, 0.35f, 1.0f};

// Both anchors go to the same point, so the rect keeps its own size instead of stretching with its
// parent, and its anchored position counts from that point. The rect is returned so that a caller
// can set that position in the same statement. The object must already have a RectTransform.
gui::RectTransform& Anchor(GameObject& go, Vector2 anchor) {
  auto& rect = *go.GetComponent<gui::RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  return rect;
}

// A bar along the top: its panel, its icon at the left end, its amount.
GameObject& Bar(GameObject& root, const char* name, const char* tag, const char* icon, float x) {
  // x is measured from the top centre. The callers pass -350, 0 and 350, so bars 300 wide stand
  // with 50 units between neighbours.
  GameObject& bar = Child(root, name);
  Place(bar, {300, 100}, {x, -80});
  Anchor(bar, {0.5f, 1.0f});
  bar.SetTag(tag);
  Picture(bar, "panel", Color::White(), true);
  // Initialize looks this child up again by its name: the coin bar takes it as its target and the
  // life bar as its normal heart, both without a null check. Renaming it here means changing both
  // lookups.
  GameObject& iconObject = Child(bar, "Icon");
  Place(iconObject, {90, 90}, {-110, 0});
  Picture(iconObject, icon);
  return bar;
}

// The size is one number because badges are square. A badge is not hidden here; callers that want
// it to start out of sight wrap the call in Hidden.
GameObject& Badge(GameObject& parent, const char* name, const char* sprite, Vector2 at, float size = 56) {
  GameObject& badge = Child(parent, name);
  Place(badge, {size, size}, at);
  Picture(badge, sprite);
  return badge;
}

// A round side button with its picture and a caption under it.
gui::Button& SideButton(GameObject& parent, const char* name, const char* sprite, const char* caption, Vector2 anchor,
                        Vector2 at) {
  // The position is an offset from the anchor. Buttons that live inside a holder pass the anchor
  // {0.5, 0.5} and an empty offset, which puts them in the holder's middle while the holder itself
  // is anchored to the screen's side.
  gui::Button& button = PressButton(parent, name, sprite, {150, 150}, at);
  Anchor(button.gameObject(), anchor);
  // The child's name is the last step of the "…/Caption" paths in FixedLabels, and the text given
  // here is what stays when no translation is found.
  Label(button.gameObject(), "Caption", 28, {200, 44}, {0, -92}, Color::White()).SetText(caption);
  return button;
}

// The fixed labels and their keys in the "Hud" string table; the template writes the English text.
struct FixedLabel {
  // Child names from the HUD root down, joined by slashes. They must match the names Initialize
  // gives its objects, since a path that leads nowhere is passed over silently.
  const char* path;
  const char* key;
};
// A button inside a holder needs the holder in its path, as in
// "UpdateButtonHolder/UpdateButton/Caption". A label without a row here, such as "Tasks" on the
// task list button, is not touched by WriteLabels.
constexpr FixedLabel FixedLabels[] = {
    {"PlayButton/Label", "hud.level"},
    {"PlayButton/ComingSoon", "hud.comingSoon"},
    {"LifeBar/Full", "hud.full"},
    {"VideoButton/Charged", "hud.watch"},
    {"VideoButton/Caption", "hud.free"},
    {"SpecialOfferButton/Caption", "hud.offer"},
    {"DoubleOfferButton/Caption", "hud.doubleOffer"},
    {"DecorativeDoubleOfferButton/Caption", "hud.decorOffer"},
    {"UpdateButtonHolder/UpdateButton/Caption", "hud.update"},
    {"InboxButton/Caption", "hud.inbox"},
    {"ReferralButton/Caption", "hud.friends"},
    {"WardrobeButton/Caption", "hud.wardrobe"},
    {"FashionGameButton/Caption", "hud.fashion"},
    {"MapButton/Button/Caption", "hud.maps"},
    {"WelcomeBackButtonHolder/WelcomeBackButton/Caption", "hud.welcomeBack"},
};

// Passes the component on under its concrete type and hands it back. The callers in Initialize set
// the component's public fields before this call, so keep that order when adding a new one.
template <class T>
T& InjectInto(di::DiContainer& container, T& component) {
  container.Inject(component);
  return component;
}

// A pass's map button: its picture, the ring of its step, the phase views, the badge, the claim button,
// the discount tag and the won points that fade in beside it.
template <class ButtonController, class Facade>
ButtonController& PassButton(di::DiContainer& c, GameObject& root, const char* name, const char* sprite,
                             const char* caption, Vector2 anchor, Vector2 at) {
  gui::Button& press = SideButton(root, name, sprite, caption, anchor, at);
  GameObject& go = press.gameObject();
  // The facade is attached and injected ahead of the ring and the button controller, so the ring
  // is given a facade that already has its services.
  auto& facade = go.AddComponent<Facade>();
  InjectInto(c, facade);
  GameObject& ringObject = Child(go, "Ring");
  Place(ringObject, {170, 170});
  auto& ring = ringObject.AddComponent<live_events::SliderProgressionCircularController>();
  ring.facade = &facade;
  // A plain white picture tinted gold and drawn as a wedge around the full circle. A fill of 0
  // shows nothing, 0.25 would show a quarter, and 1 the whole ring, so the button starts with no
  // progress drawn.
  ring.circularProgressImage = &Picture(ringObject, "white", Gold);
  ring.circularProgressImage->fillMethod = gui::Image::FillMethod::Radial360;
  ring.circularProgressImage->fillAmount = 0.0f;
  ring.animationConfig.Duration = 0.5f;
  auto& button = go.AddComponent<ButtonController>();
  button.button = &press;
  button.sliderProgressionCircularController = &ring;
  // Of the three phase views only the active one is left showing at first; the other two start
  // hidden until the controller switches between them.
  button.activeMode = &Child(go, "ActiveMode");
  button.preActiveMode = &Hidden(Child(go, "PreActiveMode"));
  button.postActiveMode = &Hidden(Child(go, "PostActiveMode"));
  GameObject& timerObject = Child(go, "Timer");
  Place(timerObject, {200, 40}, {0, 92});
  button.timerController = &timerObject.AddComponent<ui::TimerController>();
  button.timerController->remainedTimeText = &Label(timerObject, "Time", 26, {200, 40}, {}, Color::White());
  GameObject& badge = Badge(go, "NotifBadge", "button_orange", {55, 55}, 50);
  button.notifBadge = &Hidden(badge);
  button.notifBadgeText = &Label(badge, "Count", 30, {50, 50}, {}, Color::White());
  button.claimButton = &Hidden(Badge(go, "ClaimButton", "button_green", {0, -40}, 60));
  button.discountTag = &Hidden(Badge(go, "DiscountTag", "button_orange", {-55, 55}, 44));
  GameObject& collected = Child(go, "CollectedItems");
  Place(collected, {120, 50}, {-120, 0});
  button.collectedItemsCanvasGroup = &collected.AddComponent<gui::CanvasGroup>();
  button.collectedItemsAmountText = &Label(collected, "Amount", 40, {120, 50}, {}, Gold);
  // Hidden only after the canvas group and label have been added. The controller keeps pointers to
  // both, and they stay valid while the object is inactive.
  Hidden(collected);
  GameObject& hint = Child(go, "ReceiveRewardHint");
  Place(hint, {220, 50}, {-170, 40});
  button.receiveRewardHintCanvasGroup = &hint.AddComponent<gui::CanvasGroup>();
  Label(hint, "Text", 28, {220, 50}, {}, Color::White()).SetText("Claim!");
  Hidden(hint);
  button.collectedItemsAnimation.Duration = 0.4f;
  button.collectedItemsAnimation.Degree = 60.0f;
  InjectInto(c, button);
  // Bind comes last because by then both the widget pointers and the injected services are in
  // place.
  button.Bind();
  return button;
}


}  // namespace

// The container is kept because Initialize injects the many controllers it creates itself. The
// other two services are optional: without localization the labels keep the template's English,
// and without the string database no locale handler is added.
void MapHud::Inject(di::Injector& in) {
  _container = &in.Container();
  in.Optional(_localization).Optional(_strings);
}

void MapHud::WriteLabels() {
  // This runs once at the end of Initialize and again from the locale handler. With no root or no
  // localization service there is nothing to write, so it leaves quietly.
  GameObject* root = _root.Get();
  if (root == nullptr || _localization == nullptr) return;
  for (const FixedLabel& label : FixedLabels) {
    // The path is searched from the HUD root. A missing object, or one without a Text, skips just
    // that row, so the remaining labels are still written.
    engine::Transform* found = root->transform().Find(label.path);
    auto* text = found ? found->gameObject().GetComponent<gui::Text>() : nullptr;
    if (text == nullptr) continue;
    app::TableEntryReference entry;
    entry.key = label.key;
    std::string shown = _localization->GetText(entry, app::LocalizedStringTable{"Hud"});
    // An empty result or the not-found marker leaves the label as it is. On the first pass that is
    // the English text from the template; after a language change it is whatever the previous
    // language wrote.
    if (!shown.empty() && shown != app::LocalizationHelper::TextNotFound) text->SetText(std::move(shown));
  }
}

void MapHud::Initialize() {
  di::DiContainer& c = *_container;
  // Everything is built and injected before any Awake runs: the canvas measures its side columns there.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& root = GameObject::Create("MapHud");
  // Held through a Ref, and read back with a null check in WriteLabels and Dispose, rather than as
  // a bare pointer.
  _root = engine::Ref<GameObject>(&root);
  gui::CanvasGroup& group = ScreenRoot(root, SortingOrder);

  // Stars, with the button that explains them.
  GameObject& starObject = Bar(root, "StarBar", "star_bar", "icon_star", -350);
  auto& starBar = starObject.AddComponent<StarBarController>();
  starBar.amountText = &Label(starObject, "Amount", 52, {180, 100}, {30, 0}, Color::White());
  // Centred at 130 with a half size of 28, the button reaches 158, which is 8 past the bar's right
  // edge at 150, so it overhangs the corner. The plus badges on the coin and life bars use the
  // same spot and size.
  starBar.showInfoButton = &PressButton(starObject, "InfoButton", "Hud/Info", {56, 56}, {130, -34});
  InjectInto(c, starBar);

  // Coins: the whole bar opens the shop; the plus shows while the shop is on.
  GameObject& coinObject = Bar(root, "CoinBar", "coin_bar", "icon_coin", 0);
  auto& coinBar = coinObject.AddComponent<ui::CoinBarController>();
  coinBar.coinText = &Label(coinObject, "Amount", 52, {180, 100}, {30, 0}, Color::White());
  coinBar.target = &coinObject.transform().Find("Icon")->gameObject().transform();
  coinBar.button = &coinObject.AddComponent<gui::Button>();
  coinBar.plus = &Badge(coinObject, "Plus", "Hud/Plus", {130, -34});
  coinBar.followsBalance = true;
  coinBar.countDuration = ui::CoinBarController::MapCountDuration;
  InjectInto(c, coinBar);

  // Lives: the count on the heart, the countdowns and the full label beside it.
  GameObject& lifeObject = Bar(root, "LifeBar", "life_bar", "sprites/normalLife", 350);
  auto& lifeBar = lifeObject.AddComponent<LifeBarController>();
  GameObject& heart = lifeObject.transform().Find("Icon")->gameObject();
  lifeBar.defaultHeartIcon = &heart;
  // Same place and size as the normal heart that Bar made, so one can stand in for the other
  // without anything else moving.
  lifeBar.infiniteHeartIcon = &Badge(lifeObject, "InfiniteHeart", "sprites/InfiniteLife", {-110, 0}, 90);
  // The count is a child of the normal heart, so switching that heart off takes the number with it
  // while the infinite one is shown.
  lifeBar.quantityText = &Label(heart, "Quantity", 40, {90, 90}, {}, Color::White());
  // This label and the three countdowns after it share one rectangle, {180, 100} at {30, 0}. They
  // are readable only while a single one of them is visible, so the controller must show them in
  // turn.
  lifeBar.full = &Label(lifeObject, "Full", 44, {180, 100}, {30, 0}, Color::White()).gameObject();
  lifeBar.full->GetComponent<gui::Text>()->SetText("Full");
  lifeBar.chargeRemainingTimeText = &Label(lifeObject, "ChargeTime", 44, {180, 100}, {30, 0}, Color::White());
  lifeBar.infiniteLifeRemainingTimeText = &Label(lifeObject, "InfiniteTime", 44, {180, 100}, {30, 0}, Gold);
  lifeBar.infiniteLifeRemainingHoursText = &Label(lifeObject, "InfiniteHours", 44, {180, 100}, {30, 0}, Gold);
  lifeBar.buyHeartButton = &lifeObject.AddComponent<gui::Button>();
  lifeBar.plusIcon = &Badge(lifeObject, "Plus", "Hud/Plus", {130, -34});
  InjectInto(c, lifeBar);

  // The season pass's collectible, under the stars while the pass runs.
  GameObject& collectible = Child(root, "CollectiveItemBar");
  // The top bars are 100 high and centred 80 below the edge, so they end at 130. This panel is 80
  // high and centred at 190, so it starts at 150 and leaves a gap of 20.
  Place(collectible, {240, 80}, {-380, -190});
  Anchor(collectible, {0.5f, 1.0f});
  Picture(collectible, "panel");
  auto& collectibleBar = collectible.AddComponent<CollectiveItemAddOnBarController>();
  GameObject& collectibleIcon = Child(collectible, "Icon");
  Place(collectibleIcon, {70, 70}, {-80, 0});
  collectibleBar.image = &Picture(collectibleIcon, "icon_star");
  collectibleBar.amountText = &Label(collectible, "Amount", 40, {150, 80}, {30, 0}, Color::White());
  InjectInto(c, collectibleBar);

  // The play button at the foot, beside the task list button.
  gui::Button& play = PressButton(root, "PlayButton", "Hud/PlayButton", {420, 150}, {-200, 170});
  Anchor(play.gameObject(), {0.5f, 0.0f});
  play.gameObject().SetTag("play_button");
  auto& playButton = play.gameObject().AddComponent<PlayButtonController>();
  playButton.button = &play;
  playButton.buttonBackground = play.gameObject().GetComponent<gui::Image>();
  playButton.hardLevelSprite = "Hud/PlayButtonHard";
  playButton.superHardLevelSprite = "Hud/PlayButtonSuperHard";
  playButton.graySprite = "Hud/PlayButtonGray";
  // The word and the number are separate labels. WriteLabels can then translate "Level" without
  // touching the number, which belongs to the controller.
  Label(play.gameObject(), "Label", 40, {380, 50}, {0, 38}, Color::White()).SetText("Level");
  playButton.levelNumberText = &Label(play.gameObject(), "LevelNumber", 64, {380, 80}, {0, -18}, Color::White());
  auto& comingSoon = Label(play.gameObject(), "ComingSoon", 48, {380, 130}, {}, Color::White());
  comingSoon.SetText("Coming soon");
  // The controller receives the whole object rather than the Text, so it can switch the message on
  // and off, while the wording stays with WriteLabels.
  playButton.comingSoonText = &comingSoon.gameObject();
  playButton.miniGameIcon = &Badge(play.gameObject(), "MiniGameIcon", "Hud/MiniGame", {0, 0}, 120);
  InjectInto(c, playButton);

  // Down the right side: the free-gem advert and the offers.
  const Vector2 right{1.0f, 0.5f};
  gui::Button& video = SideButton(root, "VideoButton", "Hud/Video", "Free", right, {-110, 380});
  auto& videoButton = video.gameObject().AddComponent<VideoButtonController>();
  videoButton.button = &video;
  // The countdown and the "Watch" label lie in the same rectangle, so they too must take turns.
  videoButton.remainingTimeText = &Label(video.gameObject(), "RemainingTime", 26, {200, 40}, {0, 0}, Color::White());
  videoButton.chargedText = &Label(video.gameObject(), "Charged", 30, {200, 40}, {0, 0}, Color::White());
  videoButton.chargedText->SetText("Watch");
  InjectInto(c, videoButton);
  // The side buttons step down by 200. A caption is centred 92 below its button and is 44 high, so
  // it ends 114 below the button's centre, and the next button, 150 high, begins at 125. That
  // leaves 11 units, so a smaller step would make them overlap.
  auto& special = SideButton(root, "SpecialOfferButton", "Hud/Offer", "Offer", right, {-110, 180})
                      .gameObject().AddComponent<economy::SpecialOfferButtonController>();
  auto& doubleOffer = SideButton(root, "DoubleOfferButton", "Hud/Offer", "Double", right, {-110, -20})
                          .gameObject().AddComponent<economy::DoubleOfferButtonController>();
  auto& decorative = SideButton(root, "DecorativeDoubleOfferButton", "Hud/Offer", "Decor", right, {-110, -220})
                         .gameObject().AddComponent<economy::DecorativeDoubleOfferButtonController>();
  InjectInto(c, special);
  InjectInto(c, doubleOffer);
  InjectInto(c, decorative);
  // Below the offers the lucky wheel, hidden until the wheel is active.
  auto& luckyWheel = live_events::BuildLuckyWheelButton(root);
  Anchor(luckyWheel.gameObject(), right);
  luckyWheel.gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {-110, -420};
  // The wheel's timer is a component of its own and gets its own injection, ahead of the wheel
  // that points to it.
  InjectInto(c, *luckyWheel.timer);
  InjectInto(c, luckyWheel);
  // Atop the right column, across from the settings: the maps, once switching maps is unlocked.
  GameObject& mapHolder = Child(root, "MapButton");
  Place(mapHolder, {150, 150}, {-110, 580});
  Anchor(mapHolder, right);
  // The controller sits on the holder and not on the button, so it stays active even when the
  // button inside is switched off.
  auto& maps = mapHolder.AddComponent<MapButtonController>();
  maps.mapButton = &SideButton(mapHolder, "Button", "Hud/Map", "Maps", {0.5f, 0.5f}, {});
  InjectInto(c, maps);

  // Down the left side: the update, inbox, referral and wardrobe buttons.
  const Vector2 left{0.0f, 0.5f};
  // The holder is what later joins the left column, while the button inside goes to the canvas
  // controller as its update button. The column can therefore move the holder whether or not the
  // button is showing.
  GameObject& updateHolder = Child(root, "UpdateButtonHolder");
  Place(updateHolder, {150, 150}, {110, 380});
  Anchor(updateHolder, left);
  gui::Button& update = SideButton(updateHolder, "UpdateButton", "Hud/Update", "Update", {0.5f, 0.5f}, {});
  gui::Button& inboxButton = SideButton(root, "InboxButton", "Hud/Inbox", "Inbox", left, {110, 180});
  auto& inbox = inboxButton.gameObject().AddComponent<InboxButtonController>();
  inbox.button = &inboxButton;
  GameObject& unread = Badge(inboxButton.gameObject(), "UnreadBadge", "button_orange", {50, 50}, 50);
  inbox.unreadLetterText = &Label(unread, "Count", 30, {50, 50}, {}, Color::White());
  InjectInto(c, inbox);
  gui::Button& referralButton = SideButton(root, "ReferralButton", "Hud/Referral", "Friends", left, {110, -20});
  auto& referral = referralButton.gameObject().AddComponent<ReferralButtonController>();
  referral.button = &referralButton;
  InjectInto(c, referral);
  auto& wardrobe = SideButton(root, "WardrobeButton", "Hud/Wardrobe", "Wardrobe", left, {110, -220})
                       .gameObject().AddComponent<WardrobeButtonController>();
  InjectInto(c, wardrobe);
  // Under the wardrobe the fashion game, with its countdown and the cash a won level earned.
  gui::Button& fashionPress = SideButton(root, "FashionGameButton", "Board/RingBox", "Fashion", left, {110, -820});
  auto& fashion = fashionPress.gameObject().AddComponent<side_games::FashionGameButtonController>();
  fashion.button = &fashionPress;
  GameObject& fashionTimer = Child(fashionPress.gameObject(), "Timer");
  Place(fashionTimer, {200, 40}, {0, 92});
  fashion.timerController = &fashionTimer.AddComponent<ui::TimerController>();
  fashion.timerController->remainedTimeText = &Label(fashionTimer, "Time", 26, {200, 40}, {}, Color::White());
  // Days and time are written to the same label, so the countdown takes up one line whichever form
  // is in use. With the default pattern "{0} days", a value of 3 reads "3 days".
  fashion.timerController->remainedDaysText = fashion.timerController->remainedTimeText;
  fashion.timerController->remainedDaysLabel.tableEntryReference.key = "timer.days";
  fashion.timerController->remainedDaysLabel.defaultValue = "{0} days";
  GameObject& fashionCash = Child(fashionPress.gameObject(), "CollectedItems");
  Place(fashionCash, {140, 50}, {150, 0});
  fashion.collectedItemsCanvasGroup = &fashionCash.AddComponent<gui::CanvasGroup>();
  fashion.collectedItemsAmountText = &Label(fashionCash, "Amount", 40, {140, 50}, {}, Gold);
  // Switched off last, after the group and the amount label have been built and stored in the
  // controller.
  fashionCash.SetActive(false);
  // The manager is optional. Without it the button is still built and injected but gets no click
  // handler here. The handler captures a bare pointer, so the manager has to live as long as the
  // button can be pressed.
  if (auto* fashionMeta = c.TryResolve<FashionGameMetaManager>())
    fashion.SetOnClick([fashionMeta] { fashionMeta->OnFashionButtonClicked(); });
  InjectInto(c, fashion);
  fashion.Bind();
  // Below them the welcome-back gift, shown while one waits.
  GameObject& welcomeBackHolder = Child(root, "WelcomeBackButtonHolder");
  Place(welcomeBackHolder, {150, 150}, {110, -420});
  Anchor(welcomeBackHolder, left);
  auto& welcomeBack = welcomeBackHolder.AddComponent<WelcomeBackButtonController>();
  welcomeBack.button = &SideButton(welcomeBackHolder, "WelcomeBackButton", "Hud/WelcomeBack", "Gift", {0.5f, 0.5f}, {});
  // Only the button starts inactive. Its holder stays active, so the controller on it can run and
  // bring the button up when a gift is waiting.
  welcomeBack.button->gameObject().SetActive(false);
  InjectInto(c, welcomeBack);

  // Under them on the left the medal race, shown while the race runs.
  GameObject* medalRace = engine::Resources::TryInstantiate(live_events::MedalRaceButtonPath, &root.transform());
  // A null result means the button could not be instantiated, and the HUD goes on without it. The
  // pointer is tested again when the left column is filled.
  if (medalRace != nullptr) {
    medalRace->SetName("MedalRaceButton");
    Anchor(*medalRace, left).anchoredPosition = {110, -620};
    // Passing true includes components on inactive children. They need their services as well,
    // because such a child may be switched on later.
    for (di::IInjectable* component : medalRace->GetComponentsInChildren<di::IInjectable>(true)) {
      // typeid on the dereferenced pointer gives the component's run-time type, not IInjectable,
      // so each injector is made for the actual class. The other instantiated buttons below are
      // injected the same way.
      di::Injector in(c, typeid(*component));
      component->Inject(in);
    }
  }

  // Under the bars, the races', the instant showdown's and the prize in box's buttons, each shown while its
  // event runs.
  const std::pair<const char*, const char*> races[] = {{live_events::KnightRaceButtonPath, "KnightRaceButton"},
                                                       {live_events::SpaceRaceButtonPath, "SpaceRaceButton"},
                                                       {live_events::InstantShowDownButtonPath, "InstantShowDownButton"},
                                                       {live_events::PrizeInBoxButtonPath, "PrizeInBoxButton"}};
  float raceX = -330;
  for (const auto& [path, name] : races) {
    const float x = raceX;
    // The slot is used up before the null check, so a button that fails to load leaves a gap and
    // the others do not shift. The four slots are -330, -110, 110 and 330; without the second, the
    // third still stands at 110.
    raceX += 220;
    GameObject* race = engine::Resources::TryInstantiate(path, &root.transform());
    if (race == nullptr) continue;
    race->SetName(name);
    Anchor(*race, {0.5f, 1.0f}).anchoredPosition = {x, -250};
    for (di::IInjectable* component : race->GetComponentsInChildren<di::IInjectable>(true)) {
      di::Injector in(c, typeid(*component));
      component->Inject(in);
    }
  }

  // Under the races' row, the new mission's button, shown while its event is active.
  if (GameObject* newMission = engine::Resources::TryInstantiate(live_events::NewMissionHudButtonPath, &root.transform())) {
    newMission->SetName("NewMissionButton");
    Anchor(*newMission, {0.5f, 1.0f}).anchoredPosition = {0, -420};
    // Its bar's flights turn about the screen's middle and its sides.
    if (auto* bar = newMission->GetComponentInChildren<live_events::NewMissionProgressBarController>(true)) {
      // Makes a one-unit marker under the root and returns its transform. Being anchored to the
      // screen's middle or sides, the markers keep their place relative to those edges at any
      // screen width.
      auto point = [&root](const char* name, Vector2 anchor, Vector2 at) {
        GameObject& spot = Child(root, name);
        Place(spot, {1, 1});
        Anchor(spot, anchor).anchoredPosition = at;
        return &spot.transform();
      };
      bar->middleOfScreenPoint = point("NewMissionMiddleOfScreen", {0.5f, 0.5f}, {0, 60});
      // The right and left markers mirror each other: 90 units in from their own edge and 320
      // above the middle. All four are set before the button's components are injected.
      bar->animationCurveControlPointRight = point("NewMissionControlRight", {1.0f, 0.5f}, {-90, 320});
      bar->animationCurveControlPointLeft = point("NewMissionControlLeft", {0.0f, 0.5f}, {90, 320});
      bar->animationCurveControlPointPlayButton = point("NewMissionControlPlayButton", {1.0f, 0.5f}, {-110, -320});
    }
    for (di::IInjectable* component : newMission->GetComponentsInChildren<di::IInjectable>(true)) {
      di::Injector in(c, typeid(*component));
      component->Inject(in);
    }
  }

  // Under them, the buttons the events' HUD-button modules ask for, in a row (the ticket leaderboard's, the
  // lava quest's and the super ball's).
  GameObject& eventButtons = Child(root, "LiveEventHudButtons");
  Place(eventButtons, {460, 150}, {0, -590});
  Anchor(eventButtons, {0.5f, 1.0f});
  // The layout group positions its children itself, centred and 20 apart. Unlike the races above,
  // these buttons have no fixed slots, so the row closes up around however many there are.
  auto& eventRow = eventButtons.AddComponent<gui::HorizontalLayoutGroup>();
  eventRow.spacing = 20;
  eventRow.childAlignment = gui::TextAnchor::MiddleCenter;
  InjectInto(c, eventButtons.AddComponent<LiveEventHudButtonsHost>());

  // The passes' buttons on the right, under the offers: hidden until their event runs.
  PassButton<live_events::SeasonPassButtonController, live_events::SeasonPassFacade>(
      c, root, "SeasonPassButton", "seasonPassGoldenTicket", "Pass", right, {-110, -420});
  PassButton<live_events::RewardPassHudButtonController, live_events::RewardPassFacade>(
      c, root, "RewardPassButton", "rewardPassCollectiveItemAddOn", "Rewards", right, {-110, -620});

  // The settings button heads the left column; its badge is the social badge.
  gui::Button& settings = PressButton(root, "SettingsButton", "button_settings", {130, 130}, {110, 580});
  Anchor(settings.gameObject(), left);
  auto& settingsButton = settings.gameObject().AddComponent<SettingsButtonController>();
  settingsButton.settingsButton = &settings;
  GameObject& settingsBadge = Child(settings.gameObject(), "Badge");
  Place(settingsBadge, {36, 36}, {48, 48});
  Picture(settingsBadge, "white", Color{0.9f, 0.2f, 0.2f, 1.0f});
  settingsButton.badge = &Hidden(settingsBadge);
  InjectInto(c, settingsButton);

  // Added after the side buttons because it is given pointers to many of them, and it needs its
  // columns filled before it is injected.
  auto& canvas = root.AddComponent<MainCanvasController>();
  _mainCanvas = engine::Ref<MainCanvasController>(&canvas);
  canvas.canvasGroup = &group;
  canvas.updateButton = &update;
  canvas.specialOfferButtonController = &special;
  canvas.doubleOfferButtonController = &doubleOffer;
  canvas.decorativeDoubleOfferButtonController = &decorative;
  canvas.mainWorldInboxButton = &inbox;
  canvas.referralButtonController = &referral;
  canvas.wardrobeButtonController = &wardrobe;
  // These are the rects that move together as the right column. The lists have to be complete
  // before the activation batch ends, since the columns are measured in Awake. A button added to a
  // side slides with it only if it is listed here or in the left list.
  for (GameObject* side : {&video.gameObject(), &special.gameObject(), &doubleOffer.gameObject(), &decorative.gameObject(),
                           &luckyWheel.gameObject()})
    canvas.rightSideObjects.emplace_back(side->GetComponent<gui::RectTransform>());
  // For the update and welcome-back buttons the holder is listed, not the button, because the
  // holder is the object anchored to the screen's side.
  for (GameObject* side :
       {&settings.gameObject(), &updateHolder, &inbox.gameObject(), &referral.gameObject(), &wardrobe.gameObject(), &welcomeBackHolder,
        &fashion.gameObject()})
    canvas.leftSideObjects.emplace_back(side->GetComponent<gui::RectTransform>());
  if (medalRace != nullptr) canvas.leftSideObjects.emplace_back(medalRace->GetComponent<gui::RectTransform>());
  canvas.rightSideOffset = SideOffset;
  canvas.leftSideOffset = SideOffset;
  InjectInto(c, canvas);
  // Nothing differs in the iOS isolate mode on this platform's HUD yet; the controller holds the lists.
  InjectInto(c, root.AddComponent<MainCanvasIsolateModeController>());
  InjectInto(c, root.AddComponent<MetaSceneBackController>());

  // The task list button, at the foot on the right.
  gui::Button& button = PressButton(root, "TaskListButton", "button_green", {220, 220}, {-150, 150});
  Anchor(button.gameObject(), {1.0f, 0.0f});
  Label(button.gameObject(), "Label", 44, {220, 100}, {0, -60}, Color::White()).SetText("Tasks");
  GameObject& clipboard = Child(button.gameObject(), "Icon");
  Place(clipboard, {110, 110}, {0, 30});
  Picture(clipboard, "icon_star");
  GameObject& badge = Child(button.gameObject(), "NotifBadge");
  Place(badge, {60, 60}, {85, 85});
  Picture(badge, "button_orange");
  Label(badge, "Mark", 44, {60, 60}, {}, Color::White()).SetText("!");
  auto& controller = button.gameObject().AddComponent<TaskListButtonController>();
  controller.button = &button;
  controller.notifBadge = &badge;
  // The button's own transform, so the icon, the badge and the day bar, which are all its
  // children, move along with any shake.
  controller.shakerTransform = &button.transform();
  InjectInto(c, controller);

  // The day's bar and number under the button.
  GameObject& dayBar = Child(button.gameObject(), "DayBar");
  Place(dayBar, {220, 70}, {0, 150});
  auto& bar = dayBar.AddComponent<TaskListButtonProgressBarController>();
  GameObject& sliderObject = Child(dayBar, "Slider");
  Place(sliderObject, {200, 24}, {0, -18});
  Picture(sliderObject, "panel", Color{0.3f, 0.22f, 0.15f, 1.0f});
  GameObject& fill = Child(sliderObject, "Fill");
  // The slider stretches its fill between its anchors: the fill adds no size of its own.
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "panel", Color{1.0f, 0.8f, 0.25f, 1.0f});
  auto& slider = sliderObject.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  // The slider only displays progress. Left interactable, it would let the player drag the value.
  slider.interactable = false;
  bar.slider = &slider;
  // Placed over the slider with the same size and position, and created after it so that the text
  // is drawn on top of the fill.
  bar.progressPercentage = &Label(dayBar, "Percentage", 22, {200, 24}, {0, -18}, Color::White());
  bar.dayNumberText = &Label(dayBar, "DayNumber", 30, {220, 36}, {0, 16}, Color::White());
  InjectInto(c, bar);

  // The mission leagues' buttons, below the offers on the right; each shows itself while its league runs.
  if (c.TryResolve<live_events::SquidGameScreenData>() != nullptr) {
    const std::pair<const char*, const char*> leagues[] = {{live_events::SquidGameButtonPath, "SquidGameButton"},
                                                           {live_events::NewSquidGameButtonPath, "NewSquidGameButton"}};
    float y = -640;
    for (const auto& [path, name] : leagues) {
      GameObject* league = engine::Resources::TryInstantiate(path, &root.transform());
      if (league == nullptr) continue;
      league->SetName(name);
      // Anchored to the top right corner, unlike the right column, which hangs from mid-height, so
      // y counts down from the top of the screen.
      Anchor(*league, {1, 1}).anchoredPosition = {-110, y};
      for (di::IInjectable* component : league->GetComponentsInChildren<di::IInjectable>(true)) {
        di::Injector in(c, typeid(*component));
        component->Inject(in);
      }
      // Reached only after a button was really made, so here a missing one leaves no gap. Normally
      // they stand at -640 and -810; if the first fails to load, the second takes -640.
      y -= 170;
    }
  }

  // The activation batch is still open at this point, so the translated texts are in place before
  // any Awake runs.
  WriteLabels();
  // The handler captures this, so it must not outlive the HUD. The returned id is kept so that
  // Dispose can remove exactly this subscription.
  if (_strings != nullptr) _localeHandler = _strings->OnLocaleSelected.Add([this] { WriteLabels(); });
}

void MapHud::Dispose() {
  // An id of 0 means that nothing was subscribed. The handler is removed before the tree is
  // destroyed, and clearing the id makes a second Dispose harmless.
  if (_strings != nullptr && _localeHandler != 0) _strings->OnLocaleSelected.Remove(_localeHandler);
  _localeHandler = 0;
  // Destroyed at once instead of at the end of the frame. The root may already be gone, in which
  // case only the references are cleared.
  if (GameObject* root = _root.Get()) engine::Engine::Current().DestroyImmediate(*root);
  _root.Reset();
  _mainCanvas.Reset();
}

}  // namespace tilvane::meta
