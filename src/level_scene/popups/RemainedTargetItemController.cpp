/*
 * Builds the icons for missing goals, one template per layout id, and fills them with a goal's
 * picture and counts. RegisterTemplates has to run before a factory can create from a path; a
 * popup then receives the factories through InjectFactories, picks one with FactoryFor and passes
 * it to Build. The id list's order links ids, paths and factories.
 */
#include "level_scene/popups/RemainedTargetItemController.h"

#include <stdexcept>
#include <string>

#include "app/config/UIPrefabs.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Dark on the popups' light panels.
constexpr Color CountColour = Ink;

// totalText and crossMark stay null in layouts without them, which Setup allows for.
void BuildItem(GameObject& root, std::string_view id) {
  root.SetName("RemainedTarget");
  Place(root, {140, 170});
  auto& item = root.AddComponent<RemainedTargetItemController>();
  GameObject& image = Child(root, "Image");
  Place(image, {120, 120}, {0, 20});
  item.targetImage = &Picture(image, "");
  item.targetImage->preserveAspect = true;
  // The two labels, 70 wide and centred at -35 and 35, fill the root's 140 units side by side.
  // Without a total, the count takes the full width.
  if (id == "WithTotal") {
    item.remainedText = &Label(root, "Remained", 40, {70, 50}, {-35, -65}, CountColour);
    item.totalText = &Label(root, "Total", 30, {70, 50}, {35, -65}, CountColour);
  } else {
    item.remainedText = &Label(root, "Remained", 40, {140, 50}, {0, -65}, CountColour);
  }
  if (id == "Cross") {
    item.crossMark = &Child(root, "Cross");
    Place(*item.crossMark, {70, 70}, {40, 0});
    Label(*item.crossMark, "Mark", 60, {70, 70}, {}, Color{0.85f, 0.2f, 0.2f, 1.0f}).SetText("X");
  }
}

}  // namespace

void RemainedTargetItemController::Setup(const RemainedTargetData& data, const ui::UIHelper* uiHelper) {
  _data = data;
  if (targetImage != nullptr && uiHelper != nullptr) targetImage->sprite = uiHelper->GetTargetIconSprite(data.TargetItem);
  if (remainedText != nullptr) remainedText->SetText(std::to_string(data.Remained));
  // With 3 of 10 missing, the labels read "3" and "/10".
  if (totalText != nullptr) totalText->SetText("/" + std::to_string(data.Total));
}

// Relies on the order of RemainedTargetItemIds; reordering that list without these tests would
// swap the layouts' paths.
const std::string& RemainedTargetItemController::TemplatePath(const app::UIPrefabs& prefabs, std::string_view id) {
  if (id == RemainedTargetItemIds[0]) return prefabs.RemainedTargetIcon;
  if (id == RemainedTargetItemIds[1]) return prefabs.RemainedTargetIconWithTotalCount;
  if (id == RemainedTargetItemIds[2]) return prefabs.RemainedTargetIconCross;
  throw std::out_of_range("[RemainedTargetItemController]: no missing-goal icon layout \"" + std::string(id) + "\"");
}

void RemainedTargetItemController::RegisterTemplates(const app::UIPrefabs& prefabs) {
  for (std::string_view id : RemainedTargetItemIds) {
    const std::string& path = TemplatePath(prefabs, id);
    if (engine::Resources::HasTemplate(path)) continue;
    // Capturing the view is enough, because it points at a string literal that outlives the
    // template.
    engine::Resources::RegisterTemplate(path, [id](GameObject& root) { BuildItem(root, id); });
  }
}

void RemainedTargetItemController::InjectFactories(di::Injector& in, Factories& factories) {
  for (std::size_t i = 0; i < factories.size(); ++i) in.WithId(RemainedTargetItemIds[i], factories[i]);
}

RemainedTargetItemController::Factory& RemainedTargetItemController::FactoryFor(const Factories& factories,
                                                                                std::string_view id) {
  // A factory that was never injected is treated like an unknown id and ends in the exception.
  for (std::size_t i = 0; i < factories.size(); ++i)
    if (id == RemainedTargetItemIds[i] && factories[i] != nullptr) return *factories[i];
  throw std::out_of_range("[RemainedTargetItemController]: no missing-goal icon layout \"" + std::string(id) + "\"");
}

// Only adds icons: a second call appends to those already in the container, and an empty list
// leaves it unchanged.
void RemainedTargetItemController::Build(engine::Transform& container, Factory& factory,
                                         const std::vector<RemainedTargetData>& targets, const ui::UIHelper* uiHelper) {
  for (const RemainedTargetData& target : targets) {
    RemainedTargetItemController& item = *factory.Create();
    item.transform().SetParent(&container, false);
    // The scale is set after parenting, so it is one relative to the container.
    item.transform().SetLocalScale(engine::Vector3::One());
    item.Setup(target, uiHelper);
  }
}

}  // namespace tilvane::level
