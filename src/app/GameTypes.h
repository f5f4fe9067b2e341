#pragma once
/// Declares every game type to the platform, folder by folder.
void RegisterGameTypes();
