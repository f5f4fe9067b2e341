#pragma once
// A build cost in the hub: how many of which element. Field order is the saved body.
#include "platform/Type.h"

class ElementCollection {
public:
    static void Describe(Type<ElementCollection>& type) { type.FIELD(_index).FIELD(_amount); }
    ElementCollection() = default;
    ElementCollection(int index, int amount) : _index(index), _amount(amount) {}
    void Init(int index, int amount) {
        _index = index;
        _amount = amount;
    }
    int Index() const { return _index; }
    void Index(int index) { _index = index; }
    int Amount() const { return _amount; }
    void Amount(int amount) { _amount = amount; }

private:
    friend class ElementCollectionSerializer;
    int _index = 0;
    int _amount = 0;
};
