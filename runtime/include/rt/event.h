#pragma once
// Events and their type names.
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

namespace ev {
inline constexpr const char* click = "click";
inline constexpr const char* mouseDown = "mouseDown";
inline constexpr const char* mouseUp = "mouseUp";
inline constexpr const char* mouseMove = "mouseMove";
inline constexpr const char* mouseOver = "mouseOver";
inline constexpr const char* mouseOut = "mouseOut";
inline constexpr const char* rollOver = "rollOver";
inline constexpr const char* rollOut = "rollOut";
inline constexpr const char* mouseLeave = "mouseLeave";
inline constexpr const char* enterFrame = "enterFrame";
inline constexpr const char* added = "added";
inline constexpr const char* removed = "removed";
inline constexpr const char* addedToStage = "addedToStage";
inline constexpr const char* removedFromStage = "removedFromStage";
inline constexpr const char* change = "change";
inline constexpr const char* progress = "progress";
inline constexpr const char* complete = "complete";
inline constexpr const char* ioError = "ioError";
}  // namespace ev

enum class EventPhase { Target, Bubbling };

struct Event {
    std::string type;
    bool bubbles = false;
    // Raw pointers are valid for the dispatch only; keep a Ref to remember one.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    EventPhase phase = EventPhase::Target;
    // Pointer events: the pointer in stage coordinates and in currentTarget's coordinates.
    double stageX = 0, stageY = 0, localX = 0, localY = 0;
    // progress: bytes so far and in all (0 when unknown).
    double bytesLoaded = 0, bytesTotal = 0;
    // ioError and other events that carry a message.
    std::string text;
    bool stopped = false;

    void stopPropagation() { stopped = true; }
};

}  // namespace rt
