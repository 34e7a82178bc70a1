/*
 * Plain float value types with component-wise arithmetic, and the affine matrix that GameObject
 * composes along its parents. Vectors are treated as columns, so a matrix product applies its
 * right-hand factor first; world_matrix therefore puts the parent on the left.
 */
#pragma once
// Small value types for positions, colours and transforms.
#include <array>
#include <cmath>

namespace bv {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact float comparison with no tolerance; Input relies on it to tell Stationary from Moved.
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  // t is not clamped: 0 gives a, and 2 goes as far again beyond b.
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  static Color lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
};

// Column-major 4×4 affine matrix.
struct Mat4 {
  // Starts as the identity, so builders such as trs set only the entries that differ.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Columns lie one after another: at(0, 3), the x translation, is m[12].
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
        r.at(i, j) = s;
      }
    return r;
  }
  Vec3 transform_point(Vec3 p) const {
    // Takes p as a point, so the translation column is added in full; the bottom row is not read.
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }

  // Translation × rotation (Euler degrees, applied Z, then X, then Y) × scale.
  static Mat4 trs(Vec3 t, Vec3 euler_deg, Vec3 s);
};

}  // namespace bv
