// Downloads through the real HTTP client from a loopback server of the test and from the game's own server
// over its content folder: a sponsored icon arrives in the cache with its size announced and reads back as
// a sprite of its size; a corrupt image reads as none.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "app/config/SecurityConfig.h"
#include "app/services/CacheManager.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/render/Png.h"
#include "platform/render/Texture2D.h"
#include "platform/services/HttpClient.h"
#include "server/HttpDownloadAdapter.h"
#include "server_host/BackendHttpServer.h"
#include "storage/PlayerPrefsManager.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"
#include "support/RealTimeFrames.h"
#include "support/TestSecurity.h"

namespace tilvane::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace fs = std::filesystem;

// Serves fixed files by path (HEAD with their length, GET with their bytes), for a bounded number of
// connections, until destroyed.
class FileServer {
 public:
  // Port 0 lets the system pick a free port, which Url() reads back from the acceptor. The thread
  // starts in the body, when the members it uses have all been built.
  explicit FileServer(std::map<std::string, std::string> files)
      : _files(std::move(files)), _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}) {
    _thread = std::thread([this] {
      // Each accepted connection uses up one of the 16 turns, even one whose request fails to
      // read, since continue still advances the counter. A seventeenth would never be answered, so
      // a test that needs more requests must raise the bound.
      for (int served = 0; served < 16; ++served) {
        asio::ip::tcp::socket socket(_io);
        boost::system::error_code error;
        _acceptor.accept(socket, error);
        // The accept blocks without a timeout, so the destructor ends it by connecting itself; the
        // flag tells that wake-up from a client.
        if (error || _stopping) return;
        boost::beast::flat_buffer buffer;
        http::request<http::empty_body> request;
        http::read(socket, buffer, request, error);
        if (error) continue;
        const auto found = _files.find(std::string(request.target()));
        std::string reply;
        if (found == _files.end()) {
          reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
          // Both methods announce the file's size, but only a GET appends the bytes: a HEAD for a
          // 500-byte file says 500 and ends after the blank line.
          reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(found->second.size()) +
                  "\r\nConnection: close\r\n\r\n";
          if (request.method() == http::verb::get) reply += found->second;
        }
        // Passing error keeps a client that hangs up from throwing out of the thread, which would
        // terminate the whole test process.
        asio::write(socket, asio::buffer(reply), error);
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
      }
    });
  }
  ~FileServer() {
    // The flag must be set before the connection is made, or the thread could take the wake-up for
    // a client. If the 16 turns are used up, the thread has already returned and the join is
    // immediate.
    _stopping = true;
    boost::system::error_code ignored;
    asio::ip::tcp::socket wake(_io);
    wake.connect(_acceptor.local_endpoint(), ignored);
    _thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + path;
  }

 private:
  std::map<std::string, std::string> _files;
  asio::io_context _io;
  asio::ip::tcp::acceptor _acceptor;
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

// The download cache over the real HTTP client, as the game makes it.
struct CurlDownloads {
  // Members are built in this order, and the adapter is made from three of those above it, so it
  // must stay last; destruction then drops it first.
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  storage::PlayerPrefsManager prefs{security, nullptr};
  tilvane::testing::FixedKeyStore keys;
  app::CacheManager files{keys};
  services::CurlHttpClient client;
  HttpDownloadAdapter adapter{files, prefs, client, 5};
};

using tilvane::testing::FinishInRealTime;

// Returns the encoded bytes of the file, so the size compared later is that of the PNG and not of
// its pixels. Each channel byte is 90, four to a pixel: 64 by 32 makes 8192 bytes. A second call
// in the same harness overwrites icon.png.
std::string PngBytes(tilvane::testing::Harness& harness, int width, int height) {
  const fs::path path = harness.DataDir() / "icon.png";
  EXPECT_TRUE(render::Png::Write(path, {width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4), 90)}));
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HttpDownloadLoopbackTest, ASponsoredIconDownloadsIntoTheCacheAndReadsBackAsASprite) {
  async::Scheduler::Main().Reset();
  tilvane::testing::Harness harness;
  const std::string icon = PngBytes(harness, 64, 32);
  // The broken file has the PNG signature followed by text, so it is rejected only by a reader
  // that goes on past the signature.
  FileServer server({{"/sponsor/hud_icon.png", icon}, {"/sponsor/broken.png", "\x89PNG\r\n\x1a\nnot really"}});
  {
    // The scope ends the client and the adapter before the scheduler is reset and the file server
    // goes away.
    CurlDownloads downloads;
    HttpDownloadAdapter& adapter = downloads.adapter;
    EXPECT_EQ(FinishInRealTime(harness, adapter.GetDownloadSize(server.Url("/sponsor/hud_icon.png"))),
              static_cast<std::int64_t>(icon.size()));
    ASSERT_TRUE(FinishInRealTime(harness, adapter.Download(server.Url("/sponsor/hud_icon.png"), {})));
    // A download succeeds once the bytes are stored, even if they are no image; decoding fails
    // only later, in GetCachedTexture. For missing.png the 404 makes the download itself fail.
    ASSERT_TRUE(FinishInRealTime(harness, adapter.Download(server.Url("/sponsor/broken.png"), {})));
    EXPECT_FALSE(FinishInRealTime(harness, adapter.Download(server.Url("/sponsor/missing.png"), {})));

    const auto path = adapter.GetCachedPath(server.Url("/sponsor/hud_icon.png"));
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::file_size(*path), icon.size());
    const auto sprite = adapter.GetCachedSprite(server.Url("/sponsor/hud_icon.png"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(adapter.GetCachedTexture(server.Url("/sponsor/broken.png")), nullptr);
  }
  async::Scheduler::Main().Reset();
}

TEST(HttpDownloadLoopbackTest, TheGameServerServesTheContentFolderToTheDownloadCache) {
  async::Scheduler::Main().Reset();
  tilvane::testing::Harness harness;
  const std::string icon = PngBytes(harness, 48, 20);
  const fs::path content = harness.DataDir() / "content";
  fs::create_directories(content / "banners");
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the server starts. Binary mode keeps line feeds inside the PNG from being translated.
  std::ofstream(content / "banners" / "spring_hud.png", std::ios::binary) << icon;
  std::ofstream(content / "banners" / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "server.db";
  backend::EmbeddedBackend backend(options);
  server_host::BackendHttpServer server(backend, "content-test-key", "127.0.0.1", 0, content);
  // Paths are relative to the content folder: banners/broken.png is asked for as
  // /content/banners/broken.png, on the port the server reports after being given 0.
  const auto url = [&](const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + "/content/" + path;
  };
  {
    CurlDownloads downloads;
    HttpDownloadAdapter& adapter = downloads.adapter;
    EXPECT_EQ(FinishInRealTime(harness, adapter.GetDownloadSize(url("banners/spring_hud.png"))),
              static_cast<std::int64_t>(icon.size()))
        << "HEAD announces the size";
    // Keeps the total of the last progress report, which must agree with what HEAD announced.
    std::int64_t announced = 0;
    ASSERT_TRUE(FinishInRealTime(
        harness, adapter.Download(url("banners/spring_hud.png"),
                                  [&](const RemoteContentDownloadProgress& p) { announced = p.DownloadTotalBytes; })));
    EXPECT_EQ(announced, static_cast<std::int64_t>(icon.size()));
    const auto sprite = adapter.GetCachedSprite(url("banners/spring_hud.png"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 48, 20}));
    ASSERT_TRUE(FinishInRealTime(harness, adapter.Download(url("banners/broken.png"), {})));
    EXPECT_EQ(adapter.GetCachedTexture(url("banners/broken.png")), nullptr);
    EXPECT_FALSE(FinishInRealTime(harness, adapter.Download(url("banners/missing.png"), {})));
  }
  server.Stop();
  async::Scheduler::Main().Reset();
}

}  // namespace
}  // namespace tilvane::server
