/*
 * Instantiates the argument-free Callback and Signal that the header declares extern.
 */
#include "engine/core/Callback.h"

namespace engine {

template class Callback<>;
template class Signal<>;

}  // namespace engine
