#include "ui/kit/UIViewTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/CinematicSceneController.h"
#include "ui/kit/FashionOfferPopupController.h"
#include "ui/kit/InstantShowDownRewardCanvasController.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/LuckyBetPopupController.h"
#include "ui/kit/LuckyWheelCustomRewardCanvasController.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"
#include "ui/kit/MissionsMainPopupController.h"
#include "ui/kit/NewMissionRewardItemController.h"
#include "ui/kit/NewMissionTargetItemController.h"
#include "ui/kit/ParrotPopupController.h"
#include "ui/kit/RewardViewTemplates.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/RocketCannonPopupController.h"
#include "ui/kit/SeasonPassExtraMoveBoosterPopupController.h"
#include "ui/kit/SeasonPassLifeLimitIncreasePopupController.h"
#include "ui/kit/SuperBallActivationController.h"
#include "ui/kit/TermsAndConditionsController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/LocalizedLabel.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/Text.h"
#include "platform/gui/Button.h"
#include "ui/kit/TermsOfUseAgreementPopupController.h"
#include "ui/kit/UpdatePromptPopupController.h"
#include "ui/kit/VideoPlayerController.h"

namespace tilvane::ui {
namespace {

// Screens of their own draw with the popups, above the map and the level.
constexpr int ScreenSortingOrder = 500;

template <class TView>
void Least(const std::string& path, bool ownCanvas) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [ownCanvas](engine::GameObject& root) {
    root.AddComponent<gui::RectTransform>();
    if (ownCanvas) root.AddComponent<gui::Canvas>().sortingOrder = ScreenSortingOrder;
    root.AddComponent<TView>();
  });
}

// A popup whose full view arrives with its feature: its title and a close button, so a player who meets it
// can always leave it.
template <class TView>
void LeastPopup(const std::string& path, const std::string& titleKey, const std::string& title) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [titleKey, title](engine::GameObject& root) {
    BuildTitledPopupFrame(root, titleKey, title);
    root.AddComponent<TView>();
  });
}

// The update prompt: the message, the update button and (for an optional update) the cancel button.
void RegisterUpdatePrompt(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    BuildTitledPopupFrame(root, "popup.newVersion", "New version");
    auto& prompt = root.AddComponent<UpdatePromptPopupController>();
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    if (engine::Transform* close = panel.transform().Find("CloseButton"))
      prompt.closeButton = close->gameObject().GetComponent<gui::Button>();
    gui::Text& message = Label(panel, "Message", 44, {760, 200}, {0, 40});
    message.SetText("A new version of the game is in the store.");
    LocalizedLabel::Attach(message, "settings.updatePrompt.message", "Settings");
    prompt.updateButton = &PressButton(panel, "UpdateButton", "button_green", {320, 120}, {180, -200});
    gui::Text& update = Label(prompt.updateButton->gameObject(), "Label", 44, {300, 110}, {}, engine::Color::White());
    update.SetText("Update");
    LocalizedLabel::Attach(update, "settings.update.update", "Settings");
    prompt.cancelButton = &PressButton(panel, "CancelButton", "button_blue", {320, 120}, {-180, -200});
    gui::Text& cancel = Label(prompt.cancelButton->gameObject(), "Label", 44, {300, 110}, {}, engine::Color::White());
    cancel.SetText("Later");
    LocalizedLabel::Attach(cancel, "settings.updatePrompt.later", "Settings");
  });
}

}  // namespace

void RegisterUIViewTemplates(const app::UIPrefabs& prefabs) {
  RewardViewTemplates::Register(prefabs);
  RegisterUpdatePrompt(prefabs.updatePrompt);
  Least<TermsAndConditionsController>(prefabs.termsAndConditionPopup, true);
  Least<TermsOfUseAgreementPopupController>(prefabs.termsAndConditionAgreementPopup, true);
  Least<CinematicSceneController>(prefabs.cinematic, true);
  Least<RewardsCanvasController>(prefabs.IslandTreasureRewards, true);
  Least<SuperBallActivationController>(prefabs.superBallActivationCanvas, true);
  Least<InstantShowDownRewardCanvasController>(prefabs.instantShowDownRewardCanvas, true);
  LeastPopup<IslandTreasurePopupController>(prefabs.IslandTreasurePopup, "popup.islandTreasure", "Island Treasure");
  Least<RewardsCanvasController>(prefabs.PrizeInBoxRewardsCanvas, true);
  LeastPopup<ParrotPopupController>(prefabs.ParrotProgressionEvent, "popup.parrot", "Parrot");
  LeastPopup<LuckyBetPopupController>(prefabs.luckyBetPopup, "popup.luckyBet", "Lucky Bet");
  LeastPopup<RocketCannonPopupController>(prefabs.rocketCannonPopup, "popup.rocketCannon", "Rocket Cannon");
  LeastPopup<MissionsMainPopupController>(prefabs.missionsMainPopup, "popup.missions", "Missions");
  Least<AvatarController>(prefabs.profileAvatar, false);
  Least<LuckyWheelCustomRewardCanvasController>(prefabs.luckyWheelRewardCanvas, true);
  Least<SeasonPassExtraMoveBoosterPopupController>(prefabs.seasonPassExtraMoveBoosterPopup, true);
  Least<SeasonPassLifeLimitIncreasePopupController>(prefabs.seasonPassLifeLimitIncreasePopup, true);
  Least<BaseSeasonPassPurchasePopupController>(prefabs.seasonPassPurchasePopup, true);
  Least<BaseSeasonPassPurchasePopupController>(prefabs.rewardPassPurchasePopup, true);
  if (!prefabs.miniGamePreLevelPopup.empty() && !engine::Resources::HasTemplate(prefabs.miniGamePreLevelPopup))
    engine::Resources::RegisterTemplate(prefabs.miniGamePreLevelPopup, MiniGamePreLevelPopupController::BuildTemplate);
  LeastPopup<FashionOfferPopupController>(prefabs.fashionOfferPopup, "popup.fashionOffer", "Fashion Offer");
  Least<VideoPlayerController>(prefabs.videoPlayerPrefab, true);
  Least<NewMissionTargetItemController>(prefabs.newMissionTargetItem, false);
  Least<NewMissionRewardItemController>(prefabs.newMissionRewardItem, false);
}

}  // namespace tilvane::ui
