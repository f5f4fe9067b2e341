#pragma once
// Registers what levels are built with beyond the run itself: pads, special moves, the trajectory
// preview and the older pip controls, level start and end sequences, and the small level triggers.
void RegisterMachinery();
