/*
 * Builds and runs the badge selection popup. A tap goes from the cell's button to the popup, which
 * first passes the ID on through AvatarSelected and then moves its own tick; the panel manager's
 * handler records the ID in the shared TeamAvatarSlot. Confirming closes the popup and fires the
 * slot's ID on the signal bus. The slot must hold a catalogue ID before the popup is filled, since
 * filling looks up that ID's cell and throws when there is none.
 */
#include "teams/screens/AvatarsSelection.h"

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamAvatarSlot.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr engine::Vector2 CellSize{170, 170};

void BuildCell(GameObject& root) {
  Place(root, CellSize);
  auto& cell = root.AddComponent<AvatarPopUpController>();
  // Alpha 0 hides the root's own picture; what the player sees of the cell are the children added
  // below.
  Picture(root, "white", Color{1, 1, 1, 0}, true);
  cell.button = &root.AddComponent<gui::Button>();
  GameObject& background = Child(root, "Background");
  Place(background, {140, 140});
  cell.background = &Picture(background, "circle", Color{0.22f, 0.45f, 0.78f, 1});
  GameObject& icon = Child(root, "Icon");
  Place(icon, {84, 84});
  cell.icon = &Picture(icon, "star", Color{1, 0.84f, 0.3f, 1});
  GameObject& tick = Child(root, "Tick");
  Place(tick, {60, 60}, {55, -55});
  Picture(tick, "goal_tick", Color::White());
  tick.SetActive(false);
  cell.tick = &tick;
}

void BuildSelection(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {860, 900});
  gui::Text& title = Label(panel, "Title", 52, {760, 100}, {0, 360});
  title.SetText("Choose a badge");
  ui::LocalizedLabel::Attach(title, "popup.chooseABadge");
  auto& popup = root.AddComponent<AvatarsSelectionPopupController>();
  GameObject& list = Child(panel, "Badges");
  // Room for four columns and two rows with gaps of 10: 4 * 170 + 3 * 10 = 710 wide and 2 * 170 +
  // 10 = 350 high. The 4 and the 10 must agree with the grid's column count and spacing below.
  Place(list, {4 * CellSize.x + 3 * 10, 2 * CellSize.y + 10}, {0, 60});
  auto& grid = list.AddComponent<gui::GridLayoutGroup>();
  grid.cellSize = CellSize;
  grid.spacing = {10, 10};
  grid.constraint = gui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  popup.listParent = &list.transform();
  popup.confirmButton = &teamwidgets::CaptionButton(panel, "ConfirmButton", "button_green", "OK", {340, 120}, {0, -330}, 44);
}

}  // namespace

// An empty path or one already registered is left alone, so a repeated call for the same path does
// nothing.
void AvatarPopUpController::RegisterTemplate(std::string_view path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildCell, "AvatarCell");
}

void AvatarPopUpController::UpdateView(const AvatarModel& model, engine::Transform& parent) {
  transform().SetParent(&parent, false);
  _avatarID = model.AvatarID;
  if (background != nullptr) background->sprite = model.AvatarBackground;
  if (icon != nullptr) icon->sprite = model.AvatarIcon;
}

void AvatarPopUpController::Selected() {
  if (tick != nullptr) tick->SetActive(true);
}

void AvatarPopUpController::UnSelected() {
  if (tick != nullptr) tick->SetActive(false);
}

// The tick's active flag is the only record of the selection; a cell without a tick never counts
// as selected.
bool AvatarPopUpController::IsSelected() const { return tick != nullptr && tick->ActiveSelf(); }

void AvatarPopUpController::Dispose() { engine::Destroy(gameObject()); }

void AvatarPopUpController::OnEnable() {
  // The ID is read at the click, not here, so a cell enabled before UpdateView gave it a badge
  // still reports the right one.
  if (button != nullptr) _click = button->onClick.Add([this] { AvatarButtonClicked.Invoke(_avatarID); });
}

void AvatarPopUpController::OnDisable() {
  // Without this, a cell that is enabled again would report one tap twice.
  if (button != nullptr) button->onClick.Remove(_click);
  _click = 0;
}

void AvatarsSelectionPopupController::RegisterTemplate(std::string_view path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildSelection, "AvatarsSelectionPopup");
}

void AvatarsSelectionPopupController::Inject(di::Injector& in) { in(_cellFactory)(_teamAvatarSlot)(_uiEventManager); }

void AvatarsSelectionPopupController::OnEnable() {
  _uiEventManager->SetButtonListener(confirmButton, [this] { ConfirmButtonClicked.Invoke(); }, true, 0.5f);
}

AvatarPopUpController* AvatarsSelectionPopupController::CellOf(int id) const {
  for (AvatarPopUpController* cell : _cells)
    if (cell->AvatarID().ID == id) return cell;
  return nullptr;
}

void AvatarsSelectionPopupController::UpdateView(const std::vector<AvatarModel>& models) {
  // Disposing destroys the cells' objects, so their pointers must leave the list before anything
  // walks it again.
  for (AvatarPopUpController* cell : _cells) cell->Dispose();
  _cells.clear();
  for (const AvatarModel& model : models) {
    AvatarPopUpController* cell = _cellFactory->Create();
    cell->UpdateView(model, listParent != nullptr ? *listParent : transform());
    cell->AvatarButtonClicked.Add([this](teams::AvatarID id) { OnCellClicked(id); });
    cell->SetScale(1.0f);
    cell->UnSelected();
    _cells.push_back(cell);
  }
  _current = CellOf(_teamAvatarSlot->AvatarID.ID);
  if (_current.Get() == nullptr)
    throw std::out_of_range("[AvatarsSelectionPopupController]: badge " + std::to_string(_teamAvatarSlot->AvatarID.ID) +
                            " is not among the cells");
  _current.Get()->Selected();
}

// Listeners run first and may move ticks themselves. Unticking before ticking leaves the tapped
// cell ticked even when it was already the current one. Say the popup was filled with 3 in the
// slot and the manager then ticked cell 0: a tap on 2 makes the manager untick 0 and tick 2, after
// which this unticks 3 and ticks 2 again.
void AvatarsSelectionPopupController::OnCellClicked(teams::AvatarID id) {
  AvatarSelected.Invoke(id);
  if (AvatarPopUpController* current = _current.Get()) current->UnSelected();
  _current = CellOf(id.ID);
  if (AvatarPopUpController* current = _current.Get()) current->Selected();
}

void AvatarsSelectionPanelManager::Inject(di::Injector& in) {
  in(_signalBus)(_factory)(_teamAvatarsConfig)(_teamAvatarSlot);
}

void AvatarsSelectionPanelManager::Initialize() {
  _signalBus->Subscribe<AvatarSelectionOpenButtonClicked>(this, &AvatarsSelectionPanelManager::OnAvatarSelectionButtonClicked);
  _subscribed = true;
}

void AvatarsSelectionPanelManager::Dispose() {
  if (_subscribed)
    _signalBus->Unsubscribe<AvatarSelectionOpenButtonClicked>(this, &AvatarsSelectionPanelManager::OnAvatarSelectionButtonClicked);
  _subscribed = false;
}

void AvatarsSelectionPanelManager::OnAvatarSelectionButtonClicked() {
  AvatarsSelectionPopupController* popup = _factory->Create();
  _current = popup;
  std::vector<AvatarModel> models;
  for (const TeamAvatar& avatar : _teamAvatarsConfig->TeamAvatars()) models.push_back({{avatar.ID()}, avatar.Background(), avatar.Icon()});
  popup->UpdateView(models);
  const std::vector<AvatarPopUpController*>& cells = popup->AvatarPopUpControllers();
  if (cells.empty()) return;
  // UpdateView has ticked the cell of the slot's earlier ID, so all ticks are cleared before the
  // first badge gets its own.
  for (AvatarPopUpController* cell : cells) cell->UnSelected();
  cells.front()->Selected();
  popup->AvatarSelected.Add([this](teams::AvatarID id) {
    AvatarsSelectionPopupController* shown = _current.Get();
    if (shown == nullptr) return;
    const std::vector<AvatarPopUpController*>& list = shown->AvatarPopUpControllers();
    // An ID serves here as the position of its cell, which relies on catalogue IDs counting up
    // from 0 in order; the range checks skip an ID outside the list.
    const int previous = _teamAvatarSlot->AvatarID.ID;
    if (previous >= 0 && previous < static_cast<int>(list.size())) list[previous]->UnSelected();
    _teamAvatarSlot->AvatarID = id;
    if (id.ID >= 0 && id.ID < static_cast<int>(list.size())) list[id.ID]->Selected();
  });
  popup->ConfirmButtonClicked.Add([this] {
    if (AvatarsSelectionPopupController* shown = _current.Get()) shown->ClosePopup();
    _signalBus->Fire(AvatarSelectionConformButtonClicked{_teamAvatarSlot->AvatarID});
  });
  // Written after UpdateView, which still needs the earlier ID. Confirming without a tap therefore
  // sends the first badge.
  _teamAvatarSlot->AvatarID = cells.front()->AvatarID();
}

}  // namespace tilvane::teams
