#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/online/Database.h"

namespace pv {

// One ordered queue of requests: each is carried out and answered strictly after the one
// submitted before it. Threaded, a worker carries them out and runs the answers on its thread;
// deterministic, pump() carries out and answers every request submitted before it, on the
// caller's thread. Requests are carried out in batches (what is pending at the time) and a
// batch is answered only after `commit` has made its writes durable; a failed commit fails
// the batch's writes. A failed answer writes "failed" to the debug log.
class RequestQueue {
public:
  using Job = std::function<DbResult()>;
  using Commit = std::function<bool()>;

  // `quit_budget`: how long the destructor waits for requests still pending; without one it
  // carries every one of them out (no write is lost), with one it gives up after it.
  RequestQueue(bool deterministic, Commit commit,
               std::optional<std::chrono::milliseconds> quit_budget = std::nullopt);
  // Requests still pending are carried out (within the quit budget) but no longer answered.
  ~RequestQueue();
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  void submit(Job job, DbCallback done, bool write);
  void pump();
  // Nothing submitted is still to be carried out or answered.
  bool idle() const;
  bool deterministic() const { return deterministic_; }

private:
  struct Request {
    Job job;
    DbCallback done;
    bool write = false;
  };
  // Shared with the worker, which may outlive the queue when the quit budget runs out.
  struct State {
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<Request> pending;
    bool stopping = false;
    bool done = false;
    bool carrying = false;  // the worker is carrying out a batch and answering it
  };
  static void carry_out(State& state, std::deque<Request>& batch, const Commit& commit);
  static void work(const std::shared_ptr<State>& state, const Commit& commit);

  const bool deterministic_;
  const Commit commit_;
  const std::optional<std::chrono::milliseconds> quit_budget_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread worker_;
};

}  // namespace pv
