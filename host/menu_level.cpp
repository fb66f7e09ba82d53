// The level loader, the home button over a running level, and leaving the level.
#include <dlfcn.h>

#include <exception>
#include <filesystem>

#include "load_percent.h"
#include "menu_root.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace host {

// A child named gameMc takes precedence over the level's own label. A level with neither gives an
// empty label, for which hidesHomeButton returns false.
std::string currentScreenLabel(rt::DisplayObject& level) {
    if (auto* outer = dynamic_cast<rt::Container*>(&level))
        if (auto* controller = outer->child<rt::Clip>("gameMc")) return controller->currentLabel();
    if (auto* clip = dynamic_cast<rt::Clip*>(&level)) return clip->currentLabel();
    return {};
}

// Asks the dynamic linker which file holds a static of this code, then compares file identity, so
// another spelling of the path or a symbolic link still matches. A failed lookup or comparison
// counts as not the host.
bool namesTheHost(const std::string& pathPak) {
    static const char kInThisFile = 0;
    Dl_info self{};
    if (!dladdr(&kInThisFile, &self) || !self.dli_fname) return false;
    const std::string resolved = rt::resolvePublishPath(pathPak);
    std::error_code ec;
    return !resolved.empty() && std::filesystem::equivalent(resolved, self.dli_fname, ec);
}

bool hidesHomeButton(const std::string& label) {
    return label == "start" || label == "inst" || label == "end" || label == "help";
}

void MenuRoot::GotoLevel_fun(rt::Event& e) {
    if (isMoving) return;
    auto* btn = dynamic_cast<IconButton*>(e.currentTarget);
    if (!btn) return;
    // A further press on this icon can't start the level a second time.
    btn->removeEventListener(rt::ev::mouseDown, "GotoLevel_fun");
    // Stored before the page change, because Game_fun reads the path from here.
    Globals_.SelectedPak = btn->pathPak;
    gotoAndStop("init");
}

void MenuRoot::Game_fun() {
    rt::trace("Globals.SelectedPak: " + Globals_.SelectedPak);
    if (namesTheHost(Globals_.SelectedPak)) {
        // A second host inside the first would hide the home button for good.
        rt::trace("level module \"" + Globals_.SelectedPak +
                  "\" cannot be loaded: it is the host module itself");
        Quit_fun();
        return;
    }
    // The listeners are attached before load is called, so an event raised during that call isn't
    // missed.
    loaderPak = std::make_shared<rt::ContentLoader>();
    loaderPak->addEventListener(rt::ev::ioError, "PakError_fun",
                                [this](rt::Event& e) { PakError_fun(e); });
    loaderPak->addEventListener(rt::ev::progress, "PakProgress_fun",
                                [this](rt::Event& e) { PakProgress_fun(e); });
    loaderPak->addEventListener(rt::ev::complete, "PakComplete_fun",
                                [this](rt::Event& e) { PakComplete_fun(e); });
    // A path from the product list: the loader keeps it inside the publish folder and fails
    // anything else like a missing file.
    try {
        loaderPak->load(Globals_.SelectedPak);
    } catch (const std::exception& ex) {
        rt::trace(std::string("level module: ") + ex.what());
        // An exception ends like an ioError event: the half-started visit is cleaned up and the
        // last page returns.
        Quit_fun();
    }
}

void MenuRoot::PakProgress_fun(rt::Event& e) {
    if (auto* progress = child<rt::Clip>("loader_mc"))
        progress->gotoAndStop(progressFrame(e.bytesLoaded, e.bytesTotal));
}

void MenuRoot::PakComplete_fun(rt::Event&) {
    loaderPak->removeEventListener(rt::ev::ioError, "PakError_fun");
    loaderPak->removeEventListener(rt::ev::progress, "PakProgress_fun");
    loaderPak->removeEventListener(rt::ev::complete, "PakComplete_fun");
    rt::DisplayObjectPtr level = loaderPak->content();
    auto* container = child<rt::Container>("ContainerMc");
    // A finished load may still give nothing to show, or the page may have no container; both
    // count as a failed load.
    if (!level || !container) {
        Quit_fun();
        return;
    }
    container->addChild(level);
    level->setPosition(0, 0);
    pakObj = level;
    // Starts as visible, so mainEvents hides the button at the first enterFrame whose label asks
    // for it.
    ButtonVis = true;
    addEventListener(rt::ev::enterFrame, "mainEvents", [this](rt::Event& e) { mainEvents(e); });
    gotoAndStop("game");
}

void MenuRoot::PakError_fun(rt::Event&) {
    Quit_fun();
}

// ButtonVis remembers the last state, so the button is touched only when the wish changes: going
// from "start" to a label outside the list shows it once. Once the level is gone, lock gives null
// and nothing is done.
void MenuRoot::mainEvents(rt::Event&) {
    auto level = pakObj.lock();
    if (!level) return;
    const bool hide = hidesHomeButton(currentScreenLabel(*level));
    auto* button = getChildByName("homeBtn");
    if (!hide && !ButtonVis) {
        ButtonVis = true;
        if (button) button->setVisible(true);
    } else if (hide && ButtonVis) {
        ButtonVis = false;
        if (button) button->setVisible(false);
    }
}

// The common way out, for the home button and for failed loads alike, so it must cope with a visit
// that stopped early: the loader, the container and the level may each be absent. Sound and the
// per-frame check stop before the level is unloaded.
void MenuRoot::Quit_fun() {
    rt::runtime().mixer().stopAll();
    removeEventListener(rt::ev::enterFrame, "mainEvents");
    if (loaderPak) {
        loaderPak->removeEventListener(rt::ev::ioError, "PakError_fun");
        loaderPak->removeEventListener(rt::ev::progress, "PakProgress_fun");
        loaderPak->removeEventListener(rt::ev::complete, "PakComplete_fun");
        loaderPak->unloadAndStop();
    }
    if (auto* container = child<rt::Container>("ContainerMc")) {
        const int n = container->numChildren();
        // Removing child 0 moves the others down, so taking the first one n times empties the
        // container. The count is read beforehand because numChildren shrinks along the way.
        for (int i = 0; i < n; ++i) container->removeChildAt(0);
    }
    pakObj.reset();
    // Comes last, after the cleanup has used the current page's ContainerMc.
    gotoAndStop(Globals_.LastPage);
}

}  // namespace host
