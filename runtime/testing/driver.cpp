/*
 * Runs content under test without sound hardware and operates it the way a player would. The
 * constructor redirects traces into a list and creates a runtime with a silent audio backend;
 * load() or show() puts content on the stage, and pointer, key and time calls then act on it.
 * Input calls look up objects by path, can verify the layout first, and run at least one frame
 * afterwards. Problems surface as DriverError, including timeline errors that the trace sink
 * noticed and the next frame or time call reports.
 */
#include "rt/testing/driver.h"

#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>

#include "rt/clip.h"
#include "rt/store.h"
#include "rt/testing/layout_check.h"
#include "rt/text_field.h"
#include "rt/trace.h"

namespace rt::testing {

namespace fs = std::filesystem;

fs::path defaultPublishDir() {
    return TARNWICK_DEFAULT_PUBLISH;
}

namespace {
// create_directory returns true only for a folder it has just made, so an existing one is never
// adopted and the destructor deletes only what this driver created. A name clash leads to another
// random name, up to 100 times.
fs::path makeTempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("tarnwick-store-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p;
    }
    throw DriverError("cannot make a temporary store folder");
}

// Walks from the object up through its parents; hiddenAt, if given, receives the path of the
// nearest invisible one, which may be the object itself.
bool shownChain(const DisplayObject* o, std::string* hiddenAt) {
    for (; o; o = o->parent())
        if (!o->visible()) {
            if (hiddenAt) *hiddenAt = pathOf(o);
            return false;
        }
    return true;
}

// Breadth-first: the first object named `name` anywhere below `from`.
DisplayObject* findNamed(DisplayObject* from, std::string_view name) {
    // `from` itself never matches. The shallowest match wins, and among equals in one container
    // the earlier child.
    std::deque<DisplayObject*> queue{from};
    while (!queue.empty()) {
        DisplayObject* o = queue.front();
        queue.pop_front();
        if (o != from && o->name() == name) return o;
        if (o->isContainer())
            for (auto& c : static_cast<Container*>(o)->children()) queue.push_back(c.get());
    }
    return nullptr;
}
}  // namespace

Driver::Driver(DriverOptions options)
    : failOnTimelineErrors_(options.failOnTimelineErrors),
      traces_(std::make_shared<std::vector<std::string>>()) {
    if (options.storeDir.empty()) {
        tempStore_ = makeTempDir();
        options.storeDir = tempStore_;
    }
    if (options.publishDir.empty()) options.publishDir = defaultPublishDir();
    // The sink captures shared pointers instead of the driver, so it does not depend on the
    // driver's lifetime. It is installed before the runtime is built, so traces from its
    // construction are recorded too.
    auto sink = traces_;
    auto timelineError = timelineError_;
    previousSink_ = setTraceSink([sink, timelineError](const std::string& line) {
        sink->push_back(line);
        bool timeline = line.find("unknown label") != std::string::npos ||
                        line.find("goto depth limit") != std::string::npos;
        // Only the first timeline error is kept; later ones are often its consequences and remain
        // readable in the trace list.
        if (timeline && timelineError->empty()) *timelineError = line;
        if (std::getenv("TARNWICK_TRACE")) std::cerr << "trace: " << line << "\n";
    });
    Settings s;
    s.publishDir = options.publishDir;
    s.storeDir = options.storeDir;
    runtime_ = std::make_unique<Runtime>(s, std::make_unique<NullAudioBackend>());
}

// The order matters: content is unloaded while the runtime still exists, the old sink returns only
// after the runtime has had its last chance to trace, and the store folder is removed last. A
// folder supplied by the caller is left in place because tempStore_ is then empty.
Driver::~Driver() {
    if (loader_) loader_->unloadAndStop();
    loader_.reset();
    runtime_.reset();
    setTraceSink(previousSink_);
    if (!tempStore_.empty()) {
        std::error_code ec;
        fs::remove_all(tempStore_, ec);
    }
}

NullAudioBackend& Driver::audio() {
    // The cast holds because the constructor always gives the runtime this backend type.
    return static_cast<NullAudioBackend&>(runtime_->mixer().backend());
}

// Replaces the loaded module and runs frames until the loader reports a result. The returned
// pointer is not owned by the caller.
DisplayObject* Driver::load(const std::string& modulePath) {
    if (loader_) unload();
    loader_ = std::make_shared<ContentLoader>();
    // 0 means pending, 1 loaded and -1 failed. The listeners stay on the loader after this
    // function returns, so they share these values instead of referring to locals.
    auto done = std::make_shared<int>(0);
    auto why = std::make_shared<std::string>();
    loader_->addEventListener(ev::complete, "driverComplete", [done](Event&) { *done = 1; });
    loader_->addEventListener(ev::ioError, "driverError", [done, why](Event& e) {
        *done = -1;
        *why = e.text;
    });
    loader_->load(modulePath);
    // The frame limit turns a load that never reports back into an error rather than an endless
    // loop; the reason is then empty.
    for (int i = 0; i < 100000 && *done == 0; ++i) runtime_->frame();
    if (*done != 1) throw DriverError("cannot load \"" + modulePath + "\": " + *why);
    stage().addChild(loader_->content());
    return loader_->content().get();
}

DisplayObject* Driver::show(DisplayObjectPtr obj) {
    stage().addChild(obj);
    return obj.get();
}

void Driver::unload() {
    if (loader_) loader_->unloadAndStop();
}

// Throws the recorded timeline error once. It is cleared first, so a test that catches the
// exception can go on without meeting it again.
void Driver::checkTimeline() {
    if (!failOnTimelineErrors_ || timelineError_->empty()) return;
    std::string error = *timelineError_;
    timelineError_->clear();
    throw DriverError("timeline error: " + error);
}

// Gathers all faults into one message instead of stopping at the first.
void Driver::checkLayout() {
    std::vector<std::string> faults = layoutFaults(stage());
    if (faults.empty()) return;
    std::string what = "layout faults on \"" + label() + "\":";
    for (const auto& f : faults) what += "\n  " + f;
    throw DriverError(what);
}

// Every pointer and key method below that calls this refuses to act on a faulty layout, if the
// check is switched on.
void Driver::beforeInput() {
    if (layoutCheck_) checkLayout();
}

void Driver::advance(double ms) {
    runtime_->advance(ms);
    checkTimeline();
}
void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->frame();
    checkTimeline();
}

// Tries the path from the stage, then from the loaded content, and finally searches the whole tree
// for its first name. In "board.i3", "board" may thus lie at any depth, but "i3" is resolved from
// there. Returns null when nothing fits.
DisplayObject* Driver::find(const std::string& path) {
    if (path.empty()) return &stage();
    if (auto* o = findPath(&stage(), path)) return o;
    if (loader_ && loader_->content())
        if (auto* o = findPath(loader_->content().get(), path)) return o;
    std::string first = path.substr(0, path.find('.'));
    DisplayObject* start = findNamed(&stage(), first);
    if (!start) return nullptr;
    if (first.size() == path.size()) return start;
    return findPath(start, std::string_view(path).substr(first.size() + 1));
}

DisplayObject& Driver::get(const std::string& path) {
    DisplayObject* o = find(path);
    if (!o) throw DriverError("no object at \"" + path + "\"");
    return *o;
}

Clip& Driver::clip(const std::string& path) {
    auto* c = dynamic_cast<Clip*>(&get(path));
    if (!c) throw DriverError("\"" + path + "\" is not a clip");
    return *c;
}

// Finds a stage point where a press would really reach the object, or throws an error that tells
// why none was found: off the stage, hidden, empty, not taking input or covered.
Point Driver::landingPoint(const std::string& path) {
    DisplayObject& obj = get(path);
    if (obj.stage() != &stage()) throw DriverError("\"" + path + "\" is not on the stage");
    std::string hidden;
    if (!shownChain(&obj, &hidden))
        throw DriverError("\"" + path + "\" is hidden (" + hidden + " is not visible)");
    Rect b = obj.getBounds();
    if (b.empty()) throw DriverError("\"" + path + "\" has nothing drawn");
    // A hit on a descendant counts as well, since a container is usually pressed through one of
    // its children.
    auto lands = [&](Point p) {
        InteractiveObject* t = stage().targetAt(p.x, p.y);
        if (!t) return false;
        if (t == &obj) return true;
        return obj.isContainer() && static_cast<Container&>(obj).contains(t);
    };
    Point c = b.center();
    if (lands(c)) return c;
    // The centre may fall in a gap of the drawing: try a grid over the bounds.
    for (int gy = 1; gy < 8; ++gy)
        for (int gx = 1; gx < 8; ++gx) {
            // Tests 49 inner points at eighths of the bounds: with x = 100 and a width of 80 the
            // columns run from 110 to 170, leaving out the edges.
            Point p{b.x + b.width * gx / 8, b.y + b.height * gy / 8};
            if (lands(p)) return p;
        }
    InteractiveObject* t = stage().targetAt(c.x, c.y);
    if (!t) throw DriverError("\"" + path + "\" takes no input (nothing under its centre does)");
    // If the object that answers is an ancestor, nothing lies on top; the object itself just does
    // not take input.
    auto* cont = t->isContainer() ? static_cast<Container*>(t) : nullptr;
    if (cont && cont->contains(&obj))
        throw DriverError("\"" + path + "\" is input-off: " + pathOf(t) + " takes the click");
    throw DriverError("\"" + path + "\" is covered at its centre by " + pathOf(t));
}

// Sends the whole click before the next frame runs, unlike press and release, which let a frame
// pass in between.
void Driver::clickAt(double x, double y) {
    beforeInput();
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
    frames(1);
}

void Driver::click(const std::string& path) {
    Point p = landingPoint(path);
    clickAt(p.x, p.y);
}

void Driver::pressAt(double x, double y) {
    beforeInput();
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
    frames(1);
}
void Driver::press(const std::string& path) {
    Point p = landingPoint(path);
    pressAt(p.x, p.y);
}
void Driver::moveTo(double x, double y) {
    beforeInput();
    stage().pointerMove(x, y);
    frames(1);
}
// Uses the centre of the bounds without asking what lies there, because moving over or releasing
// on a covered object is legitimate; release() does the same.
void Driver::move(const std::string& path) {
    Point p = get(path).getBounds().center();
    moveTo(p.x, p.y);
}
void Driver::releaseAt(double x, double y) {
    beforeInput();
    stage().pointerUp(x, y);
    frames(1);
}
void Driver::release(const std::string& path) {
    Point p = get(path).getBounds().center();
    releaseAt(p.x, p.y);
}

// Spreads the move over several frames so that code following the pointer sees it travel. From x =
// 0 to 90 in 3 steps it visits 30, 60 and 90; fewer than one step counts as one.
void Driver::dragPoints(Point from, Point to, int steps) {
    pressAt(from.x, from.y);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        moveTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    releaseAt(to.x, to.y);
}

// The start must accept a press, but the target only has to be visible and drawn, as a drop place
// need not take input. Both are checked before the press, so a failure leaves no button held down.
void Driver::drag(const std::string& from, const std::string& to) {
    Point a = landingPoint(from);
    DisplayObject& target = get(to);
    std::string hidden;
    if (!shownChain(&target, &hidden))
        throw DriverError("drop target \"" + to + "\" is hidden (" + hidden + ")");
    Rect b = target.getBounds();
    if (b.empty()) throw DriverError("drop target \"" + to + "\" has nothing drawn");
    dragPoints(a, b.center());
}

void Driver::type(const std::string& text) {
    if (!stage().focus()) throw DriverError("typing \"" + text + "\" with no input field in focus");
    beforeInput();
    // Sends one character at a time, as a keyboard does, taking the byte count from the lead byte:
    // 0xC3 takes 2 bytes, 0xE2 takes 3. All of them arrive before the single frame at the end.
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        stage().textInput(text.substr(i, n));
        i += n;
    }
    frames(1);
}

void Driver::backspace() {
    beforeInput();
    stage().backspace();
    frames(1);
}

void Driver::leaveWindow() {
    beforeInput();
    stage().pointerLeave();
    frames(1);
}

// Reports the current label of the clip named "gameMc" if there is one, wherever it is on the
// stage.
std::string Driver::label() {
    if (auto* g = dynamic_cast<Clip*>(findNamed(&stage(), "gameMc"))) return g->currentLabel();
    // Else the outermost clip of the most recently loaded module (a level inside the host
    // inside the shell: the level).
    Clip* newest = nullptr;
    std::function<void(DisplayObject&)> visit = [&](DisplayObject& o) {
        auto* c = dynamic_cast<Clip*>(&o);
        // Only clips that are their own root are candidates, and the highest domain number wins;
        // on a tie the first one visited stays. Without a candidate the label is empty.
        if (c && o.root() == &o && (!newest || o.domain() > newest->domain())) newest = c;
        if (o.isContainer())
            for (auto& ch : static_cast<Container&>(o).children()) visit(*ch);
    };
    for (auto& ch : stage().children()) visit(*ch);
    return newest ? newest->currentLabel() : std::string();
}

// Searches all lines since the driver was created; nothing here empties the list between loads.
bool Driver::traced(const std::string& substring) const {
    for (auto& t : *traces_)
        if (t.find(substring) != std::string::npos) return true;
    return false;
}

namespace {
// Writes one line per object, indented by two spaces per level, such as: board [2/5 "open"
// playing] (10,20 300x200) hidden. Coordinates lose their fractions, unnamed objects appear as
// "?", and a clip with one frame is never shown as playing.
void dumpTree(DisplayObject& o, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << (o.name().empty() ? "?" : o.name());
    if (auto* c = dynamic_cast<Clip*>(&o)) {
        out << " [" << c->currentFrame() << "/" << c->totalFrames();
        if (!c->currentLabel().empty()) out << " \"" << c->currentLabel() << "\"";
        out << (c->isPlaying() && c->totalFrames() > 1 ? " playing" : "") << "]";
    }
    if (auto* t = dynamic_cast<TextField*>(&o)) out << " text=\"" << t->text() << "\"";
    Rect b = o.getBounds();
    out << " (" << int(b.x) << "," << int(b.y) << " " << int(b.width) << "x" << int(b.height)
        << ")";
    if (!o.visible()) out << " hidden";
    if (o.isInteractive()) {
        auto& io = static_cast<InteractiveObject&>(o);
        if (!io.mouseEnabled()) out << " mouse-off";
        if (io.handCursor()) out << " hand";
    }
    if (o.isContainer() && !static_cast<Container&>(o).mouseChildren()) out << " children-off";
    out << "\n";
    if (o.isContainer())
        for (auto& c : static_cast<Container&>(o).children()) dumpTree(*c, depth + 1, out);
}
}  // namespace

std::string Driver::tree() {
    std::ostringstream out;
    for (auto& c : stage().children()) dumpTree(*c, 0, out);
    return out.str();
}

// Renders the stage as it is now, without running a frame first.
bool Driver::snapshot(const std::string& pngPath) {
    renderer_.render(stage());
    return renderer_.writePng(pngPath);
}

void Driver::typeRandomly(const std::function<size_t(size_t)>& pick) {
    // Mostly digits, as the typed locks' answers are; letters; text a field must refuse or
    // take whole (controls, a stray byte, characters of two to four bytes); and the keys.
    static const char* const kOdd[] = {
        " ", "-", "\t", "\n", "\xff", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x97\x9D", "42"};
    // Out of 20 draws, 8 are digits, 3 letters, 2 odd strings, 3 Backspace, 2 Enter and 2 Escape.
    const size_t r = pick(20);
    if (r < 8)
        stage().textInput(std::string(1, char('0' + pick(10))));
    else if (r < 11)
        stage().textInput(std::string(1, char((pick(2) ? 'a' : 'A') + pick(26))));
    else if (r < 13)
        stage().textInput(kOdd[pick(std::size(kOdd))]);
    else if (r < 16)
        stage().keyDown(Key::Backspace);
    else if (r < 18)
        stage().keyDown(Key::Enter);
    else
        stage().keyDown(Key::Escape);
    frames(1);
}

// Sends the given number of random events and calls check, if set, after each. The seed is printed
// at the start so that it is known even when an exception ends the run.
int Driver::randomInput(unsigned seed, int events, const std::function<void()>& check) {
    std::cerr << "randomInput seed=" << seed << " events=" << events << "\n";
    std::mt19937 rng(seed);
    // Returns 0 to n - 1 and needs n of at least 1, since n - 1 would wrap around for 0; hence the
    // empty() tests before each list is drawn from. Every draw advances the one generator, so
    // adding or reordering draws changes all later events of a seed.
    std::function<size_t(size_t)> pick = [&](size_t n) {
        return std::uniform_int_distribution<size_t>(0, n - 1)(rng);
    };
    auto coord = [&](double max) { return std::uniform_real_distribution<double>(0, max)(rng); };
    int sent = 0, typed = 0;
    for (int i = 0; i < events; ++i) {
        // Rebuilt for every event, because the previous one may have destroyed or hidden any of
        // these objects.
        std::vector<DisplayObject*> targets, draggables, fields;
        std::function<void(DisplayObject&)> collect = [&](DisplayObject& o) {
            // Returning here leaves out the whole subtree, as children of a hidden object are not
            // shown either.
            if (!o.visible()) return;
            if (o.isInteractive() && &o != &stage()) {
                auto& io = static_cast<InteractiveObject&>(o);
                if (io.mouseEnabled() && !o.getBounds().empty()) {
                    targets.push_back(&o);
                    if (auto* f = dynamic_cast<TextField*>(&o);
                        f && f->type() == TextField::Type::Input)
                        fields.push_back(&o);
                    const std::string& n = o.name();
                    // Matches names such as "i7" or "i12"; direct children of an object named
                    // "board" count as draggable whatever they are called.
                    bool itemName = n.size() > 1 && n[0] == 'i' &&
                                    std::all_of(n.begin() + 1, n.end(), ::isdigit);
                    bool onBoard = o.parent() && o.parent()->name() == "board";
                    if (itemName || onBoard) draggables.push_back(&o);
                }
            }
            if (o.isContainer())
                for (auto& c : static_cast<Container&>(o).children()) collect(*c);
        };
        collect(stage());
        // Keys go where a keyboard's go, to a focused field, mostly several in a row; with none
        // in focus the run draws nothing more, so runs that never focus one replay as before.
        if (stage().focus() && pick(4) != 0) {
            typeRandomly(pick);
            ++typed;
            ++sent;
            if (check) check();
            continue;
        }
        // 0 to 4 click a target, 5 and 6 a random point, 7 and 8 drag, and 9 lets 100 to 1499
        // milliseconds pass. Without targets the first group falls through to the random point.
        int kind = int(pick(10));
        if (kind < 5 && !targets.empty()) {
            // An answer box on screen is clicked more often than its share, as a player would.
            const bool field = !fields.empty() && pick(3) == 0;
            DisplayObject* t = field ? fields[pick(fields.size())] : targets[pick(targets.size())];
            Point p = t->getBounds().center();
            clickAt(p.x, p.y);
        } else if (kind < 7) {
            clickAt(coord(Stage::kWidth), coord(Stage::kHeight));
        } else if (kind < 9) {
            // Drags start on a draggable object if there is one, and end on a target about half
            // the time, otherwise anywhere on the stage.
            Point from = !draggables.empty()
                             ? draggables[pick(draggables.size())]->getBounds().center()
                             : Point{coord(Stage::kWidth), coord(Stage::kHeight)};
            Point to = !targets.empty() && pick(2)
                           ? targets[pick(targets.size())]->getBounds().center()
                           : Point{coord(Stage::kWidth), coord(Stage::kHeight)};
            dragPoints(from, to, 3);
        } else {
            advance(double(100 + pick(1400)));
        }
        ++sent;
        if (check) check();
    }
    std::cerr << "randomInput seed=" << seed << ": " << typed << " of " << sent
              << " events typed\n";
    return sent;
}

}  // namespace rt::testing
