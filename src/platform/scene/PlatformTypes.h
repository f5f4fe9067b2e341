#pragma once
class App;

/// Declares the platform's own types (components, assets, statics) to the type registry.
void RegisterPlatformTypes();
/// Gives a new app the platform's systems, in the order their hooks run within a phase.
void InstallPlatformSystems(App& app);
