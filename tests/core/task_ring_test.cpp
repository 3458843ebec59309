// The ring's turns and its unwinding, where the sanitizers watch them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/list.h"
#include "tests/core/worker.h"
#include "tests/support/headless_pump.h"

namespace {

TEST(TaskRing, EachYieldGivesOneTurnAndTheRootTakesOneToo) {
    const TaskRoot root;
    std::string log;
    Worker a([&] { log += 'a'; }), b([&] { log += 'b'; }), c([&] { log += 'c'; });
    // A task that isn't in the ring can be neither reposted nor killed.
    EXPECT_FALSE(Task::repost(a.task()) || Task::kill(a.task()));
    Task::yield();
    EXPECT_TRUE(Task::post(a.task()) && Task::post(b.task()) && Task::post(c.task()));
    // A task is in the ring at most once.
    EXPECT_FALSE(Task::post(a.task()));
    EXPECT_EQ(Task::next({}), a.task());
    EXPECT_EQ(Task::next(b.task()), c.task());
    // Behind the last task comes an empty body.
    EXPECT_EQ(Task::next(c.task()), TaskBody());

    // This yield uses up the root's turn: a is current now, but its job hasn't run.
    Task::yield();
    EXPECT_EQ(log, "");
    EXPECT_TRUE(Task::isCurrent(a.task()));
    // Moves a behind b, and with c killed the order left is b, then a.
    EXPECT_TRUE(Task::repost(a.task()));
    EXPECT_TRUE(Task::kill(c.task()));
    Task::yield();
    EXPECT_EQ(log, "b");
    Task::yield();
    EXPECT_EQ(log, "ba");
    EXPECT_FALSE(Task::exists(a.task()));
}

TEST(TaskRing, UnwindingTouchesNothingOfADeletedOwner) {
    // The items are destroyed before the Worker base, whose destructor abandons the task, so the
    // unwinding loop finds its list gone.
    struct Owner : Worker {
        List<std::unique_ptr<int>> items;
    };
    const TaskRoot root;
    auto owner = std::make_unique<Owner>();
    owner->items.append(std::make_unique<int>(1));
    owner->work = [&] {
        for (const int* item : owner->items) {
            const auto held = std::make_unique<int>(*item);
            // Deletes the owner during the yield below, while held and the loop are still on the
            // task's stack.
            headlessMessages = [&] { owner.reset(); };
            Task::yield();
            ADD_FAILURE() << "the task came back";
        }
    };
    Task::post(owner->task());
    // The first yield is the root's turn; the second starts the task.
    Task::yield();
    Task::yield();
    // The handler refers to the local owner and must not outlast it.
    headlessMessages = nullptr;
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
