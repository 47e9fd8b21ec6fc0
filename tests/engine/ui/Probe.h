/*
 * Test components that append a line to a log for each UI event they take, so a test can compare
 * the order of events, even across objects, with a list of strings. They hold the log by
 * reference, so it must outlive them, and several may share one. The classes differ in the handler
 * interfaces they implement, which lets a test choose what an object responds to.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace uitest {

// Writes every UI event it takes as "<object> <event>", with the event time.
class Probe : public bp::Behaviour,
              public bp::IPointerDownHandler,
              public bp::IPointerUpHandler,
              public bp::IPointerClickHandler,
              public bp::IBeginDragHandler,
              public bp::IDragHandler,
              public bp::IEndDragHandler {
public:
    // Without a times list only the text is noted. With one, every line adds one time, so lists
    // that start out empty match index by index.
    explicit Probe(std::vector<std::string>& log, std::vector<double>* times = nullptr) : log_(log), times_(times) {}

    void onPointerDown(bp::PointerEventData&) override { note("down"); }
    void onPointerUp(bp::PointerEventData&) override { note("up"); }
    void onPointerClick(bp::PointerEventData&) override { note("click"); }
    void onBeginDrag(bp::PointerEventData&) override { note("beginDrag"); }
    void onDrag(bp::PointerEventData&) override { note("drag"); }
    void onEndDrag(bp::PointerEventData&) override { note("endDrag"); }

private:
    void note(const char* what) {
        log_.push_back(object().name + " " + what);
        // Read while the handler runs, so that it is the time of the event being handled.
        if (times_) times_->push_back(bp::EventTime::current());
    }
    std::vector<std::string>& log_;
    std::vector<double>* times_;
};

// Takes presses and clicks only.
class ClickProbe : public bp::Behaviour, public bp::IPointerDownHandler, public bp::IPointerClickHandler {
public:
    explicit ClickProbe(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(bp::PointerEventData&) override { log_.push_back(object().name + " down"); }
    void onPointerClick(bp::PointerEventData&) override { log_.push_back(object().name + " click"); }

private:
    std::vector<std::string>& log_;
};

// Notes hovering and selection.
class FocusProbe : public bp::Behaviour,
                   public bp::IPointerEnterHandler,
                   public bp::IPointerExitHandler,
                   public bp::IPointerDownHandler,
                   public bp::ISelectHandler,
                   public bp::IDeselectHandler {
public:
    explicit FocusProbe(std::vector<std::string>& log) : log_(log) {}
    void onPointerEnter(bp::PointerEventData&) override { log_.push_back(object().name + " enter"); }
    void onPointerExit(bp::PointerEventData&) override { log_.push_back(object().name + " exit"); }
    // Shares the log with select and deselect, so a test can see on which side of the press a
    // change of selection falls.
    void onPointerDown(bp::PointerEventData&) override { log_.push_back(object().name + " down"); }
    void onSelect() override { log_.push_back(object().name + " select"); }
    void onDeselect() override { log_.push_back(object().name + " deselect"); }

private:
    std::vector<std::string>& log_;
};

}  // namespace uitest
