// The fields of the records inside the record's tables, each named once, in
// the order they are declared, for the state dump of galilean-headless
// (whose own list of fields is sky/state_dump_fields.h); and the count of an
// aggregate's members, with which the compiler refuses a list that is one
// short or one too long, so a new field cannot drop out of the dump unnoticed.
#pragma once

#include <cstddef>
#include <utility>

#include "state/program_state.h"

// clang-format off
#define GALILEAN_MOON_TABLE_ROW_FIELDS(FIELD) FIELD(name) FIELD(magnitude) FIELD(colour)
#define GALILEAN_EYEPIECE_ENTRY_FIELDS(FIELD) FIELD(eyepieceName) FIELD(apparentField) FIELD(focalLength)
#define GALILEAN_DOT_TRACK_FIELDS(FIELD) \
  FIELD(previousX) FIELD(previousY) FIELD(currentX) FIELD(currentY) FIELD(savedColour)
// clang-format on

namespace galilean::record_fields {

// The count of members of an aggregate: the largest n for which T can be
// initialised from n values (a value that converts to any member type).
struct AnyMember {
  template <typename T>
  operator T() const;  // never defined: only asked about, never called
};

template <typename T, std::size_t... I>
constexpr bool initialisableFrom(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyMember{})...}; };
}

template <typename T, std::size_t N = 0>
constexpr std::size_t memberCount() {
  if constexpr (initialisableFrom<T>(std::make_index_sequence<N + 1>{})) {
    return memberCount<T, N + 1>();
  } else {
    return N;
  }
}

#define GALILEAN_COUNT_FIELD(name) +1
static_assert(memberCount<MoonTableRow>() == 0 GALILEAN_MOON_TABLE_ROW_FIELDS(GALILEAN_COUNT_FIELD));
static_assert(memberCount<EyepieceEntry>() == 0 GALILEAN_EYEPIECE_ENTRY_FIELDS(GALILEAN_COUNT_FIELD));
static_assert(memberCount<DotTrack>() == 0 GALILEAN_DOT_TRACK_FIELDS(GALILEAN_COUNT_FIELD));
#undef GALILEAN_COUNT_FIELD

}  // namespace galilean::record_fields
