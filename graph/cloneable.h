#pragma once

#include <memory>
#include <utility>

/// Stands between Derived and its Base, and answers Base's clone() with a copy of the Derived.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;

    decltype(std::declval<const Base&>().clone()) clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
