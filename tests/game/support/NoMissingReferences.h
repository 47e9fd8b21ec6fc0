#pragma once
// Fails the running test when a behaviour started, during its lifetime,
// without a reference it cannot work without.
#include <gtest/gtest.h>

#include "game/state/RequiredReference.h"

class NoMissingReferences {
public:
    ~NoMissingReferences() {
        EXPECT_EQ(RequiredReference::MissingCount(), atStart_)
            << "a behaviour started without a reference it needs (its name and field are in the log)";
    }

private:
    int atStart_ = RequiredReference::MissingCount();
};
