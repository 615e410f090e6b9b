#pragma once
#include "engine/Component.h"

#include <string>

namespace MyClasses {

// Marks an instance with the key of the pool that made it, so that returning needs only the object.
class MyPooledObject : public engine::Component {
public:
    const std::string& Pool() const { return mPool; }
    void SetPool(std::string pool) { mPool = std::move(pool); }

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    std::string mPool;
};

} // namespace MyClasses
