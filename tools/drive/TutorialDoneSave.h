#pragma once
// A save in which the first launch is over, for tools that start the game in the hub.

/// Writes into the save folder of the app just made (before it starts): "FirstTimeRun" false, as the
/// tutorial's start writes it, and the tutorial level's record finished without stars, as its end and
/// the map's playback leave it. The boot then opens the hub and the map opens the first meadow.
void WriteTutorialDoneSave();
