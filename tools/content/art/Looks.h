#pragma once
// The girl's costume for each outfit number and for each house grade.
#include "art/Girl.h"

namespace content::art {

const Look& outfitLook(int outfit);  // 0..10, in outfit-number order
Look gradeLook(int grade);           // 0..3, poorest to richest

}  // namespace content::art
