#pragma once
// What the host keeps from page to page and across level visits, for the whole run.
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace host {

struct Globals {
    std::unique_ptr<pugi::xml_document> ProductXML;  // unset until the list is read
    int32_t PanelPos = 0;                            // strip x: -800 x page
    std::string SelectedPak;
    std::string LastPage;  // "start" or "menu": where leaving a level returns to
};

}  // namespace host
