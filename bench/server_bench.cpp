// The server connection's costs: one RPC round trip to the embedded backend in this process and to the
// same backend served over loopback, and a player data object written to storage and read back. The
// in-process calls end without a frame; the loopback calls finish on the network thread and are handed
// back by the main-thread queue, which the loop drains until the reply is in.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/WireClient.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

constexpr const char* kServerKey = "bench-server-key";

// A mirrored object of typical size: the resources object of a long game (about 1 KB of JSON).
std::string ClientObjectText() {
  std::string text = "{\"coins\":125000,\"lives\":5,\"stars\":42";
  for (int i = 0; i < 60; ++i) text += ",\"booster_" + std::to_string(i) + "\":" + std::to_string(i * 7);
  return text + "}";
}

// One backend in a fresh data folder, with the game's server functions; `wire` also serves it on a
// loopback port and talks to it through the wire client.
struct Backend {
  explicit Backend(bool wire) {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    if (wire) {
      host = std::make_unique<server_host::BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
      client = std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", host->Port()},
                                                     kServerKey, 5.0);
    } else {
      client = std::make_shared<backend::EmbeddedClient>(*embedded);
    }
    session = Await(client->AuthenticateCustomAsync("Guest-0123456789abcdef", "", true));
  }
  ~Backend() {
    if (host) host->Stop();
  }

  template <class T>
  T Await(async::Task<T> task) {
    while (!task.IsCompleted()) harness.Frame(0.0f);  // the clock stands still: the session never expires
    return task.Result();
  }

  testing::Harness harness;
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<server_host::BackendHttpServer> host;
  std::shared_ptr<backend::IClient> client;
  backend::Session session;
};

void RpcRoundTrip(benchmark::State& state, bool wire) {
  Backend backend(wire);
  for (auto _ : state) {
    const backend::RpcResult reply = backend.Await(backend.client->RpcAsync(backend.session, "servertime", std::nullopt));
    benchmark::DoNotOptimize(reply.Payload.size());
  }
}

void StorageWriteAndRead(benchmark::State& state, bool wire) {
  Backend backend(wire);
  const std::string value = ClientObjectText();
  const backend::StorageObjectWrite write{"Client", "ResourcesData", value, "", 1, 1};
  const backend::StorageObjectId id{"Client", "ResourcesData", backend.session.UserId};
  for (auto _ : state) {
    backend.Await(backend.client->WriteStorageObjectsAsync(backend.session, {write}));
    const auto read = backend.Await(backend.client->ReadStorageObjectsAsync(backend.session, {id}));
    if (read.size() != 1 || read[0].Value.size() != value.size()) state.SkipWithError("the object read back differs");
  }
  state.SetLabel(std::to_string(value.size()) + " bytes of JSON");
}

void BM_RpcInProcess(benchmark::State& state) { RpcRoundTrip(state, false); }
void BM_RpcOverLoopback(benchmark::State& state) { RpcRoundTrip(state, true); }
void BM_StorageWriteAndReadInProcess(benchmark::State& state) { StorageWriteAndRead(state, false); }
void BM_StorageWriteAndReadOverLoopback(benchmark::State& state) { StorageWriteAndRead(state, true); }

BENCHMARK(BM_RpcInProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RpcOverLoopback)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorageWriteAndReadInProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorageWriteAndReadOverLoopback)->Unit(benchmark::kMicrosecond);

}  // namespace
