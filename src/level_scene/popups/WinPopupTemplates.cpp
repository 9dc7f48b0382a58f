/*
 * Builds the win popups and the piggy-bank reward in code and registers them as resource
 * templates. The win popups share one builder; a parsed layout supplies their texts, header and
 * optional reward groups, and the id picks the prefab path each is registered under. Building
 * wires child objects into the public pointers that the controllers read later, so a part left out
 * must be one its controller accepts as null. Registration loads the layouts once, while each
 * template keeps its own copy for when it is built.
 */
#include "level_scene/popups/WinPopupTemplates.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/NLWinCanvasLuckyBetController.h"
#include "level_scene/popups/NLWinCanvasMedalRewardController.h"
#include "level_scene/popups/PiggyBankRewardController.h"
#include "level_scene/popups/PopupLayoutIds.h"
#include "level_scene/popups/WinCanvasCashController.h"
#include "level_scene/popups/WinCanvasCoinController.h"
#include "level_scene/popups/WinCanvasCollectiveItemAddOnController.h"
#include "level_scene/popups/WinCanvasIslandTreasureController.h"
#include "level_scene/popups/WinCanvasLuckyBetController.h"
#include "live_events/screens/MissionsIconController.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "live_events/screens/RopeTemplate.h"
#include "level_scene/popups/WinCanvasMRTicketController.h"
#include "level_scene/popups/WinCanvasMissionController.h"
#include "level_scene/popups/WinCanvasReferralShareCodeController.h"
#include "level_scene/popups/WinCanvasStarController.h"
#include "level_scene/popups/WinPopupController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/json/JsonFields.h"
#include "ui/kit/CashBarController.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Names the resource to load and also serves as the source in load errors.
constexpr const char* LayoutsPath = "ui/WinPopupLayouts";
// Over the level's heads-up display and its booster bar.
constexpr int SortingOrder = 20;

// Gives both kinds of popup the same base: a full-screen rect, a canvas with its own sorting
// order, and a backdrop of 60% black. Builders call it before adding their own children.
GameObject& Root(GameObject& root) {
  // Made under the level's canvas: the popup covers the whole screen, its bars at the top edge.
  root.AddComponent<gui::RectTransform>().StretchToParent();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.6f}, true);
  return root;
}

// A balance bar along the top of the screen, `x` from its middle, with the icon rewards fly to.
template <class Bar>
Bar& TopBar(GameObject& root, const char* name, const char* icon, const char* amount, float x) {
  GameObject& bar = Child(root, name);
  auto& rect = Place(bar, {300, 90});
  // Both anchors sit at the top middle, so the position counts from there: the star bar's x of
  // -330 puts it 330 left of the middle and 80 below the edge.
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.anchoredPosition = {x, -80};
  Picture(bar, "pill");
  GameObject& barIcon = Child(bar, "Icon");
  Place(barIcon, {80, 80}, {-110, 0});
  Picture(barIcon, icon);
  // Any type used as Bar needs `coinText` and `target` members; the coin and cash bars both go
  // through here.
  auto& controller = bar.AddComponent<Bar>();
  controller.coinText = &Label(bar, amount, 40, {200, 80}, {30, 0});
  controller.target = &barIcon.transform();
  return controller;
}

// Returns the group to fade and writes its label through `text`, so one call fills both of a
// controller's pointers.
gui::CanvasGroup& Doubling(GameObject& parent, const char* name, engine::Vector2 at, gui::Text*& text) {
  GameObject& group = Child(parent, name);
  Place(group, {220, 90}, at);
  Picture(group, "pill", Color{0.95f, 0.6f, 0.15f, 1.0f});
  text = &Label(group, "Amount", 40, {200, 80}, {}, Color{0.2f, 0.1f, 0.0f, 1.0f});
  // Clear until a lucky bet's doubling fades it in; without one it goes unseen.
  auto& fade = group.AddComponent<gui::CanvasGroup>();
  fade.alpha = 0.0f;
  return fade;
}

// Assembles one win popup on an empty root. The controller is added early because each part below
// is stored in its pointers or its canvas list as it is made; the order of the `push_back` calls
// is the order in which the popup calls the canvases.
void BuildWinPopup(GameObject& root, const WinPopupLayout& layout) {
  root.SetName("WinPopup");
  Root(root);
  auto& popup = root.AddComponent<WinPopupController>();
  // The group sits on the root, so the opening fade takes in the bars and the backdrop as well as
  // the panel.
  popup.popupGroup = &root.AddComponent<gui::CanvasGroup>();

  // The bars are 300 wide with centres 330 apart, which leaves 30 between neighbours.
  auto& coinBar = TopBar<ui::CoinBarController>(root, "CoinBar", "icon_coin", "Coins", 0);
  auto& starBar = TopBar<ui::CoinBarController>(root, "StarBar", "icon_star", "Stars", -330);
  auto& cashBar = TopBar<ui::CashBarController>(root, "CashBar", "icon_cash", "Cash", 330);

  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 1000}, {0, -40});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  Place(header, {700, 130}, {0, 440});
  Picture(header, layout.headerSprite.c_str());
  gui::Text& title = Label(header, "Title", 46, {660, 120}, {}, Color::White());
  title.SetText(layout.title);
  // A layout without a curve keeps a straight title.
  if (layout.titleCurve) layout.titleCurve->AddTo(title);
  // Built before the mission reward, which looks up its missions icon on this rope.
  popup.rope = &live_events::BuildRope(panel, {-420, 370});

  // Holds what should vanish together once the rewards are shown. The share code, treasure,
  // mission reward and continue button hang on the panel instead, so hiding this object leaves
  // them in place.
  GameObject& contents = Child(panel, "Contents");
  Place(contents, {880, 700}, {0, 60});
  popup.contents = &contents.AddComponent<gui::CanvasGroup>();

  // One row of rewards: the star, the coins, the fashion cash and the event's own (tickets or medals).
  // The star the level earned, over the coins it paid; cash and an event's reward beside them below.
  GameObject& stars = Child(contents, "Star");
  Place(stars, {260, 260}, {0, 190});
  auto& star = stars.AddComponent<WinCanvasStarController>();
  star.starBar = &starBar;
  GameObject& starIcon = Child(stars, "Icon");
  Place(starIcon, {200, 200}, {0, 0});
  Picture(starIcon, "icon_star");
  // The icon alone flies, not the whole canvas, so the sparkles can be switched off separately as
  // it leaves.
  star.star = &starIcon.transform();
  GameObject& sparkles = Child(stars, "Sparkles");
  Place(sparkles, {260, 260}, {0, 0});
  Picture(sparkles, "icon_sparkle");
  star.idleEffects = &sparkles;
  popup.rewardControllers.push_back(&star);

  GameObject& coins = Child(contents, "Coins");
  Place(coins, {360, 140}, {0, -20});
  auto& coin = coins.AddComponent<WinCanvasCoinController>();
  // The popup waits for the canvas marked here. The star, ticket and pass-item canvases ignore
  // their completion, so moving the mark to one of them would stop the popup after the tap.
  coin.isMainReward = true;
  coin.coinBar = &coinBar;
  GameObject& spin = Child(coins, "Coin");
  Place(spin, {110, 110}, {-80, 0});
  Picture(spin, "icon_coin");
  // The skeleton sits on the icon's own object, so the spin leaves the amount label beside it
  // alone.
  coin.coinAnimation = &spin.AddComponent<anim::SkeletonAnimation>();
  coin.coinAnimation->skeletonDataName = "win_coin";
  coin.amountText = &Label(coins, "Amount", 64, {180, 100}, {90, 0});
  popup.rewardControllers.push_back(&coin);

  GameObject& cashes = Child(contents, "Cash");
  Place(cashes, {200, 200}, {-170, -190});
  auto& cash = cashes.AddComponent<WinCanvasCashController>();
  cash.cashBar = &cashBar;
  GameObject& cashIcon = Child(cashes, "Icon");
  Place(cashIcon, {110, 110}, {0, 30});
  Picture(cashIcon, "icon_cash");
  cash.cashAnimation = &cashIcon.AddComponent<anim::SkeletonAnimation>();
  cash.cashAnimation->skeletonDataName = "win_coin";
  cash.amountText = &Label(cashes, "Amount", 48, {200, 70}, {0, -60});
  popup.rewardControllers.push_back(&cash);

  // Tickets and medals are placed at the same spot, (170, -190), level with the cash at (-170,
  // -190); a layout that turns on both would draw them over each other.
  if (layout.hasTickets) {
    GameObject& tickets = Child(contents, "Tickets");
    Place(tickets, {200, 200}, {170, -190});
    auto& ticket = tickets.AddComponent<WinCanvasMRTicketController>();
    // The order matters: the ticket controller uses the number of losses as the index, with the
    // last entry for 3 or more.
    ticket.medalSprites = {"medal_gold", "medal_silver", "medal_bronze", "medal_fourth"};
    GameObject& medal = Child(tickets, "Medal");
    Place(medal, {160, 160}, {0, 30});
    // Gold is just the starting picture; the controller's Start replaces it with the medal for the
    // race's losses.
    ticket.medalImage = &Picture(medal, ticket.medalSprites[0]);
    ticket.ticketText = &Label(tickets, "Tickets", 48, {120, 70}, {-30, -100});
    ticket.extraText = &Label(tickets, "Extra", 36, {100, 70}, {70, -100});
    popup.rewardControllers.push_back(&ticket);
  }

  if (layout.hasMedals) {
    GameObject& medals = Child(contents, "Medals");
    Place(medals, {200, 200}, {170, -190});
    GameObject& medalIcon = Child(medals, "Icon");
    Place(medalIcon, {160, 160}, {0, 30});
    Picture(medalIcon, "medal_gold");
    // Made before the reward canvas, which is given a pointer to it below.
    auto& nlBet = medals.AddComponent<NLWinCanvasLuckyBetController>();
    nlBet.x2MedalContainer = &Doubling(medals, "x2Medals", {0, -180}, nlBet.x2MedalText);
    auto& reward = medals.AddComponent<NLWinCanvasMedalRewardController>();
    reward.rewardText = &Label(medals, "Amount", 48, {200, 70}, {0, -100});
    GameObject& extra = Child(medals, "ExtraMoves");
    Place(extra, {120, 60}, {70, 110});
    reward.extraMoveReward = &extra;
    // The extra-move tag has a group of its own, so it can fade without the medal and its amount.
    reward.extraMoveGroup = &extra.AddComponent<gui::CanvasGroup>();
    reward.extraText = &Label(extra, "Amount", 36, {120, 60}, {}, Color::White());
    reward.luckyBet = &nlBet;
  }

  // Built for each layout, whatever passes run; the controller hides the frames that do not apply
  // when it starts.
  GameObject& items = Child(contents, "PassItems");
  Place(items, {880, 110}, {0, -300});
  auto& addOn = items.AddComponent<WinCanvasCollectiveItemAddOnController>();
  GameObject& seasonPass = Child(items, "SeasonPass");
  Place(seasonPass, {260, 100}, {-200, 0});
  Picture(seasonPass, "pill");
  // The label is a child of its frame, so hiding one pass's frame takes its count along and leaves
  // the other pass alone.
  addOn.seasonPassFrame = &seasonPass;
  addOn.seasonPassText = &Label(seasonPass, "Amount", 40, {240, 90}, {});
  GameObject& rewardPass = Child(items, "RewardPass");
  Place(rewardPass, {260, 100}, {200, 0});
  Picture(rewardPass, "pill");
  addOn.rewardPassFrame = &rewardPass;
  addOn.rewardPassText = &Label(rewardPass, "Amount", 40, {240, 90}, {});
  popup.rewardControllers.push_back(&addOn);

  // Not a reward canvas, so it stays out of the list; the popup reaches it through its own pointer
  // when continue appears.
  auto& luckyBet = contents.AddComponent<WinCanvasLuckyBetController>();
  luckyBet.x2CoinContainer = &Doubling(contents, "x2Coins", {0, -110}, luckyBet.x2CoinText);
  // The lucky-bet controller has no field for a cash label, but Doubling needs somewhere to write
  // one, so it goes to a local that is not used again.
  gui::Text* cashDoubling = nullptr;
  luckyBet.x2CashContainer = &Doubling(contents, "x2Cash", {-330, -190}, cashDoubling);
  // Lies exactly over the season-pass pill: the row is at (0, -300) and the pill at (-200, 0)
  // inside it, which gives (-200, -300). The reward pass's doubling matches its pill at (200,
  // -300) in the same way, so moving the row means moving these too.
  luckyBet.x2CollectiveItemContainer =
      &Doubling(contents, "x2SeasonPassItems", {-200, -300}, luckyBet.x2CollectiveItemText);
  luckyBet.x2CollectiveItemRewardPassContainer =
      &Doubling(contents, "x2RewardPassItems", {200, -300}, luckyBet.x2CollectiveItemRewardPassText);
  popup.winCanvasLuckyBetController = &luckyBet;

  // Always built, since the won level is not known here; the controller destroys the object in
  // Start when the level is not listed.
  GameObject& shareCode = Child(panel, "ShareCode");
  Place(shareCode, {700, 60}, {0, -305});
  shareCode.AddComponent<WinCanvasReferralShareCodeController>();
  Label(shareCode, "Label", 34, {700, 60}, {}).SetText(layout.shareCodeText);

  GameObject& treasure = Child(panel, "IslandTreasure");
  Place(treasure, {880, 700}, {0, 60});
  auto& chest = treasure.AddComponent<WinCanvasIslandTreasureController>();
  GameObject& box = Child(treasure, "Chest");
  // The chest starts low on the right, and opening it moves the anchored position to (0, 0), the
  // middle of this area. The rect is kept for that move.
  chest.chestRect = &Place(box, {220, 220}, {320, -260});
  chest.chest = &box.AddComponent<anim::SkeletonAnimation>();
  chest.chest->skeletonDataName = "island_chest";
  chest.collectButton = &PressButton(treasure, "CollectButton", "button_green", {360, 120}, {0, -220});
  // On the button's own object, so the button and its label fade in together.
  chest.collectGroup = &chest.collectButton->gameObject().AddComponent<gui::CanvasGroup>();
  Label(chest.collectButton->gameObject(), "Label", 48, {340, 110}, {}, Color::White()).SetText("Collect");
  popup.winCanvasIslandTreasureController = &chest;

  GameObject& missions = Child(panel, "MissionReward");
  Place(missions, {700, 500}, {0, 60});
  Picture(missions, "panel_light");
  auto& mission = missions.AddComponent<WinCanvasMissionController>();
  // Covers the whole mission panel, which the controller makes clear in Start and fades in when
  // the reward opens.
  mission.group = &missions.AddComponent<gui::CanvasGroup>();
  GameObject& content = Child(missions, "Rewards");
  Place(content, {600, 200}, {0, 80});
  // A nested group, so the list can fade out for a chest-type step while the panel and the collect
  // button stay.
  mission.rewardsContent = &content.AddComponent<gui::CanvasGroup>();
  mission.collectButton = &PressButton(missions, "CollectButton", "button_green", {360, 120}, {0, -160});
  Label(mission.collectButton->gameObject(), "Label", 48, {340, 110}, {}, Color::White()).SetText("Collect");
  // The rope may have no missions icon. The pointer then stays null, and the mission controller
  // opens without it and completes directly on the tap.
  if (popup.rope != nullptr && popup.rope->missionsIconController != nullptr) {
    mission.missionsIcon =
        popup.rope->missionsIconController->gameObject().GetComponent<live_events::MissionsIconController>();
  }
  popup.winCanvasMissionController = &mission;

  // Placed on the panel rather than in the contents, so it is still there after the rewards have
  // been hidden.
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {460, 140}, {0, -400});
  auto& label = Label(popup.continueButton->gameObject(), "Label", 56, {440, 130}, {}, Color::White());
  label.SetText(layout.continueLabel);
  // The group is on the label, not the button: the green button is visible from the start, and its
  // text fades in when tapping becomes possible.
  popup.continueText = &label.gameObject().AddComponent<gui::CanvasGroup>();
}

// Builds the piggy-bank reward, which has a fixed look and takes no layout. It shares the root
// setup with the win popups and wires the skeleton, labels and button into its controller.
void BuildPiggyBankReward(GameObject& root) {
  root.SetName("PiggyBankReward");
  Root(root);
  auto& view = root.AddComponent<PiggyBankRewardController>();
  GameObject& bank = Child(root, "PiggyBank");
  Place(bank, {420, 420}, {0, 80});
  view.piggyBank = &bank.AddComponent<anim::SkeletonAnimation>();
  view.piggyBank->skeletonDataName = "piggy_bank";
  view.rewardText = &Label(root, "Reward", 64, {300, 90}, {0, 360}, Color::White());
  GameObject& total = Child(root, "Total");
  Place(total, {360, 100}, {0, -220});
  Picture(total, "pill");
  // Covers the pill with both of its labels, so the amount and the "Full!" text fade as one.
  view.totalGroup = &total.AddComponent<gui::CanvasGroup>();
  view.totalText = &Label(total, "Amount", 48, {340, 90}, {});
  view.fullText = &Label(total, "Full", 44, {340, 90}, {});
  view.fullText->SetText("Full!");
  view.fastForwardButton = &PressButton(root, "FastForwardButton", "button_blue", {200, 100}, {300, -600});
  Label(view.fastForwardButton->gameObject(), "Label", 44, {180, 90}, {}, Color::White()).SetText(">>");
}

}  // namespace

// Maps a layout id to the prefab path held in `prefabs`. The list of members is passed side by
// side with WinPopupIds, so a new popup needs an entry in both.
const std::string& WinPopupPath(const app::UIPrefabs& prefabs, std::string_view id) {
  static constexpr std::array<std::string app::UIPrefabs::*, 6> Paths{
      &app::UIPrefabs::WinPopup, &app::UIPrefabs::HardLevelWinPopup,
      &app::UIPrefabs::SuperHardLevelWinPopup, &app::UIPrefabs::nlWinPopup,
      &app::UIPrefabs::clanHelpTeamMateWinLevelPopup, &app::UIPrefabs::medalRaceWinPopup};
  return LayoutPath(prefabs, WinPopupIds, Paths, id, "WinPopup", "win popup");
}

// Turns the layouts' JSON text into checked data, with `source` naming the text in errors. It
// registers nothing itself.
WinPopupLayouts ParseWinPopupLayouts(std::string_view text, const std::string& source) {
  json::FieldReader<app::ConfigLoadError> reader{source};
  const json::Json root = reader.Parse(text);
  // Tested before the fields are read, so a root that is an array or a plain value is reported as
  // such.
  if (!root.is_object()) reader.Fail("not a JSON object");
  WinPopupLayouts layouts;
  reader.ReadRoot(root, layouts);
  // Runs on the finished list, since the ids can be compared with the known ones once all layouts
  // are read.
  CheckLayoutIds(reader, layouts.layouts, WinPopupIds, "layouts", "win popup");
  return layouts;
}

// Can be called again: templates already registered are left alone. The piggy bank has its own
// test and comes first, because the early return below would otherwise skip it.
void RegisterWinPopupTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(prefabs.piggyBankCoreGame)) {
    engine::Resources::RegisterTemplate(prefabs.piggyBankCoreGame, BuildPiggyBankReward);
  }
  // One path answers for all the win popups, as they are registered together in the loop below.
  if (engine::Resources::HasTemplate(prefabs.WinPopup)) return;
  const auto text = engine::Resources::LoadText(LayoutsPath);
  // By now the piggy bank is registered but no win popup is, so a later call tries the layouts
  // again.
  if (!text) throw app::ConfigLoadError(LayoutsPath, "", "the file is missing");
  // All layouts are parsed and checked before the first is registered, so a bad one stops the
  // whole set. The loop keeps the returned object alive, which makes it fine to move each layout
  // out.
  for (WinPopupLayout& layout : ParseWinPopupLayouts(*text, LayoutsPath).layouts) {
    // Looked up before the move below, which may leave the layout's id empty.
    const std::string& path = WinPopupPath(prefabs, layout.id);
    // Each template owns its layout, because it is built later, when the parsed list is gone.
    engine::Resources::RegisterTemplate(path, [layout = std::move(layout)](GameObject& root) {
      BuildWinPopup(root, layout);
    });
  }
}

}  // namespace tilvane::level
