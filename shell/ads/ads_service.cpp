/*
 * Dispatches advert events on the given source, carrying a numeric error code as decimal text.
 */
#include "ads/ads_service.h"

namespace shell::ads {

void raiseError(rt::EventDispatcher& source, int code) {
    rt::Event e;
    e.type = ev::error;
    e.text = std::to_string(code);
    source.dispatchEvent(e);
}

void raise(rt::EventDispatcher& source, const char* type) {
    source.dispatchEvent(type);
}

}  // namespace shell::ads
