/*
 * Starts the attribution client when the terms allow it and turns game events into its named
 * events with text values. Inject builds the client, Initialize either starts it or waits for the
 * terms event, and the small emitters further down share the one AppsFlyerEventEmitter and go
 * through its Send. Inject therefore has to come before everything else, as Initialize and Send
 * use the client without a null check.
 */
#include "analytics/AppsFlyerEventEmitter.h"

#include <exception>

#include "analytics/AppsFlyerAdNetworkEventEmitter.h"
#include "analytics/AppsFlyerBusinessEventEmitter.h"
#include "analytics/AppsFlyerCoreGameEventEmitter.h"
#include "analytics/AppsFlyerDesignEventEmitter.h"
#include "analytics/AppsFlyerTechnicalEventEmitter.h"
#include "analytics/AppsFlyerTutorialEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/EventParameters.h"
#include "app/config/Settings.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "storage/AdZone.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::analytics {

// The terms handler captures this, so it must be gone before the object is. After Dispose there is
// no subscription left and this does nothing more.
AppsFlyerEventEmitter::~AppsFlyerEventEmitter() { Unsubscribe(); }

void AppsFlyerEventEmitter::Inject(di::Injector& in) {
  services::AnalyticsRecorder* recorder = nullptr;
  in(_playerPrefsManager)(_projectData)(recorder);
  // The client is built on the injected recorder, which is not kept as a member; a second Inject
  // would replace the client with a new one.
  _service = std::make_unique<services::SecondAttributionService>(*recorder);
}

// May be called repeatedly: the id is cleared after the first removal, so later calls find nothing
// to remove.
void AppsFlyerEventEmitter::Unsubscribe() {
  if (_subscription && _projectData != nullptr) _projectData->OnTermsAccepted.Remove(*_subscription);
  _subscription.reset();
}

void AppsFlyerEventEmitter::Initialize() {
  // Makes repeated calls harmless once the service runs, which matters because both the lifecycle
  // and the terms event lead here.
  if (_service->IsStarted()) return;
  if (!_playerPrefsManager->SettingsData->IsTermsShown()) {
    // The check stops a second early call from adding a second handler. The handler runs this
    // method again from the top, so the terms flag is read afresh; if it is still unset, the
    // existing subscription stays in place.
    if (!_subscription) _subscription = _projectData->OnTermsAccepted.Add([this] { Initialize(); });
    return;
  }
  // The wait ends here whatever follows: with an empty key the terms event will not trigger
  // another try.
  Unsubscribe();
  const std::string devKey = app::Settings::GetString("sdk", "appsFlyerDevKey", "TILVANE_APPSFLYER_DEV_KEY").value_or("");
  if (devKey.empty()) {
    // The flag limits the warning to one for this object, however often Initialize is called
    // without a key.
    if (!_warned) app::LogHelper::WriteWarning("[AppsFlyer]: no appsFlyerDevKey setting; the service is not started");
    _warned = true;
    return;
  }
  app::LogHelper::WriteLog("[AppsFlyer]: Initialize");
  try {
    // A throw skips the remaining calls: if InitSdk fails, neither StartSdk nor the debug switch
    // is reached. The error is logged, so start-up of the game goes on.
    _service->InitSdk(devKey);
    _service->StartSdk();
    // Just the exact text "true" turns debugging on; "1", "True" or a missing setting leaves it
    // off.
    _service->SetIsDebug(app::Settings::GetString("sdk", "appsFlyerDebug", "TILVANE_APPSFLYER_DEBUG").value_or("") == "true");
  } catch (const std::exception& error) {
    app::LogHelper::WriteLog(std::string("[AppsFlyer]: caught exception while trying to Init sdk : ") + error.what());
  }
}

void AppsFlyerEventEmitter::Send(const char* operation, const std::string& event,
                                 const std::map<std::string, std::string>& values) {
  // Logged before the attempt, so the operation shows in the log even when sending fails.
  app::LogHelper::WriteLog(std::string("[AppsFlyer]: ") + operation);
  try {
    _service->SendEvent(event, values);
  } catch (const std::exception& error) {
    app::LogHelper::WriteLog(std::string("[AppsFlyer]: caught exception while trying to send event : ") + error.what());
  }
}

// ---- the edition's emitters

namespace {
// Shared by both advert events so that they describe the zone in the same way; the ad type is the
// same for every zone.
std::map<std::string, std::string> AdValues(storage::AdZone adZone) {
  return {{"af_adrev_ad_type", "rewarded_video"}, {"af_ad_zone", std::string(storage::AdZoneName(adZone))}};
}
}  // namespace

void AppsFlyerAdNetworkEventEmitter::Inject(di::Injector& in) { in(_appsFlyer); }
void AppsFlyerAdNetworkEventEmitter::OnAdComplete(storage::AdZone adZone, const app::ShopItem&, storage::AdNetwork) {
  _appsFlyer->Send("OnAdComplete", "af_ad_complete", AdValues(adZone));
}
void AppsFlyerAdNetworkEventEmitter::OnAdClicked(storage::AdZone adZone, storage::AdNetwork) {
  _appsFlyer->Send("OnAdClicked", "af_ad_clicked", AdValues(adZone));
}

void AppsFlyerBusinessEventEmitter::Inject(di::Injector& in) { in(_appsFlyer); }
void AppsFlyerBusinessEventEmitter::Purchase(const app::ShopPackage& shopPackage, const std::string&, float price,
                                             const std::string& currency) {
  // The SKU serves as both content type and content id, and the quantity is fixed at one. The
  // purchase token is not sent.
  _appsFlyer->Send("Purchase", "af_purchase",
                   {{"af_currency", currency},
                    {"af_revenue", FloatText(price)},
                    {"af_quantity", "1"},
                    {"af_content_type", shopPackage.foreignSku},
                    {"af_content_id", shopPackage.foreignSku}});
}

void AppsFlyerCoreGameEventEmitter::Inject(di::Injector& in) { in(_appsFlyer)(_data); }
void AppsFlyerCoreGameEventEmitter::Win(const board::LevelModel& level, std::int32_t, std::int32_t,
                                        app::CoreLevelContext) {
  // The loss count is read from the shared attempt record at this moment, so ResetData, which sets
  // it to 0, must not run before the win is reported. With levelNumber 12 and a count of 2, the
  // values are "12" and "2".
  _appsFlyer->Send("Win", "af_level_achieved",
                   {{"af_level", std::to_string(level.levelNumber)},
                    {"af_attempts", std::to_string(_data->LoseCountsInLevel)}});
}

void AppsFlyerDesignEventEmitter::Inject(di::Injector& in) { in(_appsFlyer); }
void AppsFlyerDesignEventEmitter::OnFollowInstagram() { _appsFlyer->Send("OnFollowInstagram", "af_instagram_follow"); }
void AppsFlyerDesignEventEmitter::OnEnterInvitationCode() { _appsFlyer->Send("OnEnterInvitationCode", "af_invite"); }

void AppsFlyerTechnicalEventEmitter::Inject(di::Injector& in) { in(_appsFlyer); }
void AppsFlyerTechnicalEventEmitter::OnAppOpen() { _appsFlyer->Send("OnAppOpen", "af_app_open"); }
void AppsFlyerTechnicalEventEmitter::OnFirstAppOpen() { _appsFlyer->Send("OnFirstAppOpen", "af_first_app_open"); }

void AppsFlyerTutorialEventEmitter::Inject(di::Injector& in) { in(_appsFlyer); }
void AppsFlyerTutorialEventEmitter::OnTutorialFinish() {
  // Both values are constants: this is sent on completion alone, so success is always "true".
  _appsFlyer->Send("OnTutorialFinish", "af_tutorial_completion",
                   {{"af_success", "true"}, {"af_tutorial_id", "swing_variation_tutorial"}});
}

}  // namespace tilvane::analytics
