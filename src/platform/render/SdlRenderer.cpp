#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteMask.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshCopies.h"
#include "platform/render/Png.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/ScaledCopies.h"
#include "platform/render/SdlDraw.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/TextPainter.h"

namespace tilvane::render {
namespace {

using engine::Vector2;

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 1, height = 1;
  float border = 0.0f;
};

// The part of an image a sprite names; empty when it lies outside the image.
Bitmap Crop(const Bitmap& image, const PixelRect& r) {
  Bitmap out;
  if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > image.width || r.y + r.height > image.height) return out;
  out.width = r.width;
  out.height = r.height;
  out.rgba.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
  const std::size_t row = static_cast<std::size_t>(r.width) * 4;
  for (int y = 0; y < r.height; ++y) {
    const std::size_t from = (static_cast<std::size_t>(r.y + y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(r.x)) * 4;
    std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), row, out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
  return out;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, bitmap.rgba.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

std::optional<engine::KeyCode> MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return engine::KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return engine::KeyCode::Return;
    case SDLK_SPACE: return engine::KeyCode::Space;
    case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
    case SDLK_TAB: return engine::KeyCode::Tab;
    case SDLK_LEFT: return engine::KeyCode::LeftArrow;
    case SDLK_RIGHT: return engine::KeyCode::RightArrow;
    case SDLK_UP: return engine::KeyCode::UpArrow;
    case SDLK_DOWN: return engine::KeyCode::DownArrow;
    case SDLK_F1: return engine::KeyCode::F1;
    case SDLK_F2: return engine::KeyCode::F2;
    case SDLK_F3: return engine::KeyCode::F3;
    case SDLK_F4: return engine::KeyCode::F4;
    default: return std::nullopt;
  }
}

}  // namespace

struct SdlRenderer::Impl {
  RenderSettings settings;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen
  SDL_Texture* frame = nullptr;    // windowed: the frame is drawn here, so it can be read back after showing
  SDL_Texture* white = nullptr;
  SDL_Texture* placeholder = nullptr;
  bool videoStarted = false;
  bool ttfStarted = false;
  bool quit = false;
  int width = 0, height = 0;
  long frames = 0;
  SpriteCatalogue catalogue;
  std::unordered_map<std::string, SpriteTexture> sprites;
  std::unordered_map<std::string, SDL_Texture*> silhouettes;  // by sprite name; null for none
  // Names drawn from sprites registered at run time, and the store's generation they were made at.
  std::vector<std::string> runtimeNames;
  std::uint64_t runtimeGeneration = 0;
  std::set<std::string, std::less<>> reported;  // sprite names already logged as missing
  // Image files read for sprites, so the sprites of one atlas read it once (none when it could not be read).
  std::map<std::filesystem::path, std::optional<Bitmap>> images;
  // What each skeleton was last drawn with: looked up again only when its skin or data changes.
  struct SkeletonLook {
    std::string skin;
    std::string sprite;
    const SpriteTexture* texture = nullptr;
  };
  std::unordered_map<const anim::SkeletonAnimation*, SkeletonLook> skeletonLooks;
  std::vector<anim::SkeletonAnimation*> worldSkeletons;
  struct WorldDrawable {
    int layer = 0, order = 0;
    const engine::SpriteRenderer* sprite = nullptr;
    anim::SkeletonAnimation* skeleton = nullptr;
  };
  std::vector<WorldDrawable> worldDrawables;
  std::vector<engine::SpriteMask*> worldMasks;
  // The screen rectangle (SDL's pixels, y down) of each active mask this frame, in worldMasks' order.
  std::vector<SDL_Rect> maskRects;
  std::unique_ptr<TextPainter> text;
  std::vector<gui::UIDrawItem> items;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<engine::SpriteRenderer*> worldSprites;
  // This frame's triangles and the last drawn frame's: only where they differ is drawn again.
  DrawList list;
  DrawList shown;
  DamageRegion damage;  // where this frame differs from the one shown
  SDL_Texture* backdrop = nullptr;  // the first backdropItems items of backdropList over the background
  DrawList backdropList;
  std::size_t backdropItems = 0;
  std::size_t backdropUsed = 0;  // by the last frame
  int backdropWidth = 0, backdropHeight = 0;
  bool backdropUsable = true;
  std::size_t steadyStart = 0;  // how many items frames have started with alike, over steadyFrames frames
  int steadyFrames = 0;
  bool shownValid = false;  // false: the next frame is drawn whole
  engine::Color shownBackground;
  int shownWidth = 0, shownHeight = 0;
  long shownTexturesDropped = 0;
  long redrawnPixels = 0;
  std::unique_ptr<ScaledCopies> scaled;  // sprites drawn scaled, kept scaled while drawn
  std::unique_ptr<MeshCopies> meshes;    // meshes drawn unchanged, kept filled while drawn (offscreen)

  ~Impl() {
    if (gui::Text::Measurer() == text.get()) gui::Text::SetMeasurer(nullptr);
    text.reset();
    scaled.reset();
    meshes.reset();
    DropSprites();
    if (backdrop) SDL_DestroyTexture(backdrop);
    if (placeholder) SDL_DestroyTexture(placeholder);
    if (white) SDL_DestroyTexture(white);
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (ttfStarted) TTF_Quit();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void DropSprites() {
    // A kind drawn as its family shares the family's texture: each is destroyed once.
    std::set<SDL_Texture*> textures;
    for (auto& [name, s] : sprites)
      if (s.texture && s.texture != placeholder && s.texture != white) textures.insert(s.texture);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    sprites.clear();
    DropSilhouettes();
    runtimeNames.clear();
    images.clear();
    skeletonLooks.clear();
    shownValid = false;  // a new texture may come at a dropped one's address
  }

  // Sprites registered at run time came, changed or went: their textures (and the kinds drawn as them) are
  // made again when next drawn. Nothing happens while the store is unchanged.
  void RefreshRuntimeSprites() {
    if (runtimeGeneration == RuntimeSprites::Generation()) return;
    runtimeGeneration = RuntimeSprites::Generation();
    if (runtimeNames.empty()) return;
    std::set<SDL_Texture*> dropped;
    for (const std::string& name : runtimeNames) {
      const auto it = sprites.find(name);
      if (it == sprites.end()) continue;
      if (it->second.texture && it->second.texture != placeholder && it->second.texture != white) dropped.insert(it->second.texture);
      sprites.erase(it);
    }
    runtimeNames.clear();
    std::erase_if(sprites, [&](const auto& entry) { return dropped.count(entry.second.texture) > 0; });
    for (SDL_Texture* texture : dropped) SDL_DestroyTexture(texture);
    DropSilhouettes();
    skeletonLooks.clear();
    shownValid = false;
  }

  // Everything after the SDL renderer exists.
  bool Finish() {
    Bitmap w;
    w.width = w.height = 4;
    w.rgba.assign(4 * 4 * 4, 255);
    white = MakeTexture(renderer, w);
    placeholder = MakeTexture(renderer, SpriteRasterizer::Placeholder());
    scaled = std::make_unique<ScaledCopies>(renderer, surface);
    scaled->SetPlainWhite(white);
    meshes = std::make_unique<MeshCopies>(renderer, surface);
    if (!white || !placeholder) {
      core::Log::Error(std::string("Renderer: cannot make textures: ") + SDL_GetError());
      return false;
    }
    if (TTF_Init() == 0) {
      ttfStarted = true;
      text = std::make_unique<TextPainter>(renderer, white, settings.fontPath);
    } else {
      core::Log::Warning(std::string("Renderer: SDL_ttf did not start (") + TTF_GetError() + "); labels are drawn as boxes");
      text = std::make_unique<TextPainter>(renderer, white, std::string());
    }
    if (text->HasFont()) gui::Text::SetMeasurer(text.get());
    catalogue = settings.spriteCataloguePath.empty() ? SpriteCatalogue::LoadDefault() : SpriteCatalogue::Load(settings.spriteCataloguePath);
    UpdateSize();
    return true;
  }

  void UpdateSize() {
    int w = 0, h = 0;
    if (window) {
      // Frames are drawn at the reference size; the window only shows them, scaled.
      w = std::max(1, settings.referenceWidth);
      h = std::max(1, settings.referenceHeight);
      if (!frame) {
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!frame) core::Log::Error(std::string("Renderer: no frame texture (") + SDL_GetError() + ")");
      }
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
      return;
    }
    width = w;
    height = h;
    engine::Screen::SetSize(w, h);
  }

  // Where the frame is shown, in output pixels: as large as fits, centred, bars around it.
  SDL_Rect Letterbox() const {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return {0, 0, width, height};
    const float scale = std::min(static_cast<float>(ow) / static_cast<float>(width), static_cast<float>(oh) / static_cast<float>(height));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    return {(ow - w) / 2, (oh - h) / 2, w, h};
  }

  // Output pixels per window point (more than one on high-density displays).
  float OutputPerWindowPoint() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) return 1.0f;
    return static_cast<float>(ow) / static_cast<float>(ww);
  }

  // The pixels of a sprite with art of its own (registered at run time or in the catalogue) and the
  // catalogue's border; none for a name with neither. Empty pixels: the art could not be made (logged).
  std::optional<Bitmap> OwnPixels(const std::string& name, float& border, bool& runtime) {
    border = 0.0f;
    runtime = false;
    if (const render::Sprite* registered = RuntimeSprites::Find(name)) {
      runtime = true;
      return RuntimeSprites::Pixels(*registered);
    }
    const SpriteDefinition* def = catalogue.Find(name);
    if (def == nullptr) return std::nullopt;
    border = def->border;
    if (def->shape != SpriteShape::File) return SpriteRasterizer::Rasterize(*def);
    auto image = images.find(def->file);
    if (image == images.end()) {
      std::string error;
      auto png = Png::Read(def->file, &error);
      if (!png) core::Log::Warning("Sprite \"" + name + "\": " + error);
      image = images.emplace(def->file, std::move(png)).first;
    }
    if (!image->second) return Bitmap{};
    if (!def->region) return *image->second;
    Bitmap bitmap = Crop(*image->second, *def->region);
    if (bitmap.Empty()) core::Log::Warning("Sprite \"" + name + "\": its rect lies outside " + def->file.string());
    return bitmap;
  }

  const SpriteTexture& Sprite(const std::string& name) {
    auto it = sprites.find(name);
    if (it != sprites.end()) return it->second;
    SpriteTexture st;
    float border = 0.0f;
    bool runtime = false;
    if (name.empty()) {
      st.texture = white;  // no sprite: a plain rectangle in the colour
    } else if (std::optional<Bitmap> bitmap = OwnPixels(name, border, runtime)) {
      st.texture = bitmap->Empty() ? nullptr : MakeTexture(renderer, *bitmap);
      if (st.texture) {
        st.width = bitmap->width;
        st.height = bitmap->height;
        st.border = border;
        if (ScaledCopies::IsPlainWhite(bitmap->rgba.data(), bitmap->rgba.size())) scaled->SetPlainWhite(st.texture);
      }
      if (runtime) runtimeNames.push_back(name);
    } else if (const std::size_t cut = name.rfind('/'); cut != std::string::npos && cut > 0) {
      // A kind without art of its own ("Board/Item/Nest") draws as its family ("Board/Item").
      core::Log::Warning("Sprite \"" + name + "\" has no art; drawn as \"" + name.substr(0, cut) + "\"");
      const SpriteTexture family = Sprite(name.substr(0, cut));
      return sprites.emplace(name, family).first->second;
    } else {
      core::Log::Warning("Sprite \"" + name + "\" is not in the sprite catalogue; drawn as a placeholder");
    }
    if (!st.texture) st.texture = placeholder;
    return sprites.emplace(name, st).first->second;
  }

  // The sprite's shape in white, laid over it for a fill; none for a sprite without art of its own. Made the
  // first time a sprite is filled and kept with the sprites.
  SDL_Texture* Silhouette(const std::string& name) {
    if (const auto it = silhouettes.find(name); it != silhouettes.end()) return it->second;
    float border = 0.0f;
    bool runtime = false;
    SDL_Texture* texture = nullptr;
    if (std::optional<Bitmap> bitmap = name.empty() ? std::nullopt : OwnPixels(name, border, runtime);
        bitmap && !bitmap->Empty()) {
      for (std::size_t i = 0; i + 3 < bitmap->rgba.size(); i += 4) bitmap->rgba[i] = bitmap->rgba[i + 1] = bitmap->rgba[i + 2] = 255;
      texture = MakeTexture(renderer, *bitmap);
    }
    return silhouettes.emplace(name, texture).first->second;
  }

  void DropSilhouettes() {
    for (auto& [name, texture] : silhouettes)
      if (texture) SDL_DestroyTexture(texture);
    silhouettes.clear();
  }

  void Clear(engine::Color c) {
    const SDL_Color s = SdlDraw::ToSdl(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer);
  }

  // A skeleton is drawn as "<sprite>/<skin>" when the catalogue has art for its skin, else as its sprite.
  const SpriteTexture& SkeletonSprite(anim::SkeletonAnimation& skeleton) {
    const std::string& skin = skeleton.GetSkeleton().Skin();
    const std::string& sprite = skeleton.GetSkeletonData().sprite;
    SkeletonLook& look = skeletonLooks[&skeleton];
    if (look.texture && look.skin == skin && look.sprite == sprite) return *look.texture;
    look.skin = skin;
    look.sprite = sprite;
    const std::string skinned = sprite + "/" + skin;
    look.texture = !skin.empty() && catalogue.Find(skinned) ? &Sprite(skinned) : &Sprite(sprite);
    return *look.texture;
  }

  // The masks' rectangles on the screen, whole pixels that cover them.
  void PlaceMasks(engine::Engine& engine, const engine::Camera& camera) {
    engine.FindObjectsAmong(engine::InstanceList<engine::SpriteMask>::All(), worldMasks);
    maskRects.clear();
    for (const engine::SpriteMask* mask : worldMasks) {
      const engine::Rect r = mask->WorldRect();
      const Vector2 a = camera.WorldToScreenPoint({r.x, r.y, 0}).XY();
      const Vector2 b = camera.WorldToScreenPoint({r.x + r.width, r.y + r.height, 0}).XY();
      const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
      const int y0 = static_cast<int>(std::floor(static_cast<float>(height) - std::max(a.y, b.y)));
      const int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - std::min(a.y, b.y)));
      maskRects.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    }
  }

  // Where a drawable of the sorting layer may draw: the first mask that names the layer, or null for anywhere.
  const SDL_Rect* MaskFor(const std::string& sortingLayerName) const {
    for (std::size_t i = 0; i < worldMasks.size(); ++i)
      if (worldMasks[i]->Masks(sortingLayerName)) return &maskRects[i];
    return nullptr;
  }

  void DrawQuad(const void* source, const engine::Transform& t, const engine::Camera& camera, const SpriteTexture& st, engine::Vector2 size,
                bool flipX, bool flipY, const engine::Color& color, const SDL_Rect* clip) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    auto toScreen = [&](float x, float y) { return camera.WorldToScreenPoint(t.TransformPoint({x, y, 0})).XY(); };
    const Vector2 corners[4] = {toScreen(-hx, -hy), toScreen(-hx, hy), toScreen(hx, hy), toScreen(hx, -hy)};
    const float u0 = flipX ? 1.0f : 0.0f, u1 = flipX ? 0.0f : 1.0f;
    const float v0 = flipY ? 1.0f : 0.0f, v1 = flipY ? 0.0f : 1.0f;
    list.BeginItem(clip, source);
    SdlDraw::Quad(list, st.texture, corners, u0, v0, u1, v1, SdlDraw::ToSdl(color), height);
  }

  // Sprites and skeletons together, by sorting layer and order (ties keep sprites first, then creation order).
  void DrawWorld(engine::Engine& engine, const engine::Camera& camera) {
    engine.FindObjectsAmong(engine::InstanceList<engine::SpriteRenderer>::All(), worldSprites);
    engine.FindObjectsAmong(engine::InstanceList<anim::SkeletonAnimation>::All(), worldSkeletons);
    if (skeletonLooks.size() > 4 * worldSkeletons.size() + 256) skeletonLooks.clear();  // views that are gone
    worldDrawables.clear();
    for (const engine::SpriteRenderer* sr : worldSprites)
      worldDrawables.push_back({engine::SortingLayer::GetLayerValueFromName(sr->sortingLayerName), sr->sortingOrder, sr, nullptr});
    for (anim::SkeletonAnimation* sk : worldSkeletons)
      if (sk->IsInitialized())  // set up by its view; drawing never sets one up
        worldDrawables.push_back({engine::SortingLayer::GetLayerValueFromName(sk->sortingLayerName), sk->sortingOrder, nullptr, sk});
    std::stable_sort(worldDrawables.begin(), worldDrawables.end(), [](const WorldDrawable& a, const WorldDrawable& b) {
      return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    PlaceMasks(engine, camera);
    for (const WorldDrawable& d : worldDrawables) {
      if (const engine::SpriteRenderer* sr = d.sprite) {
        if (sr->color.a <= 0.002f) continue;
        const SDL_Rect* clip = MaskFor(sr->sortingLayerName);
        if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
        DrawQuad(sr, sr->transform(), camera, Sprite(sr->sprite), sr->size, sr->flipX, sr->flipY, sr->color, clip);
        if (sr->fill > 0.002f) {
          if (SDL_Texture* shape = Silhouette(sr->sprite)) {
            SpriteTexture filled = Sprite(sr->sprite);
            filled.texture = shape;
            DrawQuad(&sr->fill, sr->transform(), camera, filled, sr->size, sr->flipX, sr->flipY,
                     {1.0f, 1.0f, 1.0f, sr->color.a * std::min(sr->fill, 1.0f)}, clip);
          }
        }
      } else {
        anim::SkeletonAnimation& sk = *d.skeleton;
        const engine::Color color = sk.DrawColor();
        if (color.a <= 0.002f) continue;
        const SDL_Rect* clip = MaskFor(sk.sortingLayerName);
        if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
        DrawQuad(&sk, sk.transform(), camera, SkeletonSprite(sk), sk.size, false, false, color, clip);
      }
    }
  }

  void SetClip(const gui::UIDrawItem& item) {
    if (!item.hasClip) {
      list.BeginItem(nullptr, item.graphic);
      return;
    }
    const int x0 = static_cast<int>(std::floor(item.clip.x));
    const int x1 = static_cast<int>(std::ceil(item.clip.x + item.clip.width));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(height) - (item.clip.y + item.clip.height)));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - item.clip.y));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    list.BeginItem(&r, item.graphic);
  }

  void DrawMesh(SDL_Texture* texture) {
    list.Add(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  }

  // Nine slices: corners keep their size (borders shrink together when the rectangle is too small for them).
  void DrawSliced(const SpriteTexture& st, const engine::Rect& r, const gui::Affine2D& m, SDL_Color color) {
    float b = st.border;
    const float fit = std::min(r.width, r.height) * 0.5f;
    if (b > fit) b = std::max(0.0f, fit);
    const float bu = st.border / static_cast<float>(st.width), bv = st.border / static_cast<float>(st.height);
    const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
    const float us[4] = {0.0f, bu, 1.0f - bu, 1.0f};
    const float vs[4] = {1.0f, 1.0f - bv, bv, 0.0f};
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) SdlDraw::AddVertex(vertices, m.Apply({xs[i], ys[j]}), us[i], vs[j], color, height);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const int a = j * 4 + i, bq = a + 1, c = a + 5, d = a + 4;
        indices.insert(indices.end(), {a, d, c, a, c, bq});
      }
    DrawMesh(st.texture);
  }

  void DrawRadial(const SpriteTexture& st, const gui::Image& image, const engine::Rect& r, const gui::Affine2D& m, SDL_Color color) {
    const float amount = image.ClampedFillAmount();
    if (amount <= 0.0f) return;
    // Angles in the unit square, so a quarter always ends on a corner whatever the rectangle's shape.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = 360.0f * amount * (image.fillClockwise ? -1.0f : 1.0f);
    float angles[8];
    int count = 0;
    angles[count++] = 0.0f;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
      // The corner's offset from the start, along the sweep.
      float offset = std::fmod((corner - start) * (image.fillClockwise ? -1.0f : 1.0f) + 720.0f, 360.0f);
      if (offset > 0.0f && offset < std::fabs(sweep)) angles[count++] = offset;
    }
    angles[count++] = std::fabs(sweep);
    for (int i = 1; i < count; ++i)  // at most six angles: a plain insertion sort
      for (int j = i; j > 0 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
    auto point = [&](float along) {
      const float a = (start + along * (image.fillClockwise ? -1.0f : 1.0f)) * engine::Mathf::Deg2Rad;
      float x = std::cos(a), y = std::sin(a);
      const float s = 1.0f / std::max(std::fabs(x), std::fabs(y));  // out to the square's edge
      x *= s;
      y *= s;
      return Vector2{x, y};
    };
    auto add = [&](Vector2 unit) {
      const float fx = (unit.x + 1.0f) * 0.5f, fy = (unit.y + 1.0f) * 0.5f;
      SdlDraw::AddVertex(vertices, m.Apply({r.x + fx * r.width, r.y + fy * r.height}), fx, 1.0f - fy, color, height);
    };
    add({0.0f, 0.0f});
    for (int i = 0; i < count; ++i) add(point(angles[i]));
    for (int i = 1; i < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
    DrawMesh(st.texture);
  }

  void DrawImage(const gui::Image& image, float alpha) {
    engine::Color c = image.EffectiveColor();
    c.a *= alpha;
    if (c.a <= 0.002f) return;
    const SDL_Color color = SdlDraw::ToSdl(c);
    const gui::RectTransform& rt = image.rectTransform();
    engine::Rect r = rt.GetRect();
    const gui::Affine2D& m = rt.LocalToScreen();
    const SpriteTexture& st = Sprite(image.sprite);
    if (image.preserveAspect && st.width > 0 && st.height > 0 && r.width > 0 && r.height > 0) {
      const float aspect = static_cast<float>(st.width) / static_cast<float>(st.height);
      if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
      } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
      }
    }
    if (image.type == gui::Image::Type::Filled) {
      const float f = image.ClampedFillAmount();
      if (f <= 0.0f) return;
      if (image.fillMethod == gui::Image::FillMethod::Radial360) {
        DrawRadial(st, image, r, m, color);
        return;
      }
      float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height, u0 = 0, u1 = 1, v0 = 0, v1 = 1;
      if (image.fillMethod == gui::Image::FillMethod::Horizontal) {
        if (image.fillOrigin == 1) {
          x0 = x1 - r.width * f;
          u0 = 1.0f - f;
        } else {
          x1 = x0 + r.width * f;
          u1 = f;
        }
      } else if (image.fillOrigin == 1) {
        y0 = y1 - r.height * f;
        v1 = f;
      } else {
        y1 = y0 + r.height * f;
        v0 = 1.0f - f;
      }
      const Vector2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0})};
      SdlDraw::Quad(list, st.texture, corners, u0, v0, u1, v1, color, height);
      return;
    }
    if (st.border > 0.0f) {
      DrawSliced(st, r, m, color);
      return;
    }
    const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                                m.Apply({r.x + r.width, r.y})};
    SdlDraw::Quad(list, st.texture, corners, 0, 0, 1, 1, color, height);
  }

  void DrawCanvases() {
    gui::Canvas::ForceUpdateCanvases();
    gui::Canvas::BuildDrawList(items);
    for (const gui::UIDrawItem& item : items) {
      if (item.hasClip && (item.clip.width <= 0.0f || item.clip.height <= 0.0f)) continue;
      SetClip(item);
      if (auto* image = engine::ComponentCast<gui::Image>(static_cast<const engine::Component*>(item.graphic))) DrawImage(*image, item.alpha);
      else if (auto* label = engine::ComponentCast<gui::Text>(static_cast<const engine::Component*>(item.graphic))) text->Draw(*label, item.alpha, height, list);
    }
  }

  // Records the frame, then draws only the rectangles where it differs from the frame already on the
  // surface (nothing when they are the same); the whole frame when the two cannot be compared or most of it
  // changed.
  void Render(engine::Engine& engine) {
    UpdateSize();
    RefreshRuntimeSprites();
    engine::Camera* camera = engine::Camera::Main();
    const engine::Color background = camera ? camera->backgroundColor : engine::Color::Black();
    list.Clear();
    if (camera) DrawWorld(engine, *camera);
    DrawCanvases();
    list.Finish();

    // A window's own back buffer is not kept between frames: only the frame texture or the offscreen
    // surface still holds the last frame.
    const bool comparable = shownValid && !(window && !frame) && background == shownBackground && width == shownWidth &&
                            height == shownHeight && text->TexturesDropped() == shownTexturesDropped;
    bool whole = !comparable;
    damage.Reset(width, height);
    if (!whole) DrawList::Damage(list, shown, damage);
    const long area = static_cast<long>(width) * height;
    const long damaged = whole ? area : damage.Area();
    if (!whole && 4L * damaged > 3L * area) whole = true;  // one pass over everything is as quick
    if (frame) SDL_SetRenderTarget(renderer, frame);
    const std::size_t first = Backdrop(comparable, background);
    backdropUsed = first;
    if (whole) {
      if (first > 0) CopyBackdrop(nullptr);
      else Clear(background);
      list.Replay(renderer, nullptr, scaled.get(), meshes.get(), first);
      redrawnPixels = area;
    } else if (damaged > 0) {
      const SDL_Color s = SdlDraw::ToSdl(background);
      // The rectangles do not overlap, so every pixel in them is cleared and drawn exactly once.
      for (const SDL_Rect& r : damage.Rectangles()) {
        if (first > 0) {
          CopyBackdrop(&r);
        } else {
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, 255);
          SDL_RenderFillRect(renderer, &r);
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        list.Replay(renderer, &r, scaled.get(), meshes.get(), first);
      }
      redrawnPixels = damaged;
    } else {
      redrawnPixels = 0;
    }
    std::swap(list, shown);
    shownValid = true;
    shownBackground = background;
    shownWidth = width;
    shownHeight = height;
    shownTexturesDropped = text->TexturesDropped();
    if (window) {
      if (frame) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect shown = Letterbox();
        SDL_RenderCopy(renderer, frame, nullptr, &shown);
      }
      SDL_RenderPresent(renderer);
    } else {
      SDL_RenderFlush(renderer);
    }
    text->EndFrame();
    scaled->EndFrame();
    meshes->EndFrame();
    ++frames;
  }

  // How many of the frame's first items the backdrop holds, drawn over the background (0 when there is
  // none to use): it is kept while frames start with the same items and laid down again once their start
  // has stayed the same for a few frames. A redraw then copies it and draws only the items after.
  std::size_t Backdrop(bool comparable, engine::Color background) {
    constexpr std::size_t kWorthItems = 8;
    constexpr int kSteadyFrames = 3;
    // Its textures or its background may be gone; or the frame no longer starts with what it holds.
    if (!comparable || (backdropItems > 0 && DrawList::CommonStart(list, backdropList) < backdropItems)) backdropItems = 0;
    const std::size_t steady = comparable ? DrawList::CommonStart(list, shown) : 0;
    if (steady < kWorthItems) {
      steadyFrames = 0;
    } else {
      steadyStart = steadyFrames == 0 ? steady : std::min(steadyStart, steady);
      ++steadyFrames;
    }
    if (backdropItems == 0 && steadyFrames >= kSteadyFrames && backdropUsable) LayBackdrop(background, steadyStart);
    return backdropItems;
  }

  void LayBackdrop(engine::Color background, std::size_t items) {
    if (backdrop && (backdropWidth != width || backdropHeight != height)) {
      SDL_DestroyTexture(backdrop);
      backdrop = nullptr;
    }
    if (!backdrop) {
      backdrop = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
      if (!backdrop) {
        backdropUsable = false;  // drawn without one from now on
        return;
      }
      // Copied pixel for pixel: no blending, no smoothing.
      SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(backdrop, SDL_ScaleModeNearest);
      backdropWidth = width;
      backdropHeight = height;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, backdrop);
    SDL_RenderSetClipRect(renderer, nullptr);
    Clear(background);
    // Mesh copies blend straight onto the offscreen surface: the backdrop takes the meshes' triangles, which
    // give the same pixels.
    list.Replay(renderer, nullptr, scaled.get(), nullptr, 0, items);
    SDL_SetRenderTarget(renderer, target);
    backdropList = list;
    backdropItems = items;
  }

  void CopyBackdrop(const SDL_Rect* r) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, backdrop, r, r);
  }

  bool Read(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    if (window && !frame) {
      core::Log::Error("Renderer: the last frame cannot be read back on this display");
      return false;
    }
    if (frame) SDL_SetRenderTarget(renderer, frame);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const int ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    if (frame) SDL_SetRenderTarget(renderer, nullptr);
    if (ok != 0) {
      core::Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
      return false;
    }
    w = width;
    h = height;
    return true;
  }

  Vector2 MouseToScreen(float x, float y) const {
    if (!window) return {x, static_cast<float>(height) - y};
    const SDL_Rect shown = Letterbox();
    const float density = OutputPerWindowPoint();
    const float sx = static_cast<float>(width) / static_cast<float>(shown.w);
    const float sy = static_cast<float>(height) / static_cast<float>(shown.h);
    return {(x * density - static_cast<float>(shown.x)) * sx, static_cast<float>(height) - (y * density - static_cast<float>(shown.y)) * sy};
  }

  Vector2 ScreenToMouse(Vector2 screen) const {
    if (!window) return {screen.x, static_cast<float>(height) - screen.y};
    const SDL_Rect shown = Letterbox();
    const float density = OutputPerWindowPoint();
    const float x = static_cast<float>(shown.x) + screen.x * static_cast<float>(shown.w) / static_cast<float>(width);
    const float y = static_cast<float>(shown.y) + (static_cast<float>(height) - screen.y) * static_cast<float>(shown.h) / static_cast<float>(height);
    return {x / density, y / density};
  }

  void Pump(engine::Engine& engine) {
    engine::InputSystem& input = engine.Input();
    // Many motions arrive per frame: only the latest before each press or release matters.
    bool pendingMove = false;
    Vector2 move;
    auto flushMove = [&] {
      if (pendingMove) input.QueuePointer(engine::PointerPhase::Move, move, 0);
      pendingMove = false;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          shownValid = false;  // the kept frame is lost
          break;
        case SDL_MOUSEMOTION:
          pendingMove = true;
          move = MouseToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          flushMove();
          input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? engine::PointerPhase::Down : engine::PointerPhase::Up,
                             MouseToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (e.key.repeat) break;
          if (auto key = MapKey(e.key.keysym.sym)) input.QueueKey(*key, e.type == SDL_KEYDOWN);
          break;
        case SDL_TEXTINPUT:
          if (gui::EventSystem* es = gui::EventSystem::Current()) es->ReceiveText(e.text.text);
          break;
        default:
          break;
      }
    }
    flushMove();
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const RenderSettings& settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    core::Log::Error(std::string("Renderer: no window can be opened (") + SDL_GetError() + "); run headless");
    return nullptr;
  }
  impl->videoStarted = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // As tall as the display allows (never above the reference size), at the reference aspect.
  const int referenceWidth = std::max(1, settings.referenceWidth);
  const int referenceHeight = std::max(1, settings.referenceHeight);
  int windowHeight = referenceHeight;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    windowHeight = std::clamp(static_cast<int>(static_cast<float>(usable.h) * settings.displayShare), 160, referenceHeight);
  const int windowWidth = std::max(1, windowHeight * referenceWidth / referenceHeight);
  impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    core::Log::Error(std::string("Renderer: cannot open a window (") + SDL_GetError() + "); run headless");
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) {
    core::Log::Error(std::string("Renderer: cannot draw in the window (") + SDL_GetError() + "); run headless");
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  SDL_StartTextInput();
  if (!impl->Finish()) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, const RenderSettings& settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl->surface) {
    core::Log::Error(std::string("Renderer: cannot make an offscreen surface (") + SDL_GetError() + ")");
    return nullptr;
  }
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    core::Log::Error(std::string("Renderer: cannot draw offscreen (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  if (!impl->Finish()) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Render(engine::Engine& engine) { _impl->Render(engine); }

void SdlRenderer::PumpEvents(engine::Engine& engine) {
  if (!_impl->window) return;
  // The game asks for an awake screen while it runs; the desktop's screen saver follows that wish.
  const bool keepAwake = engine::Screen::SleepTimeout() == engine::Screen::NeverSleep;
  if (keepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    if (keepAwake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
  _impl->Pump(engine);
}

bool SdlRenderer::QuitRequested() const { return _impl->quit; }

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) { return _impl->Read(rgba, width, height); }

Rgba SdlRenderer::PixelAt(int x, int y) {
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h) || x < 0 || y < 0 || x >= w || y >= h) return {};
  const std::size_t at = (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
  Bitmap image;
  if (!ReadPixels(image.rgba, image.width, image.height)) return false;
  // The frame is opaque whatever the blending left in the alpha channel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  std::string error;
  if (!Png::Write(path, image, &error)) {
    core::Log::Error("Screenshot " + path.string() + ": " + error);
    return false;
  }
  core::Log::Info("Screenshot written to " + path.string());
  return true;
}

engine::Vector2 SdlRenderer::WindowToScreen(float x, float y) const { return _impl->MouseToScreen(x, y); }
engine::Vector2 SdlRenderer::ScreenToWindow(engine::Vector2 screen) const { return _impl->ScreenToMouse(screen); }

int SdlRenderer::Width() const { return _impl->width; }
int SdlRenderer::Height() const { return _impl->height; }
bool SdlRenderer::IsOffscreen() const { return _impl->window == nullptr; }
bool SdlRenderer::HasFont() const { return _impl->text && _impl->text->HasFont(); }
long SdlRenderer::FramesDrawn() const { return _impl->frames; }
long SdlRenderer::LastFrameRedrawnPixels() const { return _impl->redrawnPixels; }
std::size_t SdlRenderer::LastFrameBackdropItems() const { return _impl->backdropUsed; }
const SpriteCatalogue& SdlRenderer::Catalogue() const { return _impl->catalogue; }

void SdlRenderer::SetCatalogue(SpriteCatalogue catalogue) {
  _impl->DropSprites();
  _impl->catalogue = std::move(catalogue);
}

}  // namespace tilvane::render
