// tilvane-server: the game's embedded backend served over the backend's public protocol on a loopback
// port, so that several game processes on one machine share accounts. See Usage below and the README.
#include <chrono>
#include <csignal>
#include <cstdlib>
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

// The defaults named in this text are set separately in main (port 7350, the data folder, 10 and
// 60 seconds), so change both together.
constexpr const char* kUsage = R"(usage: tilvane-server [--port N] [--data-dir DIR] [--content-dir DIR] [--development]

Serves the game's backend (accounts, storage, server functions, chat) over the backend's public protocol
on 127.0.0.1, so that several games on this machine share it. Start a game against it with
--server http://127.0.0.1:PORT. It runs until interrupted (SIGINT or SIGTERM).

options:
  --port N           the port to listen on, 0 for any free one (default 7350)
  --data-dir DIR     keep the backend's database, backend.db, in DIR (default tilvane-server-data);
                     a folder it makes is owner-only, and so is backend.db
  --content-dir DIR  serve DIR's files under /content/ (default the game's assets/remote_content)
  --development      accept the test identity's Google sign-in, and let any session call
                     "force assign cohort"; for a server on a developer's machine only
  --help             print this text

settings (assets/settings/backend.json; an environment variable wins):
  primaryServerKey             TILVANE_NAKAMA_SERVER_KEY   the server key the game signs in with
  googleTestIdentityKey        TILVANE_GOOGLE_TEST_IDENTITY_KEY  with --development only
  serverHeaderTimeoutSeconds   TILVANE_SERVER_HEADER_TIMEOUT  time for a request's header (10)
  serverIdleTimeoutSeconds     TILVANE_SERVER_IDLE_TIMEOUT    time a connection may stay quiet (60)
  serverMaxConnections         TILVANE_SERVER_MAX_CONNECTIONS connections open at once (default: the
                                                              open-file limit less 32)
  (environment only)           TILVANE_SERVER_HTTP_KEY     the HTTP key for server-to-server calls
                                                           ("?http_key="); unset refuses them
)";

// A signal handler may portably write a volatile sig_atomic_t. The handler does nothing else;
// main's wait loop polls the flag.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// Returns the exit status so that main can write "return Fail(...)". Bad options and start-up
// exceptions both end with 2, while --help and a normal stop end with 0.
int Fail(const std::string& message) {
  std::cerr << "tilvane-server: " << message << "\n";
  return 2;
}

// The fallback replaces only a setting that is absent; a configured 0 or negative value throws,
// which main reports before exiting. The result converts to milliseconds without loss, so 10
// becomes 10000.
std::chrono::milliseconds Seconds(const char* key, const char* env, int fallback) {
  const int seconds = tilvane::app::Settings::GetInt("backend", key, env).value_or(fallback);
  if (seconds < 1) throw std::runtime_error(std::string("the setting ") + key + " must be at least 1 second");
  return std::chrono::seconds(seconds);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tilvane;
  int port = 7350;
  std::filesystem::path dataDir = "tilvane-server-data";
  std::filesystem::path contentDir;
  bool development = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // This one check covers the three options that take a value, so each argv[++i] below stays
    // inside the array.
    if ((arg == "--port" || arg == "--data-dir" || arg == "--content-dir") && i + 1 >= argc) return Fail(arg + " needs a value");
    if (arg == "--port") {
      try {
        std::size_t used = 0;
        const std::string text = argv[++i];
        port = std::stoi(text, &used);
        // stoi stops quietly at the first character that is not a digit: "80x" gives 80 with used
        // at 2 of 3 characters. The throw lands in the catch below, as do stoi's own exceptions
        // for text without a number and for overflow.
        if (used != text.size()) throw std::invalid_argument(text);
      } catch (const std::exception&) {
        return Fail("--port needs a number");
      }
      if (port < 0 || port > 65535) return Fail("--port needs a number from 0 to 65535");
    } else if (arg == "--data-dir") {
      dataDir = argv[++i];
    } else if (arg == "--content-dir") {
      contentDir = argv[++i];
    } else if (arg == "--development") {
      development = true;
    } else if (arg == "--help" || arg == "-h") {
      // Ends at once, so arguments after --help are not looked at, though a bad one before it has
      // already failed.
      std::cout << kUsage;
      return 0;
    } else {
      return Fail("unknown option \"" + arg + "\"");
    }
  }
  // Exceptions from setting up the backend and the server end in the catch below as one message
  // and exit status 2. The backend is declared before the server that uses it, so it is destroyed
  // after it.
  try {
    const std::string serverKey = app::Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
    backend::EmbeddedBackend::Options options;
    options.databaseFile = dataDir / "backend.db";
    options.development = development;
    // The test identity's key ships with the game, so anyone could sign in as any Google account with it.
    if (development)
      options.googleTokenKey =
          app::Settings::GetString("backend", "googleTestIdentityKey", "TILVANE_GOOGLE_TEST_IDENTITY_KEY").value_or("");
    backend::EmbeddedBackend backend(std::move(options));
    // The functions are installed before the server object exists, so no request can arrive ahead
    // of them.
    server::GameServerFunctions::Install(
        backend, engine::Resources::AssetsRoot(),
        app::Settings::GetString("sdk", "storeReceiptKey", "TILVANE_STORE_RECEIPT_KEY").value_or(""));

    server_host::BackendHttpServer::Options serverOptions;
    serverOptions.port = port;
    // An empty contentDir means the option was not given, and the assets' own folder is used.
    serverOptions.contentFolder =
        contentDir.empty() ? std::filesystem::path(engine::Resources::AssetsRoot()) / "remote_content" : contentDir;
    serverOptions.headerTimeout = Seconds("serverHeaderTimeoutSeconds", "TILVANE_SERVER_HEADER_TIMEOUT", 10);
    serverOptions.idleTimeout = Seconds("serverIdleTimeoutSeconds", "TILVANE_SERVER_IDLE_TIMEOUT", 60);
    // 0 stands for "not set"; the number actually in force is read back from the server for the
    // message below.
    serverOptions.maxConnections =
        app::Settings::GetInt("backend", "serverMaxConnections", "TILVANE_SERVER_MAX_CONNECTIONS").value_or(0);
    if (serverOptions.maxConnections < 0) throw std::runtime_error("the setting serverMaxConnections must not be negative");
    // getenv gives null for an unset variable, and httpKey then keeps its default. Assigning the
    // null pointer to a string would be undefined behaviour.
    if (const char* httpKey = std::getenv("TILVANE_SERVER_HTTP_KEY")) serverOptions.httpKey = httpKey;
    server_host::BackendHttpServer server(backend, serverKey, std::move(serverOptions));
    // Until these lines run, either signal has its default action and ends the process directly.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (development)
      std::cerr << "tilvane-server: development mode: the test identity's Google sign-in is accepted and any "
                   "session may call \"force assign cohort\"; never let others reach this server\n";
    std::cerr << "tilvane-server: at most " << server.MaxConnections() << " connections at once\n";
    // With --port 0 this line is how the user learns the chosen port, so it prints the server's
    // port and not the option's. endl flushes, so a program reading the output through a pipe sees
    // it at once; the other notices go to stderr.
    std::cout << "tilvane-server listening on 127.0.0.1:" << server.Port() << std::endl;
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Stopping happens here and not in the handler, where little may be called. The loop wakes
    // every 50 ms, so this follows a signal with about that delay at most.
    server.Stop();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
