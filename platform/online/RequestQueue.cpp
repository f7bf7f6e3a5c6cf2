#include "platform/online/RequestQueue.h"

#include "platform/engine/Log.h"

namespace pv {

RequestQueue::RequestQueue(bool deterministic) : deterministic_(deterministic) {
  if (!deterministic_) worker_ = std::thread([this] { work(); });
}

RequestQueue::~RequestQueue() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }
  for (auto& request : pending_) request.job();
}

void RequestQueue::submit(Job job, DbCallback done) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(job), std::move(done)});
  }
  wake_.notify_one();
}

bool RequestQueue::idle() const {
  std::lock_guard lock(mutex_);
  return pending_.empty() && answering_ == 0;
}

void RequestQueue::pump() {
  if (!deterministic_) return;
  std::deque<Request> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  // Requests made by these answers wait for the next pump.
  for (auto& request : due) answer(request);
}

void RequestQueue::answer(Request& request) {
  DbResult result = request.job();
  if (!result.ok) log_line("failed");
  if (request.done) request.done(result);
}

void RequestQueue::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;  // the destructor carries out what is left
    Request request = std::move(pending_.front());
    pending_.pop_front();
    ++answering_;
    lock.unlock();
    answer(request);
    lock.lock();
    --answering_;
  }
}

}  // namespace pv
