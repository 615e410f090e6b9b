/*
 * Numbers objects from 1 with an atomic counter and cuts their handles on destruction.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gNextInstanceId { 1 };
}

Object::Object()
    : _instanceId(gNextInstanceId++)
    , _link(std::make_shared<ObjectLink>())
{
    _link->Target = this;
}

Object::~Object() { Unlink(); }

} // namespace engine
