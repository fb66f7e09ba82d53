#pragma once
// `MenuRoot`, the host's outermost clip: five pages on stopped frames. 1 the loading screen,
// "start" the title page, "menu" the level grid, "init" the level loading page, "game" the
// running level under the home button.
#include <functional>
#include <memory>
#include <string>

#include "globals.h"
#include "level_icon.h"
#include "rt/clip.h"
#include "rt/loaders.h"
#include "rt/module.h"
#include "rt/ref.h"

namespace host {

class MenuRoot : public rt::Clip {
  public:
    static constexpr int kFrames = 17;
    MenuRoot();

    // Product list (loading screen)
    void Loader_fun();
    using TextCallback = std::function<void(const std::string* text)>;
    void LoadData_fun(const std::string& path, TextCallback callback);
    void GetXML_fun(const std::string* text);
    void LoaderPageEnd();

    // Title page and grid
    void StartBg_fun();
    void continue_fun(rt::Event& e);
    void Menu_fun();
    void left_fun(rt::Event& e);
    void right_fun(rt::Event& e);
    void onEnd_fun();
    void home_fun(rt::Event& e);

    // Level loader and home button
    void GotoLevel_fun(rt::Event& e);
    void Game_fun();
    void PakProgress_fun(rt::Event& e);
    void PakComplete_fun(rt::Event& e);
    void PakError_fun(rt::Event& e);
    void mainEvents(rt::Event& e);
    void Quit_fun();

    Globals& globals() { return Globals_; }
    bool moving() const { return isMoving; }

    // Grid constants, set each time the grid page is entered.
    int leng = 8, row = 4, colm = 2;
    int gapWidth = 10, gapHeight = 20, totWidth = 800;
    int iconWidth = 130, iconHeight = 160;
    int startX = 125, startY = 90;
    int pageLeng = 0, pageWidth = 0;

  private:
    void enterGrid();
    void slideStrip();
    void showNearPages();
    void dim(const char* arrow, bool dimmed);
    rt::Container* strip();

    Globals Globals_;
    bool isMoving = false;
    std::shared_ptr<rt::TextLoader> textLoader_;
    std::string loadError_;  // why the last text load failed
    std::shared_ptr<rt::ContentLoader> loaderPak;
    rt::Ref<rt::DisplayObject> pakObj;
    bool ButtonVis = false;
    int shownFirst_ = 0, shownLast_ = 0;  // strip children shown by showNearPages
};

// The level's current screen label: its `gameMc` child's where it has one, else its own.
std::string currentScreenLabel(rt::DisplayObject& level);
// Whether a row's `pathPak` is the file the host itself was loaded from.
bool namesTheHost(const std::string& pathPak);
// "start", "inst", "end" and "help" hide the home button.
bool hidesHomeButton(const std::string& label);

}  // namespace host
