/*
 * Drives the dialog panel through taps, a skip and a fast-forward, and checks what it shows, what
 * it reports and when it goes. Open() makes a panel through the injected factory; the panel's
 * callback raises `callbacks` and its skip reports pass through the emitter into `sink`, so a test
 * reads both to tell how a conversation ended. A panel without a background picture fades out
 * first, so time has to run before it is expected gone. The skeleton catalogue is shared state,
 * set in the fixture's constructor and reset in its destructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/IMetaProgressEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "app/services/CacheManager.h"
#include "app/config/MetaGamePrefabs.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/flow/tutorials/DialogPanelTemplates.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/render/Png.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/HttpDownloadAdapter.h"
#include "storage/SettingsData.h"
#include "ui/kit/DownloadedPictureView.h"
#include "support/FixedKeyStore.h"

namespace tilvane::meta {
namespace {

using app::CharacterType;

struct Skip {
  int dialogueNumber;
  std::string character;
  bool skipAll;
};

// Keeps three of the seven arguments, the ones the tests compare.
class RecordingSink final : public analytics::IMetaProgressEventEmitter {
 public:
  void DialogueSkip(int dialogueNumber, const std::string& characterName, int, bool, int, bool skipAll,
                    bool) override {
    skips.push_back({dialogueNumber, characterName, skipAll});
  }
  std::vector<Skip> skips;
};

// Everyone gets the same mood, so lines differ only in text, cast and talker. The list is cleared
// first, so it holds exactly the characters of `on`, in the order in which the tests then find
// them in the panel's slots.
TaskDialogStep Line(std::string text, std::vector<CharacterType> on, CharacterType talker) {
  TaskDialogStep step;
  step.text.defaultValue = std::move(text);
  step.characters.clear();
  for (CharacterType c : on) step.characters.push_back({c, app::CharacterState::Happy});
  step.mainCharacter = {talker, app::CharacterState::Happy};
  return step;
}

// The domestic panel (three slots) with Morvessa and Arash as skeletal figures and the cat without one.
class DialogPanelControllerTest : public level::testing::PlayerDataTest {
 protected:
  DialogPanelControllerTest() {
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(
        R"({"skeletons": {"dialog_figure": {"animations": {"_dialog_start": 0.5, "_dialog_end": 0.5, "happy": 1.0,
            "normal": 1.0, "_no_talk_in": 0.2, "_no_talk_loop": 1.0, "_no_talk_out": 0.2}}}})"));
    RegisterDialogPanelTemplates("Test/DomesticDialogPanel", "Test/ForeignDialogPanel");
    for (auto [type, name] : {std::pair{CharacterType::Morvessa, "Morvessa"}, std::pair{CharacterType::Arash, "Arash"},
                              std::pair{CharacterType::Cat, "Cat"}}) {
      app::CharacterModel model;
      model.type = type;
      model.name = name;
      // The cat gets no skeleton asset, so its slot can show a name plate but no figure.
      if (type != CharacterType::Cat) model.domesticSkeletonDataAsset = "dialog_figure";
      prefabs.mainCharacters.push_back(model);
    }
    emitter = analytics::MetaProgressEventEmitter({&sink});
    auto& c = context.Container();
    c.Bind<app::MetaGamePrefabs>().FromInstance(prefabs);
    c.Bind<TaskData>().FromInstance(taskData);
    c.Bind<analytics::MetaProgressEventEmitter>().FromInstance(emitter);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    downloads = std::make_unique<server::HttpDownloadAdapter>(files, *prefs, content, 5);
    c.Bind<server::HttpDownloadAdapter>().FromInstance(*downloads);
    // Names the domestic template registered above; the two paths have to stay the same.
    c.BindFactory<DialogPanelController::Factory>().FromComponentInNewTemplate("Test/DomesticDialogPanel");
    context.Start();
  }
  ~DialogPanelControllerTest() override {
    // A panel still open is destroyed and given a frame to go before the catalogue is reset and
    // the downloads are released. Get() gives null when the panel has already closed.
    if (DialogPanelController* p = panel.Get()) engine::Destroy(p->gameObject());
    harness.Frame();
    anim::SkeletonCatalogue::Reset();
    downloads.reset();
  }

  // The returned reference is good only while the panel lives, so after a tap that may close it
  // the tests ask `panel`. Another Open points `panel` at the new one, while `callbacks` keeps
  // counting across both.
  DialogPanelController& Open(std::vector<TaskDialogStep> steps, float minDuration = 0.0f, std::string background = {}) {
    DialogPanelData data;
    data.TaskNumber = 7;
    data.TaskDialogSteps = std::move(steps);
    data.MinDuration = minDuration;
    data.BackgroundSprite = std::move(background);
    data.Callback = [this] { ++callbacks; };
    DialogPanelController* made = context.Container().Resolve<DialogPanelController::Factory>().Create(std::move(data));
    panel = engine::Ref<DialogPanelController>(made);
    harness.Frame();
    return *made;
  }

  app::MetaGamePrefabs prefabs;
  TaskData taskData;
  RecordingSink sink;
  analytics::MetaProgressEventEmitter emitter;
  di::Context context;
  engine::Ref<DialogPanelController> panel;
  int callbacks = 0;
  ::tilvane::testing::FixedKeyStore keys;
  // Built from `keys`, which therefore has to be declared above it.
  app::CacheManager files{keys};
  std::filesystem::path served = harness.DataDir() / "served";
  // Requests under this prefix are answered from the `served` folder, so a test makes a picture
  // available by writing a file there.
  services::LocalContentHttpClient content{"http://content.test/", served};
  // Declared last, so the cache and the content client it was built with outlive it.
  std::unique_ptr<server::HttpDownloadAdapter> downloads;
};

TEST_F(DialogPanelControllerTest, TheFirstTapEndsAOneLineConversationAndReportsIt) {
  DialogPanelController& p = Open({Line("Hello!", {CharacterType::Morvessa}, CharacterType::Morvessa)});
  // The only line is also the last, so a single tap both reports it and starts the fade. Dialogue
  // numbers count from 1.
  p.OnContinueClick();
  ASSERT_EQ(sink.skips.size(), 1u);
  EXPECT_EQ(sink.skips[0].dialogueNumber, 1);
  EXPECT_EQ(sink.skips[0].character, "Morvessa");
  EXPECT_FALSE(sink.skips[0].skipAll);
  harness.RunFor(0.5);
  EXPECT_FALSE(panel.IsAlive()) << "gone once faded out";
  EXPECT_EQ(callbacks, 1);
}

TEST_F(DialogPanelControllerTest, TheMinimumDurationHoldsThePanelUnlessABackgroundPictureIsShown) {
  Open({Line("A", {CharacterType::Morvessa}, CharacterType::Morvessa)}, 2.0f);
  panel->OnDialogsSkipClick();
  ASSERT_EQ(sink.skips.size(), 1u);
  EXPECT_TRUE(sink.skips[0].skipAll);
  harness.RunFor(1.0);
  EXPECT_TRUE(panel.IsAlive()) << "faded out but not yet two seconds";
  // 1.0 s and 1.2 s make 2.2 s, just past the minimum of 2 s.
  harness.RunFor(1.2);
  EXPECT_FALSE(panel.IsAlive());
  EXPECT_EQ(callbacks, 1);

  Open({Line("B", {CharacterType::Morvessa}, CharacterType::Morvessa)}, 5.0f, "sprites/kitchen");
  // No time runs between this tap and the check, so the callback has to come from within the tap,
  // despite the minimum of 5 s. The count is 2 because the first panel already added one.
  panel->OnContinueClick();
  EXPECT_EQ(callbacks, 2) << "a background picture goes at once, whatever the minimum";
}

TEST_F(DialogPanelControllerTest, AFigureEntersOnceAndTheCatIsCalledByItsName) {
  prefs->SettingsData->SetCatName("Pishi");
  DialogPanelController& p = Open({Line("One", {CharacterType::Morvessa, CharacterType::Cat}, CharacterType::Morvessa),
                                   Line("Two", {CharacterType::Morvessa, CharacterType::Cat}, CharacterType::Cat)});
  anim::SkeletonAnimation* heroine = p.characterComponents[0].skeletonGraphic;
  ASSERT_TRUE(heroine->gameObject().ActiveSelf());
  EXPECT_FALSE(p.characterComponents[1].skeletonGraphic->gameObject().ActiveSelf()) << "the cat has no figure";
  EXPECT_EQ(heroine->GetAnimationState().GetCurrent(DialogPanelController::EntranceTrack)->AnimationName(), "_dialog_start");
  int entrances = 0;
  // Added after Open has run a frame, when the first entrance is already under way, so only a
  // repeated one would be counted.
  heroine->GetAnimationState().Start.Add([&](anim::TrackEntry& e) {
    if (e.AnimationName() == "_dialog_start") ++entrances;
  });
  harness.RunFor(1.0);
  p.OnContinueClick();
  harness.Frame();
  EXPECT_EQ(entrances, 0) << "the second line does not bring her in again";
  // The plate carries the name the player gave the cat, while the report keeps the model's name,
  // "Cat".
  EXPECT_EQ(p.characterComponents[1].name->GetText(), "Pishi");
  EXPECT_TRUE(p.characterComponents[1].nameGameObject->ActiveSelf());
  EXPECT_FALSE(p.characterComponents[0].nameGameObject->ActiveSelf()) << "only the talker's plate shows";
  EXPECT_EQ(sink.skips.back().dialogueNumber, 2);
  EXPECT_EQ(sink.skips.back().character, "Cat");
}

TEST_F(DialogPanelControllerTest, MoreCharactersThanSlotsShowsAsManyAsFit) {
  // Five characters meet three slots: Morvessa, Arash and the cat fit, and the last two are left
  // out. Arash talks from slot 1, so his plate is checked there, and the tap afterwards shows that
  // the conversation can still end.
  DialogPanelController& p = Open({Line("Crowd", {CharacterType::Morvessa, CharacterType::Arash, CharacterType::Cat,
                                                  CharacterType::Morvessa, CharacterType::Arash},
                                        CharacterType::Arash)});
  ASSERT_EQ(p.characterComponents.size(), static_cast<std::size_t>(DomesticDialogSlots));
  EXPECT_TRUE(p.characterComponents[1].nameGameObject->ActiveSelf());
  p.OnContinueClick();
  harness.RunFor(0.5);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(DialogPanelControllerTest, AFastForwardEndsTheConversationWithoutAReport) {
  Open({Line("A", {CharacterType::Morvessa}, CharacterType::Morvessa),
        Line("B", {CharacterType::Arash}, CharacterType::Arash)});
  // Raised on the task data and not on the panel, so this also checks that the panel listens to
  // it. The second line needs no tap of its own.
  taskData.FastForwardStarted.Invoke();
  harness.RunFor(0.5);
  EXPECT_FALSE(panel.IsAlive());
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(sink.skips.empty());
}


// A downloaded background is drawn from the download cache; one that was never downloaded leaves the image
// without a picture.
TEST_F(DialogPanelControllerTest, ADownloadedBackgroundIsDrawnFromTheCacheAndAnUncachedOneShowsNothing) {
  render::Bitmap green;
  green.width = green.height = 8;
  // 64 pixels of four bytes each, red, green, blue and alpha, make the 256 bytes an 8x8 picture
  // needs.
  for (int i = 0; i < 8 * 8; ++i) green.rgba.insert(green.rgba.end(), {20, 200, 60, 255});
  std::filesystem::create_directories(served);
  ASSERT_TRUE(render::Png::Write(served / "kitchen.png", green));
  const std::string cached = "http://content.test/kitchen.png";
  // The panel draws from the cache, so the download has to finish before the panel is made.
  auto task = downloads->Download(cached, {});
  ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
  ASSERT_TRUE(task.Result());

  // The second address has no file behind it and is not downloaded first; its panel must still
  // open, just without a picture.
  for (const auto& [url, drawn] : {std::pair{cached, true}, std::pair{std::string("http://content.test/never.png"), false}}) {
    DialogPanelData data;
    data.TaskNumber = 7;
    data.TaskDialogSteps = {Line("Morvessa", {CharacterType::Morvessa}, CharacterType::Morvessa)};
    data.RemoteBackgroundUrl = url;
    DialogPanelController* made = context.Container().Resolve<DialogPanelController::Factory>().Create(std::move(data));
    ASSERT_NE(made, nullptr);
    harness.Frame();
    ASSERT_NE(made->background, nullptr);
    EXPECT_EQ(!made->background->sprite.empty(), drawn) << url;
    const auto* view = made->background->gameObject().GetComponent<ui::DownloadedPictureView>();
    // A missing view and a view without a picture both count as nothing drawn.
    EXPECT_EQ(view != nullptr && view->Picture() != nullptr, drawn) << url;
    // These panels are made without Open, so `panel` does not hold them and the destructor would
    // not remove them.
    engine::Destroy(made->gameObject());
    harness.Frame();
  }
}

}  // namespace
}  // namespace tilvane::meta
