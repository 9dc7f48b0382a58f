/*
 * Brings analytics and push messaging up in steps that spread over several frames. Start goes on
 * to Initialize at once or leaves that to the terms event, and Initialize ends by asking for the
 * dependency check. Update polls the shared answers each frame: a good status runs StartServices,
 * which requests the push token, and the token's arrival runs UpdateTopics. The two answer
 * callbacks write only to the shared record, so the project's data changes in Update and not
 * inside a callback.
 */
#include "analytics/FirebaseServicesInitializer.h"

#include <exception>

#include "analytics/NotificationMessageManager.h"
#include "analytics/FirebaseEventHelper.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::analytics {
namespace {

using services::PushServices;

// UpdateTopics walks this list, so a store missing here would get neither a subscribe nor an
// unsubscribe.
constexpr app::Market kMarkets[] = {app::Market::CafeBazaar, app::Market::GooglePlay, app::Market::Myket,
                                    app::Market::Dev,        app::Market::Ios,        app::Market::SibApp};

std::string Topic(app::Market market) { return std::string("/topics/") + app::ToString(market); }

}  // namespace

// The terms' handler is not removed here: at shutdown the project's data goes before this object. The
// handler does nothing once this object is gone.
FirebaseServicesInitializer::~FirebaseServicesInitializer() {
  *_alive = false;
  // Messages stop reaching the game with the start-up that routed them.
  if (_dependenciesHandled) PushServices::Instance().SetMessageReceivedHandler(nullptr);
}

void FirebaseServicesInitializer::Inject(di::Injector& in) {
  in(_projectData)(_playerPrefsManager)(_buildConfigs)(_notificationMessageManager)(_firebaseEventHelper);
}

void FirebaseServicesInitializer::Start() {
  if (_playerPrefsManager->SettingsData->IsTermsShown()) {
    Initialize();
  } else if (!_termsSubscription) {
    // The lambda holds its own copy of the _alive pointer, so the flag can still be read after
    // this object is destroyed.
    _termsSubscription = _projectData->OnTermsAccepted.Add([this, alive = _alive] {
      if (*alive) Initialize();
    });
  }
}

void FirebaseServicesInitializer::Initialize() {
  if (_initialized) return;
  // Set before the checks, so a device that fails them is not checked again by this object.
  _initialized = true;
  app::LogHelper::WriteLog("[Firebase] Going to initialize...");
  bool compatible = false;
  try {
    // An exception leaves compatible false and so ends in the same early return as an unfit
    // device.
    compatible = PushServices::Instance().CheckServicesAvailability() == PushServices::ServicesAvailable;
  } catch (const std::exception& error) {
    app::LogHelper::WriteError(std::string("[Firebase] Couldn't detect PlayerService : ") + error.what());
  }
  if (!compatible) {
    app::LogHelper::WriteLog("[Firebase] Couldn't check device");
    return;
  }
  app::LogHelper::WriteLog("[Firebase] Checking dependencies...");
  PushServices::Instance().SetLogLevelErrorsOnly();
  // The callback captures the shared record and not this, so an answer may come after the
  // component's end.
  PushServices::Instance().CheckAndFixDependencies(
      [answers = _answers](PushServices::DependencyStatus status) { answers->dependencyStatus = static_cast<int>(status); });
  app::LogHelper::WriteLog("[Firebase] Checking device...");
}

void FirebaseServicesInitializer::Update() {
  const int status = _answers->dependencyStatus.load();
  // The record starts at -1, which means no answer yet; the flag lets a status through once.
  if (status >= 0 && !_dependenciesHandled) {
    _dependenciesHandled = true;
    if (status == static_cast<int>(PushServices::DependencyStatus::Available)) {
      _projectData->IsFirebaseInitialized = true;
      StartServices();
    } else {
      app::LogHelper::WriteError("[Firebase] Could not resolve all Firebase dependencies: " + std::to_string(status));
    }
  }
  std::optional<std::string> token;
  {
    std::lock_guard lock(_answers->mutex);
    // The swap empties the record under the lock, so one token is handled once, and the slower
    // work below runs unlocked.
    token.swap(_answers->token);
  }
  if (token) {
    // The token is a device secret: the log says that it came, not what it is.
    app::LogHelper::WriteLog("GET TOKEN ASYNC On Main Thread");
    _projectData->FCMToken = std::move(*token);
    UpdateTopics();
  }
}

void FirebaseServicesInitializer::StartServices() {
  app::LogHelper::WriteLog("[Firebase] Initializing firebase...");
  _firebaseEventHelper->Service().SetAnalyticsCollectionEnabled(true);
  app::LogHelper::WriteLog("[Firebase] subscribing to events...");
  NotificationMessageManager* messages = _notificationMessageManager;
  PushServices::Instance().SetMessageReceivedHandler(
      [messages](const services::PushMessage& message) { messages->OnMessageReceived(nullptr, message); });
  // Asked for last, when collection and the message handler are already in place.
  PushServices::Instance().RequestToken([answers = _answers](const std::string& token) {
    std::lock_guard lock(answers->mutex);
    answers->token = token;
  });
}

void FirebaseServicesInitializer::UpdateTopics() {
  try {
    // On a Google Play build the first store is unsubscribed, the second subscribed and the other
    // four unsubscribed.
    for (const app::Market market : kMarkets) {
      if (market == _buildConfigs->market) PushServices::Instance().Subscribe(Topic(market));
      else PushServices::Instance().Unsubscribe(Topic(market));
    }
  } catch (const std::exception&) {
    // A failing request ends the pass; the next start tries again.
  }
}

}  // namespace tilvane::analytics
