#ifndef PINWHEEL_EFFECT_INIT_POINTS_H
#define PINWHEEL_EFFECT_INIT_POINTS_H

#include "pinwheel/effect/point.h"

namespace pinwheel {

// Every point at (100, 99); the steps are (1, 1) and then every pair a < b
// ordered by b and then a.
void InitPoints(Points& points);

}  // namespace pinwheel

#endif
