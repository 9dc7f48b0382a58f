// Choosing a team badge, from the create page and the edit popup: a popup with one cell per catalogue badge in
// catalogue order. It always opens with the first badge chosen; a tapped cell becomes the choice
// (TeamAvatarSlot), and confirming closes the popup and fires AvatarSelectionConformButtonClicked with it,
// which turns the preview badges (TeamBadgePopUpManager) and the page's own choice.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

struct TeamAvatarSlot;
struct TeamAvatarsConfig;

// One cell's content.
struct AvatarModel {
  teams::AvatarID AvatarID;
  std::string AvatarBackground;
  std::string AvatarIcon;
};

// One cell of the selection: the badge and, when chosen, its tick.
class AvatarPopUpController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<AvatarPopUpController*> {};
  static void RegisterTemplate(std::string_view path);

  // Set with the template.
  gui::Button* button = nullptr;
  gui::Image* background = nullptr;
  gui::Image* icon = nullptr;
  engine::GameObject* tick = nullptr;

  core::Event<teams::AvatarID> AvatarButtonClicked;
  teams::AvatarID AvatarID() const { return _avatarID; }

  // Moves the cell under `parent` (its local placement kept) and shows the model's badge.
  void UpdateView(const AvatarModel& model, engine::Transform& parent);
  void SetScale(float) {}
  void Selected();
  void UnSelected();
  bool IsSelected() const;
  void Dispose();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  teams::AvatarID _avatarID;
  core::Event<>::Id _click = 0;
};

class AvatarsSelectionPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AvatarsSelectionPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  // Set with the template.
  gui::Button* confirmButton = nullptr;
  engine::Transform* listParent = nullptr;

  core::Event<> ConfirmButtonClicked;
  core::Event<teams::AvatarID> AvatarSelected;
  const std::vector<AvatarPopUpController*>& AvatarPopUpControllers() const { return _cells; }

  void Inject(di::Injector& in) override;
  // Makes one cell per model in order (dropping the cells it had) and chooses the one of TeamAvatarSlot's id.
  void UpdateView(const std::vector<AvatarModel>& models);
  void ClosePopup() { ui::PopupController::ClosePopup(); }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void OnEnable() override;

 private:
  void OnCellClicked(teams::AvatarID id);
  AvatarPopUpController* CellOf(int id) const;

  std::vector<AvatarPopUpController*> _cells;
  engine::Ref<AvatarPopUpController> _current;
  AvatarPopUpController::Factory* _cellFactory = nullptr;
  TeamAvatarSlot* _teamAvatarSlot = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

// Opens the selection when the create page or the edit popup asks, and carries the choice back.
class AvatarsSelectionPanelManager final : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  AvatarsSelectionPopupController* Current() const { return _current.Get(); }

 private:
  void OnAvatarSelectionButtonClicked();

  di::SignalBus* _signalBus = nullptr;
  AvatarsSelectionPopupController::Factory* _factory = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  TeamAvatarSlot* _teamAvatarSlot = nullptr;
  engine::Ref<AvatarsSelectionPopupController> _current;
  bool _subscribed = false;
};

}  // namespace tilvane::teams
