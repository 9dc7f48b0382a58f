#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using InstanceListTest = testing::HarnessTest;

// Drawing finds the sprites among their own list: it must find exactly what looking through every
// component finds, in the same order (the order ties are drawn in), whatever came, went or was switched off.
TEST_F(InstanceListTest, SpritesFoundAmongTheirListAreTheOnesEveryComponentGivesInTheSameOrder) {
  auto expectSame = [&](const char* when) {
    std::vector<SpriteRenderer*> listed, cast;
    harness.Engine().FindObjectsAmong(InstanceList<SpriteRenderer>::All(), listed);
    harness.Engine().FindObjectsOfType(cast);
    EXPECT_EQ(listed, cast) << when;
    std::vector<SpriteRenderer*> allListed, allCast;
    harness.Engine().FindObjectsAmong(InstanceList<SpriteRenderer>::All(), allListed, true);
    harness.Engine().FindObjectsOfType(allCast, true);
    EXPECT_EQ(allListed, allCast) << when << ", inactive ones too";
  };
  std::vector<SpriteRenderer*> sprites;
  auto& parent = GameObject::Create("Parent");
  for (int i = 0; i < 6; ++i) {
    auto& go = GameObject::Create("Sprite", i % 2 ? &parent.transform() : nullptr);
    sprites.push_back(&go.AddComponent<SpriteRenderer>());
  }
  expectSame("made");
  sprites[1]->SetEnabled(false);
  parent.SetActive(false);
  expectSame("one switched off, a parent made inactive");
  Destroy(sprites[4]->gameObject());
  expectSame("one being destroyed");
  harness.Frame();
  expectSame("it is gone");
  sprites.push_back(&GameObject::Create("Late").AddComponent<SpriteRenderer>());
  parent.SetActive(true);
  harness.Engine().DestroyImmediate(sprites[0]->gameObject());
  expectSame("one more made, the parent active again, the first destroyed at once");
  EXPECT_EQ(InstanceList<SpriteRenderer>::All().size(), 5u);
}

}  // namespace
}  // namespace tilvane::engine
