// Two games on one server, driven by their scripts through the team panel as players use it: A creates a
// team on the Create page and pays for it; B finds it with the search, opens its details and joins; both
// see the two members; A leaves from the about popup and is back on the pre-join page.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "ServerProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

std::vector<std::string> GameArgs(const TempDir& data, const ServerProcess& server) {
  return {"--headless", "--data-dir", data.Path().string(), "--script", "-", "--server", server.Url()};
}

// The end of the scene's active object paths, for a failure's message.
std::string Paths(const Json& s, const std::string& part) {
  std::string paths;
  for (const Json& o : s["objects"])
    if (o["active"].get<bool>() && o["path"].get<std::string>().find(part) != std::string::npos) paths += o["path"].get<std::string>() + "\n";
  return paths;
}

// One game: its state read a few frames at a time (real time passes for the network), and presses and
// typing by an object's path, found by the end of its path among the scene's active objects.
class Player {
 public:
  Player(const TempDir& data, const ServerProcess& server) : _game(GameArgs(data, server)) {}

  // The next state line; the error lines of earlier commands before it are kept for the failure messages.
  Json State() {
    _game.Send(R"({"cmd":"state"})");
    for (;;) {
      const std::string line = _game.ReadLine();
      if (line.empty()) return Json(Json::value_t::discarded);
      Json read = Json::parse(line, nullptr, false);
      if (read.is_object() && read.contains("frame")) return read;
      errors += line + "\n";
    }
  }
  std::string errors;
  // The state once `ready` holds of it, or null after 30 s.
  Json When(const std::function<bool(const Json&)>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      _game.Send(R"({"cmd":"frames","n":6})");
      const Json state = State();
      if (state.is_discarded()) return nullptr;
      if (ready(state)) return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
  }
  // The path of the active object whose path ends with `suffix` (and starts with `root`), once there is one.
  std::string PathOf(const std::string& suffix, const std::string& root = {}) {
    std::string found;
    When([&](const Json& state) {
      for (const Json& object : state["objects"]) {
        const std::string path = object["path"];
        if (object["active"].get<bool>() && path.rfind(root, 0) == 0 && path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
          found = path;
          return true;
        }
      }
      return false;
    });
    return found;
  }
  void Click(const std::string& suffix, const std::string& root = {}) {
    // Not behind a loading overlay (a request on its way).
    When([](const Json& s) { return !s["loading"].is_object() || !s["loading"].value("shown", false); });
    const std::string path = PathOf(suffix, root);
    ASSERT_FALSE(path.empty()) << "no active " << suffix << " among\n" << Paths(State(), "Popup");
    Send({{"cmd", "click"}, {"path", path}});
    Frames(40);  // past the buttons' tap lock
  }
  // Taps through what the map plays when it is back in its default state at this level: a pass's activation
  // scenario (its story dialogue), then the pass's activation popup, closed.
  void TapThroughTheMapsOwnPopups() {
    // The scenario starts a moment after the map is back; quiet for 8 looks (4 s) means it is over.
    for (int looks = 0, quiet = 0; looks < 60 && quiet < 8; ++looks) {
      Frames(30);
      const Json state = State();
      std::string next;
      for (const Json& object : state["objects"]) {
        const std::string path = object["path"];
        for (const std::string suffix : {"DialogPanel(Clone)/Overlay", "ActivationPopup(Clone)/Panel/CloseButton"})
          if (object["active"].get<bool>() && path.size() >= suffix.size() &&
              path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            next = path;
      }
      if (next.empty()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      Send({{"cmd", "click"}, {"path", next}});
    }
  }
  void Type(const std::string& suffix, const std::string& text) {
    const std::string path = PathOf(suffix);
    ASSERT_FALSE(path.empty()) << "no active " << suffix;
    Send({{"cmd", "type"}, {"path", path}, {"text", text}});
    Frames(2);
  }
  void Send(const Json& command) { _game.Send(command.dump()); }
  void Frames(int n) { Send({{"cmd", "frames"}, {"n", n}}); }
  ProcessResult Quit() {
    _game.Send(R"({"cmd":"quit"})");
    return _game.Finish();
  }

 private:
  GameSession _game;
};

bool InTeam(const Json& s) { return s["team"].is_object() && s["team"].value("inTeam", false); }
bool SignedIn(const Json& s) { return s["server"].is_object() && !s["server"]["userId"].get<std::string>().empty(); }
bool OnTheMap(const Json& s) { return s["team"].is_object(); }
bool PanelOpen(const Json& s) {
  return s["team"].is_object() && s["team"]["openPopups"].is_array() &&
         std::find(s["team"]["openPopups"].begin(), s["team"]["openPopups"].end(), "TeamPanel") != s["team"]["openPopups"].end();
}

int ShippedCreationCost() {
  std::ifstream in(std::string(std::getenv("TILVANE_ASSETS_DIR")) + "/config/teams/TeamConfig.json");
  return Json::parse(in).value("teamCreationCost", 0);
}

TEST(TeamScriptTest, ATeamIsCreatedFoundJoinedAndLeftThroughThePanelByTwoGames) {
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());
  Player a(dataA, server), b(dataB, server);
  for (Player* p : {&a, &b}) {
    ASSERT_TRUE(p->When(SignedIn).is_object());
    p->Frames(450);
    p->Click("SecondarySplash(Clone)/Buttons/PlayButton");
    p->Frames(240);
    ASSERT_TRUE(p->When(OnTheMap).is_object());
    p->Send({{"cmd", "player"}, {"level", 60}, {"coins", 500}});
    p->Send({{"cmd", "teamPanel"}});
    ASSERT_TRUE(p->When(PanelOpen).is_object()) << "the panel never opened";
  }

  // A creates "Birch" on the Create page.
  a.Click("PreJoin/Tabs/CreateTab");
  a.Type("CreatePage/Page/NameInput", "Birch");
  a.Type("CreatePage/Page/DescriptionInput", "Trees of the north");  // the server wants 1 to 50 units
  a.Click("CreatePage/Page/CreateButton");
  const Json created = a.When(InTeam);
  if (!created.is_object()) {
    const Json now = a.State();
    std::string texts;
    for (const Json& o : now["objects"])
      if (o["active"].get<bool>() && o["path"].get<std::string>().find("CreatePage") != std::string::npos) texts += o.dump() + "\n";
    FAIL() << "A never got a team: " << now["popups"].dump() << now["team"].dump() << now["balances"].dump() << "\n" << texts;
  }
  EXPECT_EQ(created["team"]["name"], "Birch");
  EXPECT_EQ(created["balances"]["coins"], 500 - ShippedCreationCost()) << "the creation is paid once";
  EXPECT_EQ(created["team"]["shownTab"], "Chat") << "the shipped page after joining";

  // B finds it by part of its name and joins it from its details.
  b.Click("JoinPage/Page/TeamSearchButton");
  b.Type("TeamSearchPopUp(Clone)/Panel/InputField", "bir");
  b.Click("TeamSearchPopUp(Clone)/Panel/SearchButton");
  b.Click("TeamEntity(Clone)/JoinButton", "TeamSearchPopUp(Clone)");
  b.Click("TeamDetailsPopUp(Clone)/Panel/JoinButton");
  const Json joined = b.When(InTeam);
  ASSERT_TRUE(joined.is_object()) << "B never joined: " << b.errors << b.State()["popups"].dump();
  EXPECT_EQ(joined["team"]["name"], "Birch");
  EXPECT_EQ(joined["team"]["id"], created["team"]["id"]);

  // A, on a fresh opening, sees two members; then leaves from the about popup.
  a.Click("TeamPanel(Clone)/Panel/CloseButton");
  a.TapThroughTheMapsOwnPopups();
  a.Send({{"cmd", "teamPanel"}});
  const Json two = a.When([](const Json& s) { return PanelOpen(s) && s["team"].value("members", Json()) == "2"; });
  ASSERT_TRUE(two.is_object()) << "A never saw B in the team";
  a.Click("PostJoin/Tabs/MyTeamTab");
  a.Click("MyTeamPage/Page/AboutButton");
  a.Click("TeamAboutPopUp(Clone)/Panel/LeaveButton");
  a.Click("ConfirmationPopupCanvas(Clone)/Panel/ConfirmButton");
  const Json left = a.When([](const Json& s) { return !InTeam(s) && PanelOpen(s); });
  ASSERT_TRUE(left.is_object()) << "A never left: " << a.errors;
  EXPECT_EQ(left["team"]["shownTab"], "Join") << "the default pre-join page";

  EXPECT_EQ(a.Quit().exitCode, 0);
  EXPECT_EQ(b.Quit().exitCode, 0);
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace tilvane::testing
