/*
 * Checks T_UI_Manage, which owns the screens, hands out their ids and runs only the newest one.
 * Probes write their runs and their destruction to one log, so a test can compare the exact order
 * of events. AddScreen and RemoveScreen work on the global UI_Manage, so the test that uses them
 * points it at the fixture's manager and sets it back to null. Other tests cover the event type
 * and the hiding of input while a screen is drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/global_data.h"
#include "frame/screen_protocol.h"
#include "frame/ui_manage.h"
#include "platform/headless.h"

namespace {

// Records what happens to the probes in one shared log.
std::vector<std::string> eventLog;

class Probe : public T_UI_Obj {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    ~Probe() override { eventLog.push_back("free " + name_); }
    void Run() override {
        ++runs;
        eventLog.push_back("run " + name_);
    }
    int runs = 0;

private:
    std::string name_;
};

class UIManageTest : public testing::Test {
protected:
    void SetUp() override { eventLog.clear(); }

    // The manager owns the probe; the returned pointer is good until DelObj or Clear frees it.
    Probe* Add(const std::string& name) {
        auto probe = std::make_unique<Probe>(name);
        Probe* raw = probe.get();
        manage.AddObj(std::move(probe));
        return raw;
    }

    T_UI_Manage manage;
};

TEST_F(UIManageTest, OnlyTheNewestRunsAndTheOneBelowResumesAfterItGoes) {
    Probe* first = Add("a");
    Probe* second = Add("b");
    manage.Run();
    manage.Run();
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(second->runs, 2);
    manage.DelObj(second->Id);
    manage.Run();
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"run b", "run b", "free b", "run a"}));
}

TEST_F(UIManageTest, IdsAreTheLowestFreeAndAReusedIdRunsAsNewest) {
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(b->Id, 2);
    EXPECT_EQ(c->Id, 3);
    manage.DelObj(2);
    Probe* d = Add("d");
    // The lowest free id is 2, but order goes by age and not by id, so d runs ahead of c with id
    // 3.
    EXPECT_EQ(d->Id, 2);
    manage.Run();
    EXPECT_EQ(d->runs, 1);
    EXPECT_EQ(c->runs, 0);
}

TEST_F(UIManageTest, DelObjFreesAndIgnoresUnknownIds) {
    Probe* a = Add("a");
    for (int32_t id : {0, -1, 2, 501}) {
        manage.DelObj(id);
    }
    EXPECT_TRUE(eventLog.empty());
    EXPECT_EQ(manage.GetNode(a->Id)->Data, a);
    manage.DelObj(a->Id);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"free a"}));
    EXPECT_EQ(manage.GetNode(1), nullptr);
    manage.Run();  // an empty manager runs nothing
}

TEST_F(UIManageTest, ClearFreesOldestFirst) {
    Add("a");
    Add("b");
    Add("c");
    manage.DelObj(2);
    Add("d");  // id 2, but the newest
    // Drops the line from freeing b, so that only what Clear frees is compared.
    eventLog.clear();
    manage.Clear();
    EXPECT_EQ(eventLog, (std::vector<std::string>{"free a", "free c", "free d"}));
    EXPECT_EQ(manage.UI_List.Count, 0);
}

TEST_F(UIManageTest, FullListShowsTheErrorBoxAndKeepsTheObjectAside) {
    platform::HeadlessBackend* headless = platform::CurrentHeadless();
    ASSERT_NE(headless, nullptr);
    // The backend may still hold boxes from earlier tests, so only the growth is checked.
    const size_t boxesBefore = headless->MessageBoxes().size();
    // Plain objects, so that filling the list and running the newest one log nothing.
    for (int i = 0; i < T_UI_Manage::kCapacity; ++i) {
        ASSERT_EQ(manage.AddObj(std::make_unique<T_UI_Obj>()), i + 1);
    }
    Probe* extra = Add("extra");
    // Id 0 marks an object that is not in the list. It is not freed, so the pointer may still be
    // read here.
    EXPECT_EQ(extra->Id, 0);
    ASSERT_EQ(headless->MessageBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(headless->MessageBoxes().back(),
              (std::pair<std::string, std::string>{"error", " Node_Create() failed!,Max = 500"}));
    manage.Run();
    EXPECT_EQ(extra->runs, 0);
    EXPECT_TRUE(eventLog.empty()) << "neither added nor freed";
}

TEST(UIEvent, UnsetIsSkippedAndBoundRoutineGetsItsObject) {
    T_UI_Event unset;
    EXPECT_FALSE(unset.IsSet());
    // Calling an unset event does nothing, so callers need not ask IsSet first.
    unset.Call();

    struct Counter {
        void Bump() { ++count; }
        int count = 0;
    } counter;
    const T_UI_Event bound = T_UI_Event::Bind(&counter, &Counter::Bump);
    bound.Call();
    bound.Call();
    EXPECT_EQ(counter.count, 2);
}

// A screen whose callback frees every screen, itself included, while the
// callback is running (returning to the title does this).
class ClearsEverything : public T_UI_Obj {
public:
    ClearsEverything() {
        // Clear destroys this screen and its OnEnd while the lambda runs, so the lambda may touch
        // only its own capture afterwards. 64 characters are too long for the usual in-place
        // string buffer, so the text sits in memory that a destroyed capture would have given
        // back.
        OnEnd = T_UI_Event([captured = std::string(64, 'x')] {
            UI_Manage->Clear();
            eventLog.push_back(captured.substr(0, 1));  // still alive after the clear
        });
    }
    // Nothing may follow the call, as the object is gone by then.
    void Run() override { OnEnd.Call(); }
    T_UI_Event OnEnd;
};

TEST_F(UIManageTest, CallbackMayFreeTheObjectHoldingIt) {
    UI_Manage = &manage;
    manage.AddObj(std::make_unique<ClearsEverything>());
    manage.Run();
    EXPECT_EQ(manage.UI_List.Count, 0);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"x"}));
    UI_Manage = nullptr;
}

// One-instance screens through the shared helpers.
class Single : public T_UI_Obj {
public:
    static Single* instance;
    // Clearing it here lets Open make a new screen however the old one was freed.
    ~Single() override { instance = nullptr; }
    static void Open() {
        if (instance != nullptr) {
            return;
        }
        AddScreen(instance, std::make_unique<Single>());
    }
};
Single* Single::instance = nullptr;

TEST_F(UIManageTest, OneInstanceScreenOpensOnceAndCloseClearsItsVariable) {
    UI_Manage = &manage;
    Single::Open();
    Single::Open();
    EXPECT_EQ(manage.UI_List.Count, 1);
    ASSERT_NE(Single::instance, nullptr);
    RemoveScreen(Single::instance);
    EXPECT_EQ(Single::instance, nullptr);
    EXPECT_EQ(manage.UI_List.Count, 0);
    RemoveScreen(Single::instance);  // closing a closed screen does nothing
    UI_Manage = nullptr;
}

TEST(DrawWithInputHidden, HidesMouseAndLeftClickDuringTheDrawingOnly) {
    GData.MouseX = 120;
    GData.MouseY = 340;
    GData.LeftDown = 1;
    GData.LeftUp = 1;
    GData.LeftHeld = 1;
    int32_t seen[5] = {};
    DrawWithInputHidden([&] {
        seen[0] = GData.MouseX;
        seen[1] = GData.MouseY;
        seen[2] = GData.LeftDown;
        seen[3] = GData.LeftUp;
        seen[4] = GData.LeftHeld;
        GData.LeftUp = 0;  // a click used up by the painted screen does not stick
    });
    // Only LeftHeld comes through; the other four read 0.
    EXPECT_EQ(std::vector<int32_t>(seen, seen + 5), (std::vector<int32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(GData.MouseX, 120);
    EXPECT_EQ(GData.MouseY, 340);
    EXPECT_EQ(GData.LeftDown, 1);
    // Back to 1 although the drawing set it to 0, because the saved value is put back.
    EXPECT_EQ(GData.LeftUp, 1);
    GData = GLOBAL_DATA{};
}

}  // namespace
