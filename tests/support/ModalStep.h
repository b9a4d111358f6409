#pragma once
// A step of a test made while the program waits for the player in a modal window (a dialog or a
// menu): queued on the headless harness, it runs on the active window; a step that fails leaves
// the canvas as a PNG named after the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/HeadlessHarness.h"
#include "platform/Wnd.h"

// The canvas as a PNG named after the test and its suite (or the prefix given).
inline void SaveTestCanvas(CHeadlessHarness& harness, const std::string& prefix = "") {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    harness.SaveCanvasPng((prefix.empty() ? std::string(test->test_suite_name()) : prefix) + "-" + test->name());
}

// The active window, cast to T, is handed to the step; a missing one fails the test.
template <class T> void AddModalStep(CHeadlessHarness& harness, std::function<void(T&)> step) {
    harness.AddStep([&harness, step] {
        CWnd* active = CWnd::GetActiveWindow();
        auto* wnd = dynamic_cast<T*>(active);
        ASSERT_NE(wnd, nullptr) << "waiting for " << typeid(T).name()
                                << ", active: " << (active ? typeid(*active).name() : "none");
        const bool failedBefore = ::testing::Test::HasFailure();
        step(*wnd);
        if (!failedBefore && ::testing::Test::HasFailure()) SaveTestCanvas(harness);
    });
}
