#pragma once
// Screen objects and their manager. Every screen, box, pause and mini-game is
// a T_UI_Obj kept by the one T_UI_Manage. Only the newest object runs each
// frame; those beneath it stay frozen until they are on top again (or are
// painted as someone's background).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/zo_link.h"

class T_UI_Obj {
public:
    T_UI_Obj() = default;
    T_UI_Obj(const T_UI_Obj&) = delete;
    T_UI_Obj& operator=(const T_UI_Obj&) = delete;
    virtual ~T_UI_Obj() = default;

    // One frame: draw, read input, act. A screen may remove itself from here,
    // after which it must not touch its own members.
    virtual void Run() {}

    // The id the manager gave this object (0 until it is added).
    int32_t Id = 0;
};

// A screen's callback: a routine bound to the object it acts on. An unset
// callback is skipped.
class T_UI_Event {
public:
    T_UI_Event() = default;
    T_UI_Event(std::function<void()> routine) : routine_(std::move(routine)) {}  // NOLINT: implicit on purpose

    // A routine bound to an object: Call() runs (object->*method)().
    template <class Object>
    static T_UI_Event Bind(Object* object, void (Object::*method)()) {
        return T_UI_Event([object, method] { (object->*method)(); });
    }

    bool IsSet() const { return static_cast<bool>(routine_); }

    void Call() const {
        if (!routine_) {
            return;
        }
        // The callback may free the object that holds this event (returning
        // to the title clears every screen), so run a copy that outlives it.
        const std::function<void()> routine = routine_;
        routine();
    }

private:
    std::function<void()> routine_;
};

class T_UI_Manage {
public:
    static constexpr int32_t kCapacity = 500;

    T_UI_Manage();
    T_UI_Manage(const T_UI_Manage&) = delete;
    T_UI_Manage& operator=(const T_UI_Manage&) = delete;
    ~T_UI_Manage();

    // Takes the object and gives it the lowest free id, which is also stored
    // in obj->Id and returned. On a full list an "error" box is shown and 0
    // returned: the object is kept aside (not run, freed with the manager), so
    // a pointer the caller still holds stays valid.
    int32_t AddObj(std::unique_ptr<T_UI_Obj> obj);
    // Frees the object of that id; unknown ids do nothing.
    void DelObj(int32_t id);
    // The node of an id in use, else null.
    TZoLinkNode* GetNode(int32_t id) const;
    // Runs the newest object once.
    void Run();
    // Frees every object, oldest first.
    void Clear();

    TZoLink UI_List{kCapacity};

private:
    std::vector<std::unique_ptr<T_UI_Obj>> rejected_;
};

// The game's one manager. The game controller creates and owns it.
extern T_UI_Manage* UI_Manage;
