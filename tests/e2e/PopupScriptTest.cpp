/*
 * Runs the headless game on a script of JSON lines and checks what it prints. Accepted message,
 * popup, click and frames commands print nothing, while a state command or a refused command
 * prints one JSON line. The answers are therefore read by their position in the output, and a
 * changed script line can shift the indexes below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A script opens catalogue messages by name and reads the open popups back in the order they opened.
TEST(PopupScriptTest, MessagesOpenByNameAndTheStateListsThePopupsInOrder) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"message\",\"op\":\"ShowNetworkError\"}\n"
                        "{\"cmd\":\"frames\",\"n\":300}\n"
                        "{\"cmd\":\"message\",\"op\":\"ShowNetworkError\"}\n"
                        "{\"cmd\":\"frames\",\"n\":2}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"message\",\"op\":\"ShowKickUserConfirmation\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"message\",\"op\":\"ShowNoSuchThing\"}\n"
                        "{\"cmd\":\"message\"}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  // Refused commands do not fail the run: the script holds three of them and the game still exits
  // with 0.
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 5u) << result.out;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["line"], 1) << "before the map has started there is no one to ask";

  const auto entering = nlohmann::json::parse(lines[1]);
  ASSERT_EQ(entering["popups"].size(), 1u) << lines[1];
  nlohmann::json first = entering["popups"][0];
  // Copied out before the erase, so that the remaining fields can be compared as a whole. An added
  // or missing field then fails the test too.
  const nlohmann::json buttons = first["buttons"];
  first.erase("buttons");
  // The state is read 2 frames after the popup opens, when it cannot be closed yet. The second
  // state, 60 frames later, finds the same popup with canClose true.
  EXPECT_EQ(first, (nlohmann::json{{"type", "ErrorPopupController"}, {"content", "NoInternetConnectionError"},
                                   {"canClose", false}, {"isClosing", false}}));
  // Its buttons, each pressable by "click" at its path.
  const auto ok = std::find_if(buttons.begin(), buttons.end(), [](const nlohmann::json& b) {
    return b["path"].get<std::string>().ends_with("/OkButton");
  });
  ASSERT_NE(ok, buttons.end()) << buttons;
  EXPECT_EQ((*ok)["shown"], true);
  EXPECT_EQ((*ok)["interactable"], true);
  EXPECT_EQ(entering["loading"], (nlohmann::json{{"shown", false}, {"forced", false}, {"matchMake", false}}));

  EXPECT_NE(nlohmann::json::parse(lines[2])["error"].get<std::string>().find("ShowNoSuchThing"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(lines[3])["line"], 9);
  const auto open = nlohmann::json::parse(lines[4])["popups"];
  // The two refused messages opened nothing, and the older popup stays first.
  ASSERT_EQ(open.size(), 2u) << lines[4];
  EXPECT_EQ(open[0]["canClose"], true);
  EXPECT_EQ(open[1]["type"], "ConfirmationPopupController");
  EXPECT_EQ(open[1]["content"], "kickUserConfirmation");
}

}  // namespace
}  // namespace tilvane::testing

namespace tilvane::testing {
namespace {

// A script opens any of the map's popups by its handler's name, as the button that opens it would.
TEST(PopupScriptTest, TheMapsPopupsOpenByTheirHandlersName) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"RatingPopupHandler\"}\n"
                        "{\"cmd\":\"frames\",\"n\":30}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"NoSuchPopupHandler\"}\n"
                        "{\"cmd\":\"popup\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  // One state, then the unknown handler and the missing one; the popup command that worked is
  // silent.
  ASSERT_EQ(lines.size(), 3u) << result.out;
  const auto map = nlohmann::json::parse(lines[0])["map"];
  // The script gives the bare name, while the state reports it with its namespace.
  EXPECT_EQ(map["handler"], "tilvane::meta::RatingPopupHandler") << lines[0];
  EXPECT_EQ(map["state"], "Popup") << lines[0];
  EXPECT_NE(nlohmann::json::parse(lines[1])["error"].get<std::string>().find("NoSuchPopupHandler"), std::string::npos)
      << lines[1];
  EXPECT_NE(nlohmann::json::parse(lines[2])["error"].get<std::string>().find("needs a \"handler\""), std::string::npos)
      << lines[2];
}

}  // namespace
}  // namespace tilvane::testing
