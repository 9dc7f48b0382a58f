// The server connection against the embedded backend, in one injection container: the player data store
// on a fresh data folder, the connection holder, the request sender, server time, the storage mirror, the
// account providers and manager, and cohorts. The platform services that talk to the player (the loading
// overlay, the e-mail popup, Google sign-in) are scripted and recorded; restarts are recorded by the
// application's exec hook. Time moves only when the test runs frames.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/services/DeviceIdHelper.h"
#include "app/services/IDeviceInfo.h"
#include "app/services/SessionData.h"
#include "app/states/GameStateManager.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/TestIdentityGoogleSignIn.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "server/AccountManager.h"
#include "server/BackendRequestSender.h"
#include "server/CohortManager.h"
#include "server/CohortValidationConfigs.h"
#include "server/ConfigsManager.h"
#include "server/EmailAccountProvider.h"
#include "server/GACohortAdapter.h"
#include "server/GoogleAccountProvider.h"
#include "server/GoogleSignInManager.h"
#include "server/GuestAccountProvider.h"
#include "server/IAnalyticsRemoteConfig.h"
#include "server/IBackendClientFactory.h"
#include "server/RPCFunctionManager.h"
#include "server/ServerData.h"
#include "server/ServerStorageManager.h"
#include "server/functions/GameServerFunctions.h"
#include "storage/IServerStorage.h"
#include "storage/CoreGameData.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/UserData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"
#include "ui/AccountInvalidatedPopupController.h"
#include "ui/EmailSignInPopupController.h"
#include "server/IErrorMessages.h"
#include "server/ILoadingOverlay.h"

namespace tilvane::server::testing {

inline constexpr const char* kGoogleKey = "test-google-identity-key";

// The design record with only its backend reconnection pacing set (milliseconds).
inline app::DesignConfigs Reconnection(int delay, int step, int max) {
  app::DesignConfigs design;
  design.reconnectionDelay = delay;
  design.reconnectionDelayIncreaseStep = step;
  design.maxReconnectionDelay = max;
  return design;
}

// Every show and hide of the loading overlay, in order.
class RecordingLoadingOverlay final : public server::ILoadingOverlay {
 public:
  void StartLoading(bool, bool, float, bool, bool) override { journal.push_back("show"); }
  void FinishLoading(bool) override { journal.push_back("hide"); }
  std::vector<std::string> journal;
};

class RecordingErrorMessages final : public server::IErrorMessages {
 public:
  void ShowErrorMessage(const std::string& contentKey) override { _shown.push_back(contentKey); }
  const std::vector<std::string>& ShownMessages() const { return _shown; }

 private:
  std::vector<std::string> _shown;
};

// Answers each e-mail popup with the next scripted entry, typed into the real popup's fields; an entry
// without values presses cancel.
class ScriptedEmailPopups final : public ui::EmailSignInPopupController::Factory {
 public:
  struct Answer {
    std::optional<std::string> email;
    std::optional<std::string> password;
  };
  ui::EmailSignInPopupController& Create(ui::EmailSignInPopupController::OnComplete onComplete) override {
    auto& popup = Factory::Create(std::move(onComplete));
    ++opened;
    if (answers.empty()) return popup;
    const Answer answer = answers.front();
    answers.pop_front();
    if (!answer.email) {
      popup.cancelButton->onClick.Invoke();
    } else {
      popup.emailField->SetText(*answer.email);
      popup.passwordField->SetText(answer.password.value_or(""));
      popup.confirmButton->onClick.Invoke();
    }
    return popup;
  }
  std::deque<Answer> answers;
  int opened = 0;
};

// Google sign-in with a chosen identity whose tokens the test backend accepts; no identity cancels.
class ScriptedGoogleSignIn final : public backend::IGoogleSignIn {
 public:
  bool HasConfiguration() const override { return _configuration.has_value(); }
  void SetConfiguration(backend::GoogleSignInConfiguration configuration) override { _configuration = configuration; }
  backend::GoogleSignInConfiguration& Configuration() override {
    if (!_configuration) _configuration.emplace();
    return *_configuration;
  }
  async::Task<backend::GoogleUser> SignIn() override {
    ++signIns;
    if (!identity) throw std::runtime_error("cancelled by the player");
    co_return backend::GoogleUser{identity->Email,
                                  backend::TestIdentityGoogleSignIn::MakeToken(
                                      *identity, kGoogleKey, core::Clock::Current().UnixSeconds() + 3600),
                                  identity->DisplayName};
  }
  async::Task<backend::GoogleUser> SignInSilently() override { return SignIn(); }
  void SignOut() override { ++signOuts; }
  void Disconnect() override { ++disconnects; }

  std::optional<backend::TestIdentityGoogleSignIn::Identity> identity;
  int signIns = 0, signOuts = 0, disconnects = 0;

 private:
  std::optional<backend::GoogleSignInConfiguration> _configuration;
};

class RecordingInvalidatedPopups final : public ui::AccountInvalidatedPopupController::Factory {
 public:
  ui::AccountInvalidatedPopupController& Create(bool accountNotFound, std::function<void()> relogin,
                                                std::function<void()> reset) override {
    shown.push_back(accountNotFound);
    return Factory::Create(accountNotFound, std::move(relogin), std::move(reset));
  }
  std::vector<bool> shown;
};

class ScriptedRemoteConfig final : public IAnalyticsRemoteConfig {
 public:
  bool IsReady() const override { return ready; }
  std::string GetRemoteConfigsContentAsJson() const override { return json; }
  bool ready = false;
  std::string json;
};

class TestClientFactory final : public IBackendClientFactory {
 public:
  explicit TestClientFactory(std::shared_ptr<backend::IClient> client) : _client(std::move(client)) {}
  std::shared_ptr<backend::IClient> CreateClient(const app::NakamaConnectionData&, double) override { return _client; }

 private:
  std::shared_ptr<backend::IClient> _client;
};

// One run of the game: a container over the shared device and backend. A test can end a run and start
// another on the same data folder, as a restart of the process would.
struct GameRun {
  GameRun(backend::EmbeddedBackend& backend, const app::SecurityConfig& security, const app::BuildConfigs& build,
          const app::DesignConfigs& design, const CohortValidationConfigs& cohorts)
      : client(std::make_shared<backend::EmbeddedClient>(backend)), clientFactory(client) {
    configs.AddConfig(design);
    auto& c = container;
    c.Bind<app::SecurityConfig>().FromInstance(security);
    c.Bind<app::BuildConfigs>().FromInstance(build);
    c.Bind<CohortValidationConfigs>().FromInstance(cohorts);
    c.Bind<ConfigsManager>().FromInstance(configs);
    c.Bind<server::ILoadingOverlay>().FromInstance(ui);
    c.Bind<server::IErrorMessages>().FromInstance(messages);
    c.Bind<app::SessionData>().FromInstance(sessionData);
    c.Bind<IGameReloader>().FromInstance(gameStateManager);
    c.Bind<IBackendClientFactory>().FromInstance(clientFactory);
    c.Bind<backend::IGoogleSignIn>().FromInstance(google);
    c.Bind<IEmailSignInPopups>().FromInstance(emailPopups);
    c.Bind<IAccountInvalidatedPopups>().FromInstance(invalidatedPopups);
    c.Bind<IAnalyticsRemoteConfig>().FromInstance(remoteConfig);
    c.Bind<app::IDeviceInfo>().FromInstance(device);
    c.Bind<app::DeviceIdHelper>().AsSingle();
    c.Bind<storage::PlayerPrefsManager>().AsSingle();
    c.BindInterfacesAndSelfTo<ServerStorageManager>().AsSingle();
    c.Bind<ServerData>().AsSingle();
    c.Bind<BackendRequestSender>().AsSingle();
    c.Bind<RPCFunctionManager>().AsSingle();
    c.Bind<GoogleSignInManager>().AsSingle();
    c.Bind<AccountProvider>().To<GuestAccountProvider>().AsSingle().WithId("GuestAccount");
    c.Bind<AccountProvider>().To<EmailAccountProvider>().AsSingle();
    c.Bind<AccountProvider>().To<GoogleAccountProvider>().AsSingle();
    c.Bind<AccountManager>().AsSingle();
    c.Bind<CohortAdapter>().To<GACohortAdapter>().AsSingle();
    c.Bind<CohortManager>().AsSingle();
  }

  template <class T>
  T& Get() {
    return container.Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return Get<storage::PlayerPrefsManager>(); }
  ServerData& Data() { return Get<ServerData>(); }
  // Signs in as a new guest through the account manager's start-up, as a first start does.
  void StartAccounts() {
    Get<GoogleSignInManager>().Initialize();
    Get<AccountManager>().Initialize();
  }

  std::shared_ptr<backend::EmbeddedClient> client;
  TestClientFactory clientFactory;
  ConfigsManager configs;
  RecordingLoadingOverlay ui;
  RecordingErrorMessages messages;
  app::SessionData sessionData;
  app::GameStateManager gameStateManager;  // restarts through the application's exec hook
  ScriptedGoogleSignIn google;
  ScriptedEmailPopups emailPopups;
  RecordingInvalidatedPopups invalidatedPopups;
  ScriptedRemoteConfig remoteConfig;
  app::RecordedDeviceInfo device;
  di::DiContainer container;
};

class ServerTest : public ::testing::Test {
 protected:
  ServerTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    options.googleTokenKey = kGoogleKey;
    options.development = true;  // as the game's own backend is
    backend = std::make_unique<backend::EmbeddedBackend>(options);
    GameServerFunctions::Install(*backend, harness.DataDir() / "no-assets");
    build.defaultCohort = "A";
    build.versionCode = 7;
    cohorts.prefix = "ab_";
    cohorts.abTestExperiment = {{"difficulty", {"B", "C"}}};
    static const char* const kCommandLine[] = {"tilvane", "--headless"};
    device::Application::SetCommandLine(2, kCommandLine);
    device::Application::SetExecHook([this](const std::string&, const std::vector<std::string>&) {
      restarts.push_back(core::Time::CurrentTime());
      return 0;
    });
    run = std::make_unique<GameRun>(*backend, security, build, design, cohorts);
  }
  ~ServerTest() override {
    run.reset();
    async::Scheduler::Main().Reset();
  }

  // As if the process ended and started again on the same device.
  void Restart() {
    run.reset();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Close();
    device::PlayerPrefs::Open(harness.DataDir());
    run = std::make_unique<GameRun>(*backend, security, build, design, cohorts);
  }

  // A session of a new user of the backend, made outside the game.
  backend::Session NewUser(const std::string& customId) { return backend->AuthenticateCustom(customId, "", true); }

  double Now() { return core::Time::CurrentTime(); }

  ::tilvane::testing::Harness harness;
  std::unique_ptr<backend::EmbeddedBackend> backend;
  app::SecurityConfig security = ::tilvane::testing::TestSecurity({"hk-alpha", "hk-beta"});
  app::BuildConfigs build;
  app::DesignConfigs design = Reconnection(1000, 2000, 30000);
  CohortValidationConfigs cohorts;
  std::vector<double> restarts;
  std::unique_ptr<GameRun> run;
};

}  // namespace tilvane::server::testing
