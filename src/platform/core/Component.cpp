/*
 * Keeps a component in the handle table from construction to destruction.
 */
#include "platform/core/Component.h"

namespace bp {

Component::Component() : handle_(HandleTable::add(this)) {}
Component::~Component() { HandleTable::remove(handle_); }

}  // namespace bp
