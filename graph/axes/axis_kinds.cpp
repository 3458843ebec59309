/*
 * Makes the linear and the log axis available by name. Two static objects enter themselves in the
 * registry's linked list during static initialisation, and the enumerator's methods walk or search
 * that list for entries of one kind, keeping their place in pCurrent.
 */
#include "graph/axes/axis_kinds.h"

#include "graph/axes/linear_axis.h"
#include "graph/axes/log_axis.h"

namespace {

using Registry = ClassRegistration<GenericAxis>;

constexpr const char* AXIS_KIND = "GenericAxis";

template <class Axis>
class AxisRegistration : public Registry {
public:
    AxisRegistration() : Registry(Axis::TYPE_NAME, AXIS_KIND) {}

    std::unique_ptr<GenericAxis> create() const override {
        return std::make_unique<Axis>(Orientation::Horizontal);
    }
    std::unique_ptr<GenericAxis> createFrom(const GenericAxis& existing) const override {
        return std::make_unique<Axis>(existing);
    }
};

using LinearAxisRegistration = AxisRegistration<LinearAxis>;
using LogAxisRegistration = AxisRegistration<LogAxis>;

// They stand beside the enumerator so that the linker takes them whenever it takes that.
const LinearAxisRegistration linearRegistration;
// Constructed second and so put in front: of these two, the enumeration answers "Log Axis" before
// "Linear Axis".
const LogAxisRegistration logRegistration;

}  // namespace

const char* AxisKindEnumerator::firstName() {
    return Registry::firstName(pCurrent, AXIS_KIND);
}

const char* AxisKindEnumerator::nextName() {
    return Registry::nextName(pCurrent, AXIS_KIND);
}

std::unique_ptr<GenericAxis> AxisKindEnumerator::createAxis(std::string_view name,
                                                            const GenericAxis& existing) {
    return Registry::createFrom(name, AXIS_KIND, existing);
}
