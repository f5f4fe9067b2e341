#pragma once
/// Registers the menus' and screens' types.
void RegisterUi();
