#pragma once
#include <memory>
#include <utility>

namespace pv {

// An optional part of a screen object (a shape, a body, a camera...), held out of line so that
// the object itself stays a few cache lines long: the walks over every shown object each frame
// (logic, physics, the change fingerprint) read only those lines and the parts an object has.
// Reads like std::optional; assigning a value to a part it already has keeps the part's
// address.
template <class T>
class HeldPart {
public:
  HeldPart() = default;
  HeldPart(const HeldPart& other) : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
  HeldPart(HeldPart&&) noexcept = default;
  HeldPart& operator=(const HeldPart& other) {
    if (this == &other) return *this;
    if (other.part_) *this = *other.part_;
    else reset();
    return *this;
  }
  HeldPart& operator=(HeldPart&&) noexcept = default;
  HeldPart& operator=(T value) {
    if (part_) *part_ = std::move(value);
    else part_ = std::make_unique<T>(std::move(value));
    return *this;
  }

  template <class... Args>
  T& emplace(Args&&... args) {
    *this = T(std::forward<Args>(args)...);
    return *part_;
  }
  void reset() { part_.reset(); }

  bool has_value() const { return part_ != nullptr; }
  explicit operator bool() const { return part_ != nullptr; }
  T* operator->() { return part_.get(); }
  const T* operator->() const { return part_.get(); }
  T& operator*() { return *part_; }
  const T& operator*() const { return *part_; }

private:
  std::unique_ptr<T> part_;
};

}  // namespace pv
