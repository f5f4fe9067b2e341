#pragma once
// The development utilities and the development scenes' menu.
void RegisterDev();
