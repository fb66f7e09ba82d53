// The host's pages and its start-up: the product list, the loading screen and the title page.
#include "menu_root.h"

#include "artkit/buttons.h"
#include "artkit/palette.h"
#include "home_button.h"
#include "loading_clip.h"
#include "page_art.h"
#include "product_list.h"
#include "progress_clip.h"
#include "rt/loaders.h"
#include "rt/runtime.h"
#include "rt/shape.h"
#include "rt/trace.h"

namespace host {

namespace {

// kArrow also sets where left_btn stands: 800 - 24 - 56 = 720, so a wider arrow moves left and
// keeps its 24 from the stage's right edge.
constexpr double kArrow = 56, kHome = 48;

// The art is moved into the new clip. No listener is attached here, because a page adds its own by
// name once it is shown, as StartBg_fun does for continue_btn.
std::shared_ptr<rt::Clip> button(rt::Graphics art) {
    auto b = rt::make<rt::Clip>();
    b->graphics() = std::move(art);
    b->setHandCursor(true);
    return b;
}

// `PanelMc`: the board behind the icons and the strip `Cont` that holds them; the strip's x 0
// is the first page, and the stage's edges show one page of 800 at a time.
std::shared_ptr<rt::Clip> makePanel() {
    // The board and the strip are separate children so that the strip can move while the board
    // stands still. The strip is added second to lie in front, and it starts empty. At x 100 the
    // 600 wide board leaves 100 free on both sides of the stage.
    auto panel = rt::make<rt::Clip>();
    auto board = rt::make<rt::Shape>(artkit::board(600, 372));
    board->setPosition(100, 74);
    panel->addChild(board);
    auto strip = rt::make<rt::Clip>();
    strip->setName("Cont");
    panel->addChild(strip);
    return panel;
}

}  // namespace

MenuRoot::MenuRoot() {
    setName("host");
    setTotalFrames(kFrames);
    addLabel(2, "start");
    addLabel(7, "menu");
    addLabel(12, "init");
    addLabel(17, "game");

    // Each background covers just its page's own frame, so a new page needs a label, its art, its
    // placements and a script that agree on the frame number.
    placeArt(1, 1, art::loadingPage());
    placeArt(2, 2, art::titlePage());
    placeArt(7, 7, art::gridPage());
    placeArt(12, 12, art::levelLoadingPage());

    place({.name = "LoaderMc", .from = 1, .to = 1, .make = [] { return rt::make<LoadingClip>(); }});
    place({.name = "continue_btn", .from = 2, .to = 2, .x = 300, .y = 388, .make = [] {
               return button(artkit::captionButton("Continue", 200, 56));
           }});
    place({.name = "PanelMc", .from = 7, .to = 7, .make = makePanel});
    // left_btn stands near the right edge and points right, while right_btn mirrors it at x 24 and
    // points left. Go by the names when looking them up, not by the side they are on.
    place({.name = "left_btn", .from = 7, .to = 7, .x = 800 - 24 - kArrow, .y = 232, .make = [] {
               return button(artkit::arrowButton(artkit::Pointing::Right, kArrow));
           }});
    place({.name = "right_btn", .from = 7, .to = 7, .x = 24, .y = 232, .make = [] {
               return button(artkit::arrowButton(artkit::Pointing::Left, kArrow));
           }});
    place({.name = "home_btn", .from = 7, .to = 7, .x = 18, .y = 14, .make = [] {
               return button(artkit::homeButton(kHome));
           }});
    place({.name = "loader_mc", .from = 12, .to = 12, .x = 240, .y = 270, .make = [] {
               return rt::make<ProgressClip>();
           }});
    // ContainerMc spans frames 12 to 17, unlike the other placements, so the container is present
    // both on the level loading page and on the game page.
    place(
        {.name = "ContainerMc", .from = 12, .to = 17, .make = [] { return rt::make<rt::Clip>(); }});
    place({.name = "homeBtn", .from = 17, .to = 17, .x = 10, .y = 10, .make = [] {
               return rt::make<HomeButtonClip>();
           }});

    // stop() holds the playhead on this page; without it the clip would run on into the next one.
    // The work itself waits for a timeout, so this script has returned before loading begins.
    addFrameScript(1, [this] {
        stop();
        rt::requestPolicyFile("crossdomain.xml");
        rt::setTimeout(this, 1, [this] { Loader_fun(); });
    });
    // Passing through the title page puts PanelPos back to 0. The "menu" script leaves it alone,
    // so it is not lost merely by entering the grid again.
    addFrameScript("start", [this] {
        stop();
        Globals_.PanelPos = 0;
        Globals_.LastPage = "start";
        rt::setTimeout(this, 1, [this] { StartBg_fun(); });
    });
    // LastPage is set after enterGrid(), so during that call it still names the page before.
    // Swapping the two lines would change what enterGrid() can see.
    addFrameScript("menu", [this] {
        stop();
        enterGrid();
        Globals_.LastPage = "menu";
        rt::setTimeout(this, 1, [this] { Menu_fun(); });
    });
    addFrameScript("init", [this] {
        stop();
        rt::setTimeout(this, 1, [this] { Game_fun(); });
    });
    addFrameScript("game", [this] { stop(); });
}

// --- product list ---

void MenuRoot::Loader_fun() {
    LoadData_fun("Product.xml", [this](const std::string* text) { GetXML_fun(text); });
}

// The callback gets the loader's own text, or null on failure. The pointer is into the loader, so
// copy what must outlive the call. textLoader_ keeps the loader alive after this method returns,
// and a second call replaces it. The listeners hold it weakly, since a loader owning a listener
// that owns the loader would not be freed.
void MenuRoot::LoadData_fun(const std::string& path, TextCallback callback) {
    auto loader = std::make_shared<rt::TextLoader>();
    textLoader_ = loader;
    std::weak_ptr<rt::TextLoader> weak = loader;
    loader->addEventListener(rt::ev::complete, "LoadData_complete", [weak, callback](rt::Event&) {
        auto l = weak.lock();
        if (!l) return;
        l->removeEventListener(rt::ev::complete, "LoadData_complete");
        callback(&l->data());
    });
    loader->addEventListener(rt::ev::ioError, "LoadData_ioError",
                             [this, weak, callback](rt::Event& e) {
                                 if (auto l = weak.lock())
                                     l->removeEventListener(rt::ev::ioError, "LoadData_ioError");
                                 // The reason is stored before the callback runs, because
                                 // GetXML_fun reads loadError_ when it gets null.
                                 loadError_ = e.text;
                                 callback(nullptr);
                             });
    try {
        loader->load(path);
    } catch (const std::exception& e) {
        // A load that throws ends like an I/O error, but the callback runs before LoadData_fun
        // returns. Both listeners go first, so a late event cannot report a second time.
        rt::trace(e.what());
        loader->removeAllListeners();
        loadError_ = e.what();
        callback(nullptr);
    }
}

void MenuRoot::GetXML_fun(const std::string* text) {
    // This first value of `why` matters for null text; parseProductList writes its own reason over
    // it when it fails.
    std::string why = loadError_.empty() ? "cannot be read" : loadError_;
    std::unique_ptr<pugi::xml_document> doc;
    if (text) doc = parseProductList(*text, why);
    if (!doc) {
        // The loading screen stays: there is no list of levels to show.
        rt::trace("Product.xml not read: " + why);
        return;
    }
    // The document is stored before the loading clip plays on, so later pages find it in place.
    // The move to the title page is left to LoaderPageEnd.
    Globals_.ProductXML = std::move(doc);
    if (auto* loading = child<rt::Clip>("LoaderMc")) loading->gotoAndPlay(2);
}

void MenuRoot::LoaderPageEnd() {
    rt::trace("loader completed");
    gotoAndStop("start");
}

// --- title page ---

void MenuRoot::StartBg_fun() {
    // continue_btn is placed on frame 2 alone, hence the check in case the page has been left
    // before the timeout fires.
    if (auto* b = getChildByName("continue_btn"))
        b->addEventListener(rt::ev::click, "continue_fun",
                            [this](rt::Event& e) { continue_fun(e); });
}

// The listener is removed while the button is still on the current frame, so one click gives one
// jump. StartBg_fun adds it again on the next visit.
void MenuRoot::continue_fun(rt::Event& e) {
    if (auto* b = getChildByName("continue_btn"))
        b->removeEventListener(rt::ev::click, "continue_fun");
    gotoAndStop("menu");
}

}  // namespace host
