// The attribution service's event tokens, one per event role (several roles may share a value). The tokens
// the service issued for the app are settings (assets/settings/sdk.json, beside adjustAppToken); the reward
// claim and the twenty sponsor events are sent with the empty token.
#pragma once
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

struct AdjustEventConstants {
  std::string WinEventToken;
  std::string DefeatEventToken;
  std::string ResultChoiceEventToken;
  std::string LoadMatchEventToken;
  std::string ExitMatchEventToken;
  std::string PurchaseEventToken;
  std::string PurchaseFailedEventToken;
  std::string FirstPurchaseEventToken;
  std::string RewardClaimToken;  // always empty
  std::string ShopOpenEventToken;
  std::string RateUsCloseEventToken;
  std::string RateUsConfirmEventToken;
  std::string SocialFlowEventToken;
  std::string FirstLoadEventToken;
  std::string AppOpenEventToken;
  std::string TutorialStartEventToken;
  std::string TutorialFinishEventToken;
  std::string TutorialEventToken;
  std::string AdReadyEventToken;
  std::string AdRequestEventToken;
  std::string AdIncompleteEventToken;
  std::string AdNotAvailableEventToken;
  std::string AdCompleteEventToken;
  std::string TaskReadyEventToken;
  std::string TaskDoneEventToken;
  std::string DialogueLoadEventToken;
  std::string DialogueSkipEventToken;
  std::string PowerUpEventToken;
  std::string PowerUpPurchaseEventToken;
  std::string ExtraMovesEventToken;
  std::string BonusEventToken;
  std::string InventoryEventToken;

  std::string LiveOpsSeasonPassToken;
  std::string LiveOpsRewardPassToken;
  std::string LiveOpsChainOfferToken;
  std::string LiveOpsCatToken;
  std::string LiveOpsProgressiveDiscountToken;
  std::string LiveOpsLuckyBetToken;
  std::string LiveOpsMissionsToken;
  std::string LiveOpsRocketCannonToken;
  std::string LiveOpsParrotToken;
  std::string LiveOpsNLEventToken;
  std::string LiveOpsSquidGameToken;
  std::string LiveOpsNewSquidGameToken;
  std::string LiveOpsMedalRaceToken;
  std::string LiveOpsProgressiveOfferToken;
  std::string LiveOpsInstallmentOfferToken;

  // Every sponsor event (HUD button, letter, map item, task-list banners, sponsor videos, lucky wheel,
  // remote tasks) is sent with this token.
  static constexpr const char* SponsoringToken = "";

  // Reads every token from the settings; a token missing there is the empty text, with one warning naming
  // its key (never a value).
  static AdjustEventConstants FromSettings();
  // Made by the container: reads the settings.
  void Inject(di::Injector& /*in*/) { *this = FromSettings(); }
};

}  // namespace tilvane::analytics
