#include "platform/online/RequestQueue.h"

#include "platform/engine/Log.h"

namespace pv {

RequestQueue::RequestQueue(bool deterministic, Commit commit,
                           std::optional<std::chrono::milliseconds> quit_budget)
    : deterministic_(deterministic), commit_(std::move(commit)), quit_budget_(quit_budget) {
  if (!deterministic_) worker_ = std::thread([state = state_, commit = commit_] { work(state, commit); });
}

RequestQueue::~RequestQueue() {
  if (!worker_.joinable()) {
    state_->stopping = true;
    carry_out(*state_, state_->pending, commit_);
    return;
  }
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  state_->wake.notify_one();
  if (!quit_budget_) {
    state_->finished.wait(lock, [&] { return state_->done; });
  } else if (!state_->finished.wait_for(lock, *quit_budget_, [&] { return state_->done; })) {
    // A request hangs on the network: the worker is left to end with the process.
    lock.unlock();
    worker_.detach();
    return;
  }
  lock.unlock();
  worker_.join();
}

void RequestQueue::submit(Job job, DbCallback done, bool write) {
  {
    std::lock_guard lock(state_->mutex);
    state_->pending.push_back({std::move(job), std::move(done), write});
  }
  state_->wake.notify_one();
}

bool RequestQueue::idle() const {
  std::lock_guard lock(state_->mutex);
  return state_->pending.empty() && !state_->carrying;
}

void RequestQueue::pump() {
  if (!deterministic_) return;
  std::deque<Request> due;
  {
    std::lock_guard lock(state_->mutex);
    due.swap(state_->pending);
  }
  // Requests made by these answers wait for the next pump.
  carry_out(*state_, due, commit_);
}

void RequestQueue::carry_out(State& state, std::deque<Request>& batch, const Commit& commit) {
  std::vector<DbResult> results;
  results.reserve(batch.size());
  bool wrote = false;
  for (auto& request : batch) {
    results.push_back(request.job());
    wrote = wrote || (request.write && results.back().ok);
  }
  // Nothing is answered before the batch's writes are on disk, so answers keep their order.
  if (wrote && !commit()) {
    for (size_t i = 0; i < batch.size(); ++i)
      if (batch[i].write) results[i] = DbResult{};
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    {
      // After the queue has begun to go, nobody waits for answers any more.
      std::lock_guard lock(state.mutex);
      if (state.stopping) return;
    }
    if (!results[i].ok) log_line("failed");
    if (batch[i].done) batch[i].done(results[i]);
  }
}

void RequestQueue::work(const std::shared_ptr<State>& state, const Commit& commit) {
  std::unique_lock lock(state->mutex);
  while (true) {
    state->wake.wait(lock, [&] { return state->stopping || !state->pending.empty(); });
    std::deque<Request> batch;
    batch.swap(state->pending);
    state->carrying = true;
    lock.unlock();
    carry_out(*state, batch, commit);
    lock.lock();
    state->carrying = false;
    if (state->stopping && state->pending.empty()) break;
  }
  state->done = true;
  state->finished.notify_all();
}

}  // namespace pv
