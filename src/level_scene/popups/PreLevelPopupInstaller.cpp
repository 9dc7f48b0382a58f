/*
 * Turns layout ids into factories and factories into popups. Install registers the templates and
 * binds one factory per id, plus those for the mini-game popup and the goal icons; each id's
 * template path is worked out at that moment and kept for its recipe. The template itself is
 * looked for only when a recipe's Create runs, which then instantiates it with the caller's
 * arguments injected. InstallHintPopup is a separate step that Install does not call.
 */
#include "level_scene/popups/PreLevelPopupInstaller.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "level_scene/popups/CatEventLevelPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/RocketCannonHelpPopupController.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/PreLevelPopupTemplates.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/Resources.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"

namespace tilvane::level {
namespace {

// Makes one layout's template and hands the popup controller its context and close action.
class PreLevelPopupRecipe final : public level::PreLevelPopupFactory::Recipe {
 public:
  PreLevelPopupRecipe(di::DiContainer& container, std::string id, std::string path)
      : _container(container), _id(std::move(id)), _path(std::move(path)) {}

  // The two arguments are taken up by PreLevelPopupController::Inject, which asks for a context
  // and then a close action; a change on one side must be matched on the other.
  ui::PopupController* Create(app::CoreLevelContext context, std::function<void()> onClose) override {
    std::array<di::detail::FactoryArgument, 2> arguments{
        di::detail::MakeArgument<app::CoreLevelContext>(context),
        di::detail::MakeArgument<std::function<void()>>(onClose)};
    // Checked here so that a missing template fails with its path and layout id in the message.
    if (!engine::Resources::HasTemplate(_path)) {
      throw std::runtime_error("[PreLevelPopup]: no template at \"" + _path + "\" for the popup \"" + _id + "\"");
    }
    return &di::detail::InstantiateInjected<PreLevelPopupController>(_container, _path, {}, arguments);
  }

 private:
  // Held by reference: the container has to outlive the recipe.
  di::DiContainer& _container;
  std::string _id;
  std::string _path;
};

// The mini-game's pre-level popup from its template, with the close action.
class MiniGamePreLevelPopupRecipe final : public level::MiniGamePreLevelPopupFactory::Recipe {
 public:
  MiniGamePreLevelPopupRecipe(di::DiContainer& container, std::string path)
      : _container(container), _path(std::move(path)) {}

  // Same steps as the layout recipe, with the close action as the only argument, since this
  // factory takes no level context.
  ui::PopupController* Create(std::function<void()> onClose) override {
    std::array<di::detail::FactoryArgument, 1> arguments{di::detail::MakeArgument<std::function<void()>>(onClose)};
    if (!engine::Resources::HasTemplate(_path))
      throw std::runtime_error("[PreLevelPopup]: no template at \"" + _path + "\" for the mini-game popup");
    return &di::detail::InstantiateInjected<ui::MiniGamePreLevelPopupController>(_container, _path, {}, arguments);
  }

 private:
  di::DiContainer& _container;
  std::string _path;
};

}  // namespace

// _uiPrefabs is dereferenced, so Inject must have run before.
void PreLevelPopupInstaller::InstallBindings() { Install(Container, *_uiPrefabs); }

void PreLevelPopupInstaller::InstallHintPopup(di::DiContainer& container, const app::UIPrefabs& prefabs) {
  container.BindFactory<HintUsePowerUpPopupController::Factory>().FromComponentInNewTemplate(
      prefabs.hintUsePowerUpPopup);
  container.BindFactory<CatEventLevelPopupController::Factory>().FromComponentInNewTemplate(prefabs.catLevelPopup);
  container.BindFactory<RocketCannonHelpPopupController::Factory>().FromComponentInNewTemplate(
      prefabs.rocketCannonHelpPopup);
}

void PreLevelPopupInstaller::Install(di::DiContainer& container, const app::UIPrefabs& prefabs) {
  RegisterPreLevelPopupTemplates(prefabs);
  container.BindFactory<TargetIconController::Factory>().FromComponentInNewTemplate(prefabs.TargetIcon);
  for (std::string_view id : level::PreLevelPopupFactory::Ids) {
    // The ten bindings share one factory type, so the id is what keeps them apart.
    container.BindFactory<level::PreLevelPopupFactory>()
        .WithId(std::string(id))
        .FromRecipe([id = std::string(id), path = PreLevelPopupPath(prefabs, id)](di::DiContainer& c) {
          // The lambda owns string copies of id and path: prefabs is only borrowed for this call,
          // while a recipe may be made later.
          return std::make_unique<PreLevelPopupRecipe>(c, id, path);
        });
  }
  container.BindFactory<level::MiniGamePreLevelPopupFactory>().FromRecipe(
      [path = prefabs.miniGamePreLevelPopup](di::DiContainer& c) {
        return std::make_unique<MiniGamePreLevelPopupRecipe>(c, path);
      });
}

}  // namespace tilvane::level
