#pragma once
/// Registers the menus' and HUD's types.
void RegisterUi();
