/*
 * Shows a timed message about the save on one banner object that is built by the first Tell and
 * reused by later ones. Tell finds or creates the banner, Show picks the language and wording and
 * makes the strip visible, and a delayed task hides it again. A counter ties each delay to its own
 * message, so an older delay cannot hide a newer message.
 */
#include "game/state/SaveTrouble.h"

#include <string>

#include "game/state/CommonManager.h"
#include "game/state/StoredChoice.h"
#include "game/state/TextLanguage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace SaveTrouble {
namespace {

using L = Language::LanguageConst;

// The banner across the top of the screen, kept for the whole run and shown when told.
class Banner : public bp::Behaviour {
public:
    // Must run once, before the first Show, which uses the text and strip set here without
    // checking them.
    void Build() {
        object().dontDestroyOnLoad();
        auto& canvas = object().add<bp::Canvas>();
        canvas.sortingOrder = 1000;  // over every screen and its fades
        object().add<bp::CanvasScaler>().referenceResolution = {1080, 1920};
        object().add<bp::RectTransform>();
        bp::Object& strip = bp::Object::create("Banner", &object());
        auto& rect = strip.add<bp::RectTransform>();
        // The anchors span the full width and a tenth of the height, from 86% to 96%; the negative
        // sizeDelta then makes the strip 60 units narrower than the canvas.
        rect.anchorMin = {0, 0.86f};
        rect.anchorMax = {1, 0.96f};
        rect.sizeDelta = {-60, 0};
        auto& back = strip.add<bp::Image>();
        back.color = bp::Color::fromBytes(40, 20, 30, 220);
        // The strip and its text are no touch targets, so the screen beneath still takes taps.
        back.raycastTarget = false;
        bp::Object& line = bp::Object::create("Message", &strip);
        auto& lineRect = line.add<bp::RectTransform>();
        lineRect.stretch();
        lineRect.sizeDelta = {-40, -20};
        text = &line.add<bp::Text>();
        text->style.size = 44;
        text->style.horizontal = bp::HorizontalAlign::Center;
        text->style.vertical = bp::VerticalAlign::Middle;
        text->raycastTarget = false;
        // The local reference hides the member of the same name, hence this->.
        this->strip = &strip;
    }

    void Show(Kind kind) {
        // Told before the game state is loaded, the stored language serves.
        auto language = StoredChoice::Language(bp::Engine::current().settings(), L::ENGLISH);
        if (bp::Object* holder = bp::Engine::current().find("CommonManager"))
            if (auto* state = holder->get<CommonManager>()) language = state->Language;
        // The same language picks both the script and the wording; setting one without the other
        // could draw a message in the wrong script.
        text->style.language = TextLanguageOf(language);
        text->setText(std::string(Message(kind, language)));
        strip->setActive(true);
        // Told at 0 s and again at 4 s, the first delay ends at 6 s holding 1 while shown is 2 and
        // does nothing; the second hides the strip at 10 s.
        ++shown;
        startTask(HideLater(shown));
    }

private:
    bp::Task HideLater(int which) {
        co_await bp::waitRealSeconds(ShownSeconds);
        // Hides the strip, not the banner's own object, which stays active for the next Tell to
        // find.
        if (which == shown && strip) strip->setActive(false);
    }

    bp::Ref<bp::Object> strip;
    bp::Ref<bp::Text> text;
    int shown = 0;
};

}  // namespace

std::string_view Message(Kind kind, L::LanguageEnum language) {
    switch (kind) {
        case Kind::CannotSave:
            switch (language) {
                case L::JAPAN: return "進行状況を保存できません（ディスクがいっぱいか、書き込めません）";
                case L::SIMPLE_CHINESE: return "无法保存进度（磁盘已满或无法写入）";
                case L::TRADITIONAL_CHINESE: return "無法儲存進度（磁碟已滿或無法寫入）";
                // English leaves the inner switch for the return below it, which also serves a
                // value that is no language.
                case L::ENGLISH: break;
            }
            return "Progress cannot be saved: the disk is full or cannot be written.";
        case Kind::Restored:
            switch (language) {
                case L::JAPAN: return "セーブデータが壊れていたため、最後の正常なコピーに戻しました";
                case L::SIMPLE_CHINESE: return "存档已损坏，已恢复为最近一次完好的副本";
                case L::TRADITIONAL_CHINESE: return "存檔已損壞，已恢復為最近一次完好的副本";
                case L::ENGLISH: break;
            }
            return "The save was damaged; the last good copy of it was restored.";
    }
    // Reached only by a value that is no Kind; the message is then empty.
    return {};
}

void Tell(Kind kind) {
    Banner* banner = bp::Engine::current().findOfType<Banner>();
    if (!banner) {
        banner = &bp::Object::create(std::string(ObjectName)).add<Banner>();
        banner->Build();
    }
    banner->Show(kind);
}

}  // namespace SaveTrouble
