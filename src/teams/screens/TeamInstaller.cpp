/*
 * Fills the dependency container with what the team feature needs: map buttons, popup and row
 * factories, managers, shared data, signals and network requests. InstallBindings runs the steps
 * in order, and the view steps read their template paths from TeamPrefabs, which has to be bound
 * before the installer runs. For most views the Template helper registers the template and checks
 * the path just before the factory is bound to it. A failed check throws out of InstallBindings,
 * so the steps after it do not run.
 */
#include "teams/screens/TeamInstaller.h"

#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/SignalBus.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/chat/ChatHistoryNetwork.h"
#include "teams/chat/ChatJoinerNetwork.h"
#include "teams/chat/ChatSpecialMessageSendNetwork.h"
#include "teams/FakePlayersRatingNetwork.h"
#include "teams/chat/LeaveChatNetwork.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/chat/MessageReceiverNetwork.h"
#include "teams/chat/MessageSenderNetwork.h"
#include "teams/chat/OnlineUsersInChatNetwork.h"
#include "teams/TeamLeaderboardNetwork.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/network/requests/EditTeamNetwork.h"
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/GetPlayerIDNakama.h"
#include "teams/network/requests/JoinRequestNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/JoinableTeamsNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/KickUserNetwork.h"
#include "teams/network/requests/LeaveTeamNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/network/requests/ReportMessageNetwork.h"
#include "teams/network/requests/ReportTeamNetwork.h"
#include "teams/network/requests/TeamFilterManager.h"
#include "teams/network/requests/TeamSearcherNetwork.h"
#include "platform/engine/Resources.h"
#include "teams/screens/EditTeamPopUpController.h"
#include "teams/screens/JoinRequestSpecialMessage.h"
#include "teams/screens/LifeDonatedRecordController.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/MyTeamUserRowController.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TeamMemberSpecialMessage.h"
#include "teams/screens/TeamAboutPopUpController.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/screens/TeamEntityController.h"
#include "teams/screens/TeamHUDButtonController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamSearchPopUpController.h"
#include "teams/screens/UserEntityController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/screens/RatingTeamEntityController.h"
#include "teams/screens/RatingUserEntityController.h"
#include "teams/screens/TeamChestActivationPopupController.h"
#include "teams/screens/TeamChestHUDButtonController.h"
#include "teams/screens/TeamChestJoinTeamPopupController.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/screens/TeamsTournamentActivationPopupController.h"
#include "teams/screens/TeamsTournamentHUDButtonController.h"
#include "teams/screens/TeamsTournamentJoinPopupController.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/screens/TeamsTournamentReminderPopupController.h"
#include "teams/screens/TeamsTournamentRewardsCanvas.h"
#include "teams/screens/TeamsTournamentTeamDetails.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamAvatarSlot.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamLoadingManager.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/screens/AvatarsSelection.h"
#include "teams/screens/LeaveConfirmationPopupController.h"
#include "teams/screens/TeamInfoPopUpController.h"
#include "teams/state/TeamPrefabs.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

// The chest step comes last and does not depend on the request setting, so its views are bound in
// either mode. InstallChatFactories is not listed here because InstallFactories calls it.
void TeamInstaller::InstallBindings() {
  InstallTeamHud();
  InstallFactories();
  InstallTeamsTournamentUi();
  InstallManagers();
  InstallData();
  InstallSignals();
  // With any other setting none of the ports in InstallNetworkHandlers is bound here, and whatever
  // resolves one of them needs a binding from elsewhere. ChatSpecialMessageSendNetwork and
  // TeamFilterManager are not affected, as InstallManagers binds them in both modes.
  if (_requests == Requests::Bound) InstallNetworkHandlers();
  InstallTeamChestUI();
}

namespace {

// Registers a view's template at its TeamPrefabs path; a path that then names no template is an error that
// names it.
template <class TView>
const std::string& Template(const std::string& path) {
  // Registration goes first because a view may decline a path without reporting it, as
  // TeamInfoPopUpController does with an empty one. The check after it tests the path, not the
  // view, so a template registered there earlier also passes.
  TView::RegisterTemplate(path);
  if (!engine::Resources::HasTemplate(path))
    throw std::invalid_argument("[TeamInstaller]: \"" + path + "\" names no registered template");
  // This is the caller's own reference, not a copy. If the caller passed a temporary string, it
  // lives only to the end of the full expression, so the result has to be used there, as the
  // factory bindings below do.
  return path;
}

}  // namespace

// The map's team button: a small canvas of its own, made with the scene.
void TeamInstaller::InstallTeamHud() {
  // The class and its interface lead to the same single object. Unlike the tournament and chest
  // buttons, this binding does not ask for NonLazy.
  Container.BindInterfacesAndSelfTo<TeamHUDButtonController, ITeamHUDButtonController>().FromNewComponentOnNewGameObject("TeamHUDButton").AsSingle();
}

void TeamInstaller::InstallFactories() {
  // Resolved while installing, not later, so TeamPrefabs must already be in the container at this
  // point.
  const TeamPrefabs& prefabs = Container.Resolve<TeamPrefabs>();
  // The pattern for the views below: the path is registered and checked while the argument is
  // evaluated, then handed to the binding. A new view needs a nested Factory type and a static
  // RegisterTemplate that takes the path.
  Container.BindFactory<TeamPanelController::Factory>().FromComponentInNewTemplate(
      Template<TeamPanelController>(prefabs.TeamPopUpPath()));
  // What a caller gives this factory reaches the new row's Inject: the report action, the join
  // action and the row model, in the order of the Factory's parameters. A change to that list has
  // to be made in both places.
  Container.BindFactory<TeamEntityController::Factory>().FromComponentInNewTemplate(
      Template<TeamEntityController>(prefabs.TeamEntityPath()));
  Container.BindFactory<TeamSearchPopUpController::Factory>().FromComponentInNewTemplate(
      Template<TeamSearchPopUpController>(prefabs.TeamSearchPopPath()));
  Container.BindFactory<TeamDetailsPopUpController::Factory>().FromComponentInNewTemplate(
      Template<TeamDetailsPopUpController>(prefabs.TeamDetailsPath()));
  Container.BindFactory<UserEntityController::Factory>().FromComponentInNewTemplate(
      Template<UserEntityController>(prefabs.UserEntityPath()));
  Container.BindFactory<MyTeamUserRowController::Factory>().FromComponentInNewTemplate(
      Template<MyTeamUserRowController>(prefabs.MyTeamUserEntityPath()));
  Container.BindFactory<TeamAboutPopUpController::Factory>().FromComponentInNewTemplate(
      Template<TeamAboutPopUpController>(prefabs.TeamAboutPopUpPath()));
  Container.BindFactory<EditTeamPopUpController::Factory>().FromComponentInNewTemplate(
      Template<EditTeamPopUpController>(prefabs.TeamEditPopUpPath()));
  Container.BindFactory<AvatarsSelectionPopupController::Factory>().FromComponentInNewTemplate(
      Template<AvatarsSelectionPopupController>(prefabs.AvatarSelectionPopUpPath()));
  Container.BindFactory<AvatarPopUpController::Factory>().FromComponentInNewTemplate(
      Template<AvatarPopUpController>(prefabs.AvatarPopUpPath()));
  Container.BindFactory<TeamInfoPopUpController::Factory>().FromComponentInNewTemplate(
      Template<TeamInfoPopUpController>(prefabs.TeamInfoPopupPath()));
  // This path is a constant of the popup class itself, not a TeamPrefabs entry, so changing the
  // prefab paths does not move it.
  Container.BindFactory<LeaveConfirmationPopupController::Factory>().FromComponentInNewTemplate(
      Template<LeaveConfirmationPopupController>(LeaveConfirmationPopupController::TemplatePath));
  Container.BindFactory<RatingTeamEntityController::Factory>().FromComponentInNewTemplate(
      Template<RatingTeamEntityController>(prefabs.RatingTeamEntityPath()));
  Container.BindFactory<RatingUserEntityController::Factory>().FromComponentInNewTemplate(
      Template<RatingUserEntityController>(prefabs.RatingUserEntityPath()));
  // Part of this step, so InstallBindings must not call it as well, or the chat factories would be
  // bound twice.
  InstallChatFactories();
}

// The chat's rows, one factory per kind; the pass gifts share one row class with two templates.
void TeamInstaller::InstallChatFactories() {
  // Resolved again because this is a separate method; the same precondition holds as in
  // InstallFactories.
  const TeamPrefabs& prefabs = Container.Resolve<TeamPrefabs>();
  Container.BindFactory<NewMessageController::Factory>().FromComponentInNewTemplate(
      Template<NewMessageController>(prefabs.NormalMessagePath()));
  Container.BindFactory<TeamMemberSpecialMessage::Factory>().FromComponentInNewTemplate(
      Template<TeamMemberSpecialMessage>(prefabs.TeamMemberSpecialMessagePath()));
  Container.BindFactory<JoinRequestSpecialMessage::Factory>().FromComponentInNewTemplate(
      Template<JoinRequestSpecialMessage>(prefabs.JoinRequestMessagePath()));
  Container.BindFactory<LifeRequestMessage::Factory>().FromComponentInNewTemplate(
      Template<LifeRequestMessage>(prefabs.LifeRequestMessagePath()));
  // One class with two templates has no single RegisterTemplate for the Template helper to call,
  // so each template is registered by its own method and the path is passed on directly. The
  // helper's check for a missing template does not cover these two paths.
  SeasonPassRewardMessageController::RegisterSeasonPassTemplate(prefabs.SeasonPassRewardMessagePath());
  // Bound without an id, so a plain request for this factory type gives the season pass row.
  Container.BindFactory<SeasonPassRewardMessageController::Factory>().FromComponentInNewTemplate(
      prefabs.SeasonPassRewardMessagePath());
  SeasonPassRewardMessageController::RegisterRewardPassTemplate(prefabs.RewardPassRewardMessagePath());
  // Both bindings have the same factory type, and only the id tells them apart. Code that wants
  // the reward pass row has to ask with RewardPassFactoryId; without the id on this line the two
  // would compete for one key.
  Container.BindFactory<SeasonPassRewardMessageController::Factory>()
      .WithId(TeamChatTabController::RewardPassFactoryId)
      .FromComponentInNewTemplate(prefabs.RewardPassRewardMessagePath());
  Container.BindFactory<LifeDonatedRecordController::Factory>().FromComponentInNewTemplate(
      Template<LifeDonatedRecordController>(prefabs.LifeDonatedRecordPath()));
}

// The tournament's popups, standings, their rows and its info popup, made from their TeamPrefabs paths.
void TeamInstaller::InstallTeamsTournamentUi() {
  // NonLazy asks the container to make the button without waiting for another object to resolve
  // it.
  Container.Bind<TeamsTournamentHUDButtonController>()
      .FromNewComponentOnNewGameObject("TeamsTournamentHUDButton")
      .AsSingle()
      .NonLazy();
  // Bound under the interface alone: users ask for ITeamsTournamentRewardsCanvas, and this line
  // adds no binding for the concrete class.
  Container.Bind<ITeamsTournamentRewardsCanvas>().To<TeamsTournamentRewardsCanvas>().AsSingle();
  Container.Bind<TeamsTournamentTeamDetails>().AsSingle();
  const TeamPrefabs& prefabs = Container.Resolve<TeamPrefabs>();
  Container.BindFactory<TeamsTournamentJoinPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamsTournamentJoinPopupController>(prefabs.TeamsTournamentJoinPopup()));
  Container.BindFactory<TeamsTournamentMainPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamsTournamentMainPopupController>(prefabs.TeamsTournamentMainPopup()));
  Container.BindFactory<TeamsTournamentActivationPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamsTournamentActivationPopupController>(prefabs.TeamsTournamentActivationPopupPath()));
  Container.BindFactory<TeamsTournamentReminderPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamsTournamentReminderPopupController>(prefabs.TeamsTournamentReminderPopup()));
  Container.BindFactory<TeamsTournamentInfoPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamsTournamentInfoPopupController>(prefabs.TeamsTournamentInfoPopup()));
  // Team and player standings are separate row classes, and each nested Factory is a type of its
  // own. That is enough to keep the bindings apart, so no id is needed here, unlike the pass gift
  // rows.
  Container.BindFactory<TeamTeamsTournamentRecordController::Factory>().FromComponentInNewTemplate(
      Template<TeamTeamsTournamentRecordController>(prefabs.TeamsTournamentTeamRecord()));
  Container.BindFactory<PlayerTeamsTournamentRecordController::Factory>().FromComponentInNewTemplate(
      Template<PlayerTeamsTournamentRecordController>(prefabs.TeamsTournamentPlayerRecord()));
}

void TeamInstaller::InstallManagers() {
  // Bound with the managers and not with the other network classes, so it is there even when the
  // request handlers are left out.
  Container.BindInterfacesAndSelfTo<ChatSpecialMessageSendNetwork>().AsSingle();
  // Each manager can be asked for by its class or by one of its interfaces, and AsSingle keeps
  // that to one shared instance. Binding an interface to the class again on its own line would
  // risk a second source for it.
  Container.BindInterfacesAndSelfTo<TeamPanelManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TeamMetaWorldManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TeamLoadingManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TeamFilterManager>().AsSingle();
}

void TeamInstaller::InstallData() {
  // These objects hold state that several parts of the feature share. AsSingle matters here: with
  // one instance per user, a change written by one part would not be seen by the others.
  Container.Bind<TeamAvatarSlot>().AsSingle();
  Container.Bind<PlayerTeamCurrentData>().AsSingle();
  Container.Bind<TeamBlackBoardEvents>().AsSingle();
}

void TeamInstaller::InstallSignals() {
  Container.Bind<di::SignalBus>().AsSingle();
  // Declares a signal for each type in TeamSignalList, in list order; a list of A and B gives
  // DeclareSignal<A>() and then DeclareSignal<B>(). The tuple is built only to carry the types,
  // and its values are not used, so each type must be default-constructible and copyable or
  // movable. A new signal is added to the list, not here. An empty list declares nothing.
  std::apply([this](auto... signals) { (Container.DeclareSignal<decltype(signals)>(), ...); }, TeamSignalList{});
}

void TeamInstaller::InstallNetworkHandlers() {
  // Most requests are bound from an interface to one class, so callers depend on the port and an
  // install without these handlers can supply other classes for the same interfaces.
  Container.Bind<IGetPlayerID>().To<GetPlayerIDNakama>().AsSingle();
  Container.Bind<ICreateTeamNetwork>().To<CreateTeamNetwork>().AsSingle();
  Container.Bind<IJoinTeamNetwork>().To<JoinTeamNetwork>().AsSingle();
  Container.Bind<ITeamSearcherNetwork>().To<TeamSearcherNetwork>().AsSingle();
  Container.Bind<IJoinableTeamsNetwork>().To<JoinableTeamsNetwork>().AsSingle();
  Container.Bind<IRandomJoinTeamNetwork>().To<RandomJoinTeamNetwork>().AsSingle();
  Container.Bind<IEditTeamNetwork>().To<EditTeamNetwork>().AsSingle();
  // The players' rating always comes from its offline double.
  Container.Bind<IPlayersRatingNetwork>().To<FakePlayersRatingNetwork>().AsSingle();
  Container.Bind<IOnlineUsersInChatNetwork>().To<OnlineUsersInChatNetwork>().AsSingle();
  Container.Bind<IChatHistoryNetwork>().To<ChatHistoryNetwork>().AsSingle();
  // Binds the interfaces without the class itself, so the receiver cannot be asked for as
  // MessageReceiverNetwork through this line.
  Container.BindInterfacesTo<MessageReceiverNetwork>().AsSingle();
  Container.Bind<IMessageSender>().To<MessageSenderNetwork>().AsSingle();
  Container.Bind<IChatJoinerNetwork>().To<ChatJoinerNetwork>().AsSingle();
  Container.Bind<IJoinedTeamNetwork>().To<JoinedTeamNetwork>().AsSingle();
  // Here the class is a key too, so code may ask for it directly or through its interfaces and get
  // the same object.
  Container.BindInterfacesAndSelfTo<LeaveTeamNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<GetAnyTeamInfoNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<MessageEditNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<TeamLeaderboardNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<KickUserNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<ReportTeamNetwork>().AsSingle();
  // IKickUserNetwork is answered by KickUserPort, not by the KickUserNetwork bound above; the
  // report pair below is split in the same way. A change to what callers of the interface get
  // belongs in the port classes.
  Container.Bind<IKickUserNetwork>().To<KickUserPort>().AsSingle();
  Container.Bind<IReportTeamNetwork>().To<ReportTeamPort>().AsSingle();
  Container.BindInterfacesAndSelfTo<LifeDonationNetwork>().AsSingle();
  Container.Bind<IGetTeamMembers>().To<GetMembersNetwork>().AsSingle();
  Container.Bind<ILeaveChatNetwork>().To<LeaveChatNetwork>().AsSingle();
  Container.Bind<IReportMessageNetwork>().To<ReportMessageNetwork>().AsSingle();
  Container.Bind<IJoinRequestNetwork>().To<JoinRequestNetwork>().AsSingle();
  // Bound inside this step, so it is left out together with the requests, while TeamFilterManager
  // stays.
  Container.BindInterfacesAndSelfTo<ChatFilterManager>().AsSingle();
}

// The team chest's map button, its popups, boxes and contributor rows, made from their TeamPrefabs paths.
void TeamInstaller::InstallTeamChestUI() {
  // Made on an object of its own, and NonLazy for the same reason as the tournament's button.
  Container.Bind<TeamChestHUDButtonController>().FromNewComponentOnNewGameObject("TeamChestHUDButton").AsSingle().NonLazy();
  const TeamPrefabs& prefabs = Container.Resolve<TeamPrefabs>();
  Container.BindFactory<TeamChestMainPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestMainPopupController>(prefabs.TeamChestMainPopupPath()));
  Container.BindFactory<TeamChestActivationPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestActivationPopupController>(prefabs.TeamChestActivationPopupPath()));
  Container.BindFactory<TeamChestJoinTeamPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestJoinTeamPopupController>(prefabs.TeamChestJoinTeamPopupPath()));
  Container.BindFactory<TeamChestInfoPopupController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestInfoPopupController>(prefabs.TeamChestInfoPopup()));
  // Boxes and contributor rows have factories of their own beside the popups', so each one is made
  // from its own template and can be created as often as needed.
  Container.BindFactory<TeamChestBoxController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestBoxController>(prefabs.TeamChestBox()));
  Container.BindFactory<TeamChestPlayerRecordController::Factory>().FromComponentInNewTemplate(
      Template<TeamChestPlayerRecordController>(prefabs.TeamChestPlayerRecord()));
}

}  // namespace tilvane::teams
