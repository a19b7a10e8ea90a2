// The mutual events of the moons: every occultation of one moon by another
// seen from the Earth's centre, and every eclipse of one moon by another's
// shadow, with their contacts, maximum and loss of light, found on the
// modern ephemeris.
#pragma once

#include <vector>

#include "almanac/event_types.h"
#include "modern_ephemeris/mutual_geometry.h"

namespace galilean {

// How the discs meet at the maximum. Occultation: total when the front disc
// covers the other whole, annular when it lies inside it whole, partial
// otherwise. Eclipse: the same with the umbra (or, beyond its tip, the
// antumbra) for the front disc; penumbral when only the penumbra reaches the
// moon.
enum class MutualShape { Partial, Annular, Total, Penumbral };

// One mutual event. Instants are UTC, days from J2000.0, the instants the
// light reaches the Earth's centre.
struct MutualEvent {
  int first = 0;   // the moon in front: it occults, or casts the shadow (0 Io .. 3 Callisto)
  int second = 0;  // the moon occulted or eclipsed
  modern::MutualKind kind = modern::MutualKind::occultation;
  MutualShape shape = MutualShape::Partial;
  // First contact, maximum (the least distance of the centres) and last
  // contact: of the two discs, or of the umbra (antumbra) with the eclipsed
  // moon; a penumbral eclipse has the penumbra's.
  double begins = 0.0;
  double maximum = 0.0;
  double ends = 0.0;
  // Eclipse: the penumbra's first and last contacts (those of an occultation: begins and ends).
  double penumbraBegins = 0.0;
  double penumbraEnds = 0.0;
  double leastDistanceKm = 0.0;  // the centres at the maximum (mutual_geometry.h's distanceKm)
  // That distance as a fraction of the sum of the radii that meet: the front
  // disc's (or the umbra's, antumbra's, or for a penumbral eclipse the
  // penumbra's) and the second moon's: below 1 for every event.
  double leastDistanceRatio = 0.0;
  double ownLightLost = 0.0;  // the fraction of the second moon's light lost at the maximum
  double drop = 0.0;          // the fraction of the two moons' light lost at the maximum
  double dropMagnitudes = 0.0;
  // Whether the second moon can be seen at the maximum: it may be behind
  // Jupiter's disc or in Jupiter's own shadow then (phenomena_geometry.h's
  // occultation and eclipse, of its centre), and the event is lost to the observer.
  Visibility visibility = Visibility::Seen;
};

// findMutualEvents: every mutual event in progress at some instant of
// [fromUtcDays, toUtcDays] (UTC days from J2000.0), with its real contacts
// even where these lie outside the span, in order of their maxima. An event
// comes out the same, to the last bit, from every span that holds it.
//
// Notes
// 1. The search samples the scene every 0.05 day (mutual_geometry.h's
//    moonsAndViewers: one ephemeris for all six pairs and both viewers), at
//    whole multiples of 0.05 day from J2000.0 whatever the span, and
//    follows each pair's separation across the line from the viewer between
//    samples as a cubic from its values and rates there (good to tens of km
//    over a sample). A pair whose separation comes within reach of a contact
//    (the radii, the penumbra's width and a margin for the light times the
//    samples leave out) is a candidate; no other instant is computed.
// 2. A candidate's passage is walked on the full geometry over a finer grid
//    (whole multiples of 0.002 day, 2.9 minutes, from J2000.0) from the last
//    instant before the discs (for an eclipse, the penumbra) meet to the
//    first after they part; every candidate of one passage gives the same
//    walk, and each passage is one event.
// 3. A slow passage may bring the centres closest twice, with a local
//    maximum of their distance between (Europa drifting across Io for three
//    hours on 2014 December 12): it is one event, whose maximum is the
//    deepest of its minima, whose first contact is the first of the
//    passage and whose last contact the last, even where the discs (or the
//    umbra) part for a while between. Every local minimum the walk shows is
//    found (findMinimum between its neighbours on the grid, then the
//    parabola through the distances a second either side), the contacts are
//    the roots of the distance less the sum of the radii (findCrossing)
//    between the grid instants either side, to 0.01 s.
// 4. The light lost is computed at the maximum (mutual_photometry.h).
// 5. An event whose second moon is behind Jupiter or in its shadow at the
//    maximum is listed like the others, with that in its visibility; one in
//    front of Jupiter's disc is listed as seen.
std::vector<MutualEvent> findMutualEvents(modern::SlowPartsCache& cache, double fromUtcDays, double toUtcDays);

// The geometry of an event's pair at an instant, and the radius its centre
// distance is compared with for a contact: of the front disc (or umbra) with
// the second moon's, or of the penumbra's (penumbra = true).
double contactRadiusKm(const modern::MutualGeometry& g, modern::MutualKind kind, bool penumbra);

}  // namespace galilean
