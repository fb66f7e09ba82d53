/*
 * Gives each displayed object its place, transform, bounds and hit tests. Coordinates pass through
 * matrices multiplied up the parent chain, and bounds and hit tests walk down the subtree with
 * them. Setters report a change to the stage before storing the new value; off the stage there is
 * nobody to tell.
 */
#include "rt/display_object.h"

#include <cmath>

#include "rt/clip.h"
#include "rt/container.h"
#include "rt/stage.h"

namespace rt {

std::shared_ptr<EventDispatcher> adopt(EventDispatcher* raw) {
    // Takes ownership, so call it once per object: a second shared_ptr made from the same raw
    // pointer would delete it twice.
    return std::shared_ptr<EventDispatcher>(raw);
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // Null unless the topmost ancestor is a Stage, so this also tells whether the object is
    // attached.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    // Climbs to just below the stage or to the last ancestor of the same domain, so content of
    // another domain nested in this tree has a root of its own.
    while (o->parent_ && !dynamic_cast<Stage*>(o->parent_) && o->parent_->domain() == domain())
        o = o->parent_;
    return o;
}

Clip* DisplayObject::parentClip() const {
    for (Container* p = parent_; p; p = p->parent())
        if (auto* c = dynamic_cast<Clip*>(p)) return c;
    return nullptr;
}

void DisplayObject::setX(double v) {
    if (v == x_) return;
    // Comes before the assignment, so the stage hears of the change while the object still has its
    // old place. The other setters keep this order.
    invalidate();
    x_ = v;
}
void DisplayObject::setY(double v) {
    if (v == y_) return;
    invalidate();
    y_ = v;
}
void DisplayObject::setPosition(double x, double y) {
    setX(x), setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (v == scaleX_) return;
    invalidate();
    scaleX_ = v;
}
void DisplayObject::setScaleY(double v) {
    if (v == scaleY_) return;
    invalidate();
    scaleY_ = v;
}
void DisplayObject::setRotation(double deg) {
    if (deg == rotation_) return;
    invalidate();
    rotation_ = deg;
}
void DisplayObject::setAlpha(double v) {
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    invalidate();
    alpha_ = v;
}
void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    invalidate();
    visible_ = v;
}
void DisplayObject::setGlow(std::optional<GlowFilter> g) {
    // No equality test here: setting the same glow again also counts as a change.
    invalidate();
    glow_ = std::move(g);
}

double DisplayObject::width() {
    // Measured in the parent's space, so the object's own scale and rotation count.
    return getBounds(parent_).width;
}
double DisplayObject::height() {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    // Measured in the object's own space, without its scale, so the result replaces scaleX: for
    // content 50 wide, setWidth(100) gives 2 whatever the scale was. If the object is rotated,
    // width() need not read back w. Empty content has no usable factor and is left alone.
    Rect own = getBounds(this);
    if (own.width <= 0) return;
    setScaleX(w / own.width);
}
void DisplayObject::setHeight(double h) {
    Rect own = getBounds(this);
    if (own.height <= 0) return;
    setScaleY(h / own.height);
}

Matrix DisplayObject::localMatrix() const {
    double r = rotation_ * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves: at 90 degrees with scaleX 2 the first pair is about
    // (0, 2).
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Stops before the topmost ancestor, whose own matrix is left out; on stage the result is
    // therefore in stage coordinates.
    for (const DisplayObject* p = parent_; p && p->parent_; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

namespace {
// Bounds of obj's subtree in the space whose matrix to stage is `toStage`-inverse composed.
Rect subtreeBounds(const DisplayObject& obj, const Matrix& m) {
    // `m` already contains obj's own matrix. Hidden children add nothing, but the object the walk
    // starts from is measured even when hidden.
    Rect r = m.apply(obj.contentBounds());
    if (obj.isContainer()) {
        auto& c = static_cast<const Container&>(obj);
        for (auto& ch : c.children()) {
            if (!ch->visible()) continue;
            r = r.unite(subtreeBounds(*ch, m * ch->localMatrix()));
        }
    }
    return r;
}
}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* space) {
    Matrix toStage = concatenatedMatrix();
    Matrix spaceInv = space ? space->concatenatedMatrix().inverted() : Matrix{};
    // In its own space the matrix is exactly the identity; multiplying by an inverse would bring
    // rounding errors, and fail for a scale of 0.
    if (space == this) return subtreeBounds(*this, Matrix{});
    return subtreeBounds(*this, spaceInv * toStage);
}

bool DisplayObject::hitTestObject(DisplayObject& other) {
    // Compares upright boxes in stage coordinates, so rotated objects can hit where their drawings
    // do not touch.
    Rect a = getBounds(), b = other.getBounds();
    if (a.empty() || b.empty()) return false;
    return a.intersects(b);
}

namespace {
bool hitGeometry(DisplayObject& obj, Point stagePt) {
    // A hidden object hides its whole subtree from this test, while the box test in hitTestPoint()
    // ignores the object's own visibility.
    if (!obj.visible()) return false;
    if (obj.hitContent(obj.globalToLocal(stagePt))) return true;
    if (obj.isContainer())
        for (auto& ch : static_cast<Container&>(obj).children())
            if (hitGeometry(*ch, stagePt)) return true;
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) {
    if (!shapeFlag) return getBounds().contains(sx, sy);
    return hitGeometry(*this, {sx, sy});
}

void DisplayObject::invalidate() {
    if (Stage* s = stage()) s->noteChanged(this);
}

void DisplayObject::onStageChanged(bool onStage) {
    if (onStage_ == onStage) return;  // each object hears its own change once
    // Stored before dispatching, so a listener that causes the same change again returns at the
    // test above.
    onStage_ = onStage;
    Event e;
    e.type = onStage ? ev::addedToStage : ev::removedFromStage;
    dispatchEvent(e);
}

}  // namespace rt
