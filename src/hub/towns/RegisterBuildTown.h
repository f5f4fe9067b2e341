#pragma once
// The types of the line-up town, the build grid, the menu-style pip select and the town pips' looks.
void RegisterBuildTown();
