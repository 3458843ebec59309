// The points that one trace of a graph shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graph/cloneable.h"

class Trace;

/// Points are numbered from 0 and begin with every stored coordinate 0. The extremes pass over
/// coordinates that are NaN; those of an empty series mean nothing, but are safe to ask for.
class DataSeries {
public:
    virtual ~DataSeries() = default;
    DataSeries& operator=(const DataSeries&) = delete;

    /// The copy has no trace.
    virtual std::unique_ptr<DataSeries> clone() const = 0;

    std::string& name() { return szName; }
    uint32_t count() const { return nCount; }
    /// Never more than the series was made for.
    void setCount(uint32_t count);

    /// Tells the series of one graph apart.
    int& id() { return nId; }
    int id() const { return nId; }

    /// The series owns its trace; null when it has none.
    Trace* trace() const { return pTrace.get(); }
    void setTrace(std::shared_ptr<Trace> owned) { pTrace = std::move(owned); }
    std::shared_ptr<Trace> takeTrace() { return std::move(pTrace); }

    virtual float x(uint32_t index) const = 0;
    float y(uint32_t index) const { return yValues[index]; }
    float& y(uint32_t index) { return yValues[index]; }
    virtual float z(uint32_t /*index*/) const { return fZ; }

    virtual float maxX() const = 0;
    virtual float minX() const = 0;
    float maxY() const { return largest(yValues); }
    float minY() const { return smallest(yValues); }
    virtual float maxZ() const { return fZ; }
    virtual float minZ() const { return fZ; }

    virtual void hook() {}

protected:
    DataSeries(uint32_t count, float constantZ) : nCount(count), yValues(count), fZ(constantZ) {}
    DataSeries(const DataSeries& other)
        : szName(other.szName),
          nCount(other.nCount),
          nId(other.nId),
          yValues(other.yValues),
          fZ(other.fZ) {}

    /// Among the first count() values.
    float largest(const std::vector<float>& values) const;
    float smallest(const std::vector<float>& values) const;

private:
    std::string szName;
    uint32_t nCount;
    int nId = 0;
    std::vector<float> yValues;
    float fZ;
    /// Never shared: this kind of pointer can delete a trace without knowing about windows.
    std::shared_ptr<Trace> pTrace;
};

class XYSeries : public Cloneable<XYSeries, DataSeries> {
public:
    explicit XYSeries(uint32_t count = 0, float constantZ = 0)
        : Cloneable(count, constantZ), xValues(count) {}

    float x(uint32_t index) const override { return xValues[index]; }
    float& x(uint32_t index) { return xValues[index]; }
    float maxX() const override { return largest(xValues); }
    float minX() const override { return smallest(xValues); }

private:
    std::vector<float> xValues;
};

class XYZSeries : public Cloneable<XYZSeries, XYSeries> {
public:
    explicit XYZSeries(uint32_t count = 0) : Cloneable(count), zValues(count) {}

    float z(uint32_t index) const override { return zValues[index]; }
    float& z(uint32_t index) { return zValues[index]; }
    float maxZ() const override { return largest(zValues); }
    float minZ() const override { return smallest(zValues); }

private:
    std::vector<float> zValues;
};

/// A coordinate that goes on in equal steps.
struct EvenSteps {
    float fStep;
    float fFirst;

    float at(uint32_t index) const;
    float largest(uint32_t count) const { return fStep > 0 && count ? at(count - 1) : fFirst; }
    float smallest(uint32_t count) const { return fStep < 0 && count ? at(count - 1) : fFirst; }
};

class UniformSeries : public Cloneable<UniformSeries, DataSeries> {
public:
    explicit UniformSeries(uint32_t count = 0, float dx = 1, float x0 = 0, float constantZ = 0)
        : Cloneable(count, constantZ), xSteps{dx, x0} {}

    float x(uint32_t index) const override { return xSteps.at(index); }
    float maxX() const override { return xSteps.largest(count()); }
    float minX() const override { return xSteps.smallest(count()); }

private:
    EvenSteps xSteps;
};

class UniformXZSeries : public Cloneable<UniformXZSeries, UniformSeries> {
public:
    explicit UniformXZSeries(uint32_t count = 0, float dx = 1, float x0 = 0, float dz = 1,
                             float z0 = 0)
        : Cloneable(count, dx, x0), zSteps{dz, z0} {}

    float z(uint32_t index) const override { return zSteps.at(index); }
    float maxZ() const override { return zSteps.largest(count()); }
    float minZ() const override { return zSteps.smallest(count()); }

private:
    EvenSteps zSteps;
};
