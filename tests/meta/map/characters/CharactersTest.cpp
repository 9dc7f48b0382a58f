/*
 * Drives the map's characters through CharactersManager: creation by edition, planting on spawn
 * points, walking, turning, comments and clip playback. The fixture gives the manager its config
 * by pointer, and tests add cohorts to the spawn container before they plant. CreateCharacters or
 * Initialize has to run before GetCharacter, which throws for a character that was not made.
 * Movement and clips advance as the harness runs frames, so the checks are placed just before and
 * after computed times. The last two tests use no fixture: they load the shipped records and feed
 * broken ones to the parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/MetaGamePrefabs.h"
#include "app/services/MapData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/characters/CharacterCommentController.h"
#include "meta/map/characters/CharacterController.h"
#include "meta/map/characters/CharacterModelContainerController.h"
#include "meta/map/characters/CharacterMovementController.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/anim/ClipCatalogue.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

using app::CharacterAnimation;
using app::CharacterType;

// Gives the animation a single variation, so a test knows which clips to expect.
app::AnimationEntity Entity(CharacterAnimation type, std::string start, std::string loop, std::string end = {}) {
  return {type, {app::AnimationVariation{std::move(start), std::move(loop), std::move(end)}}};
}

// The name is moved into the model first, and the prefab path is then built from model.name,
// because the parameter no longer holds a usable value after the move.
app::CharacterModel Model(CharacterType type, std::string name) {
  app::CharacterModel model;
  model.type = type;
  model.name = std::move(name);
  model.prefab = "Map/Characters/" + model.name;
  model.animations = {Entity(CharacterAnimation::Stand, "", "Stand_loop"), Entity(CharacterAnimation::Walk, "", "Walk_loop"),
                      Entity(CharacterAnimation::Sweeping, "Sweep_start", "Sweep_loop", "Sweep_end")};
  return model;
}

// A place where the character stands. Its depth is a whole number here and is compared as a float
// once the character is planted.
CharacterSpawnData Spot(float x, float y, int z = -25, float angle = 0.0f) {
  return {{x, y}, z, angle, CharacterAnimation::Stand};
}

// Morvessa, the cat and the foreign-only RositaRedwood; the clips of their three animations; one map.
class CharactersTest : public level::testing::PlayerDataTest {
 protected:
  CharactersTest() {
    // The clip catalogue is shared by the whole process, so the destructor resets it. The lengths
    // matter to the sweeping test: 0.4 for the start clip and 0.3 for the end clip.
    anim::ClipCatalogue::SetShared(anim::ClipCatalogue::Parse(
        R"({"clips": {"Stand_loop": {"duration": 1.0, "loop": true}, "Walk_loop": {"duration": 0.5, "loop": true},
                      "Sweep_start": 0.4, "Sweep_loop": {"duration": 1.0, "loop": true}, "Sweep_end": 0.3}})"));
    // Task 2 lies inside the default range of Point, 0 to 10, and outside a range such as 5 to 9.
    prefs->TasksData->SetLastDoneTaskNumber(2);
    app::CharacterModel foreign = Model(CharacterType::RositaRedwood, "RositaRedwood");
    // The flag has to be set before the list below is built, since the list takes a copy of the
    // model.
    foreign.isForeignExclusive = true;
    prefabs.mainCharacters = {Model(CharacterType::Morvessa, "Morvessa"), Model(CharacterType::Cat, "Cat"), foreign};
    // The manager keeps the addresses of fixture members, so a test may still change cohorts or
    // prefabs after this and the manager sees the change.
    manager.metaGamePrefabs = &prefabs;
    manager.spawnPointContainer = &spawns;
    manager.playerPrefsManager = prefs.get();
    manager.buildConfigs = &build;
    manager.mapData = &mapData;
  }
  ~CharactersTest() override {
    // The manager is disposed and its characters cleared first. The frame then lets the destroyed
    // objects go while the clip catalogue is still set.
    manager.Dispose();
    manager.ClearCharacters();
    harness.Frame();
    anim::ClipCatalogue::Reset();
  }

  // Builds a spawn point from groups of characters and a list of places. A group's characters take
  // the places by position, so a group may not be longer than the list: two characters need at
  // least two spots.
  static SpawnPointModel Point(std::vector<std::vector<CharacterType>> groups, std::vector<CharacterSpawnData> spots,
                               int minTask = 0, int maxTask = 10) {
    SpawnPointModel point;
    point.minAllowedTaskNumber = minTask;
    point.maxAllowedTaskNumber = maxTask;
    // The groups parameter is the function's own copy, so its inner vectors can be moved out.
    for (auto& g : groups) point.characterGroups.push_back({std::move(g)});
    point.charactersToSpawn = std::move(spots);
    return point;
  }
  void Cohort(std::string name, std::vector<SpawnPointModel> points, bool isDefault = false) {
    SpawnPointCohort cohort;
    cohort.cohort = std::move(name);
    cohort.useInDefaultCohort = isDefault;
    cohort.spawnPoints = std::move(points);
    spawns.spawnPointCohorts.push_back(std::move(cohort));
  }
  // Returns a copy of the position as it is now, so a later move of the character does not change
  // a value kept by a test. Throws if the character was not made.
  engine::Vector3 At(CharacterType type) { return manager.GetCharacter(type).transform().Position(); }

  app::MetaGamePrefabs prefabs;
  // Stays empty. A test points an animation controller at it to make the model lookup fail.
  app::MetaGamePrefabs noModels;
  SpawnPointContainer spawns;
  app::BuildConfigs build;
  app::MapData mapData;
  // Declared last and so destroyed first, while the members it points to still exist.
  CharactersManager manager;
};

TEST_F(CharactersTest, OnlyTheEditionsCharactersAreMadeAndAMapChangeMakesThemAgain) {
  manager.Initialize();
  EXPECT_TRUE(manager.HasCharacter(CharacterType::Morvessa));
  EXPECT_TRUE(manager.HasCharacter(CharacterType::Cat));
  EXPECT_FALSE(manager.HasCharacter(CharacterType::RositaRedwood)) << "foreign-only in the domestic edition";
  EXPECT_THROW(manager.GetCharacter(CharacterType::RositaRedwood), std::invalid_argument);
  EXPECT_THROW(manager.GetCharacter(CharacterType::Sandra), std::invalid_argument) << "no factory on the map";

  // Holds the cat weakly across the map change, so its end can be observed without touching a dead
  // object.
  engine::Ref<CharacterFacade> before(&manager.GetCharacter(CharacterType::Cat));
  // The manager's list is empty as soon as the event returns, but the old objects are checked for
  // destruction after a frame has run.
  mapData.OnMapGoingToChange.Invoke();
  EXPECT_TRUE(manager.Characters().empty());
  harness.Frame();
  EXPECT_FALSE(before.IsAlive());
  // Characters are made anew by this event. The count is two because the foreign-only model stays
  // out of the domestic edition again.
  mapData.OnMapJustChanged.Invoke(true);
  EXPECT_EQ(manager.Characters().size(), 2u);
  EXPECT_EQ(manager.GetCharacter(CharacterType::Cat).characterType, CharacterType::Cat);
}

TEST_F(CharactersTest, ASpawnPointTakesItsFirstGroupWhoseCharactersAreAllFree) {
  // Whichever of the two is visited first takes the cat; the other then has no group left that fits.
  Cohort("Default", {Point({{CharacterType::Cat}}, {Spot(1, 1)}),
                     Point({{CharacterType::Cat}, {CharacterType::Morvessa, CharacterType::Cat}}, {Spot(5, 5), Spot(6, 6)})},
         true);
  // Several seeds are tried because the order of visits is random. The result must hold for either
  // order: the cat stands at x 1 if the first point wins and at x 5 if the second does.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    manager.random.Seed(seed);
    // Fresh characters for each seed, so nobody is still taken or standing where the previous
    // round left them.
    manager.ClearCharacters();
    manager.CreateCharacters();
    const auto chosen = manager.PlantCharacters();
    ASSERT_EQ(chosen.size(), 1u) << "seed " << seed;
    // Compares with the winning point's own first place, so the check does not depend on which
    // point won.
    EXPECT_EQ(chosen[0]->charactersToSpawn[0].position.x, At(CharacterType::Cat).x);
    EXPECT_NE(At(CharacterType::Morvessa).x, 6.0f) << "the second group never fits once the cat stands";
  }
}

TEST_F(CharactersTest, PlantingUsesTheDefaultCohortWhenThePlayersHasNoValidPoint) {
  Cohort("Default", {Point({{CharacterType::Morvessa}}, {Spot(3, 4, -7, 30.0f)})}, true);
  // The last done task is 2 and this point opens at 5, so it is out of range and the default point
  // is the one left to plant.
  Cohort("Other", {Point({{CharacterType::Cat}}, {Spot(9, 9)}, 5, 9)});
  manager.CreateCharacters();
  ASSERT_EQ(manager.PlantCharacters().size(), 1u);
  const engine::Vector3 at = At(CharacterType::Morvessa);
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  EXPECT_FLOAT_EQ(at.z, -7.0f);
  EXPECT_FLOAT_EQ(manager.GetCharacter(CharacterType::Morvessa).characterController->Angle(), 30.0f);
}

TEST_F(CharactersTest, WalkingStartsOnTheFirstWaypointAndFacesEachLeg) {
  manager.CreateCharacters();
  CharacterFacade& heroine = manager.GetCharacter(CharacterType::Morvessa);
  heroine.characterMovementController->characterMovementSpeed = 2.0f;
  CharacterMovementData walk;
  walk.startFromFirstWaypoint = true;
  // The legs are 2 and 4 units long. At 2 units a second they take 1 s and 2 s, so the walk ends
  // after 3 s. The checks below fall at 0.5, 1.5 and 3.5 s.
  walk.waypoints = {{{1, 1, -25}}, {{3, 1, -25}}, {{3, 5, -25}}};
  bool arrived = false;
  heroine.characterMovementController->Move(walk, [&] { arrived = true; });
  EXPECT_FLOAT_EQ(heroine.transform().Position().x, 1.0f) << "put on the first waypoint at once";
  EXPECT_EQ(heroine.newCharacterAnimationController->CurrentAnimation(), CharacterAnimation::Walk);
  harness.RunFor(0.5);
  // Half a second at speed 2 covers one unit, from x 1 to x 2. The tolerance leaves room for the
  // size of a frame step.
  EXPECT_NEAR(heroine.transform().Position().x, 2.0f, 0.1f);
  EXPECT_FLOAT_EQ(heroine.characterController->Angle(), 90.0f) << "two units to the right faces 90 degrees";
  harness.RunFor(1.0);
  EXPECT_FALSE(arrived) << "1 + 2 units at 2 units a second";
  harness.RunFor(2.0);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(heroine.characterMovementController->IsMoving());
  EXPECT_FLOAT_EQ(heroine.transform().Position().y, 5.0f);
  EXPECT_EQ(heroine.newCharacterAnimationController->CurrentAnimation(), CharacterAnimation::Stand);
}

TEST_F(CharactersTest, TurningTakesTheShortWayRound) {
  manager.CreateCharacters();
  CharacterFacade& cat = manager.GetCharacter(CharacterType::Cat);
  cat.characterMovementController->characterRotationSpeed = 40.0f;
  // From 350 to 10 the short way passes through 360 and is 20 degrees, which at 40 a second takes
  // 0.5 s. The long way, 340 degrees, would take 8.5 s.
  EXPECT_FLOAT_EQ(CharacterMovementController::RotationDuration(350.0f, 10.0f, 40.0f), 0.5f);
  cat.characterController->SetAngle(350.0f);
  bool turned = false;
  cat.characterMovementController->Rotate(10.0f, [&] { turned = true; });
  // 0.4 s is short of the 0.5 s turn, and the further 0.15 s passes it. The final angle must read
  // 10, not 370.
  harness.RunFor(0.4);
  EXPECT_FALSE(turned);
  harness.RunFor(0.15);
  EXPECT_TRUE(turned) << "20 degrees at 40 a second";
  EXPECT_FLOAT_EQ(cat.characterController->Angle(), 10.0f);
}

TEST_F(CharactersTest, TheFigureIsMirroredToFaceLeftAndTheCommentBubbleStaysOverTheHead) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  // The tag is set before the characters are created, so a main camera exists from their first
  // frame on.
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 5.0f;
  manager.CreateCharacters();
  CharacterFacade& heroine = manager.GetCharacter(CharacterType::Morvessa);
  engine::Transform& figure = *heroine.characterController->figureTransform;
  // Angles 200 and 270 point to the left half and flip the sign of the x scale, while 0 and 90
  // keep it positive. The rotation stays zero throughout, so facing is shown by mirroring alone.
  for (const auto& [angle, left] : std::vector<std::pair<float, bool>>{{90, false}, {270, true}, {200, true}, {0, false}}) {
    SCOPED_TRACE(angle);
    heroine.characterController->SetAngle(angle);
    harness.Frame();
    EXPECT_EQ(figure.LocalScale().x < 0, left);
    EXPECT_FLOAT_EQ(figure.LocalRotation(), 0.0f) << "the flat figure is never turned over";
  }

  // With the camera not yet moved, a character at (2, 1) has its head to the right of the view's
  // centre and above it, hence two positive bubble coordinates.
  heroine.characterController->SetCharacterPosition(engine::Vector2{2.0f, 1.0f});
  CharacterCommentData comment;
  comment.text.defaultValue = "Good as new!";
  heroine.characterCommentController->ShowComment(comment, 5.0f, {});
  harness.Frame();
  gui::RectTransform& bubble = *heroine.characterCommentController->bubble;
  // A copy, not a reference: it keeps the first position for comparison after the bubble has
  // moved.
  const engine::Vector2 right = bubble.anchoredPosition;
  EXPECT_GT(right.x, 0.0f) << "the head is right of the screen's centre";
  EXPECT_GT(right.y, 0.0f) << "the head is above it";
  // The camera glides onto the character: the bubble comes with the head.
  cameraObject.transform().SetPosition({2.0f, 1.0f, cameraObject.transform().Position().z});
  harness.Frame();
  // The camera now has the character's x, so the bubble returns to the middle. It also sinks, but
  // stays above zero because the head is higher than the character's position at the feet.
  EXPECT_NEAR(bubble.anchoredPosition.x, 0.0f, 0.5f);
  EXPECT_LT(bubble.anchoredPosition.y, right.y);
  EXPECT_GT(bubble.anchoredPosition.y, 0.0f) << "the box sits above the feet";
  // Destroyed at once, so the fixture's teardown frame already runs without this camera.
  engine::Engine::Current().DestroyImmediate(cameraObject);
}

TEST_F(CharactersTest, TheCommentBubbleFollowsItsTextsHeightWithItsMargins) {
  manager.CreateCharacters();
  CharacterFacade& heroine = manager.GetCharacter(CharacterType::Morvessa);
  CharacterCommentController& comments = *heroine.characterCommentController;
  gui::RectTransform& bubble = *comments.bubble;
  gui::RectTransform& text = *comments.commentText->gameObject().GetComponent<gui::RectTransform>();
  // Shows a comment and runs three frames, so the text and then the bubble around it have their
  // new size before anything is measured.
  auto show = [&](const char* words) {
    CharacterCommentData comment;
    comment.text.defaultValue = words;
    comments.ShowComment(comment, 5.0f, {});
    harness.RunFrames(3);
  };
  show("Good!");
  const float oneLine = bubble.GetRect().height;
  // The margins add 20 to the height and 30 to the width in total: a text 40 high gives a bubble
  // 60 high.
  EXPECT_FLOAT_EQ(oneLine, text.GetRect().height + 20.0f);
  EXPECT_FLOAT_EQ(bubble.GetRect().width, text.GetRect().width + 30.0f);
  show("The fountain works again, and the whole square can hear it from the bakery to the old bridge!");
  EXPECT_GT(bubble.GetRect().height, oneLine) << "a comment of several lines makes the bubble taller";
  EXPECT_FLOAT_EQ(bubble.GetRect().height, text.GetRect().height + 20.0f);
  // The short comment again, to prove that the bubble shrinks back and does not keep the tallest
  // size it has had.
  show("Good!");
  EXPECT_FLOAT_EQ(bubble.GetRect().height, oneLine);
}

TEST_F(CharactersTest, OutOfTheWorldKeepsTheDepthAndStopsAWalk) {
  manager.CreateCharacters();
  CharacterFacade& cat = manager.GetCharacter(CharacterType::Cat);
  // The depth of -12 differs from the usual -25, so the last check can tell a kept depth from a
  // default one.
  cat.characterController->SetCharacterPosition(engine::Vector2{2.0f, 2.0f}, -12.0f);
  CharacterMovementData walk;
  walk.waypoints = {{{8, 2, -12}}};
  cat.characterMovementController->Move(walk, {});
  cat.characterController->SetOutOfTheWorldPosition();
  // A walk still running would have carried the cat away from -1000 towards x 8 during this
  // second.
  harness.RunFor(1.0);
  const engine::Vector3 at = cat.transform().Position();
  EXPECT_FLOAT_EQ(at.x, -1000.0f);
  EXPECT_FLOAT_EQ(at.y, -1000.0f);
  EXPECT_FLOAT_EQ(at.z, -12.0f);
}

TEST_F(CharactersTest, AnAnimationShowsItsPropAfterItsStartClipAndEndsBeforeTheNext) {
  manager.CreateCharacters();
  CharacterFacade& heroine = manager.GetCharacter(CharacterType::Morvessa);
  engine::GameObject& broom = engine::GameObject::Create("Broom");
  // Ties the broom to the sweeping animation. The controller switches it on and off from here on.
  heroine.ModelContainer()->animationObjects = {{CharacterAnimation::Sweeping, &broom}};
  auto* animation = heroine.newCharacterAnimationController;

  animation->PlayAnimation(CharacterAnimation::Sweeping, {}, false);
  EXPECT_EQ(animation->CurrentClip(), "Sweep_start");
  EXPECT_FALSE(broom.ActiveSelf());
  // The start clip lasts 0.4 s, so after 0.5 s the loop is playing and the broom is out.
  harness.RunFor(0.5);
  EXPECT_EQ(animation->CurrentClip(), "Sweep_loop");
  EXPECT_TRUE(broom.ActiveSelf());

  // The prop goes as soon as the next animation is asked for, while the end clip of 0.3 s still
  // has to play. Standing follows within the next 0.4 s.
  animation->PlayAnimation(CharacterAnimation::Stand, {}, false);
  EXPECT_EQ(animation->CurrentClip(), "Sweep_end") << "the sweep ends before she stands";
  EXPECT_FALSE(broom.ActiveSelf());
  harness.RunFor(0.4);
  EXPECT_EQ(animation->CurrentClip(), "Stand_loop");

  // Model gives a character Stand, Walk and Sweeping, so Phone has no entry and falls back to
  // standing.
  animation->PlayAnimation(CharacterAnimation::Phone, {}, false);
  EXPECT_EQ(animation->CurrentClip(), "Stand_loop") << "an animation the model lacks stands";
}

TEST_F(CharactersTest, ACharacterWithoutAModelLogsAndKeepsStanding) {
  manager.CreateCharacters();
  harness.Frame();  // the figure starts standing
  CharacterFacade& cat = manager.GetCharacter(CharacterType::Cat);
  ASSERT_EQ(cat.newCharacterAnimationController->CurrentClip(), "Stand_loop");
  // Swapped for this one controller after the figure is already standing, so the failed lookup
  // happens in PlayAnimation and not during creation.
  cat.newCharacterAnimationController->metaGamePrefabs = &noModels;
  // Taken before the call and read after it, since the reference shows the lines logged in
  // between.
  auto& lines = CaptureLog();
  cat.newCharacterAnimationController->PlayAnimation(CharacterAnimation::Walk, {}, false);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "[NewCharacterAnimationController] characterModel is null for character type: 3001"),
            lines.end());
  EXPECT_EQ(cat.newCharacterAnimationController->CurrentClip(), "Stand_loop");
}

TEST(CharacterRecordsTest, TheShippedCastLoadsAndEveryMapCharacterHasAFigure) {
  // Drops any clips set by an earlier test, so the shipped records are not checked against a test
  // catalogue.
  anim::ClipCatalogue::Reset();
  const auto prefabs = MetaConfigAssets::Load<app::MetaGamePrefabs>();
  const auto spawns = MetaConfigAssets::Load<SpawnPointContainer>();
  ASSERT_FALSE(spawns.GetDefaultSpawnPoints().empty());
  const CharacterFactories factories = MapCharacterFactories();
  // Has to be changed together with MapCharacterFactories when a character is added or removed.
  EXPECT_EQ(factories.size(), 26u);
  for (const auto& [type, factory] : factories) {
    const app::CharacterModel* model = prefabs.GetCharacter(type);
    // Stops the test here on a missing model, since the next check reads through the pointer.
    ASSERT_NE(model, nullptr) << static_cast<int>(type);
    // A model exclusive to both editions would appear in neither.
    EXPECT_FALSE(model->isForeignExclusive && model->isDomesticExclusive) << static_cast<int>(type);
  }
  EXPECT_EQ(prefabs.GetCharacter(CharacterType::ChefEn)->prefab, prefabs.GetCharacter(CharacterType::Chef)->prefab)
      << "the foreign chef wears the chef's figure";
}

TEST(CharacterRecordsTest, AuthoringMistakesNameTheFileAndTheField) {
  // Knows Stand_loop alone, so in the third case the loop clip passes and the end clip is the one
  // reported.
  anim::ClipCatalogue::SetShared(anim::ClipCatalogue::Parse(R"({"clips": {"Stand_loop": 1.0}})"));
  struct Case {
    const char* what;
    // Picks the record type to parse and the file name expected in the error.
    bool spawnPoints;
    const char* text;
    const char* field;
  };
  // The field path shows how deep each check points. Two characters for one place is an error of
  // the whole list, so the path ends at "characters"; an unknown number is an error of one entry,
  // so it ends at "[0]".
  const Case cases[] = {
      {"a group longer than its places", true,
       R"({"spawnPointCohorts": [{"cohort": "Default", "spawnPoints": [{"characterGroups":
          [{"characters": [1001, 3001]}], "charactersToSpawn": [{"position": {"x": 0, "y": 0}}]}]}]})",
       "spawnPointCohorts[0].spawnPoints[0].characterGroups[0].characters"},
      {"an unknown character", true,
       R"({"spawnPointCohorts": [{"spawnPoints": [{"characterGroups": [{"characters": [1999]}]}]}]})",
       "spawnPointCohorts[0].spawnPoints[0].characterGroups[0].characters[0]"},
      {"a clip the catalogue lacks", false,
       R"({"mainCharacters": [{"type": 3001, "animations": [{"type": 3, "animationVariations":
          [{"loopClip": "Stand_loop", "endClip": "Nap_end"}]}]}]})",
       "mainCharacters[0].animations[0].animationVariations[0].endClip"},
  };
  for (const Case& c : cases) {
    try {
      if (c.spawnPoints) {
        MetaConfigAssets::Parse<SpawnPointContainer>(c.text, "SpawnPointContainer.json");
      } else {
        MetaConfigAssets::Parse<app::MetaGamePrefabs>(c.text, "MetaGamePrefabs.json");
      }
      // Reached when the parser did not throw. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Field(), c.field) << c.what;
      EXPECT_NE(e.Source().find(c.spawnPoints ? "SpawnPointContainer" : "MetaGamePrefabs"), std::string::npos) << c.what;
    }
  }
  anim::ClipCatalogue::Reset();
}

}  // namespace
}  // namespace tilvane::meta
