/*
 * Runs a video player view frame by frame and checks what it shows while loading and playing, and
 * which of its two callbacks fires. The fixture binds a factory to the player template; Play
 * builds a view from it, wires the callbacks to counters and sets the video's length and prepare
 * time. The tests then advance simulated time and read the view's objects.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/gui/Button.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Slider.h"
#include "ui/kit/UIViewTemplates.h"
#include "ui/kit/VideoPlayerController.h"

namespace tilvane::ui {
namespace {

class VideoPlayerTest : public UIKitFixture {
 protected:
  VideoPlayerTest() {
    // Registration comes before the bind, which reads its prefab from the same prefabs object.
    RegisterUIViewTemplates(prefabs);
    container.BindFactory<VideoPlayerController::Factory>().FromComponentInNewTemplate(prefabs.videoPlayerPrefab);
    Initialize();
  }
  // A video of `length` seconds, prepared after `prepareFrames` frames (never when negative).
  VideoPlayerController& Play(int closeDelay, float length, int prepareFrames) {
    VideoPlayerController* player = container.Resolve<VideoPlayerController::Factory>().Create(
        "https://video.example/ad.mp4", closeDelay, [this] { ++closed; }, [this] { ++watched; });
    player->videoPlayer->length = length;
    player->videoPlayer->prepareFrames = prepareFrames;
    return *player;
  }
  int closed = 0;
  int watched = 0;
};

TEST_F(VideoPlayerTest, ThePlayerLoadsThenPlaysAndShowsItsCloseButtonAfterTheDelay) {
  VideoPlayerController& player = Play(2, 10.0f, 3);
  harness.RunFrames(2);
  EXPECT_TRUE(player.loader->ActiveSelf()) << "preparing";
  EXPECT_FALSE(player.playMode->ActiveSelf());
  harness.RunFrames(3);
  EXPECT_FALSE(player.loader->ActiveSelf());
  EXPECT_TRUE(player.playMode->ActiveSelf());
  EXPECT_EQ(player.GetVideoLength(), 10.0f);
  // The delay counts from the start of playback, not from Create: hidden after 1.9 s, shown after
  // 2.1 s.
  harness.RunFor(1.9f);
  EXPECT_FALSE(player.closeButton->gameObject().ActiveSelf());
  harness.RunFor(0.2f);
  EXPECT_TRUE(player.closeButton->gameObject().ActiveSelf()) << "two seconds into the playback";
  // The bar holds a fraction, 2.1 / 10 = 0.21; the 0.02 margin is worth 0.2 s of this video, which
  // covers the few frames already run.
  EXPECT_NEAR(player.progressBar->Value(), 2.1f / 10.0f, 0.02f);
}

TEST_F(VideoPlayerTest, WatchedToTheEndOnlyTheFinishRunsClosedOnlyTheClose) {
  Play(0, 1.0f, 0);
  harness.RunFor(1.5f);
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Open<VideoPlayerController>().empty());

  VideoPlayerController& second = Play(0, 10.0f, 0);
  harness.RunFrames(2);
  EXPECT_TRUE(second.closeButton->gameObject().ActiveSelf()) << "no delay: shown at once";
  harness.RunFor(0.6f);
  ASSERT_EQ(gui::Click(second.closeButton->gameObject()), gui::ClickResult::Clicked);
  harness.RunFrames(1);
  EXPECT_EQ(closed, 1);
  // The counters belong to the fixture and are not reset between players, so this 1 is still the
  // first video's finish.
  EXPECT_EQ(watched, 1);
}

TEST_F(VideoPlayerTest, AVideoNeverPreparedKeepsItsLoadingStateAndNoCloseButton) {
  VideoPlayerController& player = Play(0, 10.0f, -1);
  // The close delay is zero, yet the button stays hidden, because playback does not begin.
  harness.RunFor(5.0f);
  EXPECT_TRUE(player.loader->ActiveSelf());
  EXPECT_FALSE(player.closeButton->gameObject().ActiveSelf());
  EXPECT_EQ(watched + closed, 0);
}

TEST_F(VideoPlayerTest, MuteTogglesTheFirstTrackAndTheRedLine) {
  VideoPlayerController& player = Play(0, 10.0f, 0);
  harness.RunFrames(2);
  player.ToggleMute();
  EXPECT_TRUE(player.videoPlayer->GetDirectAudioMute(0));
  EXPECT_TRUE(player.muteRedLine->ActiveSelf());
  player.ToggleMute();
  EXPECT_FALSE(player.videoPlayer->GetDirectAudioMute(0));
  EXPECT_FALSE(player.muteRedLine->ActiveSelf());
}

}  // namespace
}  // namespace tilvane::ui
