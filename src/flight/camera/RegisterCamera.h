#pragma once
// Registers the game's camera types: the camera director, the main camera's controllers and effects.
void RegisterCamera();
