/*
 * Turns level and item templates into game objects with physics, sprites and controllers. Build
 * works in two passes: BuildPiece creates an object for each record and fills in its controller,
 * then Link resolves the names by which pieces refer to one another, once all of them exist.
 * Controllers sit on the piece's own object, where Link looks for them, while parts that move or
 * are switched separately become children. BuildItem makes a single item in the same style. Both
 * hold an activation batch, because controllers get their fields only after they have been added.
 */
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

// Sprite rotations are in degrees while std::atan2 returns radians: 1.5708 becomes 90.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

engine::Color ToColor(const ColorRecord& c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T& Add(GameObject& go, LevelContext& context) {
  // Binding follows creation directly, so a piece has its context before anything else is done
  // with it.
  T& piece = go.AddComponent<T>();
  piece.Bind(context);
  return piece;
}

engine::SpriteRenderer& Sprite(GameObject& parent, const char* name, const std::string& sprite, Vector2 size,
                               engine::Color color, int order, Vector2 at = {}, float rotation = 0.0f) {
  // Each sprite gets a child object of its own, so it can be placed, turned or switched off
  // without touching the parent's body and controllers.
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

Vector2 SizeOr(const PieceRecord& piece, Vector2 fallback) { return piece.size.value_or(fallback); }

// Bookkeeping for one Build call. The record pointers refer to elements of the level's `pieces`,
// so that vector must stay unchanged until linking is done.
struct Built {
  std::map<std::string, GameObject*> byName;
  std::vector<std::pair<const PieceRecord*, GameObject*>> pieces;

  template <class T>
  T* Named(const std::string& name) const {
    // An empty name means no reference. An unknown name, or an object without a T, gives null as
    // well.
    if (name.empty()) return nullptr;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second->GetComponent<T>();
  }
  BlockingPins Blocking(const BlockingPinsRecord& blocking) const {
    BlockingPins pins;
    // An unresolved name adds a null entry instead of being dropped, so the list keeps the
    // record's length and order.
    for (const std::string& n : blocking.fadeAwayPins) pins.fadeAwayPins.push_back(Named<FadeAwayPinController>(n));
    for (const TogglePinDependencyRecord& d : blocking.togglePins) pins.togglePins.push_back({Named<TogglePinController>(d.togglePin), d.open});
    for (const std::string& n : blocking.teleportingPins) pins.teleportingPins.push_back(Named<TeleportingPinController>(n));
    return pins;
  }
};

void BuildBarrier(const PieceRecord& piece, GameObject& go, LevelContext& context) {
  PhysicsBody& body = Body(go, context, physics::BodyType::Static);
  auto& barrier = Add<BarrierController>(go, context);
  barrier.localPoints = piece.points;
  barrier.color = ToColor(piece.color);
  barrier.lineWidth = piece.lineWidth;
  barrier.colliderLeftWidth = piece.colliderLeftWidth;
  barrier.colliderRightWidth = piece.colliderRightWidth;
  barrier.continuous = piece.continuous;
  barrier.mirrorHorizontally = piece.mirrorHorizontally;
  barrier.mirrorVertically = piece.mirrorVertically;
  barrier.endVertices = piece.endVertices;
  // The polygon starts without points; the barrier receives it together with the local points and
  // widths that describe the outline.
  barrier.polygonCollider = &body.AddPolygon({}, {.friction = 0.5f});
  // The marker goes on the object that carries the body, because boxes look for it through the
  // collider they hit.
  if (piece.spike) Add<SpikeController>(go, context);
  // The strip as the window draws it: one bar per segment with round joints.
  const std::size_t n = piece.points.size();
  // A closed barrier has one more segment, from the last point back to the first: 4 points give 4
  // segments closed and 3 open. The test for n > 0 keeps the unsigned n - 1 from wrapping on an
  // empty list.
  const std::size_t segments = piece.continuous ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector2 a = piece.points[i], b = piece.points[(i + 1) % n];
    // The bar is centred between its points and turned along them: from (0, 0) to (0, 2) it is 2
    // long, lies at (0, 1) and is turned by 90 degrees.
    const Vector2 d = b - a;
    Sprite(go, "Segment", "white", {d.Magnitude(), piece.lineWidth}, ToColor(piece.color), 1, (a + b) * 0.5f,
           std::atan2(d.y, d.x) * kDegrees);
  }
  // Circles as wide as the line fill the gaps that turned bars leave at the corners and round off
  // open ends.
  for (Vector2 p : piece.points) Sprite(go, "Joint", "circle", {piece.lineWidth, piece.lineWidth}, ToColor(piece.color), 1, p);
}

// The controller stays on the piece's object, while body, input and sprites go on the child
// "Moving", so the pin can slide without shifting its own origin.
void BuildPin(const PieceRecord& piece, GameObject& go, LevelContext& context) {
  PinController* pin = nullptr;
  // The kinds are tested by name, and whatever matches none of them becomes a sliding pin.
  if (piece.kind == "FadeAwayPin") pin = &Add<FadeAwayPinController>(go, context);
  else if (piece.kind == "SpringyPin") pin = &Add<SpringyPinController>(go, context);
  else if (piece.kind == "TogglePin") pin = &Add<TogglePinController>(go, context);
  else if (piece.kind == "TeleportingPin") pin = &Add<TeleportingPinController>(go, context);
  else pin = &Add<SlidingPinController>(go, context);
  pin->pinLength = piece.pinLength;
  pin->pinHandleOffset = piece.pinHandleOffset;
  pin->pinBodyPositionOffset = piece.pinBodyPositionOffset;
  GameObject& moving = GameObject::Create("Moving", &go.transform());
  pin->pinLocalTransform = &moving.transform();
  // The shaft reaches from pinHandleOffset down to -pinLength. With pinLength 2 and offset 0.5 it
  // is 2.5 long, centred at y = -0.75, and spans 0.5 to -2. A sum of zero or less falls back to
  // length 1, so the box never gets an empty or negative height.
  const float length = piece.pinLength + piece.pinHandleOffset > 0.0f ? piece.pinLength + piece.pinHandleOffset : 1.0f;
  const Vector2 shaftCentre{0.0f, piece.pinHandleOffset - length / 2.0f};
  PhysicsBody& body = Body(moving, context, physics::BodyType::Kinematic);
  pin->colliders.push_back(&body.AddBox({piece.pinWidth, length}, {.offset = shaftCentre, .friction = 0.2f}));
  auto& input = Add<InputController>(moving, context);
  // The touch area is at least 0.35 wide, so thin pins can still be hit. Its extra 0.4 of height
  // with the 0.2 shift all goes above the shaft, over the handle: in the example above it spans -2
  // to 0.9.
  HitArea(moving, {std::max(piece.pinWidth, 0.35f), length + 0.4f}, {0.0f, shaftCentre.y + 0.2f});
  pin->inputController = &input;
  const engine::Color shaftColor{0.85f, 0.87f, 0.9f, 1.0f};
  auto& shaft = Sprite(moving, "Body", "white", {piece.pinWidth, 1.0f}, shaftColor, 3);
  auto& handle = Sprite(moving, "Handle", "circle", {0.32f, 0.32f}, {0.95f, 0.75f, 0.2f, 1.0f}, 4);
  // Alpha 0 makes the glow invisible at first. It moves with the handle but is kept out of
  // `spriteRenderers`, so the pin can fade it separately.
  auto& glow = Sprite(moving, "Glow", "circle", {0.5f, 0.5f}, {1.0f, 1.0f, 0.6f, 0.0f}, 2);
  pin->pinBodyTransforms.push_back(&shaft.transform());
  pin->pinHandleTransforms.push_back(&handle.transform());
  pin->pinHandleTransforms.push_back(&glow.transform());
  pin->spriteRenderers = {&shaft, &handle};
  pin->glowSpriteRenderers = {&glow};
  // These options exist only on the derived controllers, hence the casts from the common base.
  if (auto* toggle = dynamic_cast<TogglePinController*>(pin)) toggle->isOpen = piece.isOpen;
  if (auto* teleporting = dynamic_cast<TeleportingPinController*>(pin)) teleporting->appeared = piece.appeared;
  if (auto* sliding = dynamic_cast<SlidingPinController*>(pin)) {
    sliding->slidingLine = piece.slidingLine;
    sliding->positionIndex = piece.positionIndex;
    sliding->positionOffset = piece.positionOffset;
    sliding->slidingDeltaLimit = piece.slidingDeltaLimit;
    // Without a recorded size the push area is 0.1 wider than the shaft, 0.05 on either side, so
    // it covers items resting against the pin. It belongs to the moving body and travels with it.
    const Vector2 area = piece.pushAreaSize.value_or(Vector2{piece.pinWidth + 0.1f, length});
    sliding->pushArea = &body.AddBox(area, {.offset = shaftCentre, .isTrigger = true});
  }
}

// Picks the parts by `kind` and reads just the record fields that kind uses. References to other
// pieces are left for Link.
void BuildPiece(const PieceRecord& piece, GameObject& go, LevelContext& context) {
  const std::string& kind = piece.kind;
  const engine::Color color = ToColor(piece.color);
  if (kind == "LevelBoundary") {
    Add<LevelBoundaryController>(go, context).size = SizeOr(piece, {2.0f, 2.0f});
  } else if (kind == "Background") {
    go.AddComponent<engine::SpriteRenderer>().sprite = "level_background";
    // Other sprites use orders 0 to 6, so this one stays behind them.
    go.GetComponent<engine::SpriteRenderer>()->sortingOrder = -10;
    Add<LevelBackgroundController>(go, context);
  } else if (kind == "Barrier") {
    BuildBarrier(piece, go, context);
  } else if (kind == "Zone" || kind == "DisappearZone") {
    const Vector2 size = SizeOr(piece, {1.0f, 1.0f});
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    // A trigger reports what is inside without blocking it, so items pass through the zone.
    physics::Collider& area = body.AddBox(size, {.isTrigger = true});
    // The record's own alpha is replaced by 0.25 so that items remain visible through the area.
    Sprite(go, "Area", "white", size, {color.r, color.g, color.b, 0.25f}, 0);
    if (kind == "Zone") {
      auto& zone = Add<ZoneController>(go, context);
      zone.area = &area;
      zone.targetItems = piece.targetItems;
      zone.loseItems = piece.loseItems;
      zone.loseItemsStayDuration = piece.loseItemsStayDuration;
      zone.loseOnOtherItemEnter = piece.loseOnOtherItemEnter;
      zone.loseOnBombEnter = piece.loseOnBombEnter;
      zone.requiredTargetFraction = piece.requiredTargetFraction;
      zone.requiredLoseFraction = piece.requiredLoseFraction;
    } else {
      Add<DisappearZoneController>(go, context);
    }
  } else if (kind == "Item") {
    // Without a factory the piece stays an empty object. With one, an unknown template stops the
    // build with an error, unlike ItemSpawner, which skips items it can't get.
    if (context.itemFactory) {
      ItemController* item = context.itemFactory(piece.itemTemplate, &go.transform());
      if (item == nullptr) throw TemplateError(piece.name.empty() ? kind : piece.name, "template", "no item template \"" + piece.itemTemplate + "\"");
    }
  } else if (kind == "InitialItemSpawner" || kind == "ItemBox") {
    // The base pointer lets both kinds share the field assignments after the branch.
    ItemSpawner* spawner = nullptr;
    if (kind == "ItemBox") {
      auto& box = Add<ItemBoxController>(go, context);
      const Vector2 size = SizeOr(piece, {0.5f, 0.5f});
      box.body = &Body(go, context, physics::BodyType::Dynamic, true);
      box.collider = &box.body->AddBox(size, {.friction = 0.4f});
      auto& look = Sprite(go, "Box", "white", size, {0.62f, 0.42f, 0.22f, 1.0f}, 2);
      // Breaking the box hides just its look. The box object must stay active, as spawned items
      // become its children.
      box.explosionActivationTargets.push_back({&look.gameObject(), false});
      spawner = &box;
    } else {
      spawner = &Add<InitialItemSpawner>(go, context);
    }
    spawner->itemType = piece.itemType;
    spawner->itemsToSpawn = piece.itemsToSpawn;
    spawner->radius = piece.radius;
    spawner->count = piece.count;
  } else if (kind == "Bomb") {
    auto& bomb = Add<BombController>(go, context);
    bomb.body = &Body(go, context, physics::BodyType::Dynamic, true);
    // A missing or non-positive radius falls back to 0.15; the sprite is then 0.3 wide, matching
    // the collider.
    const float r = piece.radius > 0.0f ? piece.radius : 0.15f;
    bomb.collider = &bomb.body->AddCircle(r, {.friction = 0.3f});
    // Zero density keeps both detection circles from adding mass, so the bomb's weight comes from
    // its solid circle and doesn't change with the blast radii.
    bomb.discardArea = &bomb.body->AddCircle(piece.discardRadius, {.density = 0.0f, .isTrigger = true});
    bomb.impactArea = &bomb.body->AddCircle(piece.impactRadius, {.density = 0.0f, .isTrigger = true});
    bomb.discardRadius = piece.discardRadius;
    bomb.impactRadius = piece.impactRadius;
    bomb.impactForce = piece.impactForce;
    bomb.explosionDelay = piece.explosionDelay;
    bomb.bombSpriteRenderer = &Sprite(go, "Sprite", "bomb", {2 * r, 2 * r}, engine::Color::White(), 5);
    // The effect's diameter is twice discardRadius, so it shows the reach of the discard area:
    // radius 1.5 gives 3. It stays inactive until the bomb switches it on.
    auto& effect = Sprite(go, "Explosion", "circle", {2 * piece.discardRadius, 2 * piece.discardRadius}, {1.0f, 0.6f, 0.1f, 0.6f}, 6);
    effect.gameObject().SetActive(false);
    bomb.explosionEffectObject = &effect.gameObject();
  } else if (kind == "Spike") {
    const Vector2 size = SizeOr(piece, {0.5f, 0.2f});
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    // Not a trigger: boxes and bombs must really collide with a spike for it to break them.
    body.AddBox(size);
    Add<SpikeController>(go, context);
    Sprite(go, "Spike", "white", size, {0.6f, 0.6f, 0.65f, 1.0f}, 1);
  } else if (kind == "Fan") {
    auto& fan = Add<FanController>(go, context);
    fan.areaSize = piece.areaSize;
    fan.pushIntensity = piece.pushIntensity;
    fan.isTurnedOn = piece.isTurnedOn;
    fan.toggleOnClick = piece.toggleOnClick;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    // Shifting by half the height makes the area begin at the fan and extend along its local up
    // direction: a height of 3 covers y = 0 to 3. The "Wind" sprite uses the same size and offset
    // and must be changed with it.
    fan.area = &body.AddBox(piece.areaSize, {.offset = {0.0f, piece.areaSize.y / 2.0f}, .isTrigger = true});
    fan.inputController = &Add<InputController>(go, context);
    HitArea(go, {0.6f, 0.4f});
    Sprite(go, "Fan", "white", {0.6f, 0.3f}, {0.3f, 0.5f, 0.8f, 1.0f}, 2);
    fan.turnedOnObject = &Sprite(go, "Wind", "white", piece.areaSize, {0.7f, 0.9f, 1.0f, 0.2f}, 0, {0.0f, piece.areaSize.y / 2.0f}).gameObject();
  } else if (kind == "Pusher") {
    auto& pusher = Add<ItemPusher>(go, context);
    pusher.size = SizeOr(piece, {1.0f, 1.0f});
    pusher.acceleration = piece.acceleration;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    // The trigger has the same size as the visible area, so what is seen is what pushes.
    pusher.box = &body.AddBox(pusher.size, {.isTrigger = true});
    Sprite(go, "Pusher", "white", pusher.size, {0.4f, 0.9f, 0.4f, 0.3f}, 0);
  } else if (kind == "Portal") {
    auto& portal = Add<PortalController>(go, context);
    portal.spawnRadius = piece.spawnRadius;
    PhysicsBody& body = Body(go, context, physics::BodyType::Static);
    const float r = piece.radius > 0.0f ? piece.radius : 0.3f;
    portal.trigger = &body.AddCircle(r, {.isTrigger = true});
    Sprite(go, "Portal", "circle", {2 * r, 2 * r}, {0.6f, 0.3f, 0.9f, 0.6f}, 0);
  } else if (kind == "Spinner") {
    auto& spinner = Add<SpinnerController>(go, context);
    spinner.speed = piece.speed;
    spinner.clockwise = piece.clockwise;
    spinner.toggleDirectionOnClick = piece.toggleDirectionOnClick;
    spinner.size = SizeOr(piece, {1.0f, 1.0f}).x;
    // Only the blade child turns. Input and touch area stay on the parent, so the spot to tap
    // doesn't rotate.
    GameObject& blade = GameObject::Create("Blade", &go.transform());
    spinner.spinningTransform = &blade.transform();
    PhysicsBody& body = Body(blade, context, physics::BodyType::Kinematic);
    const float s = spinner.size > 0.0f ? spinner.size : 1.0f;
    body.AddBox({s, 0.1f});
    // The blade is 0.1 thick, so its surface lies at 0.05. A band 0.4 high centred at 0.25 spans
    // 0.05 to 0.45 and starts exactly there; the lower band mirrors it.
    physics::Collider& above = body.AddBox({s, 0.4f}, {.offset = {0.0f, 0.25f}, .isTrigger = true});
    physics::Collider& below = body.AddBox({s, 0.4f}, {.offset = {0.0f, -0.25f}, .isTrigger = true});
    spinner.clockwisePushAreas = {&above, &below};
    spinner.counterClockwisePushAreas = {&above, &below};
    spinner.inputController = &Add<InputController>(go, context);
    HitArea(go, {0.5f, 0.5f});
    Sprite(blade, "Blade", "white", {s, 0.1f}, {0.8f, 0.5f, 0.3f, 1.0f}, 2);
  } else if (kind == "FloatingPlatform" || kind == "WeightTriggeredMover") {
    const Vector2 size = SizeOr(piece, {1.0f, 0.1f});
    // The platform is a child so that its controller can move it in the piece's local space while
    // the controller's own object stays put.
    GameObject& platform = GameObject::Create("Platform", &go.transform());
    platform.transform().SetLocalPosition({piece.emptyPosition.x, piece.emptyPosition.y, 0.0f});
    // Kinematic, so it carries items but neither gravity nor their weight moves it directly; its
    // controller does.
    Body(platform, context, physics::BodyType::Kinematic).AddBox(size, {.friction = 0.5f});
    Sprite(platform, "Platform", "white", size, color, 1);
    if (kind == "FloatingPlatform") {
      auto& floating = Add<FloatingPlatformController>(go, context);
      floating.targetTransform = &platform.transform();
      // The same point as the platform's starting position, so the floating motion is measured
      // from where it was built.
      floating.origin = {piece.emptyPosition.x, piece.emptyPosition.y, 0.0f};
      floating.floatingDirection = {piece.floatingDirection.x, piece.floatingDirection.y, 0.0f};
      floating.offset = piece.offset;
      floating.speed = piece.speed;
      floating.timeOffset = piece.timeOffset;
    } else {
      auto& mover = Add<WeightTriggeredMover>(go, context);
      // The two ends of travel for an empty and a full zone. The zone itself is set in Link.
      mover.moveTargets.push_back({&platform.transform(), {piece.emptyPosition.x, piece.emptyPosition.y, 0.0f},
                                   {piece.fullPosition.x, piece.fullPosition.y, 0.0f}});
      mover.springSpeed = piece.springSpeed;
      mover.maxSpeed = piece.maxSpeed;
    }
  } else {
    BuildPin(piece, go, context);
  }
}

// Runs after every piece has been built, so a record may name a piece that comes later in the
// list, and two portals can point to each other. It goes by the controllers found on the object,
// not by `kind`; the field `zone` serves both disappear zones and movers.
void Link(const PieceRecord& piece, GameObject& go, const Built& built) {
  if (auto* pin = go.GetComponent<FadeAwayPinController>()) pin->blockingPins = built.Blocking(piece.blockingPins);
  if (auto* pin = go.GetComponent<TogglePinController>()) {
    pin->blockingPinsToOpen = built.Blocking(piece.blockingPinsToOpen);
    pin->blockingPinsToClose = built.Blocking(piece.blockingPinsToClose);
  }
  if (auto* pin = go.GetComponent<TeleportingPinController>()) {
    pin->blockingPins = built.Blocking(piece.blockingPins);
    pin->nextPin = built.Named<TeleportingPinController>(piece.nextPin);
  }
  if (auto* zone = go.GetComponent<DisappearZoneController>()) zone->zoneController = built.Named<ZoneController>(piece.zone);
  if (auto* portal = go.GetComponent<PortalController>()) portal->nextPortal = built.Named<PortalController>(piece.nextPortal);
  if (auto* floating = go.GetComponent<FloatingPlatformController>()) floating->disableZone = built.Named<ZoneController>(piece.disableZone);
  if (auto* mover = go.GetComponent<WeightTriggeredMover>()) mover->zone = built.Named<ZoneController>(piece.zone);
}

}  // namespace

GameObject& LevelBuilder::Build(const LevelTemplate& level, LevelContext& context, engine::Transform* parent,
                                ILevelResults* results) {
  // Declared first and therefore destroyed last, after linking. InitialItemSpawner, for one,
  // spawns in Start, so Start must not run before its item list has been filled in.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& root = GameObject::Create(level.name.empty() ? "Level" : level.name, parent);
  Add<LevelManager>(root, context).results = results;
  Built built;
  for (const PieceRecord& piece : level.pieces) {
    GameObject& go = GameObject::Create(piece.name.empty() ? piece.kind : piece.name, &root.transform());
    go.transform().SetLocalPosition({piece.position.x, piece.position.y, 0.0f});
    go.transform().SetLocalRotation(piece.rotation);
    // Unnamed pieces can't be referred to. If a name occurs twice, the later piece takes it,
    // though both are built and linked.
    if (!piece.name.empty()) built.byName[piece.name] = &go;
    built.pieces.push_back({&piece, &go});
    BuildPiece(piece, go, context);
  }
  // Must stay a separate loop: linking inside the first one would find only the pieces built so
  // far.
  for (const auto& [piece, go] : built.pieces) Link(*piece, *go, built);
  return root;
}

ItemController& LevelBuilder::BuildItem(const ItemTemplate& t, LevelContext& context, engine::Transform* parent,
                                        const std::string& name) {
  // ItemController's Start calls UpdateObjects, which reads the states, body and collider set
  // below, so activation has to wait for them.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& go = GameObject::Create(name, parent);
  auto& item = Add<ItemController>(go, context);
  item.itemType = t.itemType;
  item.state = t.state;
  item.transitions = t.transitions;
  item.body = &Body(go, context, physics::BodyType::Dynamic, true);
  item.collider = &item.body->AddCircle(t.radius, {.density = t.density, .friction = t.friction, .restitution = t.restitution});
  // One look per state, in the template's order, since ItemController uses `state` as index into
  // this list.
  for (std::size_t i = 0; i < t.states.size(); ++i) {
    const ItemStateRecord& s = t.states[i];
    auto& look = Sprite(go, "State", s.sprite.empty() ? "circle" : s.sprite, {2 * t.radius, 2 * t.radius}, ToColor(s.color), 5);
    // Just the initial state's look starts active: with t.state 1 of three, the second one. The
    // collider and physics flags stored next to it take effect when UpdateObjects runs.
    look.gameObject().SetActive(static_cast<int>(i) == t.state);
    item.states.push_back({{&look.gameObject()}, s.colliderEnabled, s.physicsEnabled});
  }
  return item;
}

}  // namespace tilvane::side_games::pin_puzzle
