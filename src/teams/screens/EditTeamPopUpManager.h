// The logic of the edit popup (panel scope): it takes the popup and a copy of the team's settings from
// TeamEditButtonClicked, follows the popup's changes until the popup closes, and sends "edit team". A success
// fires TeamEdited once and closes the popup; a refusal shows its message and keeps the form.
#pragma once
#include "platform/di/SignalBus.h"
#include "platform/engine/Object.h"
#include "teams/screens/EditTeamPopUpController.h"
#include "teams/screens/LifeGuard.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class EditCreateTeamManager;
class IEditTeamNetwork;

class EditTeamPopUpManager {
 public:
  void Inject(di::Injector& in);
  void Initialize();
  void Dispose();

  const EditTeamModel& Model() const { return _editTeamModel; }
  void OnEditTeamButtonPressed();

 private:
  void OnTeamEditButtonClicked(const TeamEditButtonClicked& signal);
  void Refresh();
  void StopListening();

  IEditTeamNetwork* _editTeamNetwork = nullptr;
  EditCreateTeamManager* _editCreateTeamManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  const app::StringDatabase* _stringDatabase = nullptr;

  engine::Ref<EditTeamPopUpController> _editTeamPopUpController;
  EditTeamModel _editTeamModel;
  std::uint64_t _ids[7] = {};
  bool _listening = false;
  bool _initialized = false;
  di::SignalSubscription _editClicked, _avatarConfirmed;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
