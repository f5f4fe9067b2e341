#pragma once
// Registers the flown pip's components and its tuning assets.
void RegisterFlight();
