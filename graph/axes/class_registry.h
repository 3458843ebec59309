#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

/// Makes a class that derives from Object known by a name, within a kind. Registrations are static
/// objects; the one made last is found and listed first. Names and kinds are compared exactly.
template <class Object>
class ClassRegistration {
public:
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

    const char* name() const { return szName.c_str(); }
    const char* kind() const { return szKind.c_str(); }
    bool isKind(std::string_view kindName) const { return szKind == kindName; }
    bool matches(std::string_view className, std::string_view kindName) const {
        return szName == className && isKind(kindName);
    }

    virtual std::unique_ptr<Object> create() const = 0;
    virtual std::unique_ptr<Object> createFrom(const Object& existing) const = 0;

    /// Both answer null when no such class is registered.
    static std::unique_ptr<Object> create(std::string_view className, std::string_view kindName) {
        const ClassRegistration* found = find(className, kindName);
        return found ? found->create() : nullptr;
    }
    static std::unique_ptr<Object> createFrom(std::string_view className, std::string_view kindName,
                                              const Object& existing) {
        const ClassRegistration* found = find(className, kindName);
        return found ? found->createFrom(existing) : nullptr;
    }

    /// Where the next search of an enumeration starts.
    using Cursor = const ClassRegistration*;

    static Cursor head() { return pHead; }
    /// The names of a kind one by one, then null.
    static const char* firstName(Cursor& cursor, std::string_view kindName) {
        return nextName(cursor = pHead, kindName);
    }
    static const char* nextName(Cursor& cursor, std::string_view kindName) {
        while (cursor && !cursor->isKind(kindName)) cursor = cursor->pNext;
        return cursor ? std::exchange(cursor, cursor->pNext)->name() : nullptr;
    }

protected:
    ClassRegistration(std::string className, std::string kindName)
        : szName(std::move(className)),
          szKind(std::move(kindName)),
          pNext(std::exchange(pHead, this)) {}
    ~ClassRegistration() = default;

private:
    static Cursor find(std::string_view className, std::string_view kindName) {
        Cursor cursor = pHead;
        while (cursor && !cursor->matches(className, kindName)) cursor = cursor->pNext;
        return cursor;
    }

    static inline constinit Cursor pHead = nullptr;

    std::string szName;
    std::string szKind;
    Cursor pNext;
};

template <class Object>
class ClassNameEnumerator {
protected:
    typename ClassRegistration<Object>::Cursor pCurrent = ClassRegistration<Object>::head();
};
