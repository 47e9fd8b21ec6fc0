#pragma once
// Opens the game's page in the app store.
#include <string>

#include "platform/core/Behaviour.h"

class Review : public bp::Behaviour {
public:
    std::string storePageAddress = "https://beatpurse.example/store";

    void ReviewButton();
};
