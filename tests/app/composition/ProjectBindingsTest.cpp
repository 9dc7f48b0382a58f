// The application-wide context as the game composes it: every binding resolves, and the calls between its
// services that only the composition joins reach the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRootFixture.h"
#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "level_scene/DDAManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/device/Application.h"
#include "server/BackendClientFactories.h"
#include "server/ServerData.h"

namespace tilvane::app {
namespace {

// Puts each error on its own line, so one failed run names every binding that did not resolve.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ProjectBindingsTest : public GameRootFixture {};

TEST_F(ProjectBindingsTest, EveryBindingOfTheApplicationResolvesWithAllItsDependencies) {
  // Checks the started game's real container and collects the errors in a list instead of stopping
  // at the first.
  const std::vector<std::string> errors = root.Container().ValidateBindings();
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// The game started over a backend that already holds the server's documents.
class SeededServerTest : public CompositionFixture {
 protected:
  // Must be called before root.Start. It writes to the database file in the persistent data folder
  // that the game's own embedded backend opens, and the temporary backend made here is gone when
  // the statement ends.
  void Seed(const std::string& collection, const std::string& key, const std::string& value) {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = device::Application::PersistentDataPath() / server::EmbeddedBackendClientFactory::DatabaseFileName;
    options.development = true;
    backend::EmbeddedBackend(options).SeedServerObject(collection, key, value);
  }
  ~SeededServerTest() override {
    // A test can end before it starts the game, and then there is nothing to take down. Otherwise
    // the scene objects go first, while the services they use still exist.
    if (root.IsStarted()) {
      DestroySceneObjects(harness.Engine(), root);
      root.Shutdown();
    }
  }
  GameRoot root{harness.Engine()};
};

TEST_F(SeededServerTest, TheDifficultyAdjustmentReadsItsGenerationDocumentFromTheServersPublicStorage) {
  Seed("match3Configs", "difficultyAdjustment",
       R"({"itemGenerationConfig":{"generatorConfigs":[{"cohort":"Default","useInDefaultCohort":true,"maxNumberOfRepeatingItems":7}]}})");
  RegisterShellTemplates();
  root.Start();
  auto& dda = root.Container().Resolve<level::DDAManager>();
  // The document arrives some frames after the start. The assertion is fatal because, without the
  // remote document, the comparison below would say nothing about the seeded value 7.
  ASSERT_TRUE(harness.RunUntil([&] { return dda.HasRemoteConfigs(); }, 900))
      << "the remote document was never read";
  EXPECT_EQ(dda.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 7);
}

}  // namespace
}  // namespace tilvane::app
