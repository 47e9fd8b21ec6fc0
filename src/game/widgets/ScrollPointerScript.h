#pragma once
// The page dots of a paged scroll view: the current page's dot is dark.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class ScrollPointerScript : public bp::Behaviour {
public:
    std::vector<bp::Ref<bp::Image>> pagePointers;
    std::shared_ptr<const bp::Sprite> WhitePointer;
    std::shared_ptr<const bp::Sprite> BlackPointer;
    int selectedIndex = 0;

    void onStart() override;
    void SetScrollePointerImage(int pageIndex);

private:
    void Show(int index, const std::shared_ptr<const bp::Sprite>& sprite);
};
