/*
 * Checks that three map events put a playing character back on its idle clip, with one character
 * shown and one hidden under the same container. The controller is wired while its host is
 * inactive, and the events then reach it through the injected MapData. Disabling the host has to
 * end the listening.
 */
#include <gtest/gtest.h>

#include "app/services/MapData.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "side_games/fashion/CharacterAnimationResetController.h"
#include "support/Harness.h"

namespace tilvane::side_games {
namespace {

TEST(CharacterAnimationResetControllerTest, EachVariationEventPutsTheActiveCharactersBackOnIdle) {
  testing::Harness harness;
  app::MapData mapData;
  di::Context context;
  context.Container().Bind<app::MapData>().FromInstance(mapData);
  context.Start();
  engine::GameObject& container = harness.Engine().CreateGameObject("Characters");
  auto addCharacter = [&](const char* name) -> anim::ClipPlayer& {
    anim::ClipPlayer& player = harness.Engine().CreateGameObject(name, &container.transform()).AddComponent<anim::ClipPlayer>();
    player.AddClip("idle", 2.0f, true);
    player.AddClip("wave", 2.0f, true);
    return player;
  };
  anim::ClipPlayer& shown = addCharacter("Shown");
  anim::ClipPlayer& hidden = addCharacter("Hidden");
  engine::GameObject& host = harness.Engine().CreateGameObject("Reset");
  // The host stays inactive until the container field and the MapData are in place, so nothing
  // that runs on enabling finds them unset.
  host.SetActive(false);
  auto& reset = host.AddComponent<CharacterAnimationResetController>();
  reset.characterContainer = &container.transform();
  context.Container().Inject(reset);
  host.SetActive(true);
  harness.RunFrames(1);

  void (app::MapData::*fire[])() = {&app::MapData::FireVariationApply, &app::MapData::FireVariationPopupOpen,
                                    &app::MapData::FireVariationPopupClose};
  for (auto event : fire) {
    shown.Play("wave");
    // Switched on just long enough to start "wave", then off again, so the character is inactive
    // when the event fires.
    hidden.gameObject().SetActive(true);
    hidden.Play("wave");
    hidden.gameObject().SetActive(false);
    (mapData.*event)();
    EXPECT_EQ(shown.CurrentClip(), "idle");
    EXPECT_NE(hidden.CurrentStateName(), "idle") << "inactive characters are left alone";
  }

  host.SetActive(false);
  // The loop left this character on "idle", so "wave" is started again; otherwise a reset couldn't
  // be told from no reaction.
  shown.Play("wave");
  mapData.FireVariationApply();
  EXPECT_EQ(shown.CurrentClip(), "wave") << "no longer listening once disabled";
  harness.Engine().DestroyImmediate(host);
}

}  // namespace
}  // namespace tilvane::side_games
