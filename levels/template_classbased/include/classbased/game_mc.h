#pragma once
// The class-based controller: its labelled frames are the level's screens, scenes and views.
// One instance, `gameMc`, stands on the level's outermost clip; every clip of the level reaches
// it there. The operations keep the system's own names.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "classbased/data.h"
#include "classbased/inventory_slot.h"
#include "classbased/level_rules.h"
#include "classbased/role_facts.h"
#include "roles/level_host.h"
#include "rt/clip.h"
#include "rt/event.h"
#include "rt/scheduler.h"
#include "rt/store.h"

namespace classbased {

class GameMc : public rt::Clip {
  public:
    static constexpr int kSlots = 49;

    GameMc(const LevelRules& rules, std::shared_ptr<Data> data);
    ~GameMc() override;

    // Every child is placed through these, so `validate` sees what stands on each frame; a
    // role's placing adds what its row names.
    struct PlacedChild {
        std::string name;
        int from = 1, to = 1;
        bool role = false;
        RoleFacts facts;
    };
    using rt::Clip::place;
    void place(Placement p);
    void place(Placement p, RoleFacts facts);
    const std::vector<PlacedChild>& placedChildren() const { return placed_; }

    const LevelRules& rules() const { return rules_; }
    Data& data() { return *data_; }

    // --- fields ---
    std::shared_ptr<rt::LocalStore> sharedobj;  // the store "abcd"
    int Dummy = 0;
    std::string backFrame, lastFrame, lastobj;
    int inventaryitemcount = 0;
    std::vector<std::string> strInventoryObject;
    double nums = 0;
    std::vector<double> posXarray, posYarray;  // index 0 unused
    std::array<bool, kSlots + 1> placed{};     // placed[N]: slot N is occupied
    bool pausevar = false;
    rt::TimerId id = 0;
    std::string sec, min;
    rt::Ref<Containermc> globalMc;
    bool clicked = false;

    // --- screens, set-up and end ---
    void playfn();
    void instfn();
    void backfn();
    void startgame();
    void removel();
    void playagnfn();
    // The level is won: clock, sound and input listeners off, the store cleared, the EndScreen.
    void endLevel();

    // --- inventory bar ---
    void scrollbarinit();
    void update(double ratio);
    // Starts the fly-in; false (and a trace) when every slot is taken: nothing flies.
    bool clickFunction(int item, const std::string& flag);
    int checkEmpyplace() const;
    void OncompleteFunction(int slot, int item, rt::Clip* flying, const std::string& flag);
    void OncompleteFunction1();
    void visiblefalse(int item);
    void visibletrue(int item);
    void rearrange();
    void restore();
    void hideinventary();

    // --- navigation, item views, drops ---
    void zoomFun(rt::Event& e);
    void downFun(rt::Event& e);
    void upFun(rt::Event& e);
    void upFun1(rt::Event& e);
    bool checkvariables(int count, const std::string& prefix) const;
    void inerwindowfun();

    // --- clock, pause, sound ---
    void interaction();
    void createMusic();
    void timerfun();
    void playsound(const std::string& name);
    void pauseGame();
    void soundreset();
    void soundActions();

    // --- for the level's clips and for tests ---
    Containermc* slot(int n) const;
    rt::Clip* mcContainer() const;
    std::shared_ptr<const ItemPictures> pictures() const { return pictures_; }
    // Writes one key into the store (when it is open).
    void storeSet(const std::string& key, rt::StoreValue value);
    void storeClear();
    // Sets a flag in Data and, when stored, under the same key in the store.
    void setFlag(const std::string& name, bool stored);
    // This controller as the host of the roles written for both templates.
    roles::LevelHost& host() { return *host_; }

  private:
    void buildFrames();
    void placeTemplateInstances();
    void startScreen();
    void helpScreen();
    void setupFrame();
    void endScreen();
    void mainScene(const MainSceneRow& row);
    void closeUpScene(const CloseUpRow& row);
    void viewScene(const ViewRow& row);
    void recordScene(bool closeUpForm);
    void armControllerPickUps(const CloseUpRow& row);
    bool gateHolds(const Gate& gate) const;
    const OpenableItem* openableFor(const std::string& itemId) const;
    void closeInnerView();
    void openCloseUp(const std::string& name);
    void applyUseRules(const std::string& item, Containermc& slot, const rt::Rect& dropped);
    bool ruleApplies(const UseRule& rule, const std::string& item, const rt::Rect& dropped);
    void applyRule(const UseRule& rule, Containermc& slot, int slotNumber);
    void perform(const Action& action, rt::Clip& target, rt::Clip* socket);
    void registerInput();
    void unregisterInput();
    void hoverName(rt::Event& e, bool in);
    void moveItem(int from, int to);

    const LevelRules& rules_;
    std::shared_ptr<Data> data_;
    std::shared_ptr<const ItemPictures> pictures_;
    std::unique_ptr<roles::LevelHost> host_;
    std::vector<PlacedChild> placed_;
};

// The score of a game of `seconds` counted seconds: 1000000 / seconds, halves up. A game that
// counted no second scores as one second.
std::string scoreText(int32_t seconds);
// The clock text after `seconds` counted ticks: "00:01", "01:00", "100:00".
std::string clockText(int32_t seconds);
// Slot number of an instance name "iN" (0 when it is none).
int slotNumber(const std::string& name);

}  // namespace classbased
