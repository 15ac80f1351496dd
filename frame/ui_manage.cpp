/*
 * Owns the screen objects through raw pointers in the Data field of list nodes. New nodes go in at
 * the head of UI_List, so Run picks the head as the newest object, and Clear walks from the tail
 * to free the oldest first. AddObj takes ownership over; DelObj and Clear give it up by deleting.
 */
#include "frame/ui_manage.h"

#include <cstdio>

#include "platform/platform.h"

T_UI_Manage* UI_Manage = nullptr;

namespace {
T_UI_Obj* ObjectOf(const TZoLinkNode* node) { return static_cast<T_UI_Obj*>(node->Data); }
}  // namespace

T_UI_Manage::T_UI_Manage() = default;

T_UI_Manage::~T_UI_Manage() { Clear(); }

int32_t T_UI_Manage::AddObj(std::unique_ptr<T_UI_Obj> obj) {
    if (UI_List.Capacity < UI_List.Count + 1) {
        char text[64];
        std::snprintf(text, sizeof text, " Node_Create() failed!,Max = %d", UI_List.Capacity);
        platform::CurrentBackend().ShowMessageBox("error", text);
        rejected_.push_back(std::move(obj));
        return 0;
    }
    const int32_t id = UI_List.FirstFreeId();
    TZoLinkNode* node = UI_List.Node_Create(id);
    // The object is kept in rejected_ here as well, but without a message box.
    if (node == nullptr) {
        rejected_.push_back(std::move(obj));
        return 0;
    }
    obj->Id = id;
    node->Data = obj.release();  // owned by this manager until DelObj or Clear
    return id;
}

void T_UI_Manage::DelObj(int32_t id) {
    if (UI_List.Count <= 0) {
        return;
    }
    TZoLinkNode* node = GetNode(id);
    if (node == nullptr) {
        return;
    }
    // Cleared before the destructor runs, so a destructor that closes
    // something else cannot reach this object twice.
    T_UI_Obj* obj = ObjectOf(node);
    node->Data = nullptr;
    delete obj;
    // Unlinked last, so the id stays taken while the destructor runs and an object added from
    // there cannot receive it.
    UI_List.DeleteNode(id);
}

TZoLinkNode* T_UI_Manage::GetNode(int32_t id) const { return UI_List.IndexOf(id); }

void T_UI_Manage::Run() {
    // The head has no object while that object's destructor is running; a call from there does
    // nothing.
    if (UI_List.Head != nullptr && UI_List.Head->Data != nullptr) {
        ObjectOf(UI_List.Head)->Run();
    }
}

void T_UI_Manage::Clear() {
    for (TZoLinkNode* node = UI_List.Tail; node != nullptr; node = node->Prev) {
        T_UI_Obj* obj = ObjectOf(node);
        node->Data = nullptr;
        delete obj;
    }
    UI_List.Clear();
}
