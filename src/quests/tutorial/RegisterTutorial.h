#pragma once

/// The first launch: the intro cinematic, the tutorial level's hints, orbs, start, finale and end,
/// the introduction level's exit, and Eddy's conversation.
void RegisterTutorial();
