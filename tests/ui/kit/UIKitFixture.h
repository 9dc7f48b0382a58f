// The interface kit as the application wires it: the event hub, effects, animations and message catalogue
// bound by their installer, with the shipped records, string tables and templates, real sounds and mixer,
// saved settings in a fresh data folder, an event system for taps, and the hub ticked every frame.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/audio/AudioFixture.h"
#include "app/audio/UiSfxManager.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/Messages.h"
#include "app/config/UIPrefabs.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/config/WardrobeConfig.h"
#include "app/text/StringDatabase.h"
#include "platform/engine/Input.h"
#include "platform/gui/EventSystem.h"
#include "server/ConfigsManager.h"
#include "storage/PlayerPrefsManager.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/EmailInputPopupController.h"
#include "ui/kit/ErrorMessageWithCatController.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/IMapTutorialState.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/SimpleMessagePopupController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIKitInstaller.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::ui {

// Tutorial state that a test can switch through the public flag, even after the container has been
// given the object.
class TutorialFlag final : public IMapTutorialState {
 public:
  bool IsInTutorial() const override { return running; }
  bool running = false;
};

// Ticks the hub as the application's context does, once per frame.
class HubTicker final : public engine::Component {
 public:
  // Set only after AddComponent has returned, so Update has to accept null until then.
  UIEventManager* events = nullptr;

 protected:
  void Update() override {
    if (events != nullptr) events->Tick();
  }
};

// Builds the whole kit in its constructor in a fixed order: records and services first, then the
// installer and the view factories, and only then the hub and the catalogue. It does not
// initialize those two; a test does that through Initialize once its own changes are made.
class UIKitFixture : public app::AudioFixture {
 protected:
  UIKitFixture() {
    // The names given here are the ones tests pass to Plays, as in Plays("click").
    items.uiSfx.click = app::Sound("click", app::AudioOutputType::UISFX);
    items.uiSfx.giftBox = app::Sound("giftBox", app::AudioOutputType::UISFX);
    // These fields must be filled before the preferences manager is built, since its constructor
    // takes the security record.
    security.PlayerPrefsEncryptRandomKeyName = "ui-kit";
    security.PlayerPrefsEncryptPrivateKeyPrefix = "k1";
    security.PlayerPrefsEncryptPrivateKeyRandom = "p0p";
    security.PlayerPrefsEncryptPrivateKeySuffix = "uP5";
    security.PlayerPrefsHashKeys = {"kit-a", "kit-b"};
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    strings = app::StringDatabase::Load();
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<app::StringDatabase>().FromInstance(*strings);
    container.Bind<app::UIAnimationsConfig>().FromInstance(animations);
    container.Bind<app::UIConfig>().FromInstance(uiConfig);
    // The bound record stays the fixture's own member. A test may edit it after construction and
    // the catalogue sees the edit, as the test that clears groupJoined relies on.
    container.Bind<app::Messages>().FromInstance(messageContents);
    container.Bind<app::SeasonPassConfigs>().FromInstance(seasonPass);
    container.Bind<app::RewardPassConfigs>().FromInstance(rewardPass);
    container.Bind<app::WardrobeConfig>().FromInstance(wardrobe);
    container.Bind<app::ConfigsContainer>().FromInstance(configsContainer);
    container.Bind<app::UIPrefabs>().FromInstance(prefabs);
    container.BindInterfacesAndSelfTo<server::ConfigsManager>().AsSingle();
    container.Bind<app::UiSfxManager>().AsSingle();
    container.Bind<IMapTutorialState>().FromInstance(tutorial);
    container.Install<UIKitInstaller>();
    BindKitViews();
    // Resolved after every binding above is in place, so whatever the two depend on can be found.
    events = &container.Resolve<UIEventManager>();
    messages = &container.Resolve<UIMessageManager>();
    // Lives to the end of the constructor, so it also covers the assignment of the ticker's hub
    // pointer.
    engine::Engine::ActivationBatch batch(harness.Engine());
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    engine::GameObject::Create("Ticker").AddComponent<HubTicker>().events = events;
  }

  // The kit's views as the application binds them, each from its template.
  void BindKitViews() {
    // Two factories share this type. The one without an id makes the plain overlay, and the one
    // bound under MatchMakeLoadingId makes the match-making overlay; without the id they could not
    // be told apart.
    container.BindFactory<LoadingController::Factory>().FromComponentInNewTemplate(prefabs.Loading);
    container.BindFactory<LoadingController::Factory>()
        .WithId(UIEventManager::MatchMakeLoadingId)
        .FromComponentInNewTemplate(prefabs.matchMakeLoading);
    container.BindFactory<MessagePopupController::Factory>().FromComponentInNewTemplate(prefabs.MessagePopupCanvas);
    container.BindFactory<SimpleMessagePopupController::Factory>().FromComponentInNewTemplate(
        prefabs.simpleMessagePopupCanvas);
    container.BindFactory<ConfirmationPopupController::Factory>().FromComponentInNewTemplate(
        prefabs.ConfirmationPopupCanvas);
    // The error popup is likewise bound twice, with an id on both, so a caller has to ask for the
    // small or the large template.
    container.BindFactory<ErrorPopupController::Factory>()
        .WithId(ErrorPopupController::SmallId)
        .FromComponentInNewTemplate(prefabs.errorPopupSmall);
    container.BindFactory<ErrorPopupController::Factory>()
        .WithId(ErrorPopupController::LargeId)
        .FromComponentInNewTemplate(prefabs.errorPopupLarge);
    container.BindFactory<ErrorMessageWithCatController::Factory>().FromComponentInNewTemplate(prefabs.errorPopupCat);
    container.BindFactory<EmailInputPopupController::Factory>().FromComponentInNewTemplate(
        prefabs.emailInputPopupCanvas);
  }

  // What the container's start does for the hub and the catalogue.
  void Initialize() {
    events->Initialize();
    messages->Initialize();
  }

  // Press and release fall in separate frames, so a second call is a new press and not a key still
  // held. Each call therefore moves time on by two frames.
  void PressBack() {
    harness.Engine().Input().QueueKey(engine::KeyCode::Escape, true);
    harness.Frame();
    harness.Engine().Input().QueueKey(engine::KeyCode::Escape, false);
    harness.Frame();
  }

  // Leaves out objects already marked for destruction, which the search can still find. Without
  // that check a popup just closed would be counted as open.
  template <class T>
  std::vector<T*> Open() {
    std::vector<T*> alive;
    for (T* popup : harness.Engine().FindObjectsOfType<T>(true))
      if (!popup->gameObject().IsDestroying()) alive.push_back(popup);
    return alive;
  }

  // Loaded into members, so each test edits its own records and the next test starts again from
  // the shipped values.
  app::UIAnimationsConfig animations = app::ConfigAssets::Load<app::UIAnimationsConfig>();
  app::UIConfig uiConfig = app::ConfigAssets::Load<app::UIConfig>();
  app::Messages messageContents = app::ConfigAssets::Load<app::Messages>();
  app::SeasonPassConfigs seasonPass = app::ConfigAssets::Load<app::SeasonPassConfigs>();
  app::RewardPassConfigs rewardPass = app::ConfigAssets::Load<app::RewardPassConfigs>();
  app::WardrobeConfig wardrobe = app::ConfigAssets::Load<app::WardrobeConfig>();
  app::ConfigsContainer configsContainer = app::ConfigAssets::Load<app::ConfigsContainer>();
  app::UIPrefabs prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  // Filled by the constructor instead of loaded. It is declared before the preferences manager
  // built from it, so it is destroyed after that manager.
  app::SecurityConfig security;
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  std::unique_ptr<app::StringDatabase> strings;
  TutorialFlag tutorial;
  // Not owned: both point at objects resolved from the container, and stay null until the
  // constructor has resolved them.
  UIEventManager* events = nullptr;
  UIMessageManager* messages = nullptr;
};

}  // namespace tilvane::ui
