// The team requests in a map scene's container over the embedded backend: the request sender of the server
// connection, the team state, the filters and the two loading pairs (both recorded in one journal). Each RPC
// a test scripts answers with the text it was given and keeps the payload it received.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../server/ServerTestScope.h"
#include "app/config/BadWordsData.h"
#include "platform/di/SignalBus.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/network/requests/TeamFilterManager.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {

// Sets up the container that request tests resolve from, with both ways of showing loading writing
// to one list, so that their relative order can be compared as plain text. The constructor fills
// in the config, word list and session first, then binds, declares and subscribes to the loading
// signal, and initialises the filter before the team state. Tests then script replies, start
// requests, run frames and read the journal and the payloads kept per RPC.
class JournalOverlay final : public ITeamLoadingOverlay {
 public:
  explicit JournalOverlay(std::vector<std::string>& journal) : _journal(journal) {}
  void StartLoading(bool, bool, float, bool, bool) override { _journal.push_back("screen on"); }
  void FinishLoading(bool) override { _journal.push_back("screen off"); }

 private:
  std::vector<std::string>& _journal;
};

class TeamRequestsTest : public server::testing::ServerTest {
 protected:
  // The overlay keeps a reference to the journal, so the journal must stay declared before it;
  // members are built in declaration order, whatever this list says.
  TeamRequestsTest() : overlay(journal), scope(std::make_unique<di::DiContainer>(&run->container)) {
    words.domesticBadWords = {"dog"};
    config.defaultPreJoinTeamTab = TeamTab::Join;
    config.defaultPostJoinTeamTab = TeamTab::Chat;
    player = NewUser("device-nima");
    player.Username = "nima";
    // The client and the session are written directly into the server data, so requests can be
    // sent without a sign-in through the game.
    run->Data().Client = run->client;
    run->Data().Session = player;
    di::DiContainer& c = *scope;
    c.Bind<TeamConfig>().FromInstance(config);
    c.Bind<app::BadWordsData>().FromInstance(words);
    c.Bind<ITeamLoadingOverlay>().FromInstance(overlay);
    c.Bind<di::SignalBus>().AsSingle();
    c.BindInterfacesAndSelfTo<BadWordsFilterManager>().AsSingle();
    c.Bind<NakamaUtils>().AsSingle();
    c.BindInterfacesAndSelfTo<TeamGeneralData>().AsSingle();
    c.Bind<PlayerTeamCurrentData>().AsSingle();
    c.Bind<TeamLoadingManager>().AsSingle();
    c.Bind<TeamFilterManager>().AsSingle();
    c.Bind<GeneralTeamNetworkManager>().AsSingle();
    c.Resolve<di::SignalBus>().DeclareSignal<TeamLoading>();
    loadingMark = c.Resolve<di::SignalBus>().Subscribe<TeamLoading>(
        [this](const TeamLoading& s) { journal.push_back(s.ActiveState ? "mark on" : "mark off"); });
    c.Resolve<BadWordsFilterManager>().Initialize();
    General().Initialize();
  }
  // Resets the scope while the journal, overlay, config and word list it was given still exist. A
  // derived fixture's own members are already gone by this point, so nothing bound in the scope
  // may need them here.
  ~TeamRequestsTest() override { scope.reset(); }

  template <class T>
  T& Get() {
    return scope->Resolve<T>();
  }
  TeamGeneralData& General() { return Get<TeamGeneralData>(); }
  PlayerTeamCurrentData& Current() { return Get<PlayerTeamCurrentData>(); }

  // The RPC answers `reply` (an envelope, with its record) from now on.
  void Script(const std::string& rpc, std::string reply) {
    // The handler looks the reply up when it is called, not when it is registered, so a later
    // Script for the same RPC changes the answer while the payloads in `sent` keep adding up.
    replies[rpc] = std::move(reply);
    backend->RegisterRpc(rpc, [this, rpc](const auto&, const std::string& payload) {
      sent[rpc].push_back(payload);
      return replies[rpc];
    });
  }
  // Refusal("4") gives {"success":false,"code":"4"}. The code is pasted in unescaped, so it must
  // not contain quotes.
  static std::string Refusal(const std::string& code) { return R"({"success":false,"code":")" + code + R"("})"; }
  // Runs a fixed number of frames and does not check that anything has finished.
  void Settle() { harness.RunFrames(5); }

  std::vector<std::string> journal;
  std::map<std::string, std::string> replies;
  std::map<std::string, std::vector<std::string>> sent;
  JournalOverlay overlay;
  TeamConfig config;
  app::BadWordsData words;
  backend::Session player;
  di::SignalSubscription loadingMark;
  std::unique_ptr<di::DiContainer> scope;
};

}  // namespace tilvane::teams::testing
