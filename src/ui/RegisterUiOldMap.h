#pragma once

/// The older level map, its level page and the loading scene's glue.
void RegisterUiOldMap();
