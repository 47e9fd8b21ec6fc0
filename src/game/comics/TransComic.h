#pragma once
// The comic popup's next and back buttons.
#include "game/comics/ComicManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TransComic : public bp::Behaviour {
public:
    bp::Ref<::ComicManager> ComicManager;

    void onStart() override;
    void OnClickNext();
    void OnClickBack();
};
