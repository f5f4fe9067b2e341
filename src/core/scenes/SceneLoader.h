#pragma once
// Whole-scene switches through the "Loader" scene, for the older level map and its info screens. The
// destination and the texts to show wait in these statics for the Loader scene to read.
#include <string>

#include "core/services/GenericSingletonClass.h"

class SceneLoader : public GenericSingletonClass<SceneLoader> {
public:
    static void Describe(Type<SceneLoader>& type);

    /// After 0.5 s opens "Loader" in place of every open scene, on its way to `name`.
    void Load_NewScene(const std::string& name);
    /// The same, with a header and a sub-text for the Loader scene to show.
    void LoadNewScene(const std::string& name, const std::string& header, const std::string& sub);
    /// Opens "Loader" at once, without a header.
    static void LoadNewSceneNow(const std::string& name);
    void LoadLoader();

    static inline std::string SceneNameToLoad;
    static inline std::string LoadingScene = "Loader";
    static inline std::string levelHeader;
    static inline std::string subText;
    static inline bool useHeader = false;
};
