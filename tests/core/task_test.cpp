// The scheduler in the real message loop.
#include <chrono>
#include <optional>
#include <string>

#include "core/pump.h"
#include "tests/core/worker.h"
#include "tests/support/app_fixture.h"
#include "tests/support/live_allocations.h"

namespace {

class Scheduler : public AppFixture {
protected:
    void finish(Worker& worker) {
        // A failed ASSERT leaves only this helper, and the test carries on after it.
        ASSERT_TRUE(runUntil([&] { return !Task::exists(worker.task()); }));
    }

    std::string log;
};

TEST_F(Scheduler, TaskThatRepostsItselfStopsThereAndWaitsBehindWhatItPosted) {
    Worker refresh([&] { log += 'r'; });
    Worker pass;
    pass.work = [&] {
        log += 'p';
        Task::post(refresh.task());
        // Either call ends the run on the spot, so the exclamation mark is never logged. The first
        // pass sees a length of 1 and reposts itself behind refresh; the second sees "prp", length
        // 3, and kills itself.
        log.size() < 3 ? Task::repost(pass.task()) : Task::kill(pass.task());
        log += '!';
    };
    Task::post(pass.task());
    finish(pass);
    // The refresh posted by the second pass is still waiting when pass is gone.
    finish(refresh);
    EXPECT_EQ(log, "prpr");
}

TEST_F(Scheduler, TaskRepostedByAHandlerNeverSeesItsYieldReturn) {
    Worker worker;
    worker.work = [&] {
        log += 's';
        // True only in the first run. Its log is "s", then "h" from the handler, and its yield
        // never returns. The second run finds length 3, posts no call and logs "s" and "e".
        if (log.size() == 1) {
            postCall([&] {
                EXPECT_TRUE(Task::repost(worker.task()));
                // One successor is all a task can have.
                EXPECT_FALSE(Task::repost(worker.task()) || Task::post(worker.task()));
                log += 'h';
            });
        }
        Task::yield();
        log += 'e';
    };
    Task::post(worker.task());
    finish(worker);
    EXPECT_EQ(log, "shse");
}

TEST_F(Scheduler, KillAfterRepostEndsTheSuccessorToo) {
    Worker worker;
    worker.work = [&] {
        log += 's';
        // If the repost outlived the kill, a second "s" would show up.
        postCall([&] { EXPECT_TRUE(Task::repost(worker.task()) && Task::kill(worker.task())); });
        Task::yield();
        log += '!';
    };
    Task::post(worker.task());
    finish(worker);
    EXPECT_EQ(log, "s");
}

TEST_F(Scheduler, OwnerDeletedDuringTheYieldFreesItsNameAtOnce) {
    std::optional<Worker> owner;
    owner.emplace([&] {
        postCall([&] {
            Task::repost(owner->task());
            // The old worker's destructor abandons its task. The new one is built in the same
            // storage, so its task has the same name, and the post below works only if that name
            // is free already.
            owner.emplace([&] { log += "new"; });
            EXPECT_TRUE(Task::post(owner->task()));
        });
        Task::yield();
        log += '!';
    });
    Task::post(owner->task());
    finish(*owner);
    EXPECT_EQ(log, "new");
}

TEST_F(Scheduler, NestedYieldOnlyDispatches) {
    Worker worker([&] { log += 't'; });
    Task::post(worker.task());
    // Uses up the root's turn, so the worker is due at the next yield.
    Task::yield();
    postCall([&] {
        postCall([&] { log += 'm'; });
        // Called from within a yield, this one delivers the waiting message but starts no task. So
        // "m" and "h" come before the worker's "t".
        Task::yield();
        log += 'h';
    });
    Task::yield();
    EXPECT_EQ(log, "mht");
}

TEST_F(Scheduler, AbortWaitsUntilTheWindowProcedureHasReturned) {
    Worker worker([&] {
        mailbox.send(WM_USER);
        log += 'b';
        Task::yield();
        log += '!';
    });
    const zRegistration handler = mailbox.addHandler(WM_USER, [&](zEvent&) {
        // The task is waiting in its own send beneath this handler. Unwinding now would cut
        // through the system's frames, so the yield here must return, and the task ends at its own
        // yield, after "b".
        Task::kill(worker.task());
        Task::yield();
        log += 'a';
        return true;
    });
    Task::post(worker.task());
    finish(worker);
    EXPECT_EQ(log, "ab");
}

TEST_F(Scheduler, KilledTaskThatReturnsWithoutYieldingEndsNormally) {
    Worker worker([&] {
        mailbox.send(WM_USER);
        log += 'r';
    });
    const zRegistration handler = mailbox.addHandler(WM_USER, [&](zEvent&) {
        // The task never yields after this, so it runs to its end and logs "r". The kill must not
        // linger: the same task can be posted again and logs "n".
        Task::kill(worker.task());
        return true;
    });
    Task::post(worker.task());
    finish(worker);
    worker.work = [&] { log += 'n'; };
    EXPECT_TRUE(Task::post(worker.task()));
    finish(worker);
    EXPECT_EQ(log, "rn");
}

TEST_F(Scheduler, IdleTimeSleepsWhileThereIsNoTask) {
    // Nothing is posted in this test, so the count shows how often the loop wakes without work.
    int idleCalls = 0;
    const zRegistration counter = app.addIdleHandler([&] {
        ++idleCalls;
        return false;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    ASSERT_TRUE(runUntil([&] { return std::chrono::steady_clock::now() > end; }));
    // The service timer wakes it five times; a loop that spun would have come round thousands.
    EXPECT_LT(idleCalls, 50);
}

TEST_F(Scheduler, QuitIsLeftForTheMessageLoop) {
    Worker worker([&] {
        EXPECT_FALSE(Task::isQuitting());
        PostQuitMessage(7);
        Task::yield();
        // The yield has noticed the quit message but not used it up: the task goes on, and the
        // loop below still ends with exit code 7.
        EXPECT_TRUE(Task::isQuitting() && pumpMessages());
        log += 'e';
    });
    Task::post(worker.task());
    app.run();
    EXPECT_EQ(app.exitCode(), 7);
    EXPECT_EQ(log, "e");
}

TEST_F(Scheduler, ManyAbortsLeakNothing) {
    int aborts = 0;
    Worker worker;
    const zRegistration handler =
        mailbox.addHandler(WM_USER, [&](zEvent&) { return Task::repost(worker.task()); });
    worker.work = [&] {
        const std::vector<int> held(100);
        // Odd rounds abort at once by their own repost; even rounds go on to yield and are
        // reposted by the handler. Both ways must free held.
        if (++aborts % 2) Task::repost(worker.task());
        PostMessageA(mailbox.handle(), WM_USER, 0, 0);
        Task::yield();
    };
    Task::post(worker.task());
    // The first ten rounds keep one-off allocations out of the comparison. Both counts are taken
    // after an even round, so the task is at the same point each time, 2000 aborts apart.
    ASSERT_TRUE(runUntil([&] { return aborts == 10; }));
    const long before = liveAllocations();
    ASSERT_TRUE(runUntil([&] { return aborts == 2010; }));
    EXPECT_EQ(liveAllocations(), before);
}

}  // namespace
