#pragma once

#include <functional>
#include <utility>

#include "core/task.h"

/// The owner of one task.
class Worker {
public:
    explicit Worker(std::function<void()> job = {}) : work(std::move(job)) {}
    ~Worker() { Task::abandon(task()); }

    TaskBody task() { return {this, &Worker::run}; }

    std::function<void()> work;

private:
    /// Runs a copy, since the work may see this worker deleted.
    void run() { std::function<void()>{work}(); }
};
