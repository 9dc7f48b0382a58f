// Loop and path kinds, and the small value records the tweens work on when no engine type is at hand.
// Any type with +, - and * float tweens the same way (see TweenTraits.h).
#pragma once

namespace tilvane::tween {

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // every loop continues from where the last one ended
};

enum class PathType {
  Linear,           // straight lines between the points
  CatmullRom,       // a smooth curve through every point
  QuadraticBezier,  // points in pairs: control, end of the segment
  CubicBezier,      // points in threes: first control, second control, end of the segment
};

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
  friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend bool operator==(Color p, Color q) = default;
};

}  // namespace tilvane::tween
