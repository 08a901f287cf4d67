/*
 * Builds a procedure's context by handing each base class its part.
 */
#include "dictionary/context.h"

namespace vorn {

Context::Context(const Environment& environment, const Globals& globals)
    : RuntimeContext(environment), Globals(globals)
{
}

Context::~Context() = default;

} // namespace vorn
