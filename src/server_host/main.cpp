// tilvane-server: the game's embedded backend served over the backend's public protocol on a loopback
// port, so that several game processes on one machine share accounts.
//
//   tilvane-server [--port N] [--data-dir DIR] [--content-dir DIR]
//
// The content folder (by default the game's assets/remote_content) is served under /content/: the images,
// task files and bundles the game downloads.
//
// The server key and the test identity's Google key are the game's settings (assets/settings/backend.json
// or the environment). It runs until interrupted (SIGINT or SIGTERM).
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/config/Settings.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/Resources.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

int Fail(const std::string& message) {
  std::cerr << "tilvane-server: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tilvane;
  int port = 7350;
  std::filesystem::path dataDir = "tilvane-server-data";
  std::filesystem::path contentDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--port" || arg == "--data-dir" || arg == "--content-dir") && i + 1 >= argc) return Fail(arg + " needs a value");
    if (arg == "--port") {
      try {
        port = std::stoi(argv[++i]);
      } catch (const std::exception&) {
        return Fail("--port needs a number");
      }
      if (port < 0 || port > 65535) return Fail("--port needs a number from 0 to 65535");
    } else if (arg == "--data-dir") {
      dataDir = argv[++i];
    } else if (arg == "--content-dir") {
      contentDir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: tilvane-server [--port N] [--data-dir DIR] [--content-dir DIR]\n";
      return 0;
    } else {
      return Fail("unknown option \"" + arg + "\"");
    }
  }
  try {
    const std::string serverKey = app::Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
    std::filesystem::create_directories(dataDir);
    backend::EmbeddedBackend::Options options;
    options.databaseFile = dataDir / "backend.db";
    options.googleTokenKey =
        app::Settings::GetString("backend", "googleTestIdentityKey", "TILVANE_GOOGLE_TEST_IDENTITY_KEY").value_or("");
    backend::EmbeddedBackend backend(std::move(options));
    server::GameServerFunctions::Install(backend, engine::Resources::AssetsRoot());
    if (contentDir.empty()) contentDir = std::filesystem::path(engine::Resources::AssetsRoot()) / "remote_content";
    server_host::BackendHttpServer server(backend, serverKey, "127.0.0.1", port, contentDir);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "tilvane-server listening on 127.0.0.1:" << server.Port() << std::endl;
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
