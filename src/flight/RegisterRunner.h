#pragma once

/// The endless mode's track and its small run components.
void RegisterRunner();
