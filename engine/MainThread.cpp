/*
 * Carries work between threads through two separately locked states: a queue of callbacks for the
 * main thread and a list of background jobs. Drain runs the queued callbacks and then joins the
 * threads that have finished. A job stays listed until it is joined, so the running count includes
 * finished jobs not yet collected.
 */
#include "engine/MainThread.h"

#include "engine/Log.h"

#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct QueueState {
    std::mutex Mutex;
    std::vector<std::function<void()>> Work;
    std::thread::id Main { std::this_thread::get_id() };
};

QueueState& Q()
{
    static QueueState state;
    return state;
}

struct Job {
    std::thread Thread;
    bool Finished { false };
};

struct JobState {
    std::mutex Mutex;
    std::list<Job> Jobs;
};

JobState& J()
{
    static JobState state;
    return state;
}

void Guarded(const std::string& name, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error("[BackgroundJobs] Run(): the job \"" + name + "\" failed: " + e.what());
    } catch (...) {
        Log::Error("[BackgroundJobs] Run(): the job \"" + name + "\" failed with an unknown error");
    }
}

void JoinFinished(bool all)
{
    std::list<Job> done;
    {
        std::lock_guard lock(J().Mutex);
        for (auto it = J().Jobs.begin(); it != J().Jobs.end();) {
            // Taken before the splice, which moves this node into `done`; stepping on from it
            // afterwards would walk the wrong list.
            auto next = std::next(it);
            if (all || it->Finished)
                done.splice(done.end(), J().Jobs, it);
            it = next;
        }
    }
    // Joined without the lock, because a job's thread needs that lock to set Finished before it
    // can end.
    for (auto& job : done)
        if (job.Thread.joinable())
            job.Thread.join();
}
} // namespace

void Dispatch(std::function<void()> work)
{
    if (!work)
        return;
    std::lock_guard lock(Q().Mutex);
    Q().Work.push_back(std::move(work));
}

void MainThread::Drain()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Q().Mutex);
        // Swapping empties the queue and lets callbacks call Dispatch without deadlock; what they
        // add waits for the next Drain.
        work.swap(Q().Work);
    }
    for (auto& w : work)
        w();
    JoinFinished(false);
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Q().Main; }

void MainThread::Adopt() { Q().Main = std::this_thread::get_id(); }

size_t MainThread::PendingCount()
{
    std::lock_guard lock(Q().Mutex);
    return Q().Work.size();
}

void BackgroundJobs::Run(std::string name, std::function<void()> work)
{
    // Held until the thread is stored, so the job cannot be marked finished and collected before
    // that. The captured reference stays valid because list nodes keep their address, even when
    // spliced.
    std::lock_guard lock(J().Mutex);
    auto& job = J().Jobs.emplace_back();
    job.Thread = std::thread([&job, name = std::move(name), work = std::move(work)] {
        Guarded(name, work);
        std::lock_guard inner(J().Mutex);
        job.Finished = true;
    });
}

void BackgroundJobs::WaitAll()
{
    // Jobs may start jobs; keep joining until none is left.
    while (RunningCount() > 0)
        JoinFinished(true);
}

size_t BackgroundJobs::RunningCount()
{
    std::lock_guard lock(J().Mutex);
    return J().Jobs.size();
}

} // namespace engine
