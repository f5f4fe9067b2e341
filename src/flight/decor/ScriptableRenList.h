#pragma once
// A data asset listing sprite renderers, for editing tools: entries are added empty and removed by
// their index.
#include <vector>

#include "platform/Ref.h"
#include "platform/Resources.h"

class SpriteRenderer;

class ScriptableRenList : public DataAsset {
public:
    struct RendererList {
        static void Describe(Type<RendererList>& type) { type.FIELD(_Ren); }
        Ref<SpriteRenderer> _Ren;
    };

    static void Describe(Type<ScriptableRenList>& type) {
        type.Base<DataAsset>();
        type.FIELD(RenList);
        type.ACTION(AddNewToList).ACTION(RemoveFromList);
    }

    /// Appends an entry without a renderer.
    void AddNewToList() { RenList.emplace_back(); }
    /// Removes entry `index`; an index outside the list removes nothing.
    void RemoveFromList(int index) {
        if (index < 0 || index >= int(RenList.size())) return;
        RenList.erase(RenList.begin() + index);
    }

    std::vector<RendererList> RenList;
};
