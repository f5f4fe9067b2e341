#pragma once
// The quest status bar, the finish screen, the modal panel and the small widgets.
void RegisterUiScreens();
