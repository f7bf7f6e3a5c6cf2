#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/online/Database.h"

namespace pv {

// One ordered queue of requests: each is carried out and answered strictly after the one
// submitted before it. Threaded, a worker carries them out and runs the answers on its thread;
// deterministic, pump() carries out and answers every request submitted before it, on the
// caller's thread. A failed answer writes "failed" to the debug log.
class RequestQueue {
public:
  using Job = std::function<DbResult()>;

  explicit RequestQueue(bool deterministic);
  // Requests still pending are carried out (no write is lost) but no longer answered.
  ~RequestQueue();
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  void submit(Job job, DbCallback done);
  void pump();
  // Nothing submitted is still to be carried out or answered.
  bool idle() const;
  bool deterministic() const { return deterministic_; }

private:
  struct Request {
    Job job;
    DbCallback done;
  };
  static void answer(Request& request);
  void work();

  const bool deterministic_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> pending_;
  bool stopping_ = false;
  int answering_ = 0;  // requests taken from pending_ whose answer has not finished
  std::thread worker_;
};

}  // namespace pv
