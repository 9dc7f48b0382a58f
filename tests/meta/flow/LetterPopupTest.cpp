// The letter popup in a composed map visit: what it shows of a letter, and what claiming does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/config/LettersConfig.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/ResourceManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LetterInfo.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/LetterPopupController.h"
#include "meta/flow/PopupManager.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/Texture2D.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::meta {
namespace {

// Runs the popup with the services of a real map visit. Tests go through Open, which prepares the
// inbox and returns the popup already on screen.
class LetterPopupTest : public fixtures::MetaSceneVisit {
 protected:
  // Set before Open makes the visit, so that the visit does not count as the player's first
  // entrance.
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  // Resolves from the scene's container, so it can be used only once Visit has made the scene; App
  // asks the root container instead.
  template <class T>
  T& InScene() {
    return scene->Container().Resolve<T>();
  }
  PopupManager& Popups() { return InScene<PopupManager>(); }
  // The handlers are bound under their common base, so the letter's one is found by its type. It
  // returns a reference, hence the throw when there is none.
  LetterPopupHandler& Handler() {
    for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>())
      if (auto* found = dynamic_cast<LetterPopupHandler*>(handler)) return *found;
    throw std::logic_error("no letter popup handler");
  }

  // A visit whose inbox holds only the authored letter, shaped by `edit`; the letter popup is then opened.
  LetterPopupController& Open(const std::function<void(app::LocalLetterConfig&)>& edit) {
    Visit();
    harness.RunFor(0.3);
    // Whatever the map opened by itself on entry is closed and given a second to leave, so that
    // the letter popup does not have to share the screen.
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
    auto& config = InScene<app::LettersConfig>();
    // Keeps the first authored letter, or adds a default one if the list is empty, so front() is
    // valid either way.
    config.localLetters.resize(1);
    app::LocalLetterConfig& letter = config.localLetters.front();
    letter.minLevel = 0;
    // No task number is below this, so the letter passes whatever the player has done. The edit
    // runs afterwards and can still override both bounds.
    letter.minTaskNumber = std::numeric_limits<int>::min();
    edit(letter);
    LetterManager& letters = InScene<LetterManager>();
    // The claims are cleared first and the remote letters claimed after it; the other way round
    // would put the remote letters back on offer. As remote letters come before local ones, one
    // left unclaimed would be shown instead of the authored letter.
    letters.ClearClaims();
    // Remote letters of the backend are not this test's.
    for (const auto& remote : letters.FilteredRemoteLetters()) letters.Claim(remote.id);
    Popups().ShowPopup<LetterPopupHandler>();
    harness.RunFrames(2);
    LetterPopupController* popup = Handler().GetPopupController();
    // A fatal gtest assertion needs a function returning void, so a missing popup is reported by
    // throwing, before the pointer is dereferenced.
    if (popup == nullptr) throw std::logic_error("the letter popup did not open");
    return *popup;
  }
};

TEST_F(LetterPopupTest, ACoinLetterGrantsOnClaimAndTheEndOfItsRewardsViewClosesTheLetter) {
  LetterPopupController& popup = Open([](app::LocalLetterConfig& letter) {
    letter.id = 31;
    letter.reward = {app::ResourceType::Coin, 50};
    letter.image.clear();
  });
  // The handle turns false once the popup is destroyed. The plain reference would dangle then, so
  // every later question about its life goes through the handle.
  engine::Ref<LetterPopupController> alive(&popup);
  // No picture of its own: the inbox's default one.
  EXPECT_EQ(popup.letterImage->sprite, InScene<LetterManager>().GetDefaultImage());
  EXPECT_TRUE(popup.rewardPanel->ActiveSelf());
  EXPECT_EQ(popup.rewardCountText->GetText(), "50");
  EXPECT_FALSE(popup.linkButton->gameObject().ActiveSelf()) << "no link, no link button";

  auto& resources = App<economy::ResourceManager>();
  // The visit's player may already own coins, so the grant is measured as a difference from here.
  const int coins = resources.CurrentPlayerCoin();
  harness.RunFor(2.0);  // the envelope is in and open
  popup.claimButton->onClick.Invoke();
  // A second tap with no frame in between. The 50 coins must be granted once and id 31 stored
  // once, whichever of the two taps is served.
  popup.claimButton->onClick.Invoke();
  harness.RunFor(1.0);  // the envelope hides
  EXPECT_EQ(resources.CurrentPlayerCoin(), coins + 50) << "granted once";
  const std::vector<int>& claimed = App<storage::PlayerPrefsManager>().GameData->LetterClaimedIds();
  EXPECT_EQ(std::count(claimed.begin(), claimed.end(), 31), 1);
  ui::RewardsCanvasController* rewards = popup.RewardsView();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->Rewards(), (std::vector<app::ShopItem>{{app::ResourceType::Coin, 50}}));
  EXPECT_TRUE(alive) << "the letter waits for its rewards view";

  // The popup is gone once the rewards view has ended: ask through the handle only.
  harness.RunUntil([&] {
    // The handle is checked before anything is reached through it, because the popup may have gone
    // in the frame just run. The view is asked for anew each time and tapped onward until its end
    // takes the letter with it.
    if (!alive) return true;
    if (ui::RewardsCanvasController* view = alive->RewardsView()) view->OnContinueClicked();
    return false;
  }, 1200);
  EXPECT_FALSE(alive) << "the rewards view's end closes the letter";
  EXPECT_EQ(resources.CurrentPlayerCoin(), coins + 50);
}

TEST_F(LetterPopupTest, ALetterWithoutARewardClosesRightAfterTheEnvelopeHides) {
  LetterPopupController& popup = Open([](app::LocalLetterConfig& letter) {
    // A reward of type None hides the reward panel, and the link below makes the link button
    // appear: the reverse of the coin letter.
    letter.reward = {app::ResourceType::None, 0};
    letter.linkUrl = "https://tilvane.example/news";
  });
  engine::Ref<LetterPopupController> alive(&popup);
  EXPECT_FALSE(popup.rewardPanel->ActiveSelf());
  EXPECT_TRUE(popup.linkButton->gameObject().ActiveSelf());
  harness.RunFor(2.0);
  popup.linkButton->onClick.Invoke();
  // Only the last opened address is compared, so any opened earlier do not matter.
  const std::vector<std::string> opened = device::Application::OpenedURLs();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://tilvane.example/news");

  harness.RunFor(0.6);  // past the block every wired button shares after a tap
  // The background ends the letter as well as the claim button does. With nothing to grant there
  // is no rewards view to wait for, so the letter goes once the envelope has hidden.
  popup.backgroundButton->onClick.Invoke();
  harness.RunFor(2.0);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(engine::Engine::Current().FindObjectsOfType<ui::RewardsCanvasController>().empty()) << "no rewards view";
}

TEST_F(LetterPopupTest, ALinkOfAnotherSchemeIsNotOpened) {
  // The button is wired as for a web link; only the scheme differs, and the tap must add nothing
  // to the opened addresses.
  LetterPopupController& popup = Open([](app::LocalLetterConfig& letter) { letter.linkUrl = "file:///etc/passwd"; });
  harness.RunFor(2.0);
  // Compared as a count because the list may already hold addresses opened before this tap.
  const std::size_t before = device::Application::OpenedURLs().size();
  popup.linkButton->onClick.Invoke();
  EXPECT_EQ(device::Application::OpenedURLs().size(), before);
}

// A sponsored letter's downloaded picture and background are drawn on the letter, and let go with it.
TEST_F(LetterPopupTest, ASponsoredLettersDownloadedPicturesAreDrawnOnTheLetter) {
  LetterPopupController& popup =
      Open([](app::LocalLetterConfig& letter) { letter.reward = {app::ResourceType::None, 0}; });
  // Makes a 2 by 2 picture: four pixels of four bytes are the 16 bytes assigned. The shade gives
  // the two pictures different content.
  const auto picture = [](std::uint8_t shade) {
    auto texture = std::make_shared<render::Texture2D>();
    texture->pixels.width = texture->pixels.height = 2;
    texture->pixels.rgba.assign(16, shade);
    return render::Sprite::Whole(texture);
  };
  LetterInfo letter;
  letter.title = "A gift from our sponsor";
  letter.downloadedImage = picture(90);
  letter.backgroundImage = picture(200);
  // Hands the letter to the popup already open, which bypasses the inbox and replaces what Open
  // had put on it.
  popup.Setup(letter);
  // The image holds a sprite name, not the picture. Looking the name up and comparing addresses
  // shows that this very picture is drawn, and not one that merely looks the same.
  EXPECT_EQ(render::RuntimeSprites::Find(popup.letterImage->sprite), letter.downloadedImage.get());
  EXPECT_EQ(render::RuntimeSprites::Find(popup.customBackgroundImage->sprite), letter.backgroundImage.get());
  EXPECT_TRUE(popup.customBackgroundImage->gameObject().ActiveSelf());
  // The name is copied now, because the popup cannot be read after it is destroyed.
  const std::string shown = popup.letterImage->sprite;
  engine::Destroy(popup.gameObject());
  harness.RunFrames(2);
  // The test's own letter still holds the picture here, so the name must have been given up by the
  // popup's end and not by the picture's last owner going away.
  EXPECT_EQ(render::RuntimeSprites::Find(shown), nullptr);
}

}  // namespace
}  // namespace tilvane::meta
