#pragma once
// Builds the persistent "SoundManager" object with its two players: the
// music player on the child "BGMSpeaker" and the effects player on "SESpeaker",
// and the music's stop while the game is out of sight.
class SoundManager;

SoundManager& CreateSoundManagerObject();
