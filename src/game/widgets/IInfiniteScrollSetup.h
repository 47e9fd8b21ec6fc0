#pragma once
// An item controller of a recycling list view: fills item objects for list
// positions.
namespace bp {
class Object;
}

class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    // Once, after every item object has been created and filled.
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int itemCount, bp::Object& obj) = 0;
};
