/*
 * Plays scripted sessions of the fashion scene and its popups against the real game binary and
 * checks the JSON it prints. Each test builds one script of commands, hands it whole to RunGame
 * with a data folder of its own, and looks at the output only after the process has ended. A state
 * command prints one line and a refused command prints an error line, while the other commands are
 * expected to print nothing, so a line's index tells which point of the script it describes. The
 * line count is therefore asserted before any line is indexed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// From the map into the fashion scene (the home room, Default), a drag across the character, and back to
// the map through the back button.
TEST(FashionScriptTest, TheFashionSceneOpensInItsDefaultRoomAndTheBackButtonReturnsToTheMap) {
  // The first-visit expectations below hold only for a player without saved progress, so the
  // folder must not be shared with another test.
  TempDir data;
  // The fashionGame command is sent twice: before Play is pressed it must be refused, and once the
  // map is up it opens the scene. Waiting is counted in frames, so a transition that takes longer
  // needs a larger count here. The drag goes from x 540 to 700 at a constant y of 960 and is
  // released before the back button is clicked.
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"fashionGame\"}\n"
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"fashionGame\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":540,\"y\":960}\n"
                        "{\"cmd\":\"pointer\",\"phase\":\"move\",\"x\":700,\"y\":960}\n"
                        "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":700,\"y\":960}\n"
                        "{\"cmd\":\"frames\",\"n\":30}\n"
                        "{\"cmd\":\"click\",\"path\":\"FashionHud/BackButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  // The four lines are the state at start, the refusal, the state inside the scene and the state
  // back on the map. One more refused command would make five and shift the later indices.
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_TRUE(nlohmann::json::parse(lines[0])["fashion"].is_null());
  EXPECT_EQ(nlohmann::json::parse(lines[1])["error"], "the game has not started yet");

  const auto inside = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(inside["game"]["state"], "FashionGame") << lines[2];
  EXPECT_EQ(inside["fashion"]["state"], "Task") << "a new player's first visit plays the tutorial's opening task";
  // The scene has already been through Default when the opening task takes over, so Default shows
  // up as the previous state and not as the current one.
  EXPECT_EQ(inside["fashion"]["previousState"], "Default");
  EXPECT_EQ(inside["fashion"]["tutorialPart"], 1);
  EXPECT_EQ(inside["fashion"]["room"], "Home");

  // The parsed document is const, and indexing a const object requires the key to exist. The state
  // must therefore carry a fashion entry on the map too, with null as its value.
  const auto back = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(back["game"]["state"], "Map") << lines[3];
  EXPECT_TRUE(back["fashion"].is_null());
}

// The tutorial's first part: its opening task plays on entry, it points at the task list, and the first
// fashion task is done from the list for 20 cash, which fills the gift bar by one part. Then the cash bar
// opens the shop over the list, and closing the shop returns to the list.
TEST(FashionScriptTest, TheFirstVisitPlaysTheOpeningTaskAndTheFirstTaskIsDoneFromTheList) {
  TempDir data;
  // The task's id is part of the button's path, so this click can only find the card while task
  // 30001 is on the list.
  const std::string card = "FashionTaskListPopup(Clone)/Panel/TaskListTab/Tasks/Cards/Task30001/DoTaskButton";
  // Five states are taken: after the opening task, with the list open, after the task is done, in
  // the shop, and back on the list. The 480 frames after the card's click cover the whole task,
  // including the list opening again.
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"fashionGame\",\"activated\":true}\n"
                        "{\"cmd\":\"frames\",\"n\":400}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"FashionHud/TaskListButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":180}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"" + card + "\"}\n"
                        "{\"cmd\":\"frames\",\"n\":480}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"FashionCashHud/CashBar\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"FashionShop(Clone)/Panel/CloseButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 5u) << result.out;

  // The auto here copies the fashion part out of the temporary document. Binding it to a reference
  // instead would leave it dangling, because the parsed document dies at the end of the statement.
  const auto opening = nlohmann::json::parse(lines[0])["fashion"];
  EXPECT_EQ(opening["state"], "Task") << lines[0];
  EXPECT_EQ(opening["tutorialPart"], 1);
  EXPECT_EQ(opening["cash"], 200) << "the event's activation grants the first cash";
  EXPECT_EQ(opening["progressBar"]["done"], 0) << "the tutorial's task does not fill the bar";

  const auto list = nlohmann::json::parse(lines[1])["fashion"];
  EXPECT_EQ(list["state"], "TaskList") << lines[1];
  // Looking up a name in a null const value throws, so the test stops here with the state's text
  // when the list is not open.
  ASSERT_TRUE(list["taskList"].is_object()) << lines[1];
  EXPECT_EQ(list["taskList"]["cards"], nlohmann::json::array({30001}));
  EXPECT_EQ(list["taskList"]["boxes"].size(), 3u) << "one box per gift";

  const auto done = nlohmann::json::parse(lines[2])["fashion"];
  EXPECT_EQ(done["state"], "TaskList") << lines[2] << ": the task asks for the list again";
  EXPECT_EQ(done["lastDoneTask"], 30001);
  // The task costs 20, so the 200 from the activation becomes 180, and the gift bar below moves
  // from 0 to 1.
  EXPECT_EQ(done["cash"], 180);
  EXPECT_EQ(done["progressBar"]["done"], 1);
  // Finishing the task also ends the tutorial's first part: it is recorded at index 0, and the
  // running part goes from 1 to 0.
  EXPECT_EQ(done["tutorialsDone"][0], true);
  EXPECT_EQ(done["tutorialPart"], 0);
  EXPECT_EQ(done["taskList"]["cards"], nlohmann::json::array({30002}));

  const auto shop = nlohmann::json::parse(lines[3])["fashion"];
  EXPECT_EQ(shop["state"], "Shop") << lines[3];
  // This is the state the shop goes back to when it closes, which the last line of output
  // confirms.
  EXPECT_EQ(shop["previousState"], "TaskList");
  EXPECT_TRUE(shop["taskList"].is_null()) << "the cash bar closed the list";

  const auto back = nlohmann::json::parse(lines[4])["fashion"];
  EXPECT_EQ(back["state"], "TaskList") << lines[4] << ": the shop returns to where it was opened";
}

// The fashion tasks change the home room: the first renovates the gramophone out of its shadow; the lamp's
// task opens its looks half-way and the second is saved. The tutorial then leads through the shop's Play to
// the map, where one press on Play plays (no tap-anywhere layer takes it). Back in the fashion scene the
// lamp's own button enters the ObjectVariation state, and the third look chosen there is saved.
TEST(FashionScriptTest, TasksChangeTheRoomsObjectsAndTheLampsLooksAreChosenInItsTaskAndFromItsButton) {
  TempDir data;
  // The script is put together in steps, and its eight states are spread over the calls below.
  // Adding or removing a state() call shifts the indices used in the checks.
  std::string script =
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":240}\n"
      "{\"cmd\":\"fashionGame\",\"activated\":true}\n"
      "{\"cmd\":\"frames\",\"n\":400}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"click\",\"path\":\"FashionHud/TaskListButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":180}\n";
  // Both helpers append to the same script, so the order of the calls is the order in which the
  // game plays them. The frames after a click must last until the next click's target is there.
  auto click = [&script](const std::string& path, int frames) {
    script += "{\"cmd\":\"click\",\"path\":\"" + path + "\"}\n{\"cmd\":\"frames\",\"n\":" + std::to_string(frames) + "}\n";
  };
  auto state = [&script] { script += "{\"cmd\":\"state\"}\n"; };
  const std::string cards = "FashionTaskListPopup(Clone)/Panel/TaskListTab/Tasks/Cards/Task";
  // The look's index follows this prefix directly and counts from zero: "1/Icon" is the second
  // look and is saved as variation 1, "2/Icon" is the third and is saved as variation 2.
  const std::string looks = "ObjectVariationsPopup(Clone)/Looks/Content/ObjectVariationButton(Clone)";
  click(cards + "30001/DoTaskButton", 480);
  state();
  click(cards + "30002/DoTaskButton", 480);
  click(cards + "30003/DoTaskButton", 480);
  // The wait is shorter than for the other tasks because this one stops half-way for the choice of
  // a look. It goes on only after the confirm click, which gets the full 480 frames.
  click(cards + "30004/DoTaskButton", 300);
  state();
  click(looks + "1/Icon", 30);
  click("ObjectVariationsPopup(Clone)/ConfirmButton", 480);
  state();
  click("FashionTaskListPopup(Clone)/Panel/CloseButton", 120);
  click("FashionCashHud/CashBar", 120);
  click("FashionShop(Clone)/Panel/PlayButton", 240);
  state();
  click("MapHud/PlayButton", 60);
  state();
  // The back key is sent while the pre-level popup is open, and 90 frames pass before the fashion
  // scene is asked for again.
  script += "{\"cmd\":\"key\",\"key\":\"back\"}\n{\"cmd\":\"frames\",\"n\":90}\n{\"cmd\":\"fashionGame\"}\n"
            "{\"cmd\":\"frames\",\"n\":240}\n";
  click("Rooms/HomeRoom/HomeLamp/VariationButton", 120);
  state();
  click(looks + "2/Icon", 30);
  click("ObjectVariationsPopup(Clone)/ConfirmButton", 120);
  state();
  script += "{\"cmd\":\"quit\"}\n";
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 8u) << result.out;
  // Finds a room object by its name and returns a copy. An unknown name gives a null value, whose
  // fields also read as null, so a missing object fails the comparison instead of ending the test
  // with an exception.
  auto object = [](const nlohmann::json& fashion, const std::string& name) {
    for (const auto& entry : fashion["objects"])
      if (entry["name"] == name) return entry;
    return nlohmann::json();
  };

  const auto first = nlohmann::json::parse(lines[0])["fashion"];
  EXPECT_EQ(object(first, "HomeGramophone")["look"], "Before") << lines[0];
  EXPECT_EQ(object(first, "HomeLamp")["look"], "Before");
  EXPECT_EQ(object(first, "HomeLamp")["variationButton"], false);

  const auto gramophone = nlohmann::json::parse(lines[1])["fashion"];
  EXPECT_EQ(gramophone["lastDoneTask"], 30001) << lines[1];
  EXPECT_EQ(object(gramophone, "HomeGramophone")["look"], "After");
  // The carpet is checked as well to show that the first task changed the gramophone and not the
  // whole room.
  EXPECT_EQ(object(gramophone, "HomeCarpet")["look"], "Before");

  // The whole document is kept here, because the popups are listed beside the fashion part and not
  // inside it.
  const auto choosing = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(choosing["fashion"]["state"], "Task") << lines[2] << ": the lamp's looks open half-way";
  ASSERT_EQ(choosing["popups"].size(), 1u);
  EXPECT_EQ(choosing["popups"][0]["type"], "ObjectVariationsPopupController");
  EXPECT_EQ(object(choosing["fashion"], "HomeLamp")["look"], "Variation");

  const auto chosen = nlohmann::json::parse(lines[3])["fashion"];
  EXPECT_EQ(chosen["lastDoneTask"], 30004) << lines[3];
  EXPECT_EQ(object(chosen, "HomeLamp")["variation"], 1);
  // The lamp's own button was off on the first visit and is on once its task is done. The later
  // click on VariationButton depends on this.
  EXPECT_EQ(object(chosen, "HomeLamp")["variationButton"], true);
  EXPECT_EQ(object(chosen, "HomeBookshelf")["look"], "After");

  const auto map = nlohmann::json::parse(lines[4]);
  EXPECT_EQ(map["game"]["state"], "Map") << lines[4];
  EXPECT_EQ(map["tutorial"]["running"], "FashionGameMetaTutorial");
  const auto played = nlohmann::json::parse(lines[5]);
  EXPECT_TRUE(played["tutorial"]["running"].is_null()) << lines[5];
  ASSERT_EQ(played["popups"].size(), 1u) << "one press on Play opens the level";
  EXPECT_EQ(played["popups"][0]["type"], "PreLevelPopupController");

  const auto again = nlohmann::json::parse(lines[6])["fashion"];
  // The looks were part of a Task when the lamp's task opened them; opened from the lamp's button
  // they have a state of their own, which leads back to Default after the confirm.
  EXPECT_EQ(again["state"], "ObjectVariation") << lines[6];
  EXPECT_EQ(object(again, "HomeLamp")["look"], "Variation") << "the saved look on entering";

  const auto done = nlohmann::json::parse(lines[7])["fashion"];
  EXPECT_EQ(done["state"], "Default") << lines[7];
  EXPECT_EQ(object(done, "HomeLamp")["variation"], 2);
}

// The map's small fashion popups: the fashion game's activation popup closes on Continue; the wardrobe's
// and the prize in a box's info buttons each open their rules as a popup of their own over their popup.
TEST(FashionScriptTest, TheActivationPopupClosesOnContinueAndTheInfoButtonsOpenTheirOwnPopups) {
  TempDir data;
  // The back key is pressed twice after the wardrobe's state, once for the info popup and once for
  // the wardrobe under it. A popup left open would show up in the last list, which expects only
  // the prize's two.
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"FashionGameActivationPopupHandler\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"FashionGameActivationPopup(Clone)/Panel/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"WardrobePopupHandler\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"WardrobePopup(Clone)/Panel/InfoButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"PrizeInBoxPopupHandler\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/InfoButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 4u) << result.out;
  // Gives the controller types of the open popups in the order the state lists them, with an upper
  // popup after the one it covers. These names differ from the handler names that the popup
  // command takes.
  auto popups = [](const std::string& line) {
    std::vector<std::string> types;
    const auto state = nlohmann::json::parse(line);
    for (const auto& popup : state["popups"]) types.push_back(popup["type"]);
    return types;
  };
  EXPECT_EQ(popups(lines[0]), std::vector<std::string>{"FashionActivationPopupController"}) << lines[0];
  EXPECT_TRUE(popups(lines[1]).empty()) << lines[1];
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces. The one-element list above has no such comma and needs none.
  EXPECT_EQ(popups(lines[2]), (std::vector<std::string>{"WardrobePopupController", "WardrobeInfoPopupController"}));
  EXPECT_EQ(popups(lines[3]), (std::vector<std::string>{"PrizeInBoxPopupController", "PrizeInBoxInfo"})) << lines[3];
}

}  // namespace
}  // namespace tilvane::testing
