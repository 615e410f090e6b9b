/*
 * Exposes the pool key to field visitors under the name "mPool" and registers the component.
 */
#include "framework/MyPooledObject.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyPooledObject, "MyClasses::MyPooledObject");

void MyPooledObject::VisitFields(engine::FieldVisitor& visitor) { visitor.Visit("mPool", mPool); }

} // namespace MyClasses
