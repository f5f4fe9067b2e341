#pragma once
/// Declares the game core's types (cross-scene state, tuning and level data, the save facade and its
/// records, analytics records) and enters the saved records' serializers in the save store.
void RegisterCore();
