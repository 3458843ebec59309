/*
 * Three floats with arithmetic that works component by component, so a product scales each axis by
 * its own factor and is no dot product. Code that treats the axes alike loops over COMPONENTS and
 * indexes with them.
 */
#pragma once

#include <cmath>

/// A position in a graph's world, or a factor for each of its axes.
struct Vector3 {
    /// The indices of the components.
    enum Component { X, Y, Z };
    static constexpr Component COMPONENTS[] = {X, Y, Z};

    // Any index other than X or Y gives z.
    float& operator[](Component k) { return k == X ? x : k == Y ? y : z; }
    float operator[](Component k) const { return k == X ? x : k == Y ? y : z; }

    void clear() { *this = {}; }
    // Compares exactly: -0 counts as zero, a tiny remainder does not.
    bool isZero() const { return *this == Vector3{}; }
    bool isAllOnes() const { return *this == Vector3{1, 1, 1}; }
    // False for an infinity or a NaN in any component; GraphWindow::showBox relies on this to
    // refuse a box.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    friend bool operator==(Vector3, Vector3) = default;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    Vector3& operator*=(Vector3 other) { return *this = *this * other; }

    float x = 0;
    float y = 0;
    float z = 0;
};
