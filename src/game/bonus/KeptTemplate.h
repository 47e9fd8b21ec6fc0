#pragma once
// A template the layout keeps under a parent object; its clones are made
// under that same parent.
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

struct KeptTemplate {
    bp::Template recipe;
    bp::Ref<bp::Object> parent;

    explicit operator bool() const { return static_cast<bool>(recipe); }
};
