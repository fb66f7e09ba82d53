#pragma once
// Base of everything in the display tree.
#include <memory>
#include <optional>
#include <string>

#include "rt/event_dispatcher.h"
#include "rt/filters.h"
#include "rt/geom.h"
#include "rt/layout_role.h"
#include "rt/ref.h"

namespace rt {

class Container;
class Stage;
class Clip;

class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    Container* parent() const { return parent_; }
    Stage* stage() const;  // null when not on the stage
    // The outermost clip of this object's content module (the object itself at the top).
    DisplayObject* root();
    // Nearest ancestor (or self) that is a Clip.
    Clip* parentClip() const;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    void setRotation(double deg);
    void setAlpha(double v);
    void setVisible(bool v);

    // Size of the bounds in the parent's space; setting them changes the scale.
    double width();
    double height();
    void setWidth(double w);
    void setHeight(double h);

    // Bounds of this object and its children in the coordinate space of `space`
    // (null: the stage / the outermost ancestor). Empty Rect when nothing is drawn.
    Rect getBounds(const DisplayObject* space = nullptr);
    // Own drawn content in local coordinates, without children.
    virtual Rect contentBounds() const { return {}; }

    Matrix localMatrix() const;
    Matrix concatenatedMatrix() const;  // local to stage (to the outermost ancestor)
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounding boxes in stage space overlap.
    bool hitTestObject(DisplayObject& other);
    // Stage point inside the bounds; with shapeFlag, inside the drawn geometry.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false);
    // Drawn pixels of both overlap (alpha masks rasterised in stage pixels).
    bool hitTestPixels(DisplayObject& other);

    // The mark the layout check reads (rt/layout_role.h); `box` is a Frame's, in local space.
    LayoutRole layoutRole() const { return layoutRole_; }
    const Rect& layoutBox() const { return layoutBox_; }
    void setLayoutRole(LayoutRole role, Rect box = {}) { layoutRole_ = role, layoutBox_ = box; }

    const std::optional<GlowFilter>& glow() const { return glow_; }
    void setGlow(std::optional<GlowFilter> g);

    // Stage-space geometry test of own content only (not children), in local coordinates.
    virtual bool hitContent(Point local) const { return false; }
    virtual bool isInteractive() const { return false; }
    virtual bool isContainer() const { return false; }

    // Render bookkeeping.
    void invalidate();  // appearance changed: old and new bounds are redrawn
    // Stage-space area this subtree covered when last accounted for (dirty regions).
    const Rect& renderedBounds() const { return renderedBounds_; }
    void setRenderedBounds(const Rect& r) { renderedBounds_ = r; }
    bool queuedForRedraw = false;

    // Internal: set by Container.
    void setParentInternal(Container* p) { parent_ = p; }
    bool onStageFlag() const { return onStage_; }
    bool leaving = false;  // being removed from its parent (removal handlers are running)
    // Called when this object joins / leaves the stage (recursively by containers).
    virtual void onStageChanged(bool onStage);
    // Called after the object got a parent.
    virtual void onAddedToParent() {}

  private:
    std::string name_;
    Container* parent_ = nullptr;  // non-owning: the parent owns us
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    std::optional<GlowFilter> glow_;
    Rect renderedBounds_;
    Rect layoutBox_;
    LayoutRole layoutRole_ = LayoutRole::None;
    bool onStage_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Takes ownership of a new dispatcher. The shared count is made here, in the run-time library,
// so weak references held by the run-time stay valid after a content module is closed.
std::shared_ptr<EventDispatcher> adopt(EventDispatcher* raw);

// make<T>(args...): the one way to create display objects, loaders and other dispatchers
// (never std::make_shared for them in module code).
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    if constexpr (std::is_base_of_v<EventDispatcher, T>)
        return std::static_pointer_cast<T>(adopt(new T(std::forward<A>(args)...)));
    else
        return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace rt
