#pragma once
// The bonus stage tests still know TempFolder by this name.
#include "support/TempFolder.h"

using TempDir = TempFolder;
