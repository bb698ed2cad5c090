#pragma once

// Runs an action when its scope ends. Cancel it where ownership moves on success.
template <typename Action>
class Defer {
 public:
  explicit Defer(Action action) : action_(action) {}
  Defer(const Defer&) = delete;
  Defer& operator=(const Defer&) = delete;
  ~Defer() {
    if (armed_) action_();
  }

  void cancel() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};
