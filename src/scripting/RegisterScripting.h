#pragma once
/// Registers the level scripting components.
void RegisterScripting();
