/*
 * Builds the widget tree of one member row and fills it from the model and rank given when the row
 * is created. RegisterTemplate puts BuildUserRow behind a resource path, and the builder stores
 * pointers to the new widgets in the component's public fields. Inject receives the model and
 * rank, and Awake copies them into those widgets. The values are written once, in Awake, so the
 * widget fields and the injected data both have to be in place before it runs.
 */
#include "teams/screens/UserEntityController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/IProfileAvatars.h"
#include "teams/screens/MyTeamUserRowController.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The four marks of a row share a parent and are placed with the same arguments, so they lie on
// top of one another; Awake leaves at most one of them active.
GameObject& Mark(GameObject& parent, const char* name, std::string_view sprite, Color color) {
  GameObject& mark = Child(parent, name);
  Place(mark, {64, 64});
  Picture(mark, sprite, color);
  return mark;
}

void BuildUserRow(GameObject& root) {
  Place(root, {800, 96});
  Picture(root, "panel_light");
  auto& row = root.AddComponent<UserEntityController>();
  GameObject& rank = Child(root, "Rank");
  Place(rank, {64, 64}, {-350, 0});
  row.goldenRank = &Mark(rank, "GoldenRank", "circle", Color{1, 0.8f, 0.2f, 1});
  row.blueRank = &Mark(rank, "BlueRank", "circle", Color{0.55f, 0.7f, 0.95f, 1});
  row.orangeRank = &Mark(rank, "OrangeRank", "circle", Color{0.9f, 0.55f, 0.2f, 1});
  row.normalRank = &Mark(rank, "NormalRank", "ring", Color{0.6f, 0.55f, 0.5f, 1});
  row.userRank = &Label(rank, "RankText", 30, {64, 64}, {});
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {76, 76}, {-265, 0});
  row.avatarController = &Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1});
  row.userNameText = &Label(root, "UserName", 32, {320, 48}, {-60, 14});
  row.userTypeText = &Label(root, "UserType", 24, {320, 36}, {-60, -28}, Color{0.7f, 0.4f, 0.05f, 1});
  // The text is fixed here; Awake only shows or hides the label.
  row.userTypeText->SetText("Leader");
  GameObject& level = Child(root, "Level");
  Place(level, {110, 64}, {200, 0});
  Picture(level, "pill", Color{0.93f, 0.89f, 0.82f, 1});
  row.userLevelText = &Label(level, "Text", 30, {110, 64}, {});
  row.teamBadgePopUpController = &teamwidgets::Badge(root, "Badge", 70, {335, 0});
}

}  // namespace

void UserEntityController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildUserRow, "UserEntity");
}

void UserEntityController::Inject(di::Injector& in) {
  // The order follows the Factory's parameter list: the model first, then the rank.
  in.Arg(_model).Arg(_rank);
  // When no avatar service is bound the pointer stays null, and Awake leaves the plain circle of
  // the template in place.
  in.Optional(_profileAvatars);
}

void UserEntityController::Awake() {
  if (_profileAvatars != nullptr && avatarController != nullptr)
    _profileAvatars->SetupProfileAvatar(*avatarController, _model.AvatarUrl);
  if (userNameText != nullptr) userNameText->SetPlainText(_model.Name);
  if (userLevelText != nullptr) userLevelText->SetPlainText(_model.Level);
  if (userRank != nullptr) userRank->SetText(std::to_string(_rank));
  if (userTypeText != nullptr) userTypeText->gameObject().SetActive(_model.IsAdmin);
  if (teamBadgePopUpController != nullptr)
    teamBadgePopUpController->UpdateController({_model.AvatarBackground, _model.AvatarIcon});
  // The mark is worked out once and compared four times, which keeps the marks exclusive: for
  // RankMark::Blue, blueRank is switched on and the other three are switched off, whatever state
  // the template left them in.
  const RankMark mark = RankMarkOf(_rank, false, false);
  if (goldenRank != nullptr) goldenRank->SetActive(mark == RankMark::Golden);
  if (blueRank != nullptr) blueRank->SetActive(mark == RankMark::Blue);
  if (orangeRank != nullptr) orangeRank->SetActive(mark == RankMark::Orange);
  if (normalRank != nullptr) normalRank->SetActive(mark == RankMark::Normal);
}

}  // namespace tilvane::teams
