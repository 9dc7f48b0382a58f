// The new-avatar popup of the map's queue, and the avatar view's frames.
#include "SocialScreensFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "social/screens/NewProfileAvatarUnlockedPopupController.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/AvatarController.h"

namespace tilvane::social::testing {
namespace {

// Checks the new-avatar popup and its avatar view on a running idle map. Each test creates the
// popup from the scene's factory and lets two frames pass before it reads the views. The first
// test feeds the popup through the stored settings alone, and the second calls the avatar view
// directly.
class AvatarScreensTest : public SocialScreensTest {};

TEST_F(AvatarScreensTest, TheNewAvatarPopupShowsTheUnlockedAvatarInGoldAndClearsItsFlag) {
  VisitIdleMap();
  storage::SettingsData& settings = *App<storage::PlayerPrefsManager>().SettingsData;
  // Both settings are written before Create, which takes no argument naming the avatar: the id 3
  // stored here has to come out as the sprite Avatar/3.
  settings.SetNewUnlockedAvatarId(3);
  settings.SetHasNewAvatarUnlockedPopup(true);
  auto* popup = Scene<NewProfileAvatarUnlockedPopupController::Factory>().Create();
  harness.RunFrames(2);
  ASSERT_NE(popup->avatarController, nullptr);
  EXPECT_EQ(popup->avatarController->profileImage->sprite, "Avatar/3");
  EXPECT_TRUE(popup->avatarController->goldFrame->ActiveSelf());
  EXPECT_FALSE(settings.HasNewAvatarUnlockedPopup());
  harness.RunFor(0.6);
  popup->button->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(Live<NewProfileAvatarUnlockedPopupController>(), nullptr) << "its button closes it";
}

TEST_F(AvatarScreensTest, AnUnconfiguredAvatarShowsTheDefaultOne) {
  VisitIdleMap();
  auto* popup = Scene<NewProfileAvatarUnlockedPopupController::Factory>().Create();
  harness.RunFrames(2);
  // An id with no avatar behind it has to fall back to id 0 instead of naming a sprite
  // Avatar/9999.
  popup->avatarController->SetupAvatar(9999);
  EXPECT_EQ(popup->avatarController->profileImage->sprite, "Avatar/0") << "the default avatar";
}

}  // namespace
}  // namespace tilvane::social::testing
