/*
 * Replays a list of floats by a running count taken modulo its length.
 */
#include "runtime/sim/fixed_draws.h"

namespace rt {

float FixedDraws::NextRandom() {
    if (draws_.empty())
        return 0.5f;
    return draws_[next_++ % draws_.size()];
}

void FixedDraws::Set(std::initializer_list<float> draws) {
    draws_ = draws;
    next_ = 0;
}

}  // namespace rt
