// Downloaded sprites on view objects, over in-process bundled content: an image and a world sprite showing
// one packed PNG share its registration and let it go when the last one is gone; a packed file that is not
// an image gives nothing to show, a log naming the asset, and retries.
#include "server/RemoteImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/services/AsyncManager.h"
#include "platform/async/Scheduler.h"
#include "app/services/LogHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Image.h"
#include "platform/render/Png.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/services/AssetBundleSystem.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

// The HTTP client and the bundle system are both given this base, so an address the system builds
// from it is one the client can map to a file under Served().
constexpr const char* kBase = "http://localhost/bundles/";

// Serves a small catalog and one bundle from a local folder. A test calls StartDownloaded first,
// then adds views with AddView and runs frames until the loaders settle.
class RemoteImageLoaderTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, yet the served folder and its files are
  // made only here. That works because nothing reads them until StartDownloaded initializes the
  // manager.
  RemoteImageLoaderTest() {
    async::Scheduler::Main().Reset();
    fs::create_directories(Served());
    render::Bitmap icon;
    icon.width = 6;
    icon.height = 4;
    // Four bytes a pixel: 6 * 4 * 4 gives 96 bytes, all 200. The unequal sides let the size checks
    // notice a swapped width and height.
    icon.rgba.assign(6 * 4 * 4, 200);
    const fs::path png = harness.DataDir() / "icon.png";
    EXPECT_TRUE(render::Png::Write(png, icon));
    std::ifstream in(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The bundle is JSON text that maps an asset key to its Base64 image bytes. The broken entry
    // is valid Base64 around plain text, so it unpacks well and fails only when its bytes are
    // taken as an image.
    Write("banners.bundle", R"({"banners/spring":{"image":")" + crypto::Base64::Encode(bytes) +
                                R"("},"banners/broken":{"image":")" + crypto::Base64::Encode("not an image at all") +
                                R"("}})");
    // Written after the bundle, because the catalog states the bundle's size and file_size must
    // see the finished file.
    Write("catalog.json", R"({"version":1,"bundles":[{"name":"banners","file":"banners.bundle","size":)" +
                              std::to_string(fs::file_size(Served() / "banners.bundle")) +
                              R"(}],"assets":[{"key":"banners/spring","bundle":"banners","labels":["banners"]},)" +
                              R"({"key":"banners/broken","bundle":"banners","labels":["banners"]}]})");
  }
  // The body runs before the members are destroyed, so the manager is disposed while the adapter
  // and download manager it was built on still exist. Sprites and scheduler are process-wide and
  // are emptied so that the next test starts with none of this one's.
  ~RemoteImageLoaderTest() override {
    manager.Dispose();
    render::RuntimeSprites::Clear();
    async::Scheduler::Main().Reset();
  }
  fs::path Served() const { return harness.DataDir() / "served"; }
  // The temporary stream is closed at the end of the statement, so the text is on disk when the
  // function returns.
  void Write(const std::string& name, const std::string& text) { std::ofstream(Served() / name) << text; }

  // Puts the widget and its loader on one object, the widget first, and hands the loader both
  // managers and its reference before a frame runs. The returned pointers belong to the engine's
  // object and end with it.
  template <class TLoader, class TWidget>
  std::pair<TLoader*, TWidget*> AddView(const char* key) {
    auto& object = harness.Engine().CreateGameObject(key);
    auto& widget = object.AddComponent<TWidget>();
    auto& loader = object.AddComponent<TLoader>();
    loader.SetRemoteContentManager(manager);
    loader.SetRemoteContentLoadingManager(loading);
    loader.assetReference = {key};
    return {&loader, &widget};
  }
  // Queues the bundle that holds both assets and waits for it, so a view added afterwards finds
  // its content already downloaded.
  void StartDownloaded() {
    manager.Initialize();
    downloads.QueueDownload("banners", RemoteContentType::Bundle, 80, true);
    ASSERT_TRUE(harness.RunUntil([&] { return downloads.IsDownloaded("banners", RemoteContentType::Bundle); }, 300));
  }

  // Declaration order matters: members are built from top to bottom and destroyed in reverse. The
  // harness comes first because Served() needs its data folder, and the later objects are built
  // from the ones above them.
  tilvane::testing::Harness harness;
  services::LocalContentHttpClient http{kBase, Served()};
  services::AssetBundleSystem system{http, {kBase, harness.DataDir() / "bundles"}};
  BundleContentAdapter adapter{system};
  RemoteContentLoadingManager loading{adapter};
  app::AsyncManager async;
  RemoteContentDownloadManager downloads{&adapter, nullptr, async};
  RemoteContentManager manager{adapter, downloads, {}};
};

TEST_F(RemoteImageLoaderTest, AnImageAndAWorldSpriteShareOneDownloadedSpriteUntilTheLastGoes) {
  StartDownloaded();
  auto [imageLoader, image] = AddView<RemoteImageLoader, gui::Image>("banners/spring");
  image->SetEnabled(false);  // hidden while it has nothing to show
  auto [spriteLoader, world] = AddView<RemoteSpriteLoader, engine::SpriteRenderer>("banners/spring");
  ASSERT_TRUE(harness.RunUntil([&] { return imageLoader->IsLoaded() && spriteLoader->IsLoaded(); }, 300));

  // The name is made from the asset reference alone, which is how two loaders of different kinds
  // arrive at the same registration.
  const std::string name = RemoteSpriteName(imageLoader->assetReference);
  EXPECT_EQ(image->sprite, name);
  EXPECT_TRUE(image->Enabled()) << "shown once its sprite is there";
  EXPECT_EQ(world->sprite, name);
  const render::Sprite* sprite = render::RuntimeSprites::Find(name);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->Width(), 6);
  EXPECT_EQ(sprite->texture->Height(), 4);
  // One registration with two users, one for the image and one for the world sprite.
  EXPECT_EQ(render::RuntimeSprites::Users(name), 2);

  imageLoader->Unload();
  EXPECT_EQ(image->sprite, "");
  EXPECT_TRUE(image->Enabled()) << "giving the sprite back leaves the image as it is";
  EXPECT_EQ(render::RuntimeSprites::Users(name), 1);
  // Destroying the object must release its use without a call to Unload. The count goes from 1 to
  // 0, and the registration goes with it.
  harness.Engine().DestroyImmediate(world->gameObject());
  EXPECT_EQ(render::RuntimeSprites::Find(name), nullptr);
  EXPECT_EQ(loading.GetLoadCount<render::Sprite>(imageLoader->assetReference), 0);
}

TEST_F(RemoteImageLoaderTest, APackedFileThatIsNotAnImageShowsNothingAndIsTriedAgain) {
  std::vector<std::string> log;
  // The sink writes into a local vector, so the previous sink is put back before the test returns.
  // It is set before the download so that no message is missed.
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { log.emplace_back(message); });
  StartDownloaded();
  auto [loader, image] = AddView<RemoteImageLoader, gui::Image>("banners/broken");
  harness.RunFrames(10);
  // Still loading after ten frames means that the failure did not end the attempt: the loader
  // keeps trying and never reports itself loaded.
  EXPECT_TRUE(loader->IsLoading());
  EXPECT_FALSE(loader->IsLoaded());
  EXPECT_EQ(image->sprite, "");
  EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& m) { return m.find("\"banners/broken\" is not an image") != std::string::npos; }));
  // A failed attempt must give back its load, or the count would grow with the retries.
  EXPECT_EQ(loading.GetLoadCount<render::Sprite>(loader->assetReference), 0);
  // The view is destroyed in the middle of its retries, while the sink and the vector behind it
  // are still in place.
  harness.Engine().DestroyImmediate(image->gameObject());
  app::LogHelper::SetSink(previous);
}

}  // namespace
}  // namespace tilvane::server
