/*
 * Provides the components and the journal that the engine tests share. The components are
 * registered by name, so a template or scene can create them from JSON, and bind maps the JSON
 * fields onto their members. Recorder, Probe and Holder's handler then report through note into
 * one list of lines, which a test compares with the order it expects. registerTestComponents has
 * to run before a file that names these types is loaded.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Binder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/View.h"

// What the test components saw, in order, as "tag:event" lines.
inline std::vector<std::string>& journal() {
    // One list for the whole program, since a static in an inline function is shared by the files
    // that include it. It keeps growing until someone clears it, which is why tests clear it
    // between cases.
    static std::vector<std::string> lines;
    return lines;
}

inline void note(const std::string& tag, const std::string& event) {
    journal().push_back(tag + ":" + event);
}

// Writes every lifecycle call to the journal.
class Recorder : public Behaviour {
  public:
    std::string tag = "rec";
    int updates = 0;

    void bind(Binder& binder) override { binder.value("tag", tag); }

  protected:
    void awake() override { note(tag, "awake"); }
    void onEnable() override { note(tag, "enable"); }
    void start() override { note(tag, "start"); }
    void update(float) override {
        ++updates;
        note(tag, "update");
    }
    void onDisable() override { note(tag, "disable"); }
    void onDestroy() override { note(tag, "destroy"); }
};

// A pointer target that writes what reached it, for routing tests (the real widgets
// have their own tests).
class Probe : public Component, public PointerHandler {
  public:
    std::string tag = "probe";
    bool blocks = true;
    bool takesPress = true;
    bool takesDrag = true;
    std::vector<PointerEvent> drags;
    float scrolled = 0;

    void bind(Binder& binder) override {
        binder.value("tag", tag);
        binder.value("blocks", blocks);
    }

    bool blocksPointer() const override { return blocks; }
    bool onPointerDown(const PointerEvent&) override { return record("down", takesPress); }
    bool onPointerUp(const PointerEvent&) override { return record("up", true); }
    bool onPointerClick(const PointerEvent&) override { return record("click", true); }
    bool onBeginDrag(const PointerEvent&) override { return record("beginDrag", takesDrag); }
    bool onDrag(const PointerEvent& event) override {
        drags.push_back(event);
        return record("drag", true);
    }
    bool onEndDrag(const PointerEvent&) override { return record("endDrag", true); }
    bool onScroll(const PointerEvent& event) override {
        // Adds up over events; sideways scrolling is not counted.
        scrolled += event.delta.y;
        return record("scroll", true);
    }

  private:
    // A refused event returns false and leaves no line, so with takesPress off a press is simply
    // absent from the journal, not marked as refused.
    bool record(const char* event, bool taken) {
        if (taken)
            note(tag, event);
        return taken;
    }
};

// Declares one field of every kind, offers a handler and keeps what awake saw.
class Holder : public Behaviour {
  public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float ratio = 0;
    std::string label;
    Color color;
    Vec2 offset;
    std::vector<int> numbers;
    std::vector<std::string> words;
    Ref<View> target;
    std::vector<Ref<View>> items;
    Ref<Probe> probe;
    std::vector<BoundHandler> onClick;
    // Set in awake from target, to show whether binding was done by then.
    bool targetSeenInAwake = false;

    void bind(Binder& binder) override {
        binder.value("flag", flag);
        binder.value("count", count);
        binder.value("big", big);
        binder.value("ratio", ratio);
        binder.value("label", label);
        binder.value("color", color);
        binder.value("offset", offset);
        binder.value("numbers", numbers);
        binder.value("words", words);
        binder.view("target", target);
        binder.views("items", items);
        binder.component("probe", probe);
        binder.handlers("onClick", onClick);
        // The lambda captures this, so the handler must not be called once the Holder is gone. It
        // reads label when called, not when bound.
        binder.handler("OnHello", [this](const std::string& arg) { note(label, "hello " + arg); });
    }

  protected:
    void awake() override { targetSeenInAwake = static_cast<bool>(target); }
};

// A component that insists on one field.
class NeedsName : public Component {
  public:
    std::string name;
    // The true marks the field as required: leaving it out of the JSON is reported.
    void bind(Binder& binder) override { binder.value("name", name, true); }
};

inline void registerTestComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Recorder>("Recorder");
    registry.add<Probe>("Probe");
    registry.add<Holder>("Holder");
    registry.add<NeedsName>("NeedsName");
}
