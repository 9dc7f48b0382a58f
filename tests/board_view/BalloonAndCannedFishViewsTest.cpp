// The game's view templates of a balloon and of a canned-fish box and pack, each with its own scope under the
// level's, as the board's factories make them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/IItemStrategy.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/Items.h"
#include "board_view/BalloonController.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/CannedFishBoxController.h"
#include "board_view/CannedFishPackController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemInstaller.h"
#include "board_view/ViewScope.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::Side;

// Durations are in seconds, keyed by skeleton and animation name. The keys "balloon" and "fish"
// are what SetUp passes to Model, so renaming one here means renaming it there; the box and the
// pack share "fish".
constexpr const char* kSkeletons = R"({"skeletons": {
  "balloon": {"animations": {"idle_1": 1.0, "line_right": 0.4, "line_up": 0.4, "line_left": 0.4, "line_down": 0.4}},
  "fish": {"animations": {"idle_1": 1.0, "to_slot": 0.6, "transition_1_to_0": 0.3}}}})";

// Builds the level's container once per test; ViewOf then makes as many views as a test wants,
// each with a scope of its own under that container.
class BalloonAndCannedFishViewsTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // The catalogue is shared state that outlives the fixture, so TearDown resets it to keep these
    // skeletons out of other tests.
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(kSkeletons));
    Model(balloon, board::ItemType::Balloon, "Test\\Balloon", "balloon");
    Model(box, board::ItemType::CannedFishBox, "Test\\CannedFishBox", "fish");
    Model(pack, board::ItemType::CannedFishPack, "Test\\CannedFishPack", "fish");
    // Register is given the list that the three Model calls have just filled, so a new model has
    // to be added above this line.
    BoardViewTemplates::Register(prefabs, items);
    di::DiContainer& c = context.Container();
    // Bound by instance, so a view's injected Items can be compared with the address of this
    // member.
    c.Bind<board::Items>().FromInstance(items);
    c.Bind<board::ItemStrategyHelper>().AsSingle();
    c.Bind<board::SessionDataContainer>().AsSingle();
    c.BindInterfacesAndSelfTo<ViewScopes>().AsSingle();
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // The list keeps the model's address, not a copy, so a model passed here must live as long as
  // the fixture.
  void Model(board::ItemModel& model, board::ItemType type, const char* prefab, const char* skeleton) {
    model.itemType = model.parentItemType = type;
    model.prefab = prefab;
    model.skeletonDataAsset = skeleton;
    items.allItems.push_back(&model);
  }

  // The view of `model` and its scope, its skeleton set up from the model.
  di::DiContainer& ViewOf(const board::ItemModel& model, engine::GameObject*& view) {
    // The view has to exist before its scope, which is built around it. Two calls with the same
    // model give two separate views, so nothing played on one shows on the other.
    view = &engine::Resources::Instantiate(model.prefab);
    di::DiContainer& scope = context.Container().Resolve<ViewScopes>().Build<ItemInstaller>(*view, context.Container());
    scope.Resolve<EntitySpineAnimationController>().Setup(model);
    return scope;
  }
  // An idle track reads as an empty string, which lets the tables below write "nothing plays here"
  // as "".
  static std::string Line(engine::GameObject& view, int track) {
    const anim::TrackEntry* entry = view.GetComponent<anim::SkeletonAnimation>()->GetAnimationState().GetCurrent(track);
    return entry ? entry->AnimationName() : "";
  }

  board::ItemModel balloon, box, pack;
  board::Items items;
  board::CoreGamePrefabs prefabs;
  // Declared last and so destroyed first, while the items its container refers to, and the models
  // they point at, still exist.
  di::Context context;
};

// The track follows from the side: Right is 1, Top 2, Left 3 and Bottom 4. Top and Left together
// therefore fill tracks 2 and 3 and leave 1 and 4 empty.
TEST_F(BalloonAndCannedFishViewsTest, ABalloonsStrategyDrawsItsStringsThroughTheBalloonViewEachOnItsOwnTrack) {
  struct Case {
    std::vector<Side> sides;
    std::vector<std::string> tracks;  // what plays on tracks 1 to 4
  } cases[] = {
      {{Side::Top, Side::Left}, {"", "line_up", "line_left", ""}},
      {{Side::Right, Side::Bottom}, {"line_right", "", "", "line_down"}},
      {{}, {"", "", "", ""}},  // a balloon with no tie shows no string
  };
  for (const Case& c : cases) {
    // A new view for each case, so strings drawn by the case before cannot satisfy or spoil this
    // one.
    engine::GameObject* view = nullptr;
    di::DiContainer& scope = ViewOf(balloon, view);
    ASSERT_NE(view->GetComponent<BalloonController>(), nullptr) << "the balloon's view carries its string part";
    // The scope hands out the interface; the cast proves that a balloon model was given the
    // balloon's own strategy.
    auto* strategy = dynamic_cast<board::BalloonStrategy*>(&scope.Resolve<board::IItemStrategy>());
    ASSERT_NE(strategy, nullptr);
    strategy->SetupLines(c.sides);
    for (int track = 1; track <= 4; ++track)
      EXPECT_EQ(Line(*view, track), c.tracks[static_cast<std::size_t>(track - 1)]) << "track " << track;
  }
  // The strategy hands the sides to the view's string part, which draws on its own skeleton.
  engine::GameObject* view = nullptr;
  di::DiContainer& scope = ViewOf(balloon, view);
  // A second skeleton under the view. It is added by hand, outside the template, so its data name
  // is set and it is initialized here before it can play.
  auto& strings = engine::GameObject::Create("Strings", &view->transform()).AddComponent<anim::SkeletonAnimation>();
  strings.skeletonDataName = "balloon";
  strings.Initialize(true);
  view->GetComponent<BalloonController>()->skeletonAnimation = &strings;
  const std::vector<Side> top{Side::Top};
  dynamic_cast<board::BalloonStrategy&>(scope.Resolve<board::IItemStrategy>()).SetupLines(top);
  // Track 2 is the one for Side::Top.
  ASSERT_NE(strings.GetAnimationState().GetCurrent(2), nullptr);
  EXPECT_EQ(strings.GetAnimationState().GetCurrent(2)->AnimationName(), "line_up");
  EXPECT_EQ(Line(*view, 2), "") << "not through the piece's own player";

  // A slanted side has no string: it fails, after the sides before it have been drawn.
  ViewOf(balloon, view);
  // The order matters: Right is drawn on track 1 before TopRight throws. With TopRight first,
  // track 1 would stay empty and the last check would fail.
  const std::vector<Side> slanted{Side::Right, Side::TopRight};
  EXPECT_THROW(view->GetComponent<BalloonController>()->SetupLines(slanted), std::out_of_range);
  EXPECT_EQ(Line(*view, 1), "line_right");
}

TEST_F(BalloonAndCannedFishViewsTest, TheBoxAndThePackCarryTheirOwnPartsAndAPackHandsOutItsFishAtOnce) {
  engine::GameObject* boxView = nullptr;
  ViewOf(box, boxView);
  EXPECT_NE(boxView->GetComponent<CannedFishBoxController>(), nullptr);
  EXPECT_EQ(boxView->GetComponent<CannedFishPackController>(), nullptr);

  engine::GameObject* packView = nullptr;
  di::DiContainer& scope = ViewOf(pack, packView);
  auto* part = packView->GetComponent<CannedFishPackController>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->targetBones, packView->GetComponent<ItemFacadeView>()->components)
      << "the two target points the throw lands its contents on, the first content's first";
  EXPECT_EQ(part->Items(), &items) << "injected with the view";
  EXPECT_EQ(part->SpineAnimationController(), &scope.Resolve<EntitySpineAnimationController>());
  int handedOut = 0;
  // No time is run between this call and the check, so a callback put off to a later frame would
  // fail the test.
  part->SpawnCannedFish([&] { ++handedOut; });
  EXPECT_EQ(handedOut, 1) << "no cell to send fish to: done at once";
  // Passes both when track 0 is empty and when it plays something else, such as an idle.
  EXPECT_NE(Line(*packView, 0), "transition_1_to_0") << "no opening played for it";
}

}  // namespace
}  // namespace tilvane::board_view
