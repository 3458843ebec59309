#include "core/task.h"

#include "core/list.h"
#include "core/pump.h"

namespace {

struct TaskRecord {
    TaskBody body;
    bool bStarted = false;
    bool bKill = false;
    /// The callback depth at which the task started.
    int nStartDepth = 0;
};

/// Thrown to unwind a killed task, and caught where it was started.
struct Abort {};

/// The end of the list is the root. Every task before the current one has ended, so the current
/// one is either the first or the root.
List<std::unique_ptr<TaskRecord>> ring;
ListIterator currentTask(ring);
/// The yields that are dispatching messages.
int nPumpDepth = 0;
bool bQuitting = false;

TaskRecord* find(const TaskBody& body) {
    for (TaskRecord* task : ring) {
        if (task->body == body) return task;
    }
    return nullptr;
}

void append(const TaskBody& body) {
    ring.append(std::make_unique<TaskRecord>(TaskRecord{body}));
}

/// A task that has started can only be marked: it is on the stack.
void end(TaskRecord* task) {
    if (task->bStarted) {
        task->bKill = true;
    } else {
        ring.remove(ring.find(task));
    }
}

/// Unwinds the running task if it has been killed and this call comes from its own code.
void abortIfKilled() {
    const TaskRecord* task = currentTask.current();
    if (task && task->bKill && nPumpDepth == 0 && callbackDepth() == task->nStartDepth) {
        throw Abort();
    }
}

void run(TaskRecord& task) {
    task.bStarted = true;
    task.nStartDepth = callbackDepth();
    try {
        task.body();
    } catch (const Abort&) {
    }
    currentTask.removeCurrent();
}

}  // namespace

bool Task::post(const TaskBody& body) {
    if (exists(body)) return false;
    append(body);
    return true;
}

bool Task::kill(const TaskBody& body) {
    const bool existed = exists(body);
    const bool wasCurrent = isCurrent(body);
    // A task that has been reposted but not yet unwound exists twice.
    for (TaskRecord* task : ring) {
        if (task->body == body) end(task);
    }
    if (wasCurrent) abortIfKilled();
    return existed;
}

bool Task::repost(const TaskBody& body) {
    TaskRecord* task = find(body);
    if (!task || task->bKill) return false;
    const bool wasStarted = task->bStarted;
    append(body);
    end(task);
    if (wasStarted) abortIfKilled();
    return true;
}

void Task::abandon(const TaskBody& body) noexcept {
    for (TaskRecord* task : ring) {
        if (task->body != body) continue;
        task->body = {};
        end(task);
    }
}

bool Task::isCurrent(const TaskBody& body) {
    return currentTask.current() && currentTask.current()->body == body;
}

bool Task::exists(const TaskBody& body) {
    return find(body) != nullptr;
}

TaskBody Task::next(const TaskBody& body) {
    ListIterator position(ring);
    if (body) {
        while (position.current() && position.current()->body != body) position.advance();
        if (!position.current()) return {};
    } else {
        position.retreat();  // onto the end, which is the root
    }
    const TaskRecord* following = position.advance();
    return following ? following->body : TaskBody();
}

void Task::yield() {
    ++nPumpDepth;
    bQuitting = pumpMessages();
    if (--nPumpDepth > 0) return;

    TaskRecord* task = currentTask.current();
    if (!task) {
        currentTask.advance();
    } else if (!task->bStarted) {
        run(*task);
    } else {
        abortIfKilled();
    }
}

bool Task::isQuitting() {
    return bQuitting;
}

bool Task::onIdle() {
    if (ring.isEmpty()) waitForMessage();
    yield();
    return false;
}

TaskRoot::TaskRoot() : idleHook(addIdleHook(onIdle)) {}

TaskRoot::~TaskRoot() {
    while (ring.removeFirst()) {
    }
    bQuitting = false;
}
