#pragma once
// The stage: 800 x 480 at 30 frames per second; pointer dispatch, focus, cursor, the running drag.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/container.h"

namespace rt {

class TextField;

// The keys the stage hears besides typed text.
enum class Key { Backspace, Enter, Escape };

class Stage : public Container {
  public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    static constexpr double kFrameRate = 30;

    Stage();
    ~Stage() override;

    int stageWidth() const { return kWidth; }
    int stageHeight() const { return kHeight; }

    // --- pointer input in stage coordinates (the app and the driver call these) ---
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();  // the pointer left the window: mouseLeave on the stage
    void textInput(const std::string& utf8);
    void backspace();
    // A key for the focused field: Backspace deletes; Enter and Escape change nothing, as an
    // answer box is one line and has nothing to cancel.
    void keyDown(Key key);
    Point pointer() const { return pointer_; }
    // Re-tests what lies under a still pointer (the scene changed under it).
    void refreshOver();
    bool pointerInside() const { return pointerInside_; }

    // The innermost object under a stage point that takes input, or null for the stage itself.
    InteractiveObject* targetAt(double x, double y);
    // Object whose hand cursor shows at the pointer.
    bool handCursorAtPointer();

    TextField* focus() const;
    void setFocus(TextField* field);

    // Drag (Clip::startDrag forwards here).
    void startDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds);
    void stopDrag(DisplayObject* obj);
    DisplayObject* dragged() const;

    // Stage listeners carry an owner: when the owner is gone they do nothing and are dropped.
    void addStageListener(const std::string& type, const std::string& name,
                          const DisplayObject* owner, Listener fn);
    void removeStageListener(const std::string& type, const std::string& name);
    bool hasStageListener(const std::string& type, const std::string& name) const;
    // Drops every stage listener added from a content module (unloading).
    void dropDomain(int domain);

    // --- rendering bookkeeping ---
    // An object on the stage changed: its last accounted area and its new one get redrawn.
    void noteChanged(DisplayObject* obj);
    void markDirty(const Rect& stageRect);
    void markAllDirty();
    bool dirty() const { return !dirtyRects_.empty(); }
    std::vector<Rect> takeDirty();

    // Stage listeners of event.type, called when a bubbling event reaches the stage.
    void notifyStageListeners(Event& event);

  private:
    void updateOver(double x, double y);
    void dispatchPointer(const std::string& type, DisplayObject* target, double x, double y);
    void followDrag();
    struct StageListener {
        std::string type, name;
        std::weak_ptr<EventDispatcher> owner;
        bool hasOwner;
        int domain;
        std::shared_ptr<Listener> fn;
        unsigned long serial;
    };
    std::vector<StageListener> stageListeners_;

    Point pointer_{-1, -1};
    bool pointerInside_ = false;
    std::weak_ptr<EventDispatcher> pressTarget_;
    std::weak_ptr<EventDispatcher> overTarget_;
    std::vector<std::weak_ptr<EventDispatcher>> overChain_;  // target up to the stage
    std::weak_ptr<EventDispatcher> focus_;
    struct Drag {
        std::weak_ptr<EventDispatcher> obj;
        Point offset;
        std::optional<Rect> bounds;
    } drag_;
    std::vector<Rect> dirtyRects_;
    std::vector<std::weak_ptr<EventDispatcher>> changed_;
    static constexpr size_t kCompactFloor = 4096;
    size_t compactAt_ = kCompactFloor;  // changed_ is swept of dead entries past this size
    bool allDirty_ = true;
};

// Bubbling dispatch of `event` from target up to the stage (the path fixed before any listener).
void dispatchBubbling(DisplayObject* target, Event& event);

}  // namespace rt
