// Every popup the game has a template for, drawn offscreen at 720x1280 over a mid-grey screen: each label on
// it stands out from what is drawn behind it by a contrast ratio of at least 4.5:1 (the usual floor for body
// text). The ratio comes from the drawn pixels: the popup drawn with the label, and again with only that label
// hidden; the pixels the label changes most are its glyphs, the same pixels of the second frame what lies
// behind them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/config/ConfigAssets.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/LevelMenuPopupTemplates.h"
#include "level_scene/popups/LosePopupTemplates.h"
#include "level_scene/popups/PreLevelPopupTemplates.h"
#include "level_scene/popups/WinPopupTemplates.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/map/tasklist/TaskListTemplates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/SdlRenderer.h"
#include "ui/kit/UIKitTemplates.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::driver {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr double kLeast = 4.5;

double Channel(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* p) { return 0.2126 * Channel(p[0]) + 0.7152 * Channel(p[1]) + 0.0722 * Channel(p[2]); }

double Contrast(const std::uint8_t* a, const std::uint8_t* b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every template the interface's list names as a popup, and the task list's not-enough-stars popup, by path,
// once each.
std::vector<std::string> PopupPaths() {
  const auto text = engine::Resources::LoadText("config/app/UIPrefabs.json");
  EXPECT_TRUE(text.has_value());
  std::vector<std::string> paths;
  std::set<std::string> seen;
  if (!text) return paths;
  const nlohmann::json list = nlohmann::json::parse(*text);
  for (const auto& [key, value] : list.items()) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!value.is_string() || lower.find("popup") == std::string::npos) continue;
    const std::string path = value.get<std::string>();
    if (engine::Resources::HasTemplate(path) && seen.insert(engine::Resources::NormalizePath(path)).second) paths.push_back(path);
  }
  paths.emplace_back(meta::TaskListTemplates::NotEnoughStarsPath);
  return paths;
}

// What draws or lays out a popup, as against what drives it.
bool IsWidget(const engine::Component& c) {
  return dynamic_cast<const engine::Transform*>(&c) || dynamic_cast<const gui::RectTransform*>(&c) || dynamic_cast<const gui::Graphic*>(&c) || dynamic_cast<const gui::Canvas*>(&c) ||
         dynamic_cast<const gui::CanvasGroup*>(&c) || dynamic_cast<const gui::CanvasScaler*>(&c) ||
         dynamic_cast<const gui::LayoutGroup*>(&c) || dynamic_cast<const gui::ContentSizeFitter*>(&c) ||
         dynamic_cast<const gui::LayoutElement*>(&c) || dynamic_cast<const gui::RectMask2D*>(&c) ||
         dynamic_cast<const gui::Selectable*>(&c) || dynamic_cast<const gui::ScrollRect*>(&c);
}

class PopupContrastTest : public app::GameRootFixture {
 protected:
  PopupContrastTest() {
    engine::Screen::SetSize(kWidth, kHeight);
    renderer = render::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    harness.Engine().SetRenderer(renderer.get());
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
  }
  ~PopupContrastTest() override {
    DestroySceneObjects();
    harness.Engine().SetRenderer(&harness.Renderer());
    renderer.reset();
    engine::Screen::SetSize(720, 1280);
  }

  std::vector<std::uint8_t> Frame() {
    harness.RunFrames(1);
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->ReadPixels(rgba, w, h));
    return rgba;
  }

  // Checks every label shown on the popup against what is drawn behind it; returns how many it measured.
  int CheckLabels(engine::GameObject& popup) {
    int measured = 0;
    // A label left empty for its controller to fill gets a short number, as most of them show.
    std::vector<gui::Text*> labels;
    for (gui::Text* label : popup.GetComponentsInChildren<gui::Text>()) {
      if (!label->IsActiveAndEnabled() || label->color.a < 0.5f || label->fontSize < 12) continue;
      if (label->GetText().empty()) label->SetText("42");
      labels.push_back(label);
    }
    const std::vector<std::uint8_t> with = Frame();
    for (gui::Text* label : labels) {
      const engine::Rect r = label->rectTransform().GetScreenRect();
      const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, kWidth), x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.width)), 0, kWidth);
      const int y0 = std::clamp(static_cast<int>(std::floor(kHeight - (r.y + r.height))), 0, kHeight);
      const int y1 = std::clamp(static_cast<int>(std::ceil(kHeight - r.y)), 0, kHeight);
      if (x1 <= x0 || y1 <= y0) continue;
      const float alpha = label->color.a;
      label->color.a = 0.0f;
      const std::vector<std::uint8_t> without = Frame();
      label->color.a = alpha;
      // The glyphs' cores: the pixels the label changes most.
      std::vector<std::pair<int, std::size_t>> changed;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
          const int d = std::abs(with[at] - without[at]) + std::abs(with[at + 1] - without[at + 1]) + std::abs(with[at + 2] - without[at + 2]);
          if (d > 0) changed.emplace_back(d, at);
        }
      if (changed.size() < 12) continue;  // nothing of it shows: covered, or cut by a mask
      const int most = std::max_element(changed.begin(), changed.end())->first;
      std::vector<double> ratios;
      for (const auto& [d, at] : changed)
        if (d * 10 >= most * 8) ratios.push_back(Contrast(&with[at], &without[at]));
      std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
      const double ratio = ratios[ratios.size() / 2];
      ++measured;
      EXPECT_GE(ratio, kLeast) << label->gameObject().Name() << " \"" << label->GetText() << "\" at " << x0 << "," << y0
                               << ": " << ratio << ":1";
    }
    return measured;
  }

  std::unique_ptr<render::SdlRenderer> renderer;
};

TEST_F(PopupContrastTest, EveryLabelOnEveryPopupStandsOutFromWhatIsBehindIt) {
  ASSERT_TRUE(renderer->HasFont());
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  ui::RegisterUIKitTemplates(prefabs);
  ui::RegisterUIViewTemplates(prefabs);
  level::RegisterPreLevelPopupTemplates(prefabs);
  level::RegisterWinPopupTemplates(prefabs);
  level::RegisterLosePopupTemplates(prefabs);
  level::RegisterLevelMenuPopupTemplates(prefabs);
  meta::RegisterMetaSceneTemplates(prefabs);
  meta::RegisterLivesPopupTemplates(prefabs);
  meta::TaskListTemplates::RegisterParts();
  const std::vector<std::string> paths = PopupPaths();
  ASSERT_GE(paths.size(), 5u);
  int measured = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Made under an inactive holder, so nothing of it wakes before it is ready.
    auto& holder = engine::GameObject::Create("Holder");
    holder.SetActive(false);
    engine::GameObject* popup = &engine::Resources::Instantiate(path, &holder.transform());
    try {
      di::detail::InjectTree(root.Container(), *popup, nullptr);
    } catch (const std::exception&) {
      // It needs a scene's services (or its opener's arguments): drawn as its template lays it out, its
      // behaviours left out.
      for (engine::Component* c : popup->GetComponentsInChildren<engine::Component>(true))
        if (!IsWidget(*c)) engine::Destroy(*c);
      harness.RunFrames(1);
    }
    popup->transform().SetParent(nullptr, false);
    engine::Destroy(holder);
    const engine::Ref<engine::GameObject> alive(popup);
    harness.RunFor(2.0f);  // opened: its animations have played
    if (!alive) continue;  // a popup with nothing to show goes at once
    measured += CheckLabels(*popup);
    engine::Destroy(*popup);
    harness.RunFrames(1);
  }
  EXPECT_GE(measured, 20) << "labels measured on " << paths.size() << " popups";
}

}  // namespace
}  // namespace tilvane::driver
