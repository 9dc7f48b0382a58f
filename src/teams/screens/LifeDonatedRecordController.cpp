/*
 * Shows one donated lives record and passes the accept press on to the handler given at creation.
 * Injection must come before Awake, which draws the injected record and attaches the button. SetUi
 * is the one path for drawing, used both at the start and when the handler reports an updated
 * record, and it also decides whether the row stays.
 */
#include "teams/screens/LifeDonatedRecordController.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/ProfileAvatarManager.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Sets how many avatars the template holds, and so the most donors a row can picture.
constexpr int ShownHelpers = 5;

void BuildRecord(GameObject& root) {
  Place(root, {860, 150});
  auto& row = root.AddComponent<LifeDonatedRecordController>();
  Picture(root, "panel_light");
  GameObject& heart = Child(root, "Heart");
  Place(heart, {80, 80}, {-360, 0});
  Picture(heart, "icon_heart", Color{0.95f, 0.25f, 0.3f, 1});
  row.helpedCount = &Label(heart, "Count", 32, {80, 80}, {}, Color::White());
  gui::Text& title = Label(root, "Title", 28, {400, 40}, {-90, 40});
  title.SetText("Lives from your team");
  ui::LocalizedLabel::Attach(title, "inbox.livesTitle");
  for (int i = 0; i < ShownHelpers; ++i) {
    GameObject& avatar = Child(root, "Helper");
    // Avatars 60 wide stand 70 apart, leaving gaps of 10: the first is at x = -250, the fifth at
    // -250 + 70 * 4 = 30.
    Place(avatar, {60, 60}, {-250.0f + 70.0f * static_cast<float>(i), -20});
    row.helperAvatars.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));
  }
  row.acceptBtn = &teamwidgets::CaptionButton(root, "AcceptButton", "button_green", "Accept", {200, 84}, {300, 0}, 32);
  if (auto* caption = row.acceptBtn->gameObject().GetComponentInChildren<gui::Text>(true))
    ui::LocalizedLabel::Attach(*caption, "inbox.accept");
}

}  // namespace

void LifeDonatedRecordController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildRecord, "LifeDonatedRecord");
}

void LifeDonatedRecordController::Inject(di::Injector& in) {
  // The order follows the Factory's parameters: the accept handler first, then the record.
  in.Arg(_onAcceptButtonClicked).Arg(_data);
  in.Optional(_profileAvatarManager).Optional(_uiEventManager);
}

void LifeDonatedRecordController::Awake() {
  SetUi(_data);
  if (_uiEventManager != nullptr && acceptBtn != nullptr)
    _uiEventManager->SetButtonListener(acceptBtn, [this] { OnAcceptClicked(); }, true, 0.5f);
}

void LifeDonatedRecordController::SetUi(const DonatedLifeRecordData& record) {
  _data = record;
  // Zero or fewer lives means there is nothing to accept, so the row goes; the return keeps the
  // rest from filling a row on its way out.
  if (record.donatedCount < 1) {
    engine::Destroy(gameObject());
    return;
  }
  if (helpedCount != nullptr) helpedCount->SetText(std::to_string(record.donatedCount));
  // All avatars are hidden first, so a redraw with fewer donors leaves no old ones showing.
  for (gui::Image* avatar : helperAvatars)
    if (avatar != nullptr) avatar->gameObject().SetActive(false);
  // With 7 donors and 5 avatars the first 5 are shown; with 2 donors, 2 are shown and 3 stay
  // hidden. The number on the heart is `donatedCount`, which this limit does not touch.
  const std::size_t shown = std::min(record.donators.size(), helperAvatars.size());
  for (std::size_t i = 0; i < shown; ++i) {
    gui::Image* avatar = helperAvatars[i];
    if (avatar == nullptr) continue;
    avatar->gameObject().SetActive(true);
    if (_profileAvatarManager != nullptr) _profileAvatarManager->SetupProfileAvatar(*avatar, record.donators[i].avatarUrl);
  }
}

void LifeDonatedRecordController::OnAcceptClicked() {
  if (!_onAcceptButtonClicked) return;
  // The completion may come after the row is destroyed, so it holds a Ref and checks it instead of
  // capturing `this`. It ends in SetUi, which overwrites `_data`; a handler that keeps its first
  // argument by reference would see that change.
  _onAcceptButtonClicked(_data, [row = engine::Ref<engine::Component>(this)](const DonatedLifeRecordData& updated) {
    if (auto* alive = static_cast<LifeDonatedRecordController*>(row.Get())) alive->SetUi(updated);
  });
}

}  // namespace tilvane::teams
