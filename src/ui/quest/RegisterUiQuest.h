#pragma once

/// The quest HUD: the pickup counter bar, the time-trial card and its waypoint arrow.
void RegisterUiQuest();
