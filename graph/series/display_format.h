// The ways to plot a complex result.
#pragma once

#include <string>

#include "engine/complex.h"

/// Turns a bin's value and its frequency in Hz into a point, and has the axis texts to go with it.
class DisplayFormat {
public:
    virtual ~DisplayFormat() = default;

    virtual float x(const Complex& /*value*/, float frequency) const { return frequency; }
    virtual float y(const Complex& value, float frequency) const = 0;

    const std::string& xLabel() const { return szXLabel; }
    const std::string& yLabel() const { return szYLabel; }
    const std::string& xUnits() const { return szXUnits; }
    const std::string& yUnits() const { return szYUnits; }

    virtual void setXLabel(const std::string& text) { szXLabel = text; }
    virtual void setYLabel(const std::string& text) { szYLabel = text; }
    virtual void setXUnits(const std::string& text) { szXUnits = text; }
    virtual void setYUnits(const std::string& text) { szYUnits = text; }

protected:
    static constexpr const char* DENSITY_UNITS = "[V\xB2/Hz]";

    explicit DisplayFormat(const char* titleY, const char* unitsY = DENSITY_UNITS,
                           const char* titleX = "Frequency", const char* unitsX = "[Hz]")
        : szXLabel(titleX), szYLabel(titleY), szXUnits(unitsX), szYUnits(unitsY) {}

private:
    std::string szXLabel;
    std::string szYLabel;
    std::string szXUnits;
    std::string szYUnits;
};

class RealFormat : public DisplayFormat {
public:
    RealFormat() : DisplayFormat("Real") {}
    float y(const Complex& value, float frequency) const override;
};

class ImaginaryFormat : public DisplayFormat {
public:
    ImaginaryFormat() : DisplayFormat("Imaginary") {}
    float y(const Complex& value, float frequency) const override;
};

class MagnitudeFormat : public DisplayFormat {
public:
    MagnitudeFormat() : DisplayFormat("Magnitude") {}
    float y(const Complex& value, float frequency) const override;
};

/// From -180 to 180 degrees, whatever the result's own units; its Y texts cannot be changed.
class PhaseFormat : public DisplayFormat {
public:
    PhaseFormat() : DisplayFormat("Phase", "[degrees]") {}
    float y(const Complex& value, float frequency) const override;

    void setYLabel(const std::string&) override {}
    void setYUnits(const std::string&) override {}
};

/// The imaginary against the real part. Its titles cannot be changed, and its units only removed.
class LocusFormat : public DisplayFormat {
public:
    LocusFormat() : DisplayFormat("Imag", DENSITY_UNITS, "Real", DENSITY_UNITS) {}
    float x(const Complex& value, float frequency) const override;
    float y(const Complex& value, float frequency) const override;

    void setXLabel(const std::string&) override {}
    void setYLabel(const std::string&) override {}
    void setXUnits(const std::string&) override { DisplayFormat::setXUnits(""); }
    void setYUnits(const std::string&) override { DisplayFormat::setYUnits(""); }
};
