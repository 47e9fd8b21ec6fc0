#pragma once
// One ranking row's display: the player's own row (with the editable name)
// and every item object of the ranking list.
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class RankingItem : public bp::Behaviour {
public:
    bp::Ref<bp::Image> face;
    bp::Ref<bp::Text> ranking;
    bp::Ref<bp::Text> userName;
    bp::Ref<bp::InputField> myName;
    bp::Ref<bp::Text> score;
    bp::Ref<bp::Image> costume;
    bp::Ref<bp::Image> background;
    bp::Ref<bp::Image> start;

    // Stores the name input's text as the user name, at once, as far as the
    // name rule takes it; the field then shows the name kept.
    void ChangeUserName();
};
