/*
 * Passes storePageAddress to the platform and logs a warning if it fails.
 */
#include "game/widgets/Review.h"

#include "platform/core/Log.h"
#include "platform/device/OpenUrl.h"

void Review::ReviewButton() {
    if (!bp::openUrl(storePageAddress)) bp::Log::warning("cannot open the store page " + storePageAddress);
}
