/*
 * Turns a collider's settings into Box2D fixtures on its body and answers what it touches or
 * overlaps. The size, radius and path setters store their value and call Rebuild, which throws the
 * old fixtures away and makes new ones that point back to the collider. GetContacts reads the
 * contacts Box2D already found, so it is as fresh as the last step, while Overlap tests the shapes
 * at the body's present transform. Disabling only changes the fixtures' filter, so the shape stays
 * there for Overlap.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonSplit.h"

namespace tilvane::physics {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// With both masks zero and the default group, Box2D's filter test fails against every other
// fixture, though the fixture itself stays on the body.
b2Filter FilterFor(bool enabled) {
  b2Filter filter;
  if (!enabled) {
    filter.categoryBits = 0;
    filter.maskBits = 0;
  }
  return filter;
}

Collider* Of(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

}  // namespace

Collider::Collider(Body& body, Shape shape, const ColliderDef& def) : _body(&body), _shape(shape), _def(def) {}

Collider::~Collider() { DestroyFixtures(); }

void Collider::DestroyFixtures() {
  // Without a Box2D body there is nothing to destroy the fixtures through, so only the pointers
  // are dropped.
  if (_body->_body == nullptr) {
    _fixtures.clear();
    return;
  }
  for (b2Fixture* fixture : _fixtures) _body->_body->DestroyFixture(fixture);
  _fixtures.clear();
}

void Collider::Rebuild() {
  // Comes first: destroying touching fixtures makes Box2D report EndContact, which then finds no
  // pair left to count down. A pair that touches again after the rebuild counts as new and raises
  // its enter event once more.
  _body->World().ForgetCollider(this);
  DestroyFixtures();
  b2FixtureDef fd;
  fd.density = _def.density;
  fd.friction = _def.friction;
  fd.restitution = _def.restitution;
  fd.isSensor = _def.isTrigger;
  fd.filter = FilterFor(_enabled);
  fd.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  const b2Vec2 offset(_def.offset.x, _def.offset.y);
  switch (_shape) {
    case Shape::Circle: {
      // Written as a negation so that NaN is refused along with zero and negative radii.
      if (!(_radius > 0.0f)) break;
      b2CircleShape circle;
      circle.m_p = offset;
      circle.m_radius = _radius;
      fd.shape = &circle;
      _fixtures.push_back(_body->_body->CreateFixture(&fd));
      break;
    }
    case Shape::Box: {
      // SetAsBox takes half extents: a size of (2, -1) gives 1 and 0.5.
      const float hx = std::abs(_size.x) * 0.5f, hy = std::abs(_size.y) * 0.5f;
      // Box2D cannot weld a box thinner than its slop into a polygon.
      if (hx < b2_linearSlop || hy < b2_linearSlop) break;
      b2PolygonShape box;
      box.SetAsBox(hx, hy, offset, _def.angle * kRadians);
      fd.shape = &box;
      _fixtures.push_back(_body->_body->CreateFixture(&fd));
      break;
    }
    case Shape::Polygon: {
      std::vector<Vector2> shifted(_path);
      for (Vector2& p : shifted) p += _def.offset;
      for (const auto& triangle : SplitIntoTriangles(shifted)) {
        b2Vec2 points[3];
        for (int i = 0; i < 3; ++i) points[i].Set(triangle[i].x, triangle[i].y);
        // Box2D welds points nearer than half its slop; a triangle that loses a corner that way is left out
        // rather than handed to a solver that would replace it with a default box.
        bool tooSmall = false;
        for (int i = 0; i < 3; ++i)
          if (b2DistanceSquared(points[i], points[(i + 1) % 3]) < 0.25f * b2_linearSlop * b2_linearSlop) tooSmall = true;
        if (tooSmall) continue;
        b2PolygonShape polygon;
        polygon.Set(points, 3);
        fd.shape = &polygon;
        _fixtures.push_back(_body->_body->CreateFixture(&fd));
      }
      break;
    }
  }
  // Runs even when no fixture was made, since losing the old ones can change the mass too.
  _body->AfterShapeChange();
}

void Collider::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  for (b2Fixture* fixture : _fixtures) fixture->SetFilterData(FilterFor(enabled));
  if (!enabled) _body->World().ForgetCollider(this);
}

void Collider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

void Collider::SetSize(Vector2 size) {
  _size = size;
  Rebuild();
}

void Collider::SetPath(std::span<const Vector2> path) {
  _path.assign(path.begin(), path.end());
  Rebuild();
}

void Collider::GetContacts(std::vector<Collider*>& out) const {
  out.clear();
  if (!_enabled || _body->_body == nullptr) return;
  for (b2ContactEdge* edge = _body->_body->GetContactList(); edge != nullptr; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    Collider* a = Of(contact->GetFixtureA());
    Collider* b = Of(contact->GetFixtureB());
    // The body's list holds the contacts of all its colliders; null here means the contact belongs
    // to a sibling.
    Collider* other = a == this ? b : b == this ? a : nullptr;
    if (other == nullptr || !other->Enabled()) continue;
    if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  }
}

void Collider::Overlap(std::vector<Collider*>& out) const {
  out.clear();
  if (_body->_body == nullptr || !_body->_body->IsEnabled()) return;
  struct Query final : b2QueryCallback {
    const Collider* self = nullptr;
    b2Fixture* fixture = nullptr;
    std::vector<Collider*>* out = nullptr;
    bool ReportFixture(b2Fixture* candidate) override {
      Collider* other = Of(candidate);
      // Returning true tells Box2D to go on with the query, so a skipped candidate does not end
      // it.
      if (other == nullptr || other == self || &other->GetBody() == &self->GetBody() || !other->Enabled()) return true;
      if (std::find(out->begin(), out->end(), other) != out->end()) return true;
      const b2Shape* a = fixture->GetShape();
      const b2Shape* b = candidate->GetShape();
      for (int ca = 0; ca < a->GetChildCount(); ++ca)
        for (int cb = 0; cb < b->GetChildCount(); ++cb)
          if (b2TestOverlap(a, ca, b, cb, fixture->GetBody()->GetTransform(), candidate->GetBody()->GetTransform())) {
            out->push_back(other);
            return true;
          }
      return true;
    }
  } query;
  query.self = this;
  query.out = &out;
  b2World* world = _body->_body->GetWorld();
  for (b2Fixture* fixture : _fixtures) {
    query.fixture = fixture;
    b2AABB box;
    // Circles and polygons have a single child, hence index 0. The box only gathers candidates;
    // b2TestOverlap decides.
    fixture->GetShape()->ComputeAABB(&box, _body->_body->GetTransform(), 0);
    world->QueryAABB(&query, box);
  }
}

}  // namespace tilvane::physics
