/*
 * Checks the controllers that change how a board cell looks: a mask that dims it, a selection
 * frame that pulses, and a highlight that lifts the cell with its tiles and walls onto another
 * sorting layer. The fixtures and tests build small object trees, hand the controller its
 * references and call it directly. The fade and frame tests then run the harness for set times and
 * read the sprite's alpha, while the highlight tests need no time to pass and compare sorting
 * layers and orders.
 */
#include <gtest/gtest.h>

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board_view/FadeController.h"
#include "board_view/FrameController.h"
#include "board_view/HighlightController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/TileFacadeView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Canvas.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class SlotViewControllersTest : public tilvane::testing::HarnessTest {
 protected:
  // A cell view with its mask hidden, as the template makes it.
  FadeController& Fade() {
    auto& cell = engine::GameObject::Create("Slot");
    auto& mask = engine::GameObject::Create("Mask", &cell.transform());
    mask.SetActive(false);
    auto& fade = cell.AddComponent<FadeController>();
    fade.fadeDuration = 0.5f;
    fade.fadeValue = 0.6f;
    // The sprite is on the child that gets hidden and the controller on the cell itself, so hiding
    // the mask does not switch off the object that carries the controller.
    fade.maskSpriteRenderer = &mask.AddComponent<engine::SpriteRenderer>();
    return fade;
  }
};

TEST_F(SlotViewControllersTest, FadeOutDimsTheCellAndStaysShown) {
  FadeController& fade = Fade();
  engine::SpriteRenderer& mask = *fade.maskSpriteRenderer;
  fade.FadeOut();
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(mask.color.a, 0.0f);
  // Halfway through the 0.5 s fade a linear run would be at 0.3. The wide bounds leave the easing
  // open and only rule out a value at either end.
  harness.RunFor(0.25);
  EXPECT_GT(mask.color.a, 0.05f);
  EXPECT_LT(mask.color.a, 0.55f);
  // 0.75 s in all, past the end, so the alpha has settled on fadeValue.
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(mask.color.a, 0.6f);
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
}

TEST_F(SlotViewControllersTest, FadeInOnANeverDimmedCellFlashesAndEndsHidden) {
  FadeController& fade = Fade();
  engine::SpriteRenderer& mask = *fade.maskSpriteRenderer;
  fade.FadeIn();
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
  // The fade starts from fadeValue whatever the mask showed before, so a cell that was never
  // dimmed jumps from nothing to 0.6 first.
  EXPECT_FLOAT_EQ(mask.color.a, 0.6f);
  harness.RunFor(0.75);
  EXPECT_FLOAT_EQ(mask.color.a, 0.0f);
  EXPECT_FALSE(mask.gameObject().ActiveSelf());
}

TEST_F(SlotViewControllersTest, TheSelectionFramePulsesUntilHidden) {
  board::AnimationsConfig animations;
  animations.SlotFrameFadeAnimation.Duration = 0.4f;
  auto& cell = engine::GameObject::Create("Slot");
  auto& frameObject = engine::GameObject::Create("Frame", &cell.transform());
  auto& sprite = frameObject.AddComponent<engine::SpriteRenderer>();
  auto& frame = cell.AddComponent<FrameController>();
  frame.frame = &frameObject;
  frame.Setup(&animations);

  frame.ShowFrame();
  EXPECT_TRUE(frame.IsFrameShown());
  // Each way takes one Duration: out at 0.4 s, back in at 0.8 s and out again at 1.2 s. The bounds
  // leave 0.1 of slack for the frame on which the check falls.
  harness.RunFor(0.4);
  EXPECT_LT(sprite.color.a, 0.1f) << "faded out";
  harness.RunFor(0.4);
  EXPECT_GT(sprite.color.a, 0.9f) << "and back in";
  harness.RunFor(0.4);
  EXPECT_LT(sprite.color.a, 0.1f) << "endlessly";

  frame.HideFrame();
  // Read after the call: the check is that the alpha no longer moves, not that it has a given
  // value.
  const float stopped = sprite.color.a;
  harness.RunFor(0.3);
  EXPECT_FALSE(frame.IsFrameShown());
  EXPECT_FLOAT_EQ(sprite.color.a, stopped);
}

// A cell without stack, with a tile and a wall on its top side whose one view belongs to the cell above, and a
// part of its view tagged to stay where it is.
class HighlightControllerTest : public tilvane::testing::HarnessTest {
 protected:
  HighlightControllerTest() {
    config.TutorialHighlightSortingLayer = {"TutorialHighlight", 40};
    config.entitiesSortingLayer = {"Entities", 10};
    wallModel.type = board::SlotAttachmentType::Wall;
    wallModel.placementSide = board::Side::Top;
    aboveWallModel.type = board::SlotAttachmentType::Wall;
    aboveWallModel.placementSide = board::Side::Bottom;
    // The cells are linked both ways, because the wall between them is attached to both while its
    // view hangs on the upper one.
    cell.StraightAdjacentSlots.Set(board::Side::Top, &above);
    above.StraightAdjacentSlots.Set(board::Side::Bottom, &cell);

    auto& view = engine::GameObject::Create("Slot");
    background = &view.AddComponent<engine::SpriteRenderer>();
    background->sortingLayerName = "Slots";
    background->sortingOrder = 3;
    auto& tagged = engine::GameObject::Create("Decoration", &view.transform());
    tagged.SetTag(std::string(HighlightController::NoHighlightTutorial));
    decoration = &tagged.AddComponent<engine::SpriteRenderer>();
    decoration->sortingLayerName = "Decor";
    highlight = &view.AddComponent<HighlightController>();
    highlight->slot = &cell;
    highlight->generalConfig = &config;
    highlight->backgroundSprite = background;

    tileSprite = &Viewed<TileFacadeView>(*cell.AddTile(tileModel), "Tile");
    // This wall's Facade stays unset, so the highlight can reach the wall's sprite only by going
    // to the neighbour above.
    cell.Attach(std::make_shared<board::SlotAttachment>(wallModel));
    auto aboveWall = std::make_shared<board::SlotAttachment>(aboveWallModel);
    above.Attach(aboveWall);
    wallSprite = &Viewed<SlotAttachmentFacadeView>(*aboveWall, "Wall");
  }
  template <class TView, class TEntity>
  static engine::SpriteRenderer& Viewed(TEntity& entity, const char* name) {
    auto& object = engine::GameObject::Create(name);
    entity.Facade = &object.AddComponent<TView>();
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // 7 differs from the orders 40 and 10 of the configured layers, so an overwritten order would
    // show.
    sprite.sortingOrder = 7;
    return sprite;
  }

  board::GeneralConfig config;
  board::TileModel tileModel;
  board::SlotAttachmentModel wallModel;
  board::SlotAttachmentModel aboveWallModel;
  board::Slot cell{{2, 2}};
  board::Slot above{{2, 3}};
  HighlightController* highlight = nullptr;
  engine::SpriteRenderer* background = nullptr;
  engine::SpriteRenderer* decoration = nullptr;
  engine::SpriteRenderer* tileSprite = nullptr;
  engine::SpriteRenderer* wallSprite = nullptr;
};

TEST_F(HighlightControllerTest, TheCellWithItsTilesAndWallsIsLiftedAndPutBack) {
  highlight->HighlightSlot(true);
  EXPECT_EQ(background->sortingLayerName, "TutorialHighlight");
  // The background gets order 1 and not the layer's 40, while tiles and walls keep their 7 in the
  // same layer and so stay drawn above it.
  EXPECT_EQ(background->sortingOrder, 1);
  for (engine::SpriteRenderer* sprite : {tileSprite, wallSprite}) {
    EXPECT_EQ(sprite->sortingLayerName, "TutorialHighlight");
    EXPECT_EQ(sprite->sortingOrder, 7) << "orders stay";
  }
  EXPECT_EQ(decoration->sortingLayerName, "Decor");

  highlight->ResetSlot();
  EXPECT_EQ(background->sortingLayerName, "Slots");
  EXPECT_EQ(background->sortingOrder, 3);
  // Tiles and walls go to the configured entities layer, not to a remembered one, whereas the
  // background gets back the layer and order it had.
  EXPECT_EQ(tileSprite->sortingLayerName, "Entities");
  EXPECT_EQ(wallSprite->sortingLayerName, "Entities");
  EXPECT_EQ(decoration->sortingLayerName, "Decor");
}

TEST_F(HighlightControllerTest, ASpriteOrderOfMinusOneTakesTheLayersOwn) {
  engine::SpriteRenderer& sprite = *tileSprite;
  // With no order given, the default of -1 stands for the layer's own 12. A given 4 overrides it.
  HighlightController::SetSpriteLayer(sprite, {"Over", 12});
  EXPECT_EQ(sprite.sortingOrder, 12);
  HighlightController::SetSpriteLayer(sprite, {"Over", 12}, 4);
  EXPECT_EQ(sprite.sortingOrder, 4);
}

TEST_F(HighlightControllerTest, EveryCanvasUnderTheCellTakesTheLayerAndOrder) {
  auto& label = engine::GameObject::Create("Label", &highlight->gameObject().transform());
  // The second canvas sits a level deeper, so the search has to go past direct children.
  auto& nested = engine::GameObject::Create("Badge", &label.transform());
  gui::Canvas* canvases[] = {&label.AddComponent<gui::Canvas>(), &nested.AddComponent<gui::Canvas>()};
  auto& elsewhere = engine::GameObject::Create("Elsewhere").AddComponent<gui::Canvas>();
  elsewhere.sortingLayerName = "Hud";

  highlight->SetCanvasesLayer({"Over", 12});
  for (gui::Canvas* canvas : canvases) {
    EXPECT_EQ(canvas->sortingLayerName, "Over");
    EXPECT_EQ(canvas->sortingOrder, 12) << "-1 takes the layer's own order";
  }
  highlight->SetCanvasesLayer({"Under", 12}, 5);
  for (gui::Canvas* canvas : canvases) {
    EXPECT_EQ(canvas->sortingLayerName, "Under");
    EXPECT_EQ(canvas->sortingOrder, 5);
  }
  EXPECT_EQ(elsewhere.sortingLayerName, "Hud") << "only canvases under the cell view";
}

}  // namespace
}  // namespace tilvane::board_view
