// The watches of the object-changed notice: each hears every notice after the receiver while it
// lives, also while the receiver is silenced, and one ended by another's answer is not asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ObjectChangedNotice.h"
#include "platform/Object.h"

namespace {

// Receiver and watches append to this one log, so its order shows who was called first.
std::vector<std::string> g_watchHeard;

class WatchedThing : public CObject {};

void RecordAsReceiver(int kind, CObject*, int) { g_watchHeard.push_back("receiver " + std::to_string(kind)); }

class ObjectChangedWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_watchHeard.clear();
        // The handler is global to the program, so the one found here is kept and TearDown puts it
        // back for later tests.
        m_previous = SetObjectChangedHandler(&RecordAsReceiver);
    }
    void TearDown() override { SetObjectChangedHandler(m_previous); }

    static CObjectChangedWatch::Callback Recorder(const std::string& name) {
        // The name is captured by value because the callback outlives the argument. A notice of
        // kind 4 without an object and with extra 3 logs "first 4 none 3".
        return [name](int kind, CObject* object, int extra) {
            g_watchHeard.push_back(name + " " + std::to_string(kind) + (object ? " object" : " none") + " " +
                                   std::to_string(extra));
        };
    }

    WatchedThing m_object;

private:
    ObjectChangedHandler m_previous = nullptr;
};

TEST_F(ObjectChangedWatchTest, WatchesHearEveryNoticeAfterTheReceiverInTheirOrderWhileTheyLive) {
    {
        CObjectChangedWatch first(Recorder("first"));
        CObjectChangedWatch second(Recorder("second"));
        NotifyObjectChanged(kObjectChangedForceRemoving, &m_object, 0);
        NotifyObjectChanged(kObjectChangedLandUnits, nullptr, 3);
    }
    // Both watches ended with the block, so this notice reaches only the receiver.
    NotifyObjectChanged(kObjectChangedShipRemoving, &m_object, 0);
    EXPECT_EQ(g_watchHeard,
              (std::vector<std::string>{"receiver 1", "first 1 object 0", "second 1 object 0", "receiver 4",
                                        "first 4 none 3", "second 4 none 3", "receiver 0"}));
}

TEST_F(ObjectChangedWatchTest, AWatchHearsWhileTheReceiverIsSilenced) {
    CObjectChangedWatch watch(Recorder("watch"));
    // The call returns the handler it replaces, which is put back below once the notice has gone
    // out.
    const ObjectChangedHandler receiver = SetObjectChangedHandler(nullptr);
    NotifyObjectChanged(kObjectChangedForceRemoving, &m_object, 0);
    SetObjectChangedHandler(receiver);
    EXPECT_EQ(g_watchHeard, (std::vector<std::string>{"watch 1 object 0"}));
}

TEST_F(ObjectChangedWatchTest, AWatchEndedByAnotherWatchsAnswerIsNotAsked) {
    // The pointer is declared before the first watch, whose callback refers to it, but filled
    // after it: watches are asked in the order they were made, so first must exist earlier to end
    // second before its turn.
    std::unique_ptr<CObjectChangedWatch> second;
    CObjectChangedWatch first([&](int kind, CObject*, int) {
        g_watchHeard.push_back("first " + std::to_string(kind));
        second.reset();
    });
    second = std::make_unique<CObjectChangedWatch>(Recorder("second"));
    NotifyObjectChanged(kObjectChangedForceRemoving, &m_object, 0);
    // On this second round the reset finds an empty pointer and does nothing.
    NotifyObjectChanged(kObjectChangedForceRemoving, &m_object, 0);
    EXPECT_EQ(g_watchHeard, (std::vector<std::string>{"receiver 1", "first 1", "receiver 1", "first 1"}));
}

} // namespace
