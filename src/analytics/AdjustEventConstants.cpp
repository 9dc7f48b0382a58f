/*
 * Fills the set of event tokens from the "sdk" settings group, one key per field. Each read stands
 * alone, so a missing key costs only its own token and the rest still load. The finished set is
 * returned by value, and the header's Inject assigns it over the whole object, which also clears
 * anything set there before.
 */
#include "analytics/AdjustEventConstants.h"

#include <optional>

#include "app/config/Settings.h"
#include "app/services/LogHelper.h"

namespace tilvane::analytics {

AdjustEventConstants AdjustEventConstants::FromSettings() {
  AdjustEventConstants c;
  // Captures nothing and writes through the field reference, so the same few lines serve every
  // token. Field and key are paired by hand: a mistyped key still compiles and shows up only as
  // the warning at run time.
  const auto read = [](std::string& field, const char* key) {
    std::optional<std::string> value = app::Settings::GetString("sdk", key);
    // Tests whether the setting exists, not whether it has text. A setting that is present but
    // empty is stored without a warning.
    if (!value) {
      // The explicit std::string is needed because a literal plus a const char* would add two
      // pointers and not compile. Only the key is logged.
      app::LogHelper::WriteWarning(std::string("[AdjustEventConstants]: no setting ") + key + "; its events go out with an empty token");
      return;
    }
    // The optional is local to this call, so its text can be moved out instead of copied.
    field = std::move(*value);
  };
  // Each key is "adjust" followed by the field's name, so WinEventToken reads adjustWinEventToken.
  // A new field needs its own line here. RewardClaimToken has none, which is what keeps it empty.
  read(c.WinEventToken, "adjustWinEventToken");
  read(c.DefeatEventToken, "adjustDefeatEventToken");
  read(c.ResultChoiceEventToken, "adjustResultChoiceEventToken");
  read(c.LoadMatchEventToken, "adjustLoadMatchEventToken");
  read(c.ExitMatchEventToken, "adjustExitMatchEventToken");
  read(c.PurchaseEventToken, "adjustPurchaseEventToken");
  read(c.PurchaseFailedEventToken, "adjustPurchaseFailedEventToken");
  read(c.FirstPurchaseEventToken, "adjustFirstPurchaseEventToken");
  read(c.ShopOpenEventToken, "adjustShopOpenEventToken");
  read(c.RateUsCloseEventToken, "adjustRateUsCloseEventToken");
  read(c.RateUsConfirmEventToken, "adjustRateUsConfirmEventToken");
  read(c.SocialFlowEventToken, "adjustSocialFlowEventToken");
  read(c.FirstLoadEventToken, "adjustFirstLoadEventToken");
  read(c.AppOpenEventToken, "adjustAppOpenEventToken");
  read(c.TutorialStartEventToken, "adjustTutorialStartEventToken");
  read(c.TutorialFinishEventToken, "adjustTutorialFinishEventToken");
  read(c.TutorialEventToken, "adjustTutorialEventToken");
  read(c.AdReadyEventToken, "adjustAdReadyEventToken");
  read(c.AdRequestEventToken, "adjustAdRequestEventToken");
  read(c.AdIncompleteEventToken, "adjustAdIncompleteEventToken");
  read(c.AdNotAvailableEventToken, "adjustAdNotAvailableEventToken");
  read(c.AdCompleteEventToken, "adjustAdCompleteEventToken");
  read(c.TaskReadyEventToken, "adjustTaskReadyEventToken");
  read(c.TaskDoneEventToken, "adjustTaskDoneEventToken");
  read(c.DialogueLoadEventToken, "adjustDialogueLoadEventToken");
  read(c.DialogueSkipEventToken, "adjustDialogueSkipEventToken");
  read(c.PowerUpEventToken, "adjustPowerUpEventToken");
  read(c.PowerUpPurchaseEventToken, "adjustPowerUpPurchaseEventToken");
  read(c.ExtraMovesEventToken, "adjustExtraMovesEventToken");
  read(c.BonusEventToken, "adjustBonusEventToken");
  read(c.InventoryEventToken, "adjustInventoryEventToken");
  read(c.LiveOpsSeasonPassToken, "adjustLiveOpsSeasonPassToken");
  read(c.LiveOpsRewardPassToken, "adjustLiveOpsRewardPassToken");
  read(c.LiveOpsChainOfferToken, "adjustLiveOpsChainOfferToken");
  read(c.LiveOpsCatToken, "adjustLiveOpsCatToken");
  read(c.LiveOpsProgressiveDiscountToken, "adjustLiveOpsProgressiveDiscountToken");
  read(c.LiveOpsLuckyBetToken, "adjustLiveOpsLuckyBetToken");
  read(c.LiveOpsMissionsToken, "adjustLiveOpsMissionsToken");
  read(c.LiveOpsRocketCannonToken, "adjustLiveOpsRocketCannonToken");
  read(c.LiveOpsParrotToken, "adjustLiveOpsParrotToken");
  read(c.LiveOpsNLEventToken, "adjustLiveOpsNLEventToken");
  read(c.LiveOpsSquidGameToken, "adjustLiveOpsSquidGameToken");
  read(c.LiveOpsNewSquidGameToken, "adjustLiveOpsNewSquidGameToken");
  read(c.LiveOpsMedalRaceToken, "adjustLiveOpsMedalRaceToken");
  read(c.LiveOpsProgressiveOfferToken, "adjustLiveOpsProgressiveOfferToken");
  read(c.LiveOpsInstallmentOfferToken, "adjustLiveOpsInstallmentOfferToken");
  return c;
}

}  // namespace tilvane::analytics
