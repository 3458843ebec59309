// Background tasks on the program's one thread.
//
// A task is an owner and one of its member functions. Tasks run in the message loop's idle time,
// one after another in the order of posting, each to its end. Long work calls Task::yield, which
// dispatches the waiting messages; no task starts inside another.
//
// The contract:
// - Any yield may dispatch any message, and so change or delete anything.
// - A task that is killed never comes back from its yield. So when a yield does return to a task,
//   its owner still exists, and so does everything whose replacement kills or reposts the task.
// - A killed task is unwound: the destructors of its automatic objects run, so it leaks nothing. By
//   then its owner may be gone. Whatever a task holds across a yield must therefore clean up
//   without the owner: smart pointers, containers, list iterators and display guards all do.
// - Every owner abandons its tasks in its destructor.
// - Code that a task may reach has no catch (...), and no yield in a destructor or a noexcept
//   function. It opens no modal loop.
// - The unwinding never crosses a window procedure: a task that is killed beneath one goes on until
//   it yields outside it.
// - Code outside a task may yield too. It is never unwound, and so must check afterwards that what
//   it uses is still there. Its yield may run a whole task.
#pragma once

#include <cstdint>

#include "framework/handler_list.h"
#include "framework/member.h"

/// Names a task: `{this, &Owner::function}`.
using TaskBody = zMember<void()>;

class Task {
public:
    /// Queues the task behind all others. False, with nothing changed, when it exists already.
    static bool post(const TaskBody& body);

    /// Ends the task; false when there is none. A task that kills itself stops in this call, and
    /// one that is suspended stops when its yield has dispatched the messages.
    static bool kill(const TaskBody& body);

    /// Queues a fresh task and kills the existing one. False, with nothing changed, when there is
    /// none or it is being killed already.
    static bool repost(const TaskBody& body);

    /// The kill for destructors: it always returns, and it frees the name at once for a new object
    /// at the same address.
    static void abandon(const TaskBody& body) noexcept;

    /// Whether it is the task's turn, started or not.
    static bool isCurrent(const TaskBody& body);
    static bool exists(const TaskBody& body);

    /// The task whose turn follows that of the named one. The root, at the end of the turns, has
    /// the empty name; so does a task that does not exist.
    static TaskBody next(const TaskBody& body);

    /// Dispatches the waiting messages. Then, unless called from one of those, it passes the turn
    /// on from the root, runs a task that has not started, or stops a task that has been killed.
    static void yield();

    /// One step of a long loop: yields on every so many steps, a power of two, of all loops taken
    /// together.
    static void yieldEvery(uint32_t steps) {
        if ((nYieldCounter++ & (steps - 1)) == 0) yield();
    }

    /// Whether the latest yield found the quit message waiting.
    static bool isQuitting();

    /// The steps of all the loops that yield.
    static inline uint32_t nYieldCounter = 0;

protected:
    Task() = default;

    /// Sleeps while there is no task, then yields. Never asks to be dropped.
    static bool onIdle();
};

/// The head of the ring of tasks. While it exists, the message loop's idle time runs them.
class TaskRoot : public Task {
public:
    TaskRoot();
    ~TaskRoot();
    TaskRoot(const TaskRoot&) = delete;
    TaskRoot& operator=(const TaskRoot&) = delete;

private:
    zRegistration idleHook;
};
