/*
 * Connects the settings screens to the map scene's container. The templates are registered first,
 * then each factory is bound to the template path it builds from, and last come the services the
 * controllers ask for. A controller made by one of these factories takes its dependencies from the
 * container in its Inject, so a factory or service dropped here shows up there as a failed or null
 * dependency.
 */
#include "ui/settings/SettingsInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/settings/AccountDeletionPopupController.h"
#include "ui/settings/AccountManagerActions.h"
#include "ui/kit/AvatarController.h"
#include "ui/settings/EditProfileController.h"
#include "ui/settings/GiftCodeManager.h"
#include "ui/settings/LogoutConfirmationPopupController.h"
#include "ui/settings/LocaleSelectionPopupController.h"
#include "ui/settings/NakamaGiftCodeNetwork.h"
#include "ui/settings/AboutPopupController.h"
#include "ui/settings/RatingPopupController.h"
#include "ui/settings/SettingsOtherGamesTabController.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/UpdatePopupController.h"
#include "ui/settings/SettingsTemplates.h"

namespace tilvane::ui {

void SettingsInstaller::InstallBindings() {
  // Goes before the bindings, so that each path named below already has its builder when a factory
  // is first asked for a view.
  SettingsTemplates::Register();
  Container.BindFactory<SettingsController::Factory>().FromComponentInNewTemplate(SettingsTemplates::SettingsPopup);
  Container.BindFactory<LocaleSelectionPopupController::Factory>().FromComponentInNewTemplate(
      SettingsTemplates::LocaleSelectionPopup);
  Container.BindFactory<LocaleSelectionEntryController::Factory>().FromComponentInNewTemplate(
      SettingsTemplates::LocaleSelectionEntry);
  // Bound under an id because the controller is a shared kit class: the id keeps this template's
  // factory apart from another factory of the same type, and whoever wants it must ask with the
  // same id.
  Container.BindFactory<RewardsCanvasController::Factory>()
      .WithId(SettingsTemplates::GiftCodeRewardsId)
      .FromComponentInNewTemplate(SettingsTemplates::GiftCodeRewardsCanvas);
  Container.BindFactory<EditProfileController::Factory>().FromComponentInNewTemplate(SettingsTemplates::EditProfilePopup);
  Container.BindFactory<AvatarController::Factory>()
      .WithId(SettingsTemplates::ProfileAvatarId)
      .FromComponentInNewTemplate(SettingsTemplates::ProfileAvatarView);
  Container.BindFactory<AboutPopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::AboutPopup);
  Container.BindFactory<OtherGameButtonController::Factory>().FromComponentInNewTemplate(SettingsTemplates::OtherGameButton);
  Container.BindFactory<RatingPopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::RatingPopup);
  Container.BindFactory<UpdatePopupController::Factory>().FromComponentInNewTemplate(SettingsTemplates::UpdatePopup);
  Container.BindFactory<LogoutConfirmationPopupController::Factory>().FromComponentInNewTemplate(
      SettingsTemplates::LogoutConfirmationPopup);
  Container.BindFactory<AccountDeletionPopupController::Factory>().FromComponentInNewTemplate(
      SettingsTemplates::AccountDeletionPopup);
  // One instance answers both for the class and for the interfaces it implements, so callers of
  // either share its state.
  Container.BindInterfacesAndSelfTo<AccountManagerActions>().AsSingle();
  Container.BindInterfacesAndSelfTo<NakamaGiftCodeNetwork>().AsSingle();
  Container.Bind<GiftCodeManager>().AsSingle();
}

}  // namespace tilvane::ui
