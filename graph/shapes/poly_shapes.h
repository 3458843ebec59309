// Shapes of many points, and the builders that make them from a stream of segments.
#pragma once

#include <memory>
#include <vector>

#include "graph/shapes/shape.h"
#include "graph/shapes/shape_group.h"

class PolyShape : public PenShape {
public:
    /// Needs at least one point.
    PolyShape(std::vector<zPoint> vertices, const PenStyle& pen, const BrushStyle& brush = {});

    int pointCount() const { return static_cast<int>(points.size()); }
    zPoint point(int index) const { return points[index]; }
    zPoint origin() const override { return points.front(); }

protected:
    std::vector<zPoint> points;

private:
    void computeBounds();
};

class PolylineShape : public Cloneable<PolylineShape, PolyShape> {
public:
    using Cloneable::Cloneable;

private:
    void stroke(zDisplay& display) const override { display.polyline(points); }
};

class PolygonShape : public Cloneable<PolygonShape, PolyShape> {
public:
    using Cloneable::Cloneable;

private:
    void stroke(zDisplay& display) const override { display.polygon(points); }
};

/// Makes one shape of each run of connected segments.
class PolyBuilder {
public:
    virtual ~PolyBuilder() = default;

    /// Starts a new run, unless the current one ends at this point.
    void moveTo(zPoint point);
    void lineTo(zPoint point) { points.push_back(point); }
    void line(zPoint from, zPoint to);

    /// Hands the runs over in the order of making, and leaves the builder empty.
    void flushTo(ShapeGroup& group);
    /// Draws them too, and yields between them.
    void flushTo(ShapeGroup& group, zDisplay& display);

protected:
    /// A run may grow beyond the capacity.
    explicit PolyBuilder(size_t capacity) { points.reserve(capacity); }

private:
    virtual std::unique_ptr<Shape> makeShape(const std::vector<zPoint>& run) const = 0;
    void endRun();

    std::vector<std::unique_ptr<Shape>> runs;
    std::vector<zPoint> points;
};

class PolylineBuilder : public PolyBuilder {
public:
    PolylineBuilder(const PenStyle& penStyle, size_t capacity)
        : PolyBuilder(capacity), pen(penStyle) {}

private:
    std::unique_ptr<Shape> makeShape(const std::vector<zPoint>& run) const override {
        return std::make_unique<PolylineShape>(run, pen);
    }

    PenStyle pen;
};

class PolygonBuilder : public PolyBuilder {
public:
    PolygonBuilder(const PenStyle& penStyle, const BrushStyle& brushStyle, size_t capacity)
        : PolyBuilder(capacity), pen(penStyle), brush(brushStyle) {}

private:
    std::unique_ptr<Shape> makeShape(const std::vector<zPoint>& run) const override {
        return std::make_unique<PolygonShape>(run, pen, brush);
    }

    PenStyle pen;
    BrushStyle brush;
};
