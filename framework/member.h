#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

template <class Signature>
class zMember;

/// An object together with one of its member functions. Unlike a std::function it can be compared,
/// so the pair can serve as a name.
template <class Result, class... Arguments>
class zMember<Result(Arguments...)> {
public:
    zMember() = default;

    /// Empty when either is null.
    template <class Class>
    zMember(std::type_identity_t<Class>* object, Result (Class::*function)(Arguments...)) {
        static_assert(sizeof function == sizeof functionBytes);
        if (!object || !function) return;
        pObject = object;
        std::memcpy(functionBytes.data(), &function, sizeof function);
        pInvoke = [](const zMember& self, Arguments... arguments) {
            Result (Class::*stored)(Arguments...) = nullptr;
            std::memcpy(&stored, self.functionBytes.data(), sizeof stored);
            return (static_cast<Class*>(self.pObject)->*stored)(arguments...);
        };
    }

    explicit operator bool() const { return pObject != nullptr; }
    Result operator()(Arguments... arguments) const { return pInvoke(*this, arguments...); }

    friend bool operator==(const zMember&, const zMember&) = default;

private:
    void* pObject = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> functionBytes{};
    Result (*pInvoke)(const zMember&, Arguments...) = nullptr;
};
