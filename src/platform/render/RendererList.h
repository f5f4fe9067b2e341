#pragma once
// Every renderer and camera that exists, in the order they were made (which breaks sorting ties).
// Components join when constructed and leave when destroyed; whether they draw is asked each frame.
#include <algorithm>
#include <vector>

class Renderer;
class Camera;

namespace RendererList {
std::vector<Renderer*>& Renderers();
std::vector<Camera*>& Cameras();

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace RendererList
