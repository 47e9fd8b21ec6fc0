/*
 * Marks the current page by swapping sprites. The old dot turns white before the new one turns
 * black, so choosing the same page again leaves it dark. Show ignores indexes outside the list.
 */
#include "game/widgets/ScrollPointerScript.h"

void ScrollPointerScript::onStart() {
    selectedIndex = 0;
    for (int i = 0; i < static_cast<int>(pagePointers.size()); ++i) Show(i, i == 0 ? BlackPointer : WhitePointer);
}

void ScrollPointerScript::SetScrollePointerImage(int pageIndex) {
    Show(selectedIndex, WhitePointer);
    Show(pageIndex, BlackPointer);
    selectedIndex = pageIndex;
}

void ScrollPointerScript::Show(int index, const std::shared_ptr<const bp::Sprite>& sprite) {
    if (index < 0 || index >= static_cast<int>(pagePointers.size())) return;
    if (auto* dot = pagePointers[index].get()) dot->sprite = sprite;
}
