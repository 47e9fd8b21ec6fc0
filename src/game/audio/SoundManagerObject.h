#pragma once
// Builds the persistent "SoundManager" object with its two players: the
// music player on the child "BGMSpeaker" and the effects player on "SESpeaker".
class SoundManager;

SoundManager& CreateSoundManagerObject();
