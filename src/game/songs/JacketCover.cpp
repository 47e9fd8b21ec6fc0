/*
 * Each update copies the enlarged cover's sprite from MusicManager while a song is chosen, and
 * otherwise leaves the image without a sprite and fully transparent.
 */
#include "game/songs/JacketCover.h"

#include "game/songs/MusicManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void JacketCover::onStart() {
    if (!MusicManager || !cover || !button) bp::Log::error("JacketCover: MusicManager, cover or button is nothing");
}

void JacketCover::onUpdate() {
    if (!MusicManager || !cover || !button) return;
    const bp::Image* enlarged = MusicManager->JacketExspansionImage.get();
    const bool chosen = MusicManager->selectedName && enlarged;
    cover->sprite = chosen ? enlarged->sprite : nullptr;
    cover->color = cover->color.withAlpha(chosen ? 1.0f : 0.0f);
    // setInteractable is called only when the state changes, not on each update.
    if (button->interactable() != chosen) button->setInteractable(chosen);
}
