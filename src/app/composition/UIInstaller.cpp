/*
 * Fills the application-wide container with the UI: managers and helper first, then the
 * registration of templates, then the view factories, then the smaller feature groups. Most
 * factories go through BindView, which takes the template path from a UIPrefabs field, binds the
 * view's factory under an optional id and has Record note the result for ViewFactories. Factories
 * that use a constant path, a separate factory class or widgets built in code are bound directly.
 * Inject has to run before InstallBindings, which reads the prefab record throughout.
 */
#include "app/composition/UIInstaller.h"

#include "app/config/BuildConfigs.h"
#include "app/config/Settings.h"
#include "app/config/UIPrefabs.h"
#include "app/splash/CinematicFactory.h"
#include "app/states/SceneLoadingController.h"
#include "app/states/TempSplashController.h"
#include "economy/screens/BuyItemPopupController.h"
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/screens/ShopScreenTemplates.h"
#include "live_events/screens/LiveEventInfoPopupController.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/LiveEventScreenTemplates.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/screens/MissionLeagueScreenTemplates.h"
#include "live_events/screens/LuckyWheelScreenTemplates.h"
#include "live_events/screens/MedalRaceScreenTemplates.h"
#include "live_events/screens/InstantShowDownScreenTemplates.h"
#include "live_events/screens/SmallEventScreenTemplates.h"
#include "live_events/screens/PrizeInBoxScreenTemplates.h"
#include "live_events/screens/LavaQuestScreenTemplates.h"
#include "live_events/screens/LavaQuestInfoPopupController.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/RaceScreenTemplates.h"
#include "level_scene/popups/LivesPopupFactory.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/PowerUpTutorialAccess.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/TypeName.h"
#include "ui/AccountInvalidatedPopupController.h"
#include "ui/EmailSignInPopupController.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/CinematicLoadingController.h"
#include "ui/kit/CinematicSceneController.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/EmailInputPopupController.h"
#include "ui/kit/ErrorMessageWithCatController.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/FashionOfferPopupController.h"
#include "ui/kit/InstantShowDownRewardCanvasController.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/LuckyBetPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"
#include "ui/kit/MissionsMainPopupController.h"
#include "ui/kit/NewMissionRewardItemController.h"
#include "ui/kit/NewMissionTargetItemController.h"
#include "ui/kit/ParrotPopupController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/ResourceItemController.h"
#include "live_events/screens/PassScreenTemplates.h"
#include "ui/kit/RewardBoxBadgeController.h"
#include "ui/kit/RewardBoxController.h"
#include "ui/kit/RewardItemController.h"
#include "ui/kit/CreditController.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/UpdatePromptPopups.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"
#include "ui/kit/RocketCannonPopupController.h"
#include "ui/kit/SeasonPassExtraMoveBoosterPopupController.h"
#include "ui/kit/SeasonPassLifeLimitIncreasePopupController.h"
#include "ui/kit/SimpleMessagePopupController.h"
#include "ui/kit/SuperBallActivationController.h"
#include "ui/kit/TermsAndConditionsController.h"
#include "ui/kit/TermsOfUseAgreementPopupController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"
#include "ui/kit/UIKitInstaller.h"
#include "ui/kit/UIKitTemplates.h"
#include "ui/kit/UIViewTemplates.h"
#include "ui/kit/UpdatePromptPopupController.h"
#include "ui/kit/VideoPlayerController.h"
#include "ui/kit/VideoPlayerManager.h"

namespace tilvane::app {
namespace {

// The name of a UIPrefabs field, from the record's own field list.
const char* FieldName(std::string UIPrefabs::*field) {
// A pointer to member carries no name, so the macro makes one comparison for each field of the
// list and returns its spelling: if tempSplash is listed, &UIPrefabs::tempSplash gives
// "tempSplash". A field that isn't in the list falls through to the empty text.
#define TILVANE_UI_PREFAB_NAME(name) \
  if (field == &UIPrefabs::name) return #name;
  TILVANE_UI_PREFABS_FIELDS(TILVANE_UI_PREFAB_NAME)
#undef TILVANE_UI_PREFAB_NAME
  return "";
}

// Keeps what follows the last scope mark: in tilvane::ui::LoadingController that mark is at index
// 11, so the text from 13 on, LoadingController, is left. A nested Factory would come out as just
// Factory, so Record passes the view's type and not the factory's.
std::string ClassName(const std::type_info& type) {
  std::string name = di::TypeName(type);
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

// The prefab record is required; the build settings may be missing, and their one use checks for
// null.
void UIInstaller::Inject(di::Injector& in) { in(_uiPrefabs).Optional(_buildConfigs); }

// Notes a binding but makes none, so it has to go with a bind of the same factory and id. Entries
// keep the order of the calls.
template <class TView, class TFactory>
void UIInstaller::Record(std::string UIPrefabs::*field, const char* id) {
  // A null id is stored as empty text, as std::string can't be built from null. The type_info
  // pointer stays valid because such objects last for the whole program.
  _viewFactories.push_back({ClassName(typeid(TView)), id ? id : "", FieldName(field), &typeid(TFactory)});
}

// The field serves twice: ->* reads the template path from the record, and Record turns the same
// pointer into the field's name. BindView<ErrorPopupController> with errorPopupSmall and SmallId
// thus binds ErrorPopupController::Factory under SmallId and records the view's name, that id and
// the field's name.
template <class TView>
void UIInstaller::BindView(std::string UIPrefabs::*field, const char* id) {
  auto builder = Container.BindFactory<typename TView::Factory>();
  // Only null means no id, which leaves the factory as the plain one for its view; an empty text
  // would still be passed on as an id.
  if (id != nullptr) builder.WithId(id);
  builder.FromComponentInNewTemplate(_uiPrefabs->*field);
  Record<TView, typename TView::Factory>(field, id);
}

// Meant to run once per installer: a second run would add every entry to _viewFactories again.
void UIInstaller::InstallBindings() {
  using namespace ui;  // NOLINT: the views of the kit make up most of the list
  InstallManagers();
  Container.BindInterfacesAndSelfTo<ui::UIHelper>().AsSingle();

  // The kit's own templates first; the least ones stand only where no view has its own yet.
  RegisterUIKitTemplates(*_uiPrefabs);
  RegisterUIViewTemplates(*_uiPrefabs);
  // Registration and binding read the same field: tempSplash is registered here and bound by
  // BindView further down, so a changed path reaches both.
  TempSplashController::RegisterTemplate(_uiPrefabs->tempSplash);
  SceneLoadingController::RegisterTemplate(_uiPrefabs->SceneLoading);
  live_events::RegisterLiveEventScreenTemplates(*_uiPrefabs);
  live_events::RegisterMissionLeagueScreenTemplates(*_uiPrefabs);
  live_events::RegisterPassScreenTemplates(*_uiPrefabs);
  live_events::RegisterLuckyWheelScreenTemplates(*_uiPrefabs);
  live_events::RegisterMedalRaceScreenTemplates(*_uiPrefabs);
  live_events::RegisterRaceScreenTemplates(*_uiPrefabs);
  live_events::RegisterInstantShowDownScreenTemplates(*_uiPrefabs);
  live_events::RegisterSmallEventScreenTemplates();
  live_events::RegisterPrizeInBoxScreenTemplates(*_uiPrefabs);
  live_events::RegisterLavaQuestScreenTemplates(*_uiPrefabs);
  economy::RegisterShopScreenTemplates(*_uiPrefabs);

  BindView<LoadingController>(&UIPrefabs::Loading);
  BindView<TempSplashController>(&UIPrefabs::tempSplash);
  BindView<LoadingController>(&UIPrefabs::matchMakeLoading, UIEventManager::MatchMakeLoadingId);
  // These two build their own widgets in code; their factories are plain singles, which the server's account
  // flow reaches through its own interfaces.
  Container.Bind<AccountInvalidatedPopupController::Factory, server::IAccountInvalidatedPopups>().AsSingle();
  // No BindView ran for this factory, so the record is written by hand; the field only names the
  // template in the list, and no path is read from it here.
  Record<AccountInvalidatedPopupController, AccountInvalidatedPopupController::Factory>(
      &UIPrefabs::AccountInvalidatedPopup);
  Container.Bind<EmailSignInPopupController::Factory, server::IEmailSignInPopups>().AsSingle();
  Record<EmailSignInPopupController, EmailSignInPopupController::Factory>(&UIPrefabs::EmailSignInPopup);
  // The screen lives under the context's object and so survives the load it starts.
  BindView<SceneLoadingController>(&UIPrefabs::SceneLoading);
  BindView<EmailInputPopupController>(&UIPrefabs::emailInputPopupCanvas);
  BindView<MessagePopupController>(&UIPrefabs::MessagePopupCanvas);
  BindView<SimpleMessagePopupController>(&UIPrefabs::simpleMessagePopupCanvas);
  BindView<ConfirmationPopupController>(&UIPrefabs::ConfirmationPopupCanvas);
  BindView<UpdatePromptPopupController>(&UIPrefabs::updatePrompt);
  Container.BindInterfacesAndSelfTo<UpdatePromptPopups>().AsSingle();
  // Neither size is bound without an id here, so a caller names SmallId or LargeId.
  BindView<ErrorPopupController>(&UIPrefabs::errorPopupSmall, ErrorPopupController::SmallId);
  BindView<ErrorPopupController>(&UIPrefabs::errorPopupLarge, ErrorPopupController::LargeId);
  BindView<ErrorMessageWithCatController>(&UIPrefabs::errorPopupCat);
  BindView<economy::BuyItemPopupController>(&UIPrefabs::BuyItemPopup);
  BindView<economy::ShopCanvasController>(&UIPrefabs::ShopCanvas);
  BindView<live_events::LiveEventPopupController>(&UIPrefabs::liveEventPopup);
  // Same factory type as the plain live event popup above, told apart by the id. The path is a
  // constant and not a UIPrefabs field, so BindView doesn't fit and ViewFactories has no entry for
  // it.
  Container.BindFactory<live_events::LiveEventPopupController::Factory>()
      .WithId(live_events::LavaQuestPopupController::FactoryId)
      .FromComponentInNewTemplate(live_events::LavaQuestPopupPath);
  Container.BindFactory<live_events::LiveEventPopupController::Factory>()
      .WithId(live_events::SuperBallPopupController::FactoryId)
      .FromComponentInNewTemplate(live_events::SuperBallPopupPath);
  BindView<live_events::LavaQuestUserController>(&UIPrefabs::lavaQuestUser);
  Container.BindFactory<live_events::LiveEventInfoPopupController::Factory>()
      .WithId(live_events::LavaQuestInfoPopupController::FactoryId)
      .FromComponentInNewTemplate(live_events::LavaQuestInfoPopupPath);
  BindView<live_events::LiveEventInfoPopupController>(&UIPrefabs::liveEventInfoPopup);
  BindView<live_events::LeaderboardRecordController>(&UIPrefabs::liveEventLeaderboardRecord);
  BindView<TermsAndConditionsController>(&UIPrefabs::termsAndConditionPopup);
  BindView<TermsOfUseAgreementPopupController>(&UIPrefabs::termsAndConditionAgreementPopup);
  BindView<CreditController>(&UIPrefabs::Credit);
  BindView<CinematicSceneController>(&UIPrefabs::cinematic);
  // The splash plays the opening film on a first start; scripted and test runs start without it.
  if (!Settings::GetBool("developer", "skipCinematic", "TILVANE_SKIP_INTRO").value_or(false)) {
    // An unset switch counts as false, so the factory is bound by default. CinematicFactory is a
    // class of its own and not the view's nested Factory, so the component to create is named
    // here. With the switch on this binding is not made, and code that asks for the factory must
    // allow for that.
    Container.BindFactory<CinematicFactory>().FromComponentInNewTemplate<CinematicSceneController>(_uiPrefabs->cinematic);
  }
  // Registered whether or not the film is skipped. Without build settings the null check gives
  // false, the same as a build that isn't foreign.
  RegisterCinematicTrailerScene(_uiPrefabs->cinematic, _buildConfigs != nullptr && _buildConfigs->isForeign);
  Container.BindFactory<CinematicLoadingController::Factory>().FromComponentInNewTemplate(
      CinematicLoadingController::TemplatePath);
  // The plain rewards canvas, which an injection without an id asks for, such as those in
  // TournamentEventScreens; the canvas under PrizeInBoxId below has to be asked for by that id.
  BindView<RewardsCanvasController>(&UIPrefabs::IslandTreasureRewards);
  BindView<SuperBallActivationController>(&UIPrefabs::superBallActivationCanvas);
  BindView<RewardsCanvasTeamChestController>(&UIPrefabs::teamChestRewardCanvas);
  BindView<InstantShowDownRewardCanvasController>(&UIPrefabs::instantShowDownRewardCanvas);
  BindView<IslandTreasurePopupController>(&UIPrefabs::IslandTreasurePopup);
  BindView<RewardsCanvasController>(&UIPrefabs::PrizeInBoxRewardsCanvas, RewardsCanvasController::PrizeInBoxId);
  BindView<ParrotPopupController>(&UIPrefabs::ParrotProgressionEvent);
  BindView<LuckyBetPopupController>(&UIPrefabs::luckyBetPopup);
  BindView<RocketCannonPopupController>(&UIPrefabs::rocketCannonPopup);
  BindView<MissionsMainPopupController>(&UIPrefabs::missionsMainPopup);
  // Shares its view class with purchaseReward further down, which is the plain factory.
  BindView<PurchaseRewardController>(&UIPrefabs::FreeResourceAdPopup, PurchaseRewardController::FreeResourceAdId);
  // One view class with twelve templates: this plain one and eleven with an id each. A caller that
  // leaves out the id gets this layout, so a new layout needs a UIPrefabs field and an id of its
  // own.
  BindView<ResourceItemController>(&UIPrefabs::resourceItem);
  BindView<ResourceItemController>(&UIPrefabs::starterOfferItem, ResourceItemController::OfferId);
  BindView<ResourceItemController>(&UIPrefabs::specialOfferItem, ResourceItemController::SpecialOfferId);
  BindView<ResourceItemController>(&UIPrefabs::nLItem, ResourceItemController::NLId);
  BindView<ResourceItemController>(&UIPrefabs::luckyWheelItem, ResourceItemController::LuckyWheelId);
  BindView<ResourceItemController>(&UIPrefabs::progressiveDiscountItem, ResourceItemController::ProgressiveDiscountId);
  BindView<ResourceItemController>(&UIPrefabs::missionsItem, ResourceItemController::MissionsId);
  BindView<ResourceItemController>(&UIPrefabs::chainOfferResourceItem, ResourceItemController::ChainOfferId);
  BindView<ResourceItemController>(&UIPrefabs::endlessTreasureResourceItem, ResourceItemController::EndlessTreasureId);
  BindView<ResourceItemController>(&UIPrefabs::rewardBoxResourceItem, ResourceItemController::RewardBoxId);
  BindView<ResourceItemController>(&UIPrefabs::prizeInBoxResourceItem, ResourceItemController::PrizeInBoxId);
  BindView<ResourceItemController>(&UIPrefabs::newMissionResourceItem, ResourceItemController::NewMissionId);
  BindView<RewardItemController>(&UIPrefabs::RewardItem);
  BindView<RewardBoxController>(&UIPrefabs::rewardBox);
  BindView<RewardBoxController>(&UIPrefabs::purchaseRewardBox, RewardBoxController::PurchaseRewardId);
  BindView<PurchaseRewardController>(&UIPrefabs::purchaseReward);
  BindView<RewardBoxBadgeController>(&UIPrefabs::rewardBoxBadge);
  BindView<AvatarController>(&UIPrefabs::profileAvatar);
  BindView<economy::LuckyWheelCustomRewardCanvasController>(&UIPrefabs::luckyWheelRewardCanvas);

  // The groups come after the list above, so their records stand at the end of ViewFactories.
  InstallSeasonPass();
  InstallPreLevelPopups();
  InstallFashion();
  InstallVideoPlayerUtility();
  InstallNewMission();
}

void UIInstaller::InstallManagers() { Container.Install<ui::UIKitInstaller>(); }

void UIInstaller::InstallSeasonPass() {
  using ui::BaseSeasonPassPurchasePopupController;
  BindView<ui::SeasonPassExtraMoveBoosterPopupController>(&UIPrefabs::seasonPassExtraMoveBoosterPopup);
  BindView<ui::SeasonPassLifeLimitIncreasePopupController>(&UIPrefabs::seasonPassLifeLimitIncreasePopup);
  // Both purchase popups have an id and neither is the plain one, so the request has to name the
  // pass.
  BindView<BaseSeasonPassPurchasePopupController>(&UIPrefabs::seasonPassPurchasePopup,
                                                  BaseSeasonPassPurchasePopupController::SeasonPassId);
  BindView<BaseSeasonPassPurchasePopupController>(&UIPrefabs::rewardPassPurchasePopup,
                                                  BaseSeasonPassPurchasePopupController::RewardPassId);
}

void UIInstaller::InstallPreLevelPopups() {
  // The map starts a level through the pre-level popup; the level scene binds its own for its retries.
  // The power-up tutorial it starts is the map's: the popup reaches it through the map scene's tutorial manager.
  Container.Bind<meta::PowerUpTutorialAccess, level::IPowerUpTutorial>().AsSingle();
  // This installer makes its own bindings and can't reach the private Record, so its factories
  // don't show in ViewFactories.
  Container.Install<level::PreLevelPopupInstaller>();
  BindView<ui::MiniGamePreLevelPopupController>(&UIPrefabs::miniGamePreLevelPopup);
  // A retry without lives opens the map's lives popup in its level layout; the level scene cannot name the
  // map's popup, so the application binds it for the scene.
  meta::RegisterLivesPopupTemplates(*_uiPrefabs);
  // The factory class belongs to the level scene and the component to the map, so the component
  // type is given outright, and callers need to know only LivesPopupFactory and CoreId.
  Container.BindFactory<level::LivesPopupFactory>()
      .WithId(level::LivesPopupFactory::CoreId)
      .FromComponentInNewTemplate<meta::LivesPopupController>(_uiPrefabs->coreLivesPopup);
}

void UIInstaller::InstallFashion() { BindView<ui::FashionOfferPopupController>(&UIPrefabs::fashionOfferPopup); }

void UIInstaller::InstallVideoPlayerUtility() {
  BindView<ui::VideoPlayerController>(&UIPrefabs::videoPlayerPrefab);
  // The manager is one shared object, while the factory above makes a new player on each Create.
  Container.BindInterfacesAndSelfTo<ui::VideoPlayerManager>().AsSingle();
}

void UIInstaller::InstallNewMission() {
  BindView<ui::NewMissionTargetItemController>(&UIPrefabs::newMissionTargetItem);
  BindView<ui::NewMissionRewardItemController>(&UIPrefabs::newMissionRewardItem);
}

}  // namespace tilvane::app
