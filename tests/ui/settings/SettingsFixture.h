// The settings screens as the map binds them (their installer), over the interface kit with its shipped
// records and string tables (English and Persian): a scripted gift-code network, a recording popup closer
// and game reloader, an isolate-mode manager that can play an iOS build, and a pending-notification record.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "analytics/NotificationMessageManager.h"
#include "app/config/BuildConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "app/text/LocalizationManager.h"
#include "economy/shop/RewardManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/PointerSimulation.h"
#include "server/IGameReloader.h"
#include "server/ServerData.h"
#include "ui/kit/BubbleCloseBehaviour.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardViewTemplates.h"
#include "ui/kit/UIViewTemplates.h"
#include "ui/kit/UpdatePromptPopupController.h"
#include "ui/kit/SaveProgressPopupController.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/settings/AccountDeletionPopupController.h"
#include "social/ProfileAvatarManager.h"
#include "ui/settings/EditProfileController.h"
#include "analytics/DesignEventEmitter.h"
#include "analytics/IDesignEventEmitter.h"
#include "app/services/ProjectData.h"
#include "economy/shop/StorePageHelpers.h"
#include "ui/settings/AboutPopupController.h"
#include "ui/settings/GiftCodeManager.h"
#include "ui/settings/SettingsOtherGamesTabController.h"
#include "ui/settings/RatingPopupController.h"
#include "ui/settings/UpdatePopupController.h"
#include "ui/settings/INameInputPopups.h"
#include "ui/settings/IAccountActions.h"
#include "ui/settings/LogoutConfirmationPopupController.h"
#include "ui/settings/ICurrentPopupCloser.h"
#include "ui/settings/IGiftCodeNetwork.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/LocaleSelectionPopupController.h"
#include "ui/settings/SettingsTemplates.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/RewardsCanvasController.h"
#include "app/config/ConfigAssets.h"
#include "app/config/DesignConfigs.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/engine/Resources.h"

namespace tilvane::ui::testing {

// Records the medals a gift code asks the NL event for (the event decides whether the score rises).
class GiftCodeNL final : public live_events::NLManager {
 public:
  // The amount is noted before the base class acts on it, so a request counts even when the score
  // stays as it was.
  void SetMedals(int medals) override {
    Medals.push_back(medals);
    NLManager::SetMedals(medals);
  }
  std::vector<int> Medals;
};

// Off unless a test sets active. The field is read at each question, so a change takes effect at
// once.
class IosIsolateMode final : public app::IsolateModeManager {
 public:
  bool IsIOSIsolateModeActive() override { return active; }
  bool active = false;
};

class RecordingPopupCloser final : public ICurrentPopupCloser {
 public:
  // Counts first, then runs onClose if there is one. Without onClose nothing on screen closes, so
  // a test that needs the popup gone must supply it, as the language test does.
  void CloseCurrentPopup() override {
    ++closed;
    if (onClose) onClose();
  }
  int closed = 0;
  std::function<void()> onClose;
};

class RecordingReloader final : public server::IGameReloader {
 public:
  // Reloads nothing; each request is kept as a pair of its two arguments, in call order.
  void ReloadGame(bool showLoading, int delayMilliseconds) override { reloads.push_back({showLoading, delayMilliseconds}); }
  std::vector<std::pair<bool, int>> reloads;
};

// Answers each redemption with the next scripted reply: a code's content, or an error code.
class ScriptedGiftCodeNetwork final : public IGiftCodeNetwork {
 public:
  // A set code means success and errorCode is then ignored. Without a code the reply is a failure
  // carrying errorCode.
  struct Reply {
    std::optional<GiftCode> code;
    std::string errorCode;
  };
  // Answers within the call itself, so the callback has run by the time it returns. Replies are
  // used up from the front, one for each request.
  void CheckGiftCode(const std::string& giftCode, OnSuccess onSuccess, OnFailure onFailure) override {
    sent.push_back(giftCode);
    // With no reply left neither callback runs, which plays a request that gets no answer. The
    // code is in sent all the same.
    if (replies.empty()) return;
    // Copied and removed before the callback runs, so a callback that redeems another code gets
    // the next reply and not this one again.
    const Reply reply = replies.front();
    replies.pop_front();
    if (reply.code)
      onSuccess(*reply.code);
    else
      onFailure(reply.errorCode);
  }
  std::deque<Reply> replies;
  std::vector<std::string> sent;
};

// Records the account actions; a sign-out answers `signOutResult`.
class FakeAccountActions final : public IAccountActions {
 public:
  // Both sign-ins succeed without showing anything; a test can only count them.
  async::Task<bool> SignInWithGoogle() override {
    ++googleSignIns;
    co_return true;
  }
  async::Task<bool> SignInWithEmail() override {
    ++emailSignIns;
    co_return true;
  }
  // Keeps the save choice of each call, so the size of signOuts is also the number of sign-outs.
  // Set signOutResult to false beforehand to play one that fails.
  async::Task<bool> SignOut(bool shouldSaveGame) override {
    signOuts.push_back(shouldSaveGame);
    co_return signOutResult;
  }
  void DeleteAccount() override { ++deletions; }
  int googleSignIns = 0;
  int emailSignIns = 0;
  std::vector<bool> signOuts;
  bool signOutResult = true;
  int deletions = 0;
};

// Opens no input popup. It keeps the kind asked for, and a test that needs a new name writes it to
// the storage itself.
class RecordingNameInputs final : public INameInputPopups {
 public:
  void ShowNameInput(NameInputType type) override { shown.push_back(type); }
  std::vector<NameInputType> shown;
};

// Every event goes into one list under its method's name, so a test can check the order of
// different events as well as their number.
class RecordingDesignEvents final : public analytics::IDesignEventEmitter {
 public:
  void ShopOpenOnCoinBarClick() override { events.push_back("ShopOpenOnCoinBarClick"); }
  void RateUsConfirm() override { events.push_back("RateUsConfirm"); }
  void RateUsClose() override { events.push_back("RateUsClose"); }
  void OnFollowInstagram() override { events.push_back("OnFollowInstagram"); }
  void OnFollowTelegram() override { events.push_back("OnFollowTelegram"); }
  void OnFollowFacebook() override { events.push_back("OnFollowFacebook"); }
  std::vector<std::string> events;
};

// Base of the settings tests. The fakes and configs are members bound to the container in the
// constructor; a test sets their fields, opens a screen and reads back what they recorded.
// GoogleTest builds a new fixture for each test, so nothing recorded carries over to the next.
class SettingsFixture : public UIKitFixture {
 protected:
  // A tip listens to the UI event hub, which this fixture's container owns and drops before the engine's
  // objects go: the tips go first.
  ~SettingsFixture() override {
    for (BubbleCloseBehaviour* tip : harness.Engine().FindObjectsOfType<BubbleCloseBehaviour>(true))
      engine::Destroy(tip->gameObject());
    // One frame for the engine to carry out the destruction while the container and its hub are
    // still there, since the base class is torn down after this body.
    harness.Frame();
  }
  SettingsFixture() {
    // Starts from the shipped build settings; a test then overwrites single fields such as
    // isForeign or market before it opens a screen.
    build = app::ConfigAssets::Load<app::BuildConfigs>();
    container.Bind<app::BuildConfigs>().FromInstance(build);
    container.Bind<app::IsolateModeManager>().FromInstance(isolate);
    container.Bind<analytics::NotificationMessageManager>().FromInstance(notifications);
    container.Bind<server::ServerData>().FromInstance(serverData);
    container.Bind<ICurrentPopupCloser>().FromInstance(closer);
    container.Bind<server::IGameReloader>().FromInstance(reloader);
    container.Bind<IGiftCodeNetwork>().FromInstance(network);
    container.Bind<IAccountActions>().FromInstance(accounts);
    container.Bind<INameInputPopups>().FromInstance(nameInputs);
    container.Bind<analytics::IDesignEventEmitter>().FromInstance(designEvents);
    // The concrete emitter has a binding of its own. Only code that asks for IDesignEventEmitter
    // reaches the recorder, so events sent through the concrete class do not appear in
    // designEvents.
    container.Bind<analytics::DesignEventEmitter>().AsSingle();
    container.Bind<app::ProjectData>().FromInstance(projectData);
    container.Bind<economy::AppStoreHelper>().AsSingle();
    container.Bind<economy::BazaarHelper>().AsSingle();
    container.Bind<economy::StorePages>().AsSingle();
    container.Bind<app::ProfileAvatarsConfig>().FromInstance(avatarsConfig);
    container.Bind<app::OtherGamesConfig>().FromInstance(otherGames);
    // Reachable through its interfaces as well as its own type, with one shared instance behind
    // them all.
    container.BindInterfacesAndSelfTo<social::ProfileAvatarManager>().AsSingle();
    container.Bind<app::LocalizationManager>().AsSingle();
    container.Bind<economy::RewardManager>().AsSingle();
    container.Bind<live_events::SquidGameMissionsManager>().AsSingle();
    container.Bind<live_events::NewSquidGameMissionsManager>().AsSingle();
    // Whoever asks for NLManager gets the recording subclass. There is no binding for GiftCodeNL
    // itself here, so a test reads Medals by casting the resolved manager.
    container.Bind<live_events::NLManager>().To<GiftCodeNL>().AsSingle();
    container.BindFactory<SaveProgressPopupController::Factory>().FromComponentInNewTemplate(prefabs.saveProgressPopup);
    RegisterUIViewTemplates(prefabs);
    container.BindFactory<UpdatePromptPopupController::Factory>().FromComponentInNewTemplate(prefabs.updatePrompt);
    container.BindFactory<ResourceItemController::Factory>().FromComponentInNewTemplate(prefabs.resourceItem);
    SettingsInstallerWithoutNetwork();
    // Last, once all the bindings above are in place. A test that adds a binding of its own does
    // so in its body, before it opens the screen that needs it.
    Initialize();
  }

  // The installer's bindings, with the scripted network in place of the real one.
  void SettingsInstallerWithoutNetwork() {
    // The templates are registered first because the factories below refer to them by name.
    SettingsTemplates::Register();
    container.BindFactory<SettingsController::Factory>().FromComponentInNewTemplate(SettingsTemplates::SettingsPopup);
    container.BindFactory<LocaleSelectionPopupController::Factory>().FromComponentInNewTemplate(
        SettingsTemplates::LocaleSelectionPopup);
    container.BindFactory<LocaleSelectionEntryController::Factory>().FromComponentInNewTemplate(
        SettingsTemplates::LocaleSelectionEntry);
    // The id keeps this factory apart from any other binding of the same factory type, so it must
    // be resolved with the same id. The avatar factory below works the same way.
    container.BindFactory<RewardsCanvasController::Factory>()
        .WithId(SettingsTemplates::GiftCodeRewardsId)
        .FromComponentInNewTemplate(SettingsTemplates::GiftCodeRewardsCanvas);
    container.BindFactory<EditProfileController::Factory>().FromComponentInNewTemplate(SettingsTemplates::EditProfilePopup);
    container.BindFactory<AvatarController::Factory>()
        .WithId(SettingsTemplates::ProfileAvatarId)
        .FromComponentInNewTemplate(SettingsTemplates::ProfileAvatarView);
    container.BindFactory<AboutPopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::AboutPopup);
    container.BindFactory<OtherGameButtonController::Factory>().FromComponentInNewTemplate(SettingsTemplates::OtherGameButton);
    container.BindFactory<RatingPopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::RatingPopup);
    container.BindFactory<UpdatePopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::UpdatePopup);
    container.BindFactory<LogoutConfirmationPopupController::Factory>().FromComponentInNewTemplate(
        SettingsTemplates::LogoutConfirmationPopup);
    container.BindFactory<AccountDeletionPopupController::Factory>().FromComponentInNewTemplate(
        SettingsTemplates::AccountDeletionPopup);
    container.Bind<GiftCodeManager>().AsSingle();
  }

  // Makes a new popup at each call and does not look for one already open, so a test that opens a
  // second one removes the first. The reference is good only until that popup is closed or
  // destroyed; the caller does not own it.
  SettingsController& OpenSettings() {
    SettingsController* popup = container.Resolve<SettingsController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }

  // A tap as a player makes it, after the hub's pause between taps.
  void Tap(gui::Button* button) {
    // An ASSERT leaves only this function, not the test that called it. After a failed tap the
    // test goes on, and its later failures may come from this one.
    ASSERT_NE(button, nullptr);
    // Game time moves on by 0.6 s before the click, which a test that measures times has to count
    // in.
    harness.RunFor(0.6f);
    // The click goes through the pointer simulation, so a button that cannot be pressed gives
    // another result and fails here.
    ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked) << button->gameObject().Path();
    harness.RunFrames(2);
  }

  // The argument true takes in inactive children. It is needed because the contents of all tabs
  // but the open one are inactive.
  template <class T>
  T* Find(const SettingsController& popup) {
    return popup.gameObject().GetComponentInChildren<T>(true);
  }

  // The text of every error popup on screen.
  std::vector<std::string> ErrorTexts() {
    std::vector<std::string> texts;
    // The text is found by its path in the popup's template. A popup without that path or without
    // a text there is skipped, so the list can be shorter than the number of open error popups.
    for (ErrorPopupController* popup : Open<ErrorPopupController>())
      if (engine::Transform* message = popup->transform().Find("Panel/Message"))
        if (auto* text = message->gameObject().GetComponent<gui::Text>()) texts.push_back(text->GetText());
    return texts;
  }

  app::BuildConfigs build;
  IosIsolateMode isolate;
  // Not a fake: a test puts a record into its Notification field and the settings popup takes it
  // from there.
  analytics::NotificationMessageManager notifications;
  // As it starts out the player has no session, neither guest nor user, until a test sets one of
  // its flags.
  server::ServerData serverData;
  RecordingPopupCloser closer;
  RecordingReloader reloader;
  ScriptedGiftCodeNetwork network;
  FakeAccountActions accounts;
  RecordingNameInputs nameInputs;
  RecordingDesignEvents designEvents;
  app::ProjectData projectData;
  app::OtherGamesConfig otherGames;
  // Loaded by its own initializer, so it is filled before the constructor's body binds it.
  // ProfileTest then puts its small grid in place of the shipped list.
  app::ProfileAvatarsConfig avatarsConfig = app::ConfigAssets::Load<app::ProfileAvatarsConfig>();
};

}  // namespace tilvane::ui::testing
