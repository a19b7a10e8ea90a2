// What reading a piece of the command line or of GRS.TXT gives: the value,
// or the one sentence that says what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace galilean::events {

template <class T>
struct [[nodiscard]] Parsed {
  std::optional<T> value;  // empty when the text was refused
  std::string problem;     // then: what is wrong, one sentence without a full stop
};

// A refusal converts to the Parsed of any value: return refused("...").
struct Refusal {
  std::string problem;
  template <class T>
  operator Parsed<T>() const& {  // NOLINT(google-explicit-constructor): a refusal is a Parsed of anything
    return Parsed<T>{std::nullopt, problem};
  }
  template <class T>
  operator Parsed<T>() && {  // NOLINT(google-explicit-constructor)
    return Parsed<T>{std::nullopt, std::move(problem)};
  }
};
[[nodiscard]] inline Refusal refused(std::string problem) { return Refusal{std::move(problem)}; }

template <class T>
[[nodiscard]] Parsed<T> accepted(T value) {
  return Parsed<T>{std::move(value), {}};
}

}  // namespace galilean::events
