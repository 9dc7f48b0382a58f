// The map scene's container as each visit of the map composes it: every binding resolves, a missing one is
// named, and the name input's confirm reaches the backend profile.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/NameInputPopupController.h"
#include "platform/async/Task.h"
#include "platform/backend/IClient.h"
#include "platform/di/Installer.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ProfileManager.h"
#include "server/ServerData.h"

namespace tilvane::meta {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class MapSceneBindingsTest : public fixtures::MetaSceneVisit {
 protected:
  // Only the entrance flag is set here. The tests build the scene themselves, because some need an
  // extra installer added before Start.
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }
};

TEST_F(MapSceneBindingsTest, EveryBindingOfAVisitResolvesWithAllItsDependencies) {
  Visit();
  const std::vector<std::string> errors = scene->Container().ValidateBindings();
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// A map-scene class whose dependency nobody binds, planted beside the visit's own installer.
class UnboundDependency {};
class PlantedMapController {
 public:
  void Inject(di::Injector& in) { in(_dependency); }
  UnboundDependency* _dependency = nullptr;
};
class PlantedInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  // The class is bound but nothing resolves it, so the scene still starts without its dependency
  // and the gap is left for ValidateBindings to find.
  void InstallBindings() override { Container.Bind<PlantedMapController>().AsSingle(); }
};

TEST_F(MapSceneBindingsTest, AMissingBindingFailsTheCheckNamingTheClassThatAskedForIt) {
  scene = std::make_unique<di::Context>(&root.RootContext());
  scene->AddInstaller<MetaSceneInstaller>();
  scene->AddInstaller<PlantedInstaller>();
  scene->Start();
  const std::vector<std::string> errors = scene->Container().ValidateBindings();
  // Exactly one error is expected: the planted gap is reported once, and the map's own bindings
  // add none.
  ASSERT_EQ(errors.size(), 1u) << Joined(errors);
  // The message spells out the full type name, so renaming the class or moving it to another
  // namespace means changing this text.
  EXPECT_NE(errors[0].find("UnboundDependency (needed by tilvane::meta::(anonymous namespace)::PlantedMapController)"),
            std::string::npos)
      << errors[0];
}

// A popup the map would make per call, whose dependency nobody binds: nothing else asks for it, so only the
// check of what its factory makes can find it.
class PlantedPopup {
 public:
  class Factory : public di::PlaceholderFactory<std::unique_ptr<PlantedPopup>, int> {};
  // The reward comes from the argument given to the factory, not from the container. The check
  // must therefore report the unbound dependency alone and not the int.
  void Inject(di::Injector& in) { in(_dependency).Arg(_reward); }
  UnboundDependency* _dependency = nullptr;
  int _reward = 0;
};
class PlantedFactoryInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override { Container.BindFactory<PlantedPopup::Factory>(); }
};

TEST_F(MapSceneBindingsTest, AFactoryWhoseProductLacksABindingFailsTheCheckNamingTheProduct) {
  scene = std::make_unique<di::Context>(&root.RootContext());
  scene->AddInstaller<MetaSceneInstaller>();
  scene->AddInstaller<PlantedFactoryInstaller>();
  scene->Start();
  const std::vector<std::string> errors = scene->Container().ValidateBindings();
  ASSERT_EQ(errors.size(), 1u) << Joined(errors);
  // The error has two parts, both checked: the factory whose product cannot be made, and the
  // dependency that the product lacks.
  EXPECT_NE(errors[0].find("PlantedPopup::Factory, what it makes: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("UnboundDependency (needed by tilvane::meta::(anonymous namespace)::PlantedPopup)"),
            std::string::npos)
      << errors[0];
}

TEST_F(MapSceneBindingsTest, ConfirmingANewPlayerNameSendsItToTheBackendProfile) {
  Visit();
  auto& profile = root.Container().Resolve<server::ProfileManager>();
  // The account must have been read before the popup is used, since the test goes on to change
  // that profile and to read it back through the session.
  ASSERT_TRUE(harness.RunUntil([&] { return profile.CurrentUserAccount().has_value(); }, 1200))
      << "the profile was never read from the backend";
  harness.RunFrames(30);

  auto& factory = scene->Container().Resolve<NameInputPopupController::Factory>();
  NameInputPopupController* popup = factory.Create(NameInputType::Player, false, false);
  harness.RunFrames(2);
  popup->SetName("Shirin");
  popup->Confirm();

  // What the backend now holds for the player's account.
  auto& data = root.Container().Resolve<server::ServerData>();
  // Reads the account from the backend itself, so a name changed only on the client would not
  // pass. A timeout, a failed read, metadata that is not an object and a missing or non-text name
  // all give nullopt, which the loop below treats as not there yet.
  auto displayName = [&]() -> std::optional<std::string> {
    async::Task<backend::Account> read = data.Client->GetAccountAsync(*data.Session);
    // Completion and success are checked before Result is touched further down.
    if (!harness.RunUntil([&] { return read.IsCompleted(); }, 300) || !read.IsCompletedSuccessfully()) return std::nullopt;
    const auto metadata = json::Parse(read.Result().User.Metadata);
    if (!metadata || !metadata->is_object()) return std::nullopt;
    const json::Json* name = json::Find(*metadata, "displayName");
    return name != nullptr && name->is_string() ? std::optional(name->get<std::string>()) : std::nullopt;
  };
  std::optional<std::string> name;
  // Sending the name takes an unknown number of frames, so the backend is asked again every 10
  // frames, up to 60 times. An empty optional compares unequal to the name and keeps the loop
  // going.
  for (int attempt = 0; attempt < 60 && name != "Shirin"; ++attempt) {
    harness.RunFrames(10);
    name = displayName();
  }
  EXPECT_EQ(name.value_or("<none>"), "Shirin");
}

}  // namespace
}  // namespace tilvane::meta
