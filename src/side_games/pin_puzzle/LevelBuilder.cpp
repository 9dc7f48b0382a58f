#include "side_games/pin_puzzle/LevelBuilder.h"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "side_games/pin_puzzle/BarrierController.h"
#include "side_games/pin_puzzle/BombController.h"
#include "side_games/pin_puzzle/FanController.h"
#include "side_games/pin_puzzle/FloatingPlatformController.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/ItemPusher.h"
#include "side_games/pin_puzzle/ItemSpawner.h"
#include "side_games/pin_puzzle/LevelBoundaryController.h"
#include "side_games/pin_puzzle/LevelContext.h"
#include "side_games/pin_puzzle/LevelManager.h"
#include "side_games/pin_puzzle/PhysicsBody.h"
#include "side_games/pin_puzzle/PinController.h"
#include "side_games/pin_puzzle/PortalController.h"
#include "side_games/pin_puzzle/SpinnerController.h"
#include "side_games/pin_puzzle/WeightTriggeredMover.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

engine::Color ToColor(const ColorSpec& c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T& Add(GameObject& go, LevelContext& context) {
  T& piece = go.AddComponent<T>();
  piece.Bind(context);
  return piece;
}

engine::SpriteRenderer& Sprite(GameObject& parent, const char* name, const std::string& sprite, Vector2 size,
                               engine::Color color, int order, Vector2 at = {}, float rotation = 0.0f) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition({at.x, at.y, 0.0f});
  go.transform().SetLocalRotation(rotation);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.color = color;
  renderer.sortingLayerName = "Default";
  renderer.sortingOrder = order;
  return renderer;
}

PhysicsBody& Body(GameObject& go, LevelContext& context, physics::BodyType type, bool bullet = false) {
  PhysicsBody& body = Add<PhysicsBody>(go, context);
  body.Create(type, bullet);
  return body;
}

engine::BoxCollider2D& HitArea(GameObject& go, Vector2 size, Vector2 offset = {}) {
  auto& hit = go.AddComponent<engine::BoxCollider2D>();
  hit.size = size;
  hit.offset = offset;
  return hit;
}

Vector2 SizeOr(const PieceSpec& spec, Vector2 fallback) { return spec.size.value_or(fallback); }

struct Built {
  std::map<std::string, GameObject*> byName;
  std::vector<std::pair<const PieceSpec*, GameObject*>> pieces;

  template <class T>
  T* Named(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second->GetComponent<T>();
  }
  BlockingPins Blocking(const BlockingPinsSpec& spec) const {
    BlockingPins pins;
    for (const std::string& n : spec.fadeAwayPins) pins.fadeAwayPins.push_back(Named<FadeAwayPinController>(n));
    for (const TogglePinDependencySpec& d : spec.togglePins) pins.togglePins.push_back({Named<TogglePinController>(d.togglePin), d.open});
    for (const std::string& n : spec.teleportingPins) pins.teleportingPins.push_back(Named<TeleportingPinController>(n));
    return pins;
  }
};

void BuildBarrier(const PieceSpec& spec, GameObject& go, LevelContext& context) {
  PhysicsBody& body = Body(go, context, physics::BodyType::Static);
  auto& barrier = Add<BarrierController>(go, context);
  barrier.localPoints = spec.points;
  barrier.color = ToColor(spec.color);
  barrier.lineWidth = spec.lineWidth;
  barrier.colliderLeftWidth = spec.colliderLeftWidth;
  barrier.colliderRightWidth = spec.colliderRightWidth;
  barrier.continuous = spec.continuous;
  barrier.mirrorHorizontally = spec.mirrorHorizontally;
  barrier.mirrorVertically = spec.mirrorVertically;
  barrier.endVertices = spec.endVertices;
  barrier.polygonCollider = &body.AddPolygon({}, {.friction = 0.5f});
  if (spec.spike) Add<SpikeController>(go, context);
  // The strip as the window draws it: one bar per segment with round joints.
  const std::size_t n = spec.points.size();
  const std::size_t segments = spec.continuous ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector2 a = spec.points[i], b = spec.points[(i + 1) % n];
    const Vector2 d = b - a;
    Sprite(go, "Segment", "white", {d.Magnitude(), spec.lineWidth}, ToColor(spec.color), 1, (a + b) * 0.5f,
           std::atan2(d.y, d.x) * kDegrees);
  }
  for (Vector2 p : spec.points) Sprite(go, "Joint", "circle", {spec.lineWidth, spec.lineWidth}, ToColor(spec.color), 1, p);
}

void BuildPin(const PieceSpec& spec, GameObject& go, LevelContext& context) {
  PinController* pin = nullptr;
  if (spec.kind == "FadeAwayPin") pin = &Add<FadeAwayPinController>(go, context);
  else if (spec.kind == "SpringyPin") pin = &Add<SpringyPinController>(go, context);
  else if (spec.kind == "TogglePin") pin = &Add<TogglePinController>(go, context);
  else if (spec.kind == "TeleportingPin") pin = &Add<TeleportingPinController>(go, context);
  else pin = &Add<SlidingPinController>(go, context);
  pin->pinLength = spec.pinLength;
  pin->pinHandleOffset = spec.pinHandleOffset;
  pin->pinBodyPositionOffset = spec.pinBodyPositionOffset;
  GameObject& moving = GameObject::Create("Moving", &go.transform());
  pin->pinLocalTransform = &moving.transform();
  const float length = spec.pinLength + spec.pinHandleOffset > 0.0f ? spec.pinLength + spec.pinHandleOffset : 1.0f;
  const Vector2 shaftCentre{0.0f, spec.pinHandleOffset - length / 2.0f};
  PhysicsBody& body = Body(moving, context, physics::BodyType::Kinematic);
  pin->colliders.push_back(&body.AddBox({spec.pinWidth, length}, {.offset = shaftCentre, .friction = 0.2f}));
  auto& input = Add<InputController>(moving, context);
  HitArea(moving, {std::max(spec.pinWidth, 0.35f), length + 0.4f}, {0.0f, shaftCentre.y + 0.2f});
  pin->inputController = &input;
  const engine::Color shaftColor{0.85f, 0.87f, 0.9f, 1.0f};
  auto& shaft = Sprite(moving, "Body", "white", {spec.pinWidth, 1.0f}, shaftColor, 3);
  auto& handle = Sprite(moving, "Handle", "circle", {0.32f, 0.32f}, {0.95f, 0.75f, 0.2f, 1.0f}, 4);
  auto& glow = Sprite(moving, "Glow", "circle", {0.5f, 0.5f}, {1.0f, 1.0f, 0.6f, 0.0f}, 2);
  pin->pinBodyTransforms.push_back(&shaft.transform());
  pin->pinHandleTransforms.push_back(&handle.transform());
  pin->pinHandleTransforms.push_back(&glow.transform());
  pin->spriteRenderers = {&shaft, &handle};
  pin->glowSpriteRenderers = {&glow};
  if (auto* toggle = dynamic_cast<TogglePinController*>(pin)) toggle->isOpen = spec.isOpen;
  if (auto* teleporting = dynamic_cast<TeleportingPinController*>(pin)) teleporting->appeared = spec.appeared;
  if (auto* sliding = dynamic_cast<SlidingPinController*>(pin)) {
    sliding->slidingLine = spec.slidingLine;
    sliding->positionIndex = spec.positionIndex;
    sliding->positionOffset = spec.positionOffset;
    sliding->slidingDeltaLimit = spec.slidingDeltaLimit;
    const Vector2 area = spec.pushAreaSize.value_or(Vector2{spec.pinWidth + 0.1f, length});
    sliding->pushArea = &body.AddBox(area, {.offset = shaftCentre, .isTrigger = true});
  }
}

void BuildPiece(const PieceSpec& spec, GameObject& go, LevelContext& context) {
  const std::string& kind = spec.kind;
  const engine::Color color = ToColor(spec.color);
  if (kind == "LevelBoundary") {
    Add<LevelBoundaryController>(go, context).size = SizeOr(spec, {2.0f, 2.0f});
  } else if (kind == "Background") {
    go.AddComponent<engine::SpriteRenderer>().sprite = "level_background";
    go.GetComponent<engine::SpriteRenderer>()->sortingOrder = -10;
    Add<LevelBackgroundController>(go, context);
  } else if (kind == "Barrier") {
    BuildBarrier(spec, go, context);
  } else if (kind == "Zone" || kind == "DisappearZone") {
    const Vector2 size = SizeOr(spec, {1.0f, 1.0f});
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    physics::Collider& area = body.AddBox(size, {.isTrigger = true});
    Sprite(go, "Area", "white", size, {color.r, color.g, color.b, 0.25f}, 0);
    if (kind == "Zone") {
      auto& zone = Add<ZoneController>(go, context);
      zone.area = &area;
      zone.targetItems = spec.targetItems;
      zone.loseItems = spec.loseItems;
      zone.loseItemsStayDuration = spec.loseItemsStayDuration;
      zone.loseOnOtherItemEnter = spec.loseOnOtherItemEnter;
      zone.loseOnBombEnter = spec.loseOnBombEnter;
      zone.requiredTargetFraction = spec.requiredTargetFraction;
      zone.requiredLoseFraction = spec.requiredLoseFraction;
    } else {
      Add<DisappearZoneController>(go, context);
    }
  } else if (kind == "Item") {
    if (context.itemFactory) {
      ItemController* item = context.itemFactory(spec.itemTemplate, &go.transform());
      if (item == nullptr) throw TemplateError(spec.name.empty() ? kind : spec.name, "template", "no item template \"" + spec.itemTemplate + "\"");
    }
  } else if (kind == "InitialItemSpawner" || kind == "ItemBox") {
    ItemSpawner* spawner = nullptr;
    if (kind == "ItemBox") {
      auto& box = Add<ItemBoxController>(go, context);
      const Vector2 size = SizeOr(spec, {0.5f, 0.5f});
      box.body = &Body(go, context, physics::BodyType::Dynamic, true);
      box.collider = &box.body->AddBox(size, {.friction = 0.4f});
      auto& look = Sprite(go, "Box", "white", size, {0.62f, 0.42f, 0.22f, 1.0f}, 2);
      box.explosionActivationTargets.push_back({&look.gameObject(), false});
      spawner = &box;
    } else {
      spawner = &Add<InitialItemSpawner>(go, context);
    }
    spawner->itemType = spec.itemType;
    spawner->itemsToSpawn = spec.itemsToSpawn;
    spawner->radius = spec.radius;
    spawner->count = spec.count;
  } else if (kind == "Bomb") {
    auto& bomb = Add<BombController>(go, context);
    bomb.body = &Body(go, context, physics::BodyType::Dynamic, true);
    const float r = spec.radius > 0.0f ? spec.radius : 0.15f;
    bomb.collider = &bomb.body->AddCircle(r, {.friction = 0.3f});
    bomb.discardArea = &bomb.body->AddCircle(spec.discardRadius, {.density = 0.0f, .isTrigger = true});
    bomb.impactArea = &bomb.body->AddCircle(spec.impactRadius, {.density = 0.0f, .isTrigger = true});
    bomb.discardRadius = spec.discardRadius;
    bomb.impactRadius = spec.impactRadius;
    bomb.impactForce = spec.impactForce;
    bomb.explosionDelay = spec.explosionDelay;
    bomb.bombSpriteRenderer = &Sprite(go, "Sprite", "bomb", {2 * r, 2 * r}, engine::Color::White(), 5);
    auto& effect = Sprite(go, "Explosion", "circle", {2 * spec.discardRadius, 2 * spec.discardRadius}, {1.0f, 0.6f, 0.1f, 0.6f}, 6);
    effect.gameObject().SetActive(false);
    bomb.explosionEffectObject = &effect.gameObject();
  } else if (kind == "Spike") {
    const Vector2 size = SizeOr(spec, {0.5f, 0.2f});
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    body.AddBox(size);
    Add<SpikeController>(go, context);
    Sprite(go, "Spike", "white", size, {0.6f, 0.6f, 0.65f, 1.0f}, 1);
  } else if (kind == "Fan") {
    auto& fan = Add<FanController>(go, context);
    fan.areaSize = spec.areaSize;
    fan.pushIntensity = spec.pushIntensity;
    fan.isTurnedOn = spec.isTurnedOn;
    fan.toggleOnClick = spec.toggleOnClick;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    fan.area = &body.AddBox(spec.areaSize, {.offset = {0.0f, spec.areaSize.y / 2.0f}, .isTrigger = true});
    fan.inputController = &Add<InputController>(go, context);
    HitArea(go, {0.6f, 0.4f});
    Sprite(go, "Fan", "white", {0.6f, 0.3f}, {0.3f, 0.5f, 0.8f, 1.0f}, 2);
    fan.turnedOnObject = &Sprite(go, "Wind", "white", spec.areaSize, {0.7f, 0.9f, 1.0f, 0.2f}, 0, {0.0f, spec.areaSize.y / 2.0f}).gameObject();
  } else if (kind == "Pusher") {
    auto& pusher = Add<ItemPusher>(go, context);
    pusher.size = SizeOr(spec, {1.0f, 1.0f});
    pusher.acceleration = spec.acceleration;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    pusher.box = &body.AddBox(pusher.size, {.isTrigger = true});
    Sprite(go, "Pusher", "white", pusher.size, {0.4f, 0.9f, 0.4f, 0.3f}, 0);
  } else if (kind == "Portal") {
    auto& portal = Add<PortalController>(go, context);
    portal.spawnRadius = spec.spawnRadius;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    const float r = spec.radius > 0.0f ? spec.radius : 0.3f;
    portal.trigger = &body.AddCircle(r, {.isTrigger = true});
    Sprite(go, "Portal", "circle", {2 * r, 2 * r}, {0.6f, 0.3f, 0.9f, 0.6f}, 0);
  } else if (kind == "Spinner") {
    auto& spinner = Add<SpinnerController>(go, context);
    spinner.speed = spec.speed;
    spinner.clockwise = spec.clockwise;
    spinner.toggleDirectionOnClick = spec.toggleDirectionOnClick;
    spinner.size = SizeOr(spec, {1.0f, 1.0f}).x;
    GameObject& blade = GameObject::Create("Blade", &go.transform());
    spinner.spinningTransform = &blade.transform();
    PhysicsBody& body = Body(blade, context, physics::BodyType::Kinematic);
    const float s = spinner.size > 0.0f ? spinner.size : 1.0f;
    body.AddBox({s, 0.1f});
    physics::Collider& above = body.AddBox({s, 0.4f}, {.offset = {0.0f, 0.25f}, .isTrigger = true});
    physics::Collider& below = body.AddBox({s, 0.4f}, {.offset = {0.0f, -0.25f}, .isTrigger = true});
    spinner.clockwisePushAreas = {&above, &below};
    spinner.counterClockwisePushAreas = {&above, &below};
    spinner.inputController = &Add<InputController>(go, context);
    HitArea(go, {0.5f, 0.5f});
    Sprite(blade, "Blade", "white", {s, 0.1f}, {0.8f, 0.5f, 0.3f, 1.0f}, 2);
  } else if (kind == "FloatingPlatform" || kind == "WeightTriggeredMover") {
    const Vector2 size = SizeOr(spec, {1.0f, 0.1f});
    GameObject& platform = GameObject::Create("Platform", &go.transform());
    platform.transform().SetLocalPosition({spec.emptyPosition.x, spec.emptyPosition.y, 0.0f});
    Body(platform, context, physics::BodyType::Kinematic).AddBox(size, {.friction = 0.5f});
    Sprite(platform, "Platform", "white", size, color, 1);
    if (kind == "FloatingPlatform") {
      auto& floating = Add<FloatingPlatformController>(go, context);
      floating.targetTransform = &platform.transform();
      floating.origin = {spec.emptyPosition.x, spec.emptyPosition.y, 0.0f};
      floating.floatingDirection = {spec.floatingDirection.x, spec.floatingDirection.y, 0.0f};
      floating.offset = spec.offset;
      floating.speed = spec.speed;
      floating.timeOffset = spec.timeOffset;
    } else {
      auto& mover = Add<WeightTriggeredMover>(go, context);
      mover.moveTargets.push_back({&platform.transform(), {spec.emptyPosition.x, spec.emptyPosition.y, 0.0f},
                                   {spec.fullPosition.x, spec.fullPosition.y, 0.0f}});
      mover.springSpeed = spec.springSpeed;
      mover.maxSpeed = spec.maxSpeed;
    }
  } else {
    BuildPin(spec, go, context);
  }
}

void Link(const PieceSpec& spec, GameObject& go, const Built& built) {
  if (auto* pin = go.GetComponent<FadeAwayPinController>()) pin->blockingPins = built.Blocking(spec.blockingPins);
  if (auto* pin = go.GetComponent<TogglePinController>()) {
    pin->blockingPinsToOpen = built.Blocking(spec.blockingPinsToOpen);
    pin->blockingPinsToClose = built.Blocking(spec.blockingPinsToClose);
  }
  if (auto* pin = go.GetComponent<TeleportingPinController>()) {
    pin->blockingPins = built.Blocking(spec.blockingPins);
    pin->nextPin = built.Named<TeleportingPinController>(spec.nextPin);
  }
  if (auto* zone = go.GetComponent<DisappearZoneController>()) zone->zoneController = built.Named<ZoneController>(spec.zone);
  if (auto* portal = go.GetComponent<PortalController>()) portal->nextPortal = built.Named<PortalController>(spec.nextPortal);
  if (auto* floating = go.GetComponent<FloatingPlatformController>()) floating->disableZone = built.Named<ZoneController>(spec.disableZone);
  if (auto* mover = go.GetComponent<WeightTriggeredMover>()) mover->zone = built.Named<ZoneController>(spec.zone);
}

}  // namespace

GameObject& LevelBuilder::Build(const LevelTemplate& level, LevelContext& context, engine::Transform* parent,
                                ILevelResults* results) {
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& root = GameObject::Create(level.name.empty() ? "Level" : level.name, parent);
  Add<LevelManager>(root, context).results = results;
  Built built;
  for (const PieceSpec& spec : level.pieces) {
    GameObject& go = GameObject::Create(spec.name.empty() ? spec.kind : spec.name, &root.transform());
    go.transform().SetLocalPosition({spec.position.x, spec.position.y, 0.0f});
    go.transform().SetLocalRotation(spec.rotation);
    if (!spec.name.empty()) built.byName[spec.name] = &go;
    built.pieces.push_back({&spec, &go});
    BuildPiece(spec, go, context);
  }
  for (const auto& [spec, go] : built.pieces) Link(*spec, *go, built);
  return root;
}

ItemController& LevelBuilder::BuildItem(const ItemTemplate& t, LevelContext& context, engine::Transform* parent,
                                        const std::string& name) {
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& go = GameObject::Create(name, parent);
  auto& item = Add<ItemController>(go, context);
  item.itemType = t.itemType;
  item.state = t.state;
  item.transitions = t.transitions;
  item.body = &Body(go, context, physics::BodyType::Dynamic, true);
  item.collider = &item.body->AddCircle(t.radius, {.density = t.density, .friction = t.friction, .restitution = t.restitution});
  for (std::size_t i = 0; i < t.states.size(); ++i) {
    const ItemStateSpec& s = t.states[i];
    auto& look = Sprite(go, "State", s.sprite.empty() ? "circle" : s.sprite, {2 * t.radius, 2 * t.radius}, ToColor(s.color), 5);
    look.gameObject().SetActive(static_cast<int>(i) == t.state);
    item.states.push_back({{&look.gameObject()}, s.colliderEnabled, s.physicsEnabled});
  }
  return item;
}

}  // namespace tilvane::side_games::pin_puzzle
