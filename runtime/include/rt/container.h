#pragma once
// Interactive objects and containers of children.
#include <memory>
#include <string>
#include <vector>

#include "rt/display_object.h"

namespace rt {

class InteractiveObject : public DisplayObject {
  public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Hand cursor while the pointer is over this object (buttonMode + useHandCursor).
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) { handCursor_ = v; }
    bool isInteractive() const override { return true; }

  private:
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
};

class Container : public InteractiveObject {
  public:
    ~Container() override;

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    DisplayObjectPtr sharedChild(const DisplayObject* child) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* obj) const;  // self or a descendant
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool isContainer() const override { return true; }
    void onStageChanged(bool onStage) override;

  protected:
    // Hooks for Clip's timeline bookkeeping.
    virtual void childRemoved(DisplayObject* child) {}

  private:
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

// Finds a descendant by a dotted path of instance names ("gameMc.zoom1").
DisplayObject* findPath(DisplayObject* from, std::string_view path);
// "a.b.c" of an object from the stage down (names; "?" for unnamed).
std::string pathOf(const DisplayObject* obj);

}  // namespace rt
