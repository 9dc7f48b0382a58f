// Building blocks for screens and popups put together in code: a child object, its rectangle, a picture, a
// label, a pressable picture and a screen-wide canvas root. Each returns the component it adds so callers
// can finish setting it up.
#pragma once
#include <string_view>

#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::gui {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;

namespace widgets {

// The dark brown of text on the game's light panels.
inline constexpr engine::Color Ink{0.25f, 0.18f, 0.12f, 1.0f};

engine::GameObject& Child(engine::GameObject& parent, const char* name);
RectTransform& Place(engine::GameObject& go, engine::Vector2 size, engine::Vector2 at = {});
Image& Picture(engine::GameObject& go, std::string_view sprite, engine::Color color = engine::Color::White(),
               bool raycastTarget = false);
// A centred, non-blocking text child of `parent`.
Text& Label(engine::GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at,
            engine::Color color = Ink);
// A child picture of `size` at `at` that takes presses.
Button& PressButton(engine::GameObject& parent, const char* name, std::string_view sprite, engine::Vector2 size,
                    engine::Vector2 at);
// A full-screen canvas of its own at `sortingOrder`, with the group that fades drive.
CanvasGroup& ScreenRoot(engine::GameObject& root, int sortingOrder);
engine::GameObject& Hidden(engine::GameObject& go);

}  // namespace widgets
}  // namespace tilvane::gui
