#pragma once

#include <memory>
#include <typeinfo>

/// The base of everything that the host creates from a registered class.
class CObject
{
public:
    virtual ~CObject() = default;
};

/// The factory record of one class.
struct CRuntimeClass
{
    const std::type_info& type;
    CObject* (*construct)();

    /// A new object, or null when the class does not derive from `Base`.
    template <typename Base>
    std::unique_ptr<Base> create() const
    {
        std::unique_ptr<CObject> object(construct());
        return std::unique_ptr<Base>(dynamic_cast<Base*>(object.get()) ? dynamic_cast<Base*>(object.release())
                                                                       : nullptr);
    }
};

template <typename T>
const CRuntimeClass* runtimeClass()
{
    static const CRuntimeClass record{typeid(T), []() -> CObject* { return new T; }};
    return &record;
}
