#pragma once
/// Declares the game's sound types: the effects player and its catalogue, the music player, the
/// audio object and the positional sound triggers.
void RegisterAudio();
