#pragma once

#include <memory>
#include <string_view>

#include "graph/axes/class_registry.h"
#include "graph/axes/generic_axis.h"

/// The classes of axis that the user can choose from, by the names that their typeName() answers.
class AxisKindEnumerator : public ClassNameEnumerator<GenericAxis> {
public:
    /// Null after the last name.
    const char* firstName();
    const char* nextName();

    /// An axis of the named class with the existing one's settings; null for an unknown name.
    static std::unique_ptr<GenericAxis> createAxis(std::string_view name,
                                                   const GenericAxis& existing);
};
