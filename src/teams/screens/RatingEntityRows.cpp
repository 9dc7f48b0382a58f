// The rating page's two row views and their templates.
#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/IProfileAvatars.h"
#include "teams/screens/RatingTeamEntityController.h"
#include "teams/screens/RatingUserEntityController.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

// Carries the five marker objects between the builder and the rows' separate fields. It is filled
// by position, here and in both rows' rank methods, so the member order is part of the contract:
// swapping two members would still compile but show the wrong marker.
struct RankMarkers {
  GameObject* golden;
  GameObject* blue;
  GameObject* orange;
  GameObject* normal;
  GameObject* you;
};

// Creates all the markers hidden in one holder; ShowMarker later turns on the one that fits. The
// rank label comes back through rankText, a reference to the row's own field, so the caller need
// not store it.
RankMarkers BuildMarkers(GameObject& row, gui::Text*& rankText) {
  GameObject& holder = Child(row, "Rank");
  Place(holder, {100, 100}, {-385, 0});
  auto marker = [&holder](const char* name, const char* sprite) {
    GameObject& go = Child(holder, name);
    Place(go, {96, 96});
    Picture(go, sprite);
    go.SetActive(false);
    return &go;
  };
  RankMarkers markers{marker("GoldenRank", "medal_gold"), marker("BlueRank", "medal_silver"),
                      marker("OrangeRank", "medal_bronze"), marker("NormalRank", "cell_light"),
                      marker("YouRank", RatingTeamEntityController::BlueBackgroundBox)};
  // The number hangs on the holder and not on a marker, so it stays visible whichever marker is
  // switched on.
  rankText = &Label(holder, "RankText", 34, {96, 96}, {0, 0});
  return markers;
}

void ShowMarker(const RankMarkers& m, int rank, bool isSelf) {
  // All markers go off before one goes on, so the function can run again with another rank and
  // still leave a single marker showing. Markers a row lacks may be null.
  for (GameObject* go : {m.golden, m.blue, m.orange, m.normal, m.you})
    if (go) go->SetActive(false);
  GameObject* shown = nullptr;
  // The place comes before ownership: the own row at rank 2 shows the blue marker, and only from
  // rank 4 down does it show the "you" marker. Another player's row at rank 7 shows the normal
  // one.
  switch (RankMarkerOf(rank, isSelf)) {
    case RatingRankMarker::Golden: shown = m.golden; break;
    case RatingRankMarker::Blue: shown = m.blue; break;
    case RatingRankMarker::Orange: shown = m.orange; break;
    case RatingRankMarker::You: shown = m.you; break;
    case RatingRankMarker::Normal: shown = m.normal; break;
  }
  if (shown) shown->SetActive(true);
}

// Both branches invoke the row's event instead of a fixed callback, so handlers added to the event
// after the wiring also run. The event is captured by reference and must therefore outlive the
// listener; the callers pass a member of the row that owns the button.
void WireButton(ui::UIEventManager* hub, gui::Button* button, core::Event<>& pressed) {
  if (!button) return;
  if (hub)
    hub->SetButtonListener(button, [&pressed] { pressed.Invoke(); }, true, 0.5f);
  else
    button->onClick.Add([&pressed] { pressed.Invoke(); });
}

// Background and button sit on the root object, so the press belongs to the row as a whole and not
// to one of its boxes.
void BuildTeamRow(GameObject& root) {
  Place(root, {880, 120});
  auto& row = root.AddComponent<RatingTeamEntityController>();
  row.recordBackground = &Picture(root, "panel_light", engine::Color::White(), true);
  row.button = &root.AddComponent<gui::Button>();
  const RankMarkers m = BuildMarkers(root, row.teamRank);
  row.goldenRank = m.golden;
  row.blueRank = m.blue;
  row.orangeRank = m.orange;
  row.normalRank = m.normal;
  row.youRank = m.you;
  row.badge = &teamwidgets::Badge(root, "Badge", 90, {-270, 0});
  row.teamNameText = &Label(root, "TeamName", 32, {330, 90}, {-40, 0});
  GameObject& members = Child(root, "MembersCount");
  Place(members, {140, 80}, {220, 0});
  row.memberCountBackground = &Picture(members, "cell_light");
  row.teamMembersCountText = &Label(members, "Text", 30, {140, 80}, {0, 0});
  GameObject& score = Child(root, "Score");
  Place(score, {140, 80}, {370, 0});
  row.levelBackground = &Picture(score, "cell_light");
  row.teamScoreCountText = &Label(score, "Text", 30, {140, 80}, {0, 0});
}

// Differs from the team row in having an avatar, no member count, and the team's small badge and
// name on a lower line of their own. SetTeamProperties switches these last two on and off
// together.
void BuildUserRow(GameObject& root) {
  Place(root, {880, 120});
  auto& row = root.AddComponent<RatingUserEntityController>();
  row.recordBackground = &Picture(root, "panel_light", engine::Color::White(), true);
  row.button = &root.AddComponent<gui::Button>();
  const RankMarkers m = BuildMarkers(root, row.userRank);
  row.goldenRank = m.golden;
  row.blueRank = m.blue;
  row.orangeRank = m.orange;
  row.normalRank = m.normal;
  row.youRank = m.you;
  GameObject& avatar = Child(root, "PlayerAvatar");
  Place(avatar, {90, 90}, {-270, 0});
  row.playerAvatar = &Picture(avatar, "panel_blue");
  row.userNameText = &Label(root, "UserName", 32, {330, 50}, {-40, 20});
  row.badge = &teamwidgets::Badge(root, "Badge", 40, {-180, -28});
  row.teamName = &Label(root, "TeamName", 24, {290, 40}, {0, -28});
  GameObject& level = Child(root, "Level");
  Place(level, {160, 80}, {350, 0});
  row.levelBackground = &Picture(level, "cell_light");
  row.userLevelText = &Label(level, "Text", 30, {160, 80}, {0, 0});
}

}  // namespace

// --- Team row ---------------------------------------------------------------------------------------------

void RatingTeamEntityController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildTeamRow, "RatingTeamEntity");
}

void RatingTeamEntityController::Inject(di::Injector& in) {
  // The order of the arguments, model, rank, callback, matches the Create calls in
  // RatingTabManager; change both together.
  in.Arg(_model).Arg(_rank).Arg(_onClick);
  in.Optional(_avatars).Optional(_uiEventManager);
}

void RatingTeamEntityController::Start() {
  // The button may be wired before Init adds the callback, because the listener looks at
  // ButtonPressed only when a press comes.
  WireButton(_uiEventManager, button, ButtonPressed);
  Init();
}

void RatingTeamEntityController::Init() {
  // Meant to run once per row: each further call of Init would add the callback to the event
  // again.
  if (_onClick) ButtonPressed.Add(_onClick);
  if (badge && _avatars) badge->UpdateController(BadgeOfText(*_avatars, _model.Avatar));
  if (teamNameText) teamNameText->SetPlainText(_model.TeamName);
  if (teamMembersCountText) teamMembersCountText->SetText(_model.TeamMembersCount);
  if (teamScoreCountText) teamScoreCountText->SetText(std::to_string(_model.Score));
  SetRank();
  if (_model.IsSelfTeam) SetYouBackgrounds();
}

void RatingTeamEntityController::SetRank() {
  if (teamRank) teamRank->SetText(std::to_string(_rank));
  ShowMarker({goldenRank, blueRank, orangeRank, normalRank, youRank}, _rank, _model.IsSelfTeam);
}

// Independent of the marker: the own team at rank 1 gets the blue backgrounds together with the
// golden marker.
void RatingTeamEntityController::SetYouBackgrounds() {
  if (recordBackground) recordBackground->sprite = BlueBackground;
  if (levelBackground) levelBackground->sprite = BlueBackgroundBox;
  if (memberCountBackground) memberCountBackground->sprite = BlueBackgroundBox;
}

// --- Player row -------------------------------------------------------------------------------------------

void RatingUserEntityController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildUserRow, "RatingUserEntity");
}

void RatingUserEntityController::Inject(di::Injector& in) {
  in.Arg(_model).Arg(_rank).Arg(_onClick);
  in.Optional(_avatars).Optional(_teamConfig).Optional(_profileAvatars).Optional(_uiEventManager);
}

void RatingUserEntityController::Start() {
  WireButton(_uiEventManager, button, ButtonPressed);
  Init();
}

void RatingUserEntityController::Init() {
  if (_onClick) ButtonPressed.Add(_onClick);
  SetName();
  SetProfileAvatar();
  // The level box shows the record's score, as the board keeps the level there.
  if (userLevelText) userLevelText->SetText(_model.TotalCups);
  SetTeamProperties();
  SetRanking();
  if (_model.IsSelfEntity) SetYouBackgrounds();
}

void RatingUserEntityController::SetName() {
  if (!userNameText) return;
  // The guest name is the config's default text, with a literal as the last resort when no config
  // was injected. It is used only when the record carries an empty name.
  const std::string guest = _teamConfig ? _teamConfig->LocalizedStringGuestUser().defaultValue : std::string("Guest");
  userNameText->SetPlainText(_model.Name.empty() ? guest : _model.Name);
}

void RatingUserEntityController::SetProfileAvatar() {
  if (playerAvatar && _profileAvatars) _profileAvatars->SetupProfileAvatar(*playerAvatar, _model.UserAvatar);
}

void RatingUserEntityController::SetTeamProperties() {
  // Both texts are needed for the team part to show. RatingTabManager blanks the whole team of a
  // player whose team is banned, so such a row lands here with two empty strings and looks like
  // that of a player without a team.
  const bool hasTeam = !_model.TeamName.empty() && !_model.TeamAvatar.empty();
  if (teamName) {
    teamName->gameObject().SetActive(hasTeam);
    if (hasTeam) teamName->SetPlainText(_model.TeamName);
  }
  if (badge) {
    // The object is switched in both directions, so a later call with a team brings back a badge
    // hidden earlier.
    badge->gameObject().SetActive(hasTeam);
    if (hasTeam && _avatars) badge->UpdateController(BadgeOfText(*_avatars, _model.TeamAvatar));
  }
}

void RatingUserEntityController::SetRanking() {
  if (userRank) userRank->SetText(std::to_string(_rank));
  ShowMarker({goldenRank, blueRank, orangeRank, normalRank, youRank}, _rank, _model.IsSelfEntity);
}

// Borrows the team row's sprites so that the own row looks alike on both lists; there is no member
// box to recolour here.
void RatingUserEntityController::SetYouBackgrounds() {
  if (recordBackground) recordBackground->sprite = RatingTeamEntityController::BlueBackground;
  if (levelBackground) levelBackground->sprite = RatingTeamEntityController::BlueBackgroundBox;
}

}  // namespace tilvane::teams
