// Movement along a path that starts at the value's current state and runs through the given points.
// Every kind of path is kept as cubic Bezier segments, measured once when the tween starts, so the
// value moves at an even speed along the whole path.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTraits.h"

namespace tilvane::tween {

// Moves a value by treating eased progress as a share of the path's total length. Startup reads
// the start value, puts it in front of the points, and has BuildSegments turn the row into curves
// and Measure fill a running table of lengths. ApplySegment then asks PointAt for the place, which
// searches that table and evaluates one curve. Curves, lengths and resolution must belong
// together, since PointAt finds the curve by dividing the table index by the resolution.
template <VectorLike T>
class PathTweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // `resolution`: samples per segment for measuring its length (at least 1).
  PathTweener(Getter getter, Setter setter, std::vector<T> points, float duration, PathType type, int resolution)
      : TweenCore(duration),
        _getter(std::move(getter)),
        _setter(std::move(setter)),
        _points(std::move(points)),
        _type(type),
        _resolution(std::clamp(resolution, 1, 1000)) {
    // The start value is added later as the first point, so the given points alone must fill whole
    // groups: four points make two quadratic segments.
    if (type == PathType::QuadraticBezier && _points.size() % 2 != 0) {
      throw std::invalid_argument("Tween path: quadratic Bezier points come in pairs (control, end)");
    }
    if (type == PathType::CubicBezier && _points.size() % 3 != 0) {
      throw std::invalid_argument("Tween path: cubic Bezier points come in threes (control, control, end)");
    }
  }

  void Release() override {
    TweenCore::Release();
    _getter = nullptr;
    _setter = nullptr;
  }

 protected:
  void Startup() override {
    if (!_getter) return;
    _start.emplace(_getter());
    const T start = *_start;
    std::vector<T> points;
    points.reserve(_points.size() + 1);
    points.push_back(start);
    // These kinds can drop a point because each point is simply a stop on the path. For the Bezier
    // kinds a control point may lie on its neighbour, and dropping it would shift the grouping of
    // the points that follow.
    const bool throughPoints = _type == PathType::Linear || _type == PathType::CatmullRom;
    for (const T& p : _points) {
      const T point = Relative() ? static_cast<T>(start + p) : p;
      // A point on top of the one before (often the start itself) would bend a smooth path backwards.
      if (throughPoints && Distance(point, points.back()) < 1e-6f) continue;
      points.push_back(point);
    }
    BuildSegments(points);
    Measure();
  }

  void ApplySegment(double, double to, long long, bool, bool) override {
    if (!_start) return;
    // Eases that overshoot are held at the ends of the path, as there is no curve beyond them.
    const float u = std::clamp(EaseAt(static_cast<float>(Normalized(to))), 0.0f, 1.0f);
    Set(PointAt(u));
  }

  void ApplyRewind() override {
    if (_start) Set(*_start);
  }

 private:
  struct Curve {
    T p0, c1, c2, p3;
  };

  static T Mix(const T& a, const T& b, float t) { return static_cast<T>(a + (b - a) * t); }

  static T Bezier(const Curve& c, float t) {
    const float u = 1.0f - t;
    return static_cast<T>(c.p0 * (u * u * u) + c.c1 * (3.0f * u * u * t) + c.c2 * (3.0f * u * t * t) +
                          c.p3 * (t * t * t));
  }

  void BuildSegments(const std::vector<T>& w) {
    _curves.clear();
    const std::size_t n = w.size();
    switch (_type) {
      case PathType::Linear:
        for (std::size_t i = 0; i + 1 < n; ++i) {
          _curves.push_back({w[i], Mix(w[i], w[i + 1], 1.0f / 3.0f), Mix(w[i], w[i + 1], 2.0f / 3.0f), w[i + 1]});
        }
        break;
      case PathType::CatmullRom:
        for (std::size_t i = 0; i + 1 < n; ++i) {
          // The missing neighbours at the ends are mirrored, so the path leaves and arrives straight.
          const T before = i > 0 ? w[i - 1] : static_cast<T>(w[0] + (w[0] - w[1]));
          const T after = i + 2 < n ? w[i + 2] : static_cast<T>(w[n - 1] + (w[n - 1] - w[n - 2]));
          // Each handle is offset by a sixth of the difference between the points on either side.
          // With points 0, 6 and 12 the first curve gets handles 2 and 4 and the second begins
          // with 8, so the path passes 6 without a kink.
          const T c1 = static_cast<T>(w[i] + (w[i + 1] - before) * (1.0f / 6.0f));
          const T c2 = static_cast<T>(w[i + 1] - (after - w[i]) * (1.0f / 6.0f));
          _curves.push_back({w[i], c1, c2, w[i + 1]});
        }
        break;
      case PathType::QuadraticBezier:
        for (std::size_t i = 0; i + 2 < n; i += 2) {
          const T& p0 = w[i];
          const T& control = w[i + 1];
          const T& end = w[i + 2];
          // Writes the quadratic curve as a cubic of the same shape by going two thirds of the way
          // from each end to the control point: 0, 3, 6 gives handles 2 and 4.
          _curves.push_back({p0, Mix(p0, control, 2.0f / 3.0f), Mix(end, control, 2.0f / 3.0f), end});
        }
        break;
      case PathType::CubicBezier:
        for (std::size_t i = 0; i + 3 < n; i += 3) _curves.push_back({w[i], w[i + 1], w[i + 2], w[i + 3]});
        break;
    }
  }

  void Measure() {
    // The leading 0 makes entry k the length after k samples, counted across all curves. Straight
    // lines between samples approximate the curve, so a higher resolution gives a more even speed.
    _lengths.assign(1, 0.0f);
    _lengths.reserve(_curves.size() * static_cast<std::size_t>(_resolution) + 1);
    for (const Curve& curve : _curves) {
      T previous = curve.p0;
      for (int s = 1; s <= _resolution; ++s) {
        const T point = Bezier(curve, static_cast<float>(s) / static_cast<float>(_resolution));
        _lengths.push_back(_lengths.back() + Distance(previous, point));
        previous = point;
      }
    }
  }

  T PointAt(float u) const {
    if (_curves.empty() || u <= 0.0f) return *_start;
    if (u >= 1.0f) return _curves.back().p3;
    const float total = _lengths.back();
    if (total <= 0.0f) return _curves.back().p3;
    const float wanted = u * total;
    // Takes the last sample not beyond the wanted length, then the fraction f towards the next
    // one. With a resolution of 10, sample 23 and f = 0.5 mean curve 2 at t = 0.35.
    auto above = std::upper_bound(_lengths.begin(), _lengths.end(), wanted);
    if (above == _lengths.end()) return _curves.back().p3;
    const auto sample = static_cast<std::size_t>(above - _lengths.begin()) - 1;
    const float span = *above - _lengths[sample];
    const float f = span > 0.0f ? (wanted - _lengths[sample]) / span : 0.0f;
    const std::size_t curve = sample / static_cast<std::size_t>(_resolution);
    const float t = (static_cast<float>(sample % static_cast<std::size_t>(_resolution)) + f) /
                    static_cast<float>(_resolution);
    return Bezier(_curves[std::min(curve, _curves.size() - 1)], t);
  }

  void Set(const T& value) {
    if (_setter) _setter(value);
  }

  Getter _getter;
  Setter _setter;
  std::vector<T> _points;
  PathType _type;
  int _resolution;
  std::optional<T> _start;
  std::vector<Curve> _curves;
  std::vector<float> _lengths;  // path length at the end of each sample, from 0
};

}  // namespace tilvane::tween
