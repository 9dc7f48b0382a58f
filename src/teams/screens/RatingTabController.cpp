/*
 * Builds two lists laid over each other, with a button for each, and splits a sub-tab press in
 * two: this class raises an event and restyles the buttons, while the listener decides to swap the
 * lists through the Activate methods. BuildPage has to run first, as it fills the widget pointers
 * that the other methods check for null. The buttons get their listeners in OnEnabled and lose
 * them in OnDisabled.
 */
#include "teams/screens/RatingTabController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

void RatingTabController::Inject(di::Injector& in) {
  TeamTabBaseController::Inject(in);
  in.Optional(_uiEventManager);
}

// Builds the page in its teams state: the teams button has the pressed sprite and the players list
// starts hidden. Changing one of these calls for changing the other.
void RatingTabController::BuildPage(engine::GameObject& page) {
  using namespace gui::widgets;
  teamsTabButton = &teamwidgets::CaptionButton(page, "TeamsTabButton", tabPressedSprite, "Teams", {320, 90}, {-170, 520}, 36);
  teamsCaption = teamsTabButton->gameObject().GetComponentInChildren<gui::Text>(true);
  ui::LocalizedLabel::Attach(*teamsCaption, "teamRating.teams");
  playersTabButton =
      &teamwidgets::CaptionButton(page, "PlayersTabButton", tabUnPressedSprite, "Players", {320, 90}, {170, 520}, 36);
  playersCaption = playersTabButton->gameObject().GetComponentInChildren<gui::Text>(true);
  ui::LocalizedLabel::Attach(*playersCaption, "teamRating.players");
  engine::GameObject& teams = Child(page, "TeamsList");
  Place(teams, {900, 1000}, {0, -40});
  teamsRoot = &teams;
  teamsContainer = &teamwidgets::ScrollList(teams, "Container", {880, 1000}, {0, 0}, 8);
  engine::GameObject& players = Child(page, "PlayersList");
  Place(players, {900, 1000}, {0, -40});
  playersRoot = &players;
  playersContainer = &teamwidgets::ScrollList(players, "Container", {880, 1000}, {0, 0}, 8);
  players.SetActive(false);
}

void RatingTabController::OnEnabled() {
  // Without a hub the listener goes straight onto the button's click event, so the tabs still
  // work.
  auto wire = [this](gui::Button* button, std::function<void()> onClick) {
    if (!button) return;
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, std::move(onClick), true, 0.5f);
    else
      button->onClick.Add(std::move(onClick));
  };
  wire(playersTabButton, [this] { OnPlayersButtonClicked(); });
  wire(teamsTabButton, [this] { OnTeamsButtonClicked(); });
}

void RatingTabController::OnDisabled() {
  // Clear empties the whole click event, so listeners put there by other code go too. Without it,
  // the Add in OnEnabled would pile up a further listener with each enabling of the page.
  if (playersTabButton) playersTabButton->onClick.Clear();
  if (teamsTabButton) teamsTabButton->onClick.Clear();
}

// Sets both buttons in one call from a single flag, so one is always drawn as pressed and the
// other as not.
void RatingTabController::Style(bool players) {
  if (auto* image = playersTabButton ? playersTabButton->gameObject().GetComponent<gui::Image>() : nullptr)
    image->sprite = players ? tabPressedSprite : tabUnPressedSprite;
  if (auto* image = teamsTabButton ? teamsTabButton->gameObject().GetComponent<gui::Image>() : nullptr)
    image->sprite = players ? tabUnPressedSprite : tabPressedSprite;
  if (playersCaption) playersCaption->color = players ? selectedTabTextColor : unSelectedTabTextColor;
  if (teamsCaption) teamsCaption->color = players ? unSelectedTabTextColor : selectedTabTextColor;
}

void RatingTabController::OnPlayersButtonClicked() {
  // Listeners run first, so the lists are already swapped when the buttons change.
  _playersClicked.Invoke();
  Style(true);
}

void RatingTabController::OnTeamsButtonClicked() {
  _teamsClicked.Invoke();
  Style(false);
}

void RatingTabController::ActivatePlayerRatingsTab() {
  if (teamsRoot) teamsRoot->SetActive(false);
  if (playersRoot) playersRoot->SetActive(true);
}

void RatingTabController::ActivateTeamRatingsTab() {
  if (playersRoot) playersRoot->SetActive(false);
  if (teamsRoot) teamsRoot->SetActive(true);
}

// The result is a reference, so something must stand in for a container that is not set: the
// page's own transform.
engine::Transform& RatingTabController::GetPlayersRatingContainer() {
  return playersContainer ? playersContainer->transform() : gameObject().transform();
}

engine::Transform& RatingTabController::GetTeamsRatingContainer() {
  return teamsContainer ? teamsContainer->transform() : gameObject().transform();
}

}  // namespace tilvane::teams
