/*
 * Checks that the fixer remembers a label's text when it starts and sets it again shortly
 * afterwards, keeping its markup or plain mode. Labels are built by one helper that also injects
 * the shared coroutine handler; the tests then overwrite or destroy them and let time run.
 */
#include <gtest/gtest.h>

#include "app/services/CoroutineHandler.h"
#include "app/text/RTLTMPForceFixer.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

class RTLTMPForceFixerTest : public testing::HarnessTest {
 protected:
  // The main scheduler is shared by the whole process, so waits left by another test would upset
  // the pending count checked below.
  RTLTMPForceFixerTest() { async::Scheduler::Main().Reset(); }
  ~RTLTMPForceFixerTest() override { async::Scheduler::Main().Reset(); }

  gui::Text& Label(bool plain, const char* value) {
    engine::Engine::ActivationBatch batch(harness.Engine());
    // Created and bound once, with the first label; later labels are injected with the same
    // handler.
    if (handler == nullptr) {
      handler = &engine::GameObject::Create("Coroutines").AddComponent<CoroutineHandler>();
      container.Bind<CoroutineHandler>().FromInstance(*handler);
    }
    engine::GameObject& object = engine::GameObject::Create("label");
    auto& text = object.AddComponent<gui::Text>();
    text.rightToLeft = true;
    if (plain) {
      text.SetPlainText(value);
    } else {
      text.SetText(value);
    }
    container.Inject(object.AddComponent<RTLTMPForceFixer>());
    return text;
  }

  di::DiContainer container;
  CoroutineHandler* handler = nullptr;
};

TEST_F(RTLTMPForceFixerTest, SetsTheTextAgainAndKeepsPlayerTextPlain) {
  gui::Text& rich = Label(false, "<b>سلام</b>");
  gui::Text& player = Label(true, "<b>نام</b>");
  harness.Frame();  // the fixers start and take the texts they were given
  // Overwritten after the fixers took their texts, so finding the first text again proves that it
  // was set a second time.
  rich.SetText("later");
  player.SetText("later");
  harness.RunFor(0.2);
  EXPECT_EQ(rich.GetText(), "<b>سلام</b>");
  EXPECT_TRUE(rich.ReadsMarkup());
  EXPECT_EQ(player.GetText(), "<b>نام</b>");
  EXPECT_TRUE(player.IsPlainText());
}

TEST_F(RTLTMPForceFixerTest, AnObjectGoneBeforeTheFixIsLeftAlone) {
  core::LogCapture log;
  gui::Text& gone = Label(false, "سلام");
  gui::Text& kept = Label(false, "نام");
  // The fixers must have started before the object is destroyed, so that a fix is already pending
  // for it.
  harness.Frame();
  kept.SetText("later");
  engine::Destroy(gone.gameObject());
  harness.RunFor(0.2);  // the sanitizers catch a write to the destroyed text
  EXPECT_EQ(kept.GetText(), "نام") << "the fixes did run";
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
  EXPECT_EQ(async::Scheduler::Main().PendingWaitCount(), 0u) << "the fix of the gone object ended too";
}

}  // namespace
}  // namespace tilvane::app
