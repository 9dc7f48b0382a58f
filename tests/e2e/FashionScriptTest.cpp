#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// From the map into the fashion scene (the home room, Default), a drag across the character, and back to
// the map through the back button.
TEST(FashionScriptTest, TheFashionSceneOpensInItsDefaultRoomAndTheBackButtonReturnsToTheMap) {
  TempDir data;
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
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_TRUE(nlohmann::json::parse(lines[0])["fashion"].is_null());
  EXPECT_EQ(nlohmann::json::parse(lines[1])["error"], "the game has not started yet");

  const auto inside = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(inside["game"]["state"], "FashionGame") << lines[2];
  EXPECT_EQ(inside["fashion"]["state"], "Default");
  EXPECT_EQ(inside["fashion"]["room"], "Home");

  const auto back = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(back["game"]["state"], "Map") << lines[3];
  EXPECT_TRUE(back["fashion"].is_null());
}

}  // namespace
}  // namespace tilvane::testing
