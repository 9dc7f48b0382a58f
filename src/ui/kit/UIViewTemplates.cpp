/*
 * Registers the templates that the game's views are made from, each under the path UIPrefabs gives
 * for it. The helpers written here skip an empty path and a path that already has a template, so a
 * fuller view registered earlier is kept and a repeated call changes nothing. Each builder
 * receives a root object, adds the frame, pictures and buttons, and stores pointers to them in the
 * view's controller. The opening film differs in two ways: its frames are read from a text file
 * while registering, and a scene of its own can play it, made from the same template path.
 */
#include "ui/kit/UIViewTemplates.h"

#include <string>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonRecord.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/CinematicLoadingController.h"
#include "ui/kit/CinematicSceneController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/gui/EventSystem.h"
#include "ui/kit/FashionOfferPopupController.h"
#include "ui/kit/InstantShowDownRewardCanvasController.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/LuckyBetPopupController.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"
#include "ui/kit/MissionsMainPopupController.h"
#include "ui/kit/NewMissionRewardItemController.h"
#include "ui/kit/NewMissionTargetItemController.h"
#include "ui/kit/ParrotPopupController.h"
#include "ui/kit/RewardViewTemplates.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/RocketCannonPopupController.h"
#include "ui/kit/SeasonPassExtraMoveBoosterPopupController.h"
#include "ui/kit/SeasonPassLifeLimitIncreasePopupController.h"
#include "ui/kit/SuperBallActivationController.h"
#include "ui/kit/TermsAndConditionsController.h"
#include "ui/kit/BannedPopupController.h"
#include "ui/kit/CreditController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/gui/Slider.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/engine/GameObject.h"
#include "ui/kit/LocalizedLabel.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/Text.h"
#include "platform/gui/Button.h"
#include "ui/kit/TermsOfUseAgreementPopupController.h"
#include "ui/kit/UpdatePromptPopupController.h"
#include "ui/kit/VideoPlayerController.h"

namespace tilvane::ui {
namespace {

// Screens of their own draw with the popups, above the map and the level.
constexpr int ScreenSortingOrder = 500;

// Registers the barest object a view can stand on: a rect, a canvas at ScreenSortingOrder if
// ownCanvas is set, and the view itself. The view is added last, so the rect and the canvas are
// already on the object by then.
template <class TView>
void Least(const std::string& path, bool ownCanvas) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [ownCanvas](engine::GameObject& root) {
    root.AddComponent<gui::RectTransform>();
    if (ownCanvas) root.AddComponent<gui::Canvas>().sortingOrder = ScreenSortingOrder;
    root.AddComponent<TView>();
  });
}

// A popup whose full view arrives with its feature: its title and a close button, so a player who meets it
// can always leave it.
template <class TView>
void LeastPopup(const std::string& path, const std::string& titleKey, const std::string& title) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  // The key and title are captured by copy. The callers pass literals, so the strings bound to
  // these parameters are temporaries, gone once the call returns.
  engine::Resources::RegisterTemplate(path, [titleKey, title](engine::GameObject& root) {
    BuildTitledPopupFrame(root, titleKey, title);
    root.AddComponent<TView>();
  });
}

// The update prompt: the message, the update button and (for an optional update) the cancel button.
void RegisterUpdatePrompt(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    BuildTitledPopupFrame(root, "popup.newVersion", "New version");
    auto& prompt = root.AddComponent<UpdatePromptPopupController>();
    // Find's result is used directly, so BuildTitledPopupFrame must have made the "Panel" child
    // before this line.
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    // The frame's close button is optional here; without one the prompt's field is not assigned.
    if (engine::Transform* close = panel.transform().Find("CloseButton"))
      prompt.closeButton = close->gameObject().GetComponent<gui::Button>();
    gui::Text& message = Label(panel, "Message", 44, {760, 200}, {0, 40});
    // The English text goes in first, and the label attached next names the settings entry that
    // can take its place.
    message.SetText("A new version of the game is in the store.");
    LocalizedLabel::Attach(message, "settings.updatePrompt.message", "Settings");
    prompt.updateButton = &PressButton(panel, "UpdateButton", "button_green", {320, 120}, {180, -200});
    gui::Text& update = Label(prompt.updateButton->gameObject(), "Label", 44, {300, 110}, {}, engine::Color::White());
    update.SetText("Update");
    LocalizedLabel::Attach(update, "settings.update.update", "Settings");
    // Built for every prompt, since the template is not told whether the update is optional. The
    // two buttons mirror each other at x 180 and -180, and at a width of 320 they leave a gap of
    // 40 between them.
    prompt.cancelButton = &PressButton(panel, "CancelButton", "button_blue", {320, 120}, {-180, -200});
    gui::Text& cancel = Label(prompt.cancelButton->gameObject(), "Label", 44, {300, 110}, {}, engine::Color::White());
    cancel.SetText("Later");
    LocalizedLabel::Attach(cancel, "settings.updatePrompt.later", "Settings");
  });
}

// A popup's fixed text: English in the template, the settings table's text when a localization is bound.
gui::Text& FixedText(engine::GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at,
                     const char* key, const char* english, engine::Color color = gui::widgets::Ink) {
  gui::Text& text = gui::widgets::Label(parent, name, size, box, at, color);
  text.SetText(english);
  LocalizedLabel::Attach(text, key, "Settings");
  return text;
}

// A button of 340 by 120 with a white label of 320 by 110 in its middle, which leaves 10 units
// free at each side and 5 above and below. The returned reference is what the builders store in
// their controllers.
gui::Button& TextButton(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 at,
                        const char* key, const char* english) {
  gui::Button& button = gui::widgets::PressButton(parent, name, sprite, {340, 120}, at);
  FixedText(button.gameObject(), "Label", 44, {320, 110}, {}, key, english, engine::Color::White());
  return button;
}

// The titled frame with its title read from the settings table.
void SettingsFrame(engine::GameObject& root, const char* key, const char* english) {
  BuildTitledPopupFrame(root, key, english);
  // BuildTitledPopupFrame takes a key but no table, so the title's label is pointed at the
  // settings table afterwards. If the title or its label is not found, the frame stays as it was
  // built.
  if (engine::Transform* title = root.transform().Find("Panel/Title"))
    if (auto* label = title->gameObject().GetComponent<LocalizedLabel>()) label->table = "Settings";
}

// Registers the terms, ban and credits views together, as they share the settings-table helpers
// above. A framed popup fetches "Panel" right after SettingsFrame and depends on the frame having
// made it.
void RegisterTermsPopups(const app::UIPrefabs& prefabs) {
  using engine::GameObject;
  // The same path guard as in the functions above, kept in a lambda so that each builder stands
  // beside its path.
  const auto once = [](const std::string& path, auto build) {
    if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
  };
  once(prefabs.termsAndConditionAgreementPopup, [](GameObject& root) {
    SettingsFrame(root, "settings.terms.title", "Terms of use");
    auto& popup = root.AddComponent<TermsOfUseAgreementPopupController>();
    GameObject& panel = root.transform().Find("Panel")->gameObject();
    // Agreeing is the way on: the frame's corner close is not offered.
    if (engine::Transform* close = panel.transform().Find("CloseButton")) close->gameObject().SetActive(false);
    FixedText(panel, "Message", 40, {760, 220}, {0, 40}, "settings.terms.message",
              "Please read and agree to our terms of use to play.");
    // These fields are how the finished buttons reach the controller, so a button added to the
    // panel needs a field as well.
    popup.readButton = &TextButton(panel, "ReadButton", "button_blue", {-180, -200}, "settings.terms.read", "Read");
    popup.agreeButton = &TextButton(panel, "AgreeButton", "button_green", {180, -200}, "settings.terms.agree", "I agree");
  });
  once(prefabs.termsAndConditionPopup, [](GameObject& root) {
    SettingsFrame(root, "settings.terms.title", "Terms of use");
    // Nothing is wired to this controller, and the frame's corner close stays active, unlike in
    // the agreement popup.
    root.AddComponent<TermsAndConditionsController>();
    GameObject& panel = root.transform().Find("Panel")->gameObject();
    FixedText(panel, "Body", 32, {780, 420}, {0, -40}, "settings.terms.body",
              "You may play this game for your own enjoyment. Purchases are final. Be kind in chat and teams.");
  });
  once(prefabs.bannedPopup, [](GameObject& root) {
    SettingsFrame(root, "settings.banned.title", "Account banned");
    auto& popup = root.AddComponent<BannedPopupController>();
    GameObject& panel = root.transform().Find("Panel")->gameObject();
    // The corner close is hidden here too, which leaves Exit and Support as the buttons on offer.
    if (engine::Transform* close = panel.transform().Find("CloseButton")) close->gameObject().SetActive(false);
    FixedText(panel, "Message", 40, {760, 220}, {0, 40}, "settings.banned.message",
              "Your account has been suspended. Contact support if you think this is a mistake.");
    popup.exitButton = &TextButton(panel, "ExitButton", "button_red", {-180, -200}, "settings.banned.exit", "Exit");
    popup.callSupportButton =
        &TextButton(panel, "CallSupportButton", "button_blue", {180, -200}, "settings.banned.support", "Support");
  });
  once(prefabs.Credit, [](GameObject& root) {
    using namespace gui::widgets;
    // The credits have no titled frame: they fill the screen at the same sorting order as the
    // other screens.
    ScreenRoot(root, ScreenSortingOrder);
    auto& credits = root.AddComponent<CreditController>();
    // The whole backdrop is the credits' button, stretched over the screen in black at 0.9
    // opacity.
    GameObject& back = Child(root, "Button");
    back.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(back, "white", engine::Color{0, 0, 0, 0.9f}, true);
    credits.button = &back.AddComponent<gui::Button>();
    GameObject& view = Child(root, "Scroll");
    auto& viewport = Place(view, {900, 1400});
    view.AddComponent<gui::RectMask2D>();
    // The content is 3000 high in a window of 1400, so 1600 units are left to scroll through. Both
    // are 900 wide, so sideways scrolling is turned off. The mask on the same object cuts off what
    // lies outside the window.
    auto& scroll = view.AddComponent<gui::ScrollRect>();
    scroll.horizontal = false;
    scroll.viewport = &viewport;
    GameObject& content = Child(view, "Content");
    scroll.content = &Place(content, {900, 3000});
    FixedText(content, "Text", 44, {860, 3000}, {}, "settings.credits.text",
              "Tilvane\n\nMade by the Tilvane team\n\nThank you for playing!", engine::Color::White());
    credits.scrollRect = &scroll;
  });
}

// The video player: the video's still over a black screen, the loading text, and while playing its bar, the
// mute button with its red line and (after the delay) the close button.
void RegisterVideoPlayer(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    using engine::GameObject;
    // Over the popups and the shop that open videos.
    constexpr int VideoSortingOrder = 600;
    ScreenRoot(root, VideoSortingOrder);
    auto& player = root.AddComponent<VideoPlayerController>();
    GameObject& back = Child(root, "Black");
    back.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(back, "white", engine::Color{0, 0, 0, 1}, true);
    GameObject& video = Child(root, "Video");
    // 720 by 405 is a 16 to 9 picture, as wide as the play area below.
    Place(video, {720, 405});
    Picture(video, "panel");
    player.videoPlayer = &video.AddComponent<anim::VideoPlayer>();
    // The loader is the label's own object and a sibling of PlayMode, so either can be shown
    // without the other.
    player.loader = &FixedText(root, "Loader", 44, {600, 80}, {0, 0}, "settings.video.loading", "Loading...",
                               engine::Color::White()).gameObject();
    // The progress bar and the sound button hang under this one object and can be switched
    // together. The close button is a child of the root instead, so it can appear at a time of its
    // own.
    GameObject& playing = Child(root, "PlayMode");
    Place(playing, {720, 1280});
    player.playMode = &playing;
    GameObject& bar = Child(playing, "ProgressBar");
    Place(bar, {600, 24}, {0, -260});
    Picture(bar, "white", engine::Color{1, 1, 1, 0.3f});
    player.progressBar = &bar.AddComponent<gui::Slider>();
    GameObject& fill = Child(bar, "Fill");
    player.progressBar->fillRect = &fill.AddComponent<gui::RectTransform>();
    Picture(fill, "white", engine::Color{1, 0.8f, 0.2f, 1});
    // The bar only reports progress; with input off, a player cannot drag it.
    player.progressBar->interactable = false;
    player.soundButton = &PressButton(playing, "SoundButton", "Settings/SoundOn", {110, 110}, {-280, -360});
    // A child of the sound button with the same 110 by 110 size, so the line lies right over the
    // icon. It starts hidden.
    GameObject& line = Child(player.soundButton->gameObject(), "MuteRedLine");
    Place(line, {110, 110});
    Picture(line, "Settings/MuteLine");
    player.muteRedLine = &Hidden(line);
    player.closeButton = &PressButton(root, "CloseButton", "icon_close", {100, 100}, {300, 560});
    Hidden(player.closeButton->gameObject());
  });
}

// The opening film's two cuts, authored in ui/Cinematic: each a clip of still frames with a caption, shown in
// turn over its length.
struct CinematicFrame {
  std::string sprite;
  // Shown as the file has it: CinematicCutView sets it directly, without a LocalizedLabel.
  std::string caption;
};
struct CinematicCut {
  // Becomes the url of the cut's video player.
  std::string clip;
  float length = 0.0f;
  std::vector<CinematicFrame> frames;
};
// Both cuts are needed whatever the edition: RegisterCinematic refuses a file in which either has
// no frames, and the template builds a view for each. The edition is handed over only when the
// film begins.
struct CinematicCuts {
  CinematicCut domestic;
  CinematicCut foreign;
};
// Ties each name in the file to the member it fills. A member added to the struct needs a line
// here too, or it keeps its default.
TILVANE_JSON_RECORD(CinematicFrame) {
  f("sprite", r.sprite);
  f("caption", r.caption);
}
TILVANE_JSON_RECORD(CinematicCut) {
  f("clip", r.clip);
  // The frames take turns over this length, so zero or less would leave them no time.
  f("length", r.length, json::Check::Positive);
  f("frames", r.frames);
}
TILVANE_JSON_RECORD(CinematicCuts) {
  f("domestic", r.domestic);
  f("foreign", r.foreign);
}

// Used both to load the text and to name the file in load errors.
constexpr const char* CinematicCutsPath = "ui/Cinematic";

// Builds one cut: a video player whose frames are all stacked in the same place, with only the
// first one active. The cut must have at least one frame, which RegisterCinematic checks
// beforehand.
anim::VideoPlayer& CinematicCutView(engine::GameObject& root, const char* name, const CinematicCut& cut) {
  using namespace gui::widgets;
  engine::GameObject& view = Child(root, name);
  Place(view, {720, 1280});
  auto& player = view.AddComponent<anim::VideoPlayer>();
  player.url = cut.clip;
  player.length = cut.length;
  player.prepareFrames = 0;
  int index = 0;
  for (const CinematicFrame& frame : cut.frames) {
    // The index is raised as the name is made, so it is already 1 for the first frame. With three
    // frames the names are Frame0, Frame1 and Frame2, and the test for an index above 1 at the end
    // of the loop switches off the last two.
    const std::string frameName = "Frame" + std::to_string(index++);
    engine::GameObject& shot = Child(view, frameName.c_str());
    Place(shot, {720, 1280});
    engine::GameObject& picture = Child(shot, "Picture");
    Place(picture, {360, 360}, {0, 120});
    Picture(picture, frame.sprite);
    Label(shot, "Caption", 48, {640, 200}, {0, -220}, engine::Color::White()).SetText(frame.caption);
    // The player is given the whole shot, parent of both picture and caption, so the two change
    // together.
    player.frames.emplace_back(&shot);
    if (index > 1) shot.SetActive(false);
  }
  return player;
}

// The opening film over everything: the edition's cut on black, and the skip button at the bottom.
void RegisterCinematic(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  // The file is read while registering, so a bad one is reported here and not when the film is
  // opened. It comes after the path guard, so an unused film needs no file.
  const auto text = engine::Resources::LoadText(CinematicCutsPath);
  if (!text) throw app::ConfigLoadError(CinematicCutsPath, "", "the file is missing");
  json::FieldReader<app::ConfigLoadError> reader{CinematicCutsPath};
  const json::Json root = reader.Parse(*text);
  // The cuts are looked up by name, so a root that is a list or a bare value is refused before
  // ReadRoot.
  if (!root.is_object()) reader.Fail("not a JSON object");
  CinematicCuts cuts;
  reader.ReadRoot(root, cuts);
  // The record's own check covers only the length, so the frame count is tested here. The two cuts
  // are checked alike.
  for (const CinematicCut* cut : {&cuts.domestic, &cuts.foreign}) {
    if (cut->frames.empty()) reader.Fail("a cut needs at least one frame");
  }
  // The cuts are moved into the builder, which owns them from here on, since the local ends with
  // this function. The lambda is not mutable, so every build reads the same unchanged data.
  engine::Resources::RegisterTemplate(path, [cuts = std::move(cuts)](engine::GameObject& rootObject) {
    using namespace gui::widgets;
    // Over the map splash (800) and its black overlay, under the start-up loading screen (900).
    constexpr int CinematicSortingOrder = 850;
    ScreenRoot(rootObject, CinematicSortingOrder);
    auto& film = rootObject.AddComponent<CinematicSceneController>();
    engine::GameObject& back = Child(rootObject, "Black");
    back.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(back, "white", engine::Color{0, 0, 0, 1}, true);
    film.domesticVideoPlayer = &CinematicCutView(rootObject, "DomesticVideo", cuts.domestic);
    film.foreignVideoPlayer = &CinematicCutView(rootObject, "ForeignVideo", cuts.foreign);
    // Centred at -540 and 120 high, the button ends at -600, which is 40 above the lower edge of a
    // cut (-640 for a height of 1280).
    film.button = &TextButton(rootObject, "SkipButton", "button_grey", {0, -540}, "settings.cinematic.skip", "Skip");
  });
}

}  // namespace

// Sets up a scene that plays the film by itself, and the loading template that goes with it. Each
// is registered at most once. By the time the scene is built, filmPath must have a template with a
// CinematicSceneController, such as the one RegisterCinematic makes.
void RegisterCinematicTrailerScene(const std::string& filmPath, bool isForeign) {
  if (!engine::Resources::HasTemplate(CinematicLoadingController::TemplatePath)) {
    engine::Resources::RegisterTemplate(CinematicLoadingController::TemplatePath, [](engine::GameObject& root) {
      root.AddComponent<CinematicLoadingController>();
    });
  }
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  // Tested after the loading template on purpose of order: that template is registered even when
  // there is no film or the scene is already known.
  if (filmPath.empty() || scenes.HasScene(CinematicLoadingController::TrailerSceneName)) return;
  // The path and the flag are captured by copy, so the scene can be built after this call has
  // returned.
  scenes.RegisterScene(CinematicLoadingController::TrailerSceneName, [filmPath, isForeign](engine::Scene&) {
    // The scene makes its own camera and event system, the one to draw the film and the other for
    // input such as the skip button.
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    auto& film = engine::Resources::Instantiate<CinematicSceneController>(filmPath);
    // Made for this one call: only isForeign is set, and the other fields keep their defaults. It
    // is a local, so the pointer given to Begin is good only until this builder returns.
    app::BuildConfigs edition;
    edition.isForeign = isForeign;
    // The callback is the way out of the trailer: it loads the return scene.
    film.Begin([] { engine::Engine::Current().Scenes().LoadScene(CinematicLoadingController::ReturnSceneName); }, &edition, nullptr);
  });
}

// Goes through the paths of the prefab list. The order matters where two fields hold the same
// path, because the guarded helpers keep the template that came first.
void RegisterUIViewTemplates(const app::UIPrefabs& prefabs) {
  RewardViewTemplates::Register(prefabs);
  RegisterUpdatePrompt(prefabs.updatePrompt);
  RegisterTermsPopups(prefabs);
  // A missing film file throws out of this call, and then none of the registrations below would
  // run.
  RegisterCinematic(prefabs.cinematic);
  Least<RewardsCanvasController>(prefabs.IslandTreasureRewards, true);
  RegisterSuperBallActivationCanvas(prefabs.superBallActivationCanvas);
  InstantShowDownRewardCanvasController::RegisterTemplate(prefabs.instantShowDownRewardCanvas);
  RegisterIslandTreasurePopup(prefabs.IslandTreasurePopup);
  RegisterParrotPopup(prefabs.ParrotProgressionEvent);
  // LeastPopup and not Least, so the popup has a title and a way to close it.
  LeastPopup<LuckyBetPopupController>(prefabs.luckyBetPopup, "popup.luckyBet", "Lucky Bet");
  RegisterRocketCannonPopup(prefabs.rocketCannonPopup);
  LeastPopup<MissionsMainPopupController>(prefabs.missionsMainPopup, "popup.missions", "Missions");
  // No canvas of its own: the avatar is a part placed inside other views, while the Least lines
  // around it are screens with their own sorting order.
  Least<AvatarController>(prefabs.profileAvatar, false);
  Least<SeasonPassExtraMoveBoosterPopupController>(prefabs.seasonPassExtraMoveBoosterPopup, true);
  Least<SeasonPassLifeLimitIncreasePopupController>(prefabs.seasonPassLifeLimitIncreasePopup, true);
  // One view class serves both passes under two paths. If the paths were equal, the second line
  // would do nothing.
  Least<BaseSeasonPassPurchasePopupController>(prefabs.seasonPassPurchasePopup, true);
  Least<BaseSeasonPassPurchasePopupController>(prefabs.rewardPassPurchasePopup, true);
  // The usual guard written out, since this controller brings a whole builder and the helpers take
  // only a component type.
  if (!prefabs.miniGamePreLevelPopup.empty() && !engine::Resources::HasTemplate(prefabs.miniGamePreLevelPopup))
    engine::Resources::RegisterTemplate(prefabs.miniGamePreLevelPopup, MiniGamePreLevelPopupController::BuildTemplate);
  LeastPopup<FashionOfferPopupController>(prefabs.fashionOfferPopup, "popup.fashionOffer", "Fashion Offer");
  RegisterVideoPlayer(prefabs.videoPlayerPrefab);
  RegisterNewMissionTargetItem(prefabs.newMissionTargetItem);
  RegisterNewMissionRewardItem(prefabs.newMissionRewardItem);
}

}  // namespace tilvane::ui
