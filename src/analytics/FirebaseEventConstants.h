// The analytics service's event names.
#pragma once

namespace tilvane::analytics {

// Holds the names under which the Firebase emitters log their events, kept in one place so that a
// handler refers to a constant instead of spelling the text. The names are what the service
// receives, so changing one starts a separate event there and splits its reports.
struct FirebaseEventConstants {
  static constexpr const char* AppOpenEventToken = "app_open";
  static constexpr const char* FirstOpenEventToken = "first_app_open";
  static constexpr const char* PurchaseEventToken = "purchase_success";
  static constexpr const char* PurchaseFailedEventToken = "purchase_fail";
  static constexpr const char* FirstPurchaseEventToken = "flag_first_purchase";
  static constexpr const char* TutorialStartEventToken = "flag_tutorial_start";
  static constexpr const char* TutorialFinishEventToken = "flag_tutorial_finish";
  // The milestone wins, chosen by FirebaseCoreProgressionEventEmitter::WinEventName. A new
  // milestone needs a constant here and a case in that switch; with the constant alone, the level
  // still sends nothing.
  static constexpr const char* WinLevel1 = "flag_complete_lvl_1";
  static constexpr const char* WinLevel10 = "flag_complete_lvl_10";
  static constexpr const char* WinLevel20 = "flag_complete_lvl_20";
  static constexpr const char* WinLevel50 = "flag_complete_lvl_50";
  static constexpr const char* WinLevel100 = "flag_complete_lvl_100";
  static constexpr const char* WinLevel200 = "flag_complete_lvl_200";
  static constexpr const char* WinLevel300 = "flag_complete_lvl_300";
  static constexpr const char* WinLevel400 = "flag_complete_lvl_400";
  static constexpr const char* WinLevel500 = "flag_complete_lvl_500";
  static constexpr const char* AdRequestEventToken = "ad_request";
  static constexpr const char* AdCompleteEventToken = "ad_complete";
  static constexpr const char* AdIncompleteEventToken = "ad_incomplete";
  static constexpr const char* RewardClaimToken = "reward_claim";
};

}  // namespace tilvane::analytics
