#ifndef QUILLON_BASE_ERROR_H_
#define QUILLON_BASE_ERROR_H_

#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace base {

// An error value: a readable message and, when the error wraps another one,
// that cause, kept for inspection. The message of a wrapping error already
// contains its cause's message, the way a "%w" verb prints it.
class Error {
 public:
  explicit Error(std::string message) : message_(std::move(message)) {}

  // Returns an error whose message is `prefix` followed by the cause's
  // message, and whose cause() is `cause`.
  static Error Wrap(const std::string& prefix, Error cause) {
    Error wrapped(prefix + cause.message_);
    wrapped.cause_ = std::make_shared<const Error>(std::move(cause));
    return wrapped;
  }

  const std::string& message() const { return message_; }
  // The wrapped error, or null when this error wraps nothing.
  const Error* cause() const { return cause_.get(); }

 private:
  std::string message_;
  std::shared_ptr<const Error> cause_;
};

// Either a value or the error that prevented it. `E` is the error's type:
// Error by default, or any other value type a caller reports failures with.
template <typename T, typename E = Error>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(E error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Valid only when !ok().
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// Success, or the error that happened instead.
class Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::make_shared<const Error>(std::move(error))) {}
  static Status Ok() { return Status(); }

  bool ok() const { return error_ == nullptr; }
  explicit operator bool() const { return ok(); }
  // Valid only when !ok().
  const Error& error() const { return *error_; }

 private:
  std::shared_ptr<const Error> error_;
};

}  // namespace base

#endif  // QUILLON_BASE_ERROR_H_
