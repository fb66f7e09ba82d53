#pragma once
// Listeners keyed by a handler name: adding the same name twice is one listener.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/event.h"

namespace rt {

using Listener = std::function<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(const std::string& type, const std::string& name, Listener fn);
    void removeEventListener(const std::string& type, const std::string& name);
    void removeAllListeners();
    // Drops the listeners added by code of a content module that is being unloaded.
    void dropDomainListeners(int domain);
    bool hasEventListener(const std::string& type) const;
    bool hasListener(const std::string& type, const std::string& name) const;
    // "type:name" for every armed listener, in order of adding.
    std::vector<std::string> listenerNames() const;

    // Calls this object's listeners of event.type (the event's target and phase are the
    // caller's). Returns false when a listener stopped propagation.
    bool notify(Event& event);
    // Target-phase dispatch on this object alone, with target = this.
    void dispatchEvent(Event& event);
    void dispatchEvent(const std::string& type);

    // The content module that created this object (0: the run-time or the application).
    int domain() const { return domain_; }

  private:
    struct Entry {
        std::string type, name;
        std::shared_ptr<Listener> fn;
        unsigned long serial;
        int domain;
    };
    std::vector<Entry> listeners_;
    int domain_;
};

}  // namespace rt
