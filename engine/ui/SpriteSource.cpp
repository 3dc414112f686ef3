/*
 * Forwards sprite requests to one installed resolver, and answers null at once without one.
 */
#include "engine/ui/SpriteSource.h"

#include "engine/Guard.h"

namespace engine::SpriteSource {

namespace {
Resolver& Current()
{
    // Built on first use, so static initialization order does not matter.
    static Resolver resolver;
    return resolver;
}
}  // namespace

void SetResolver(Resolver resolver)
{
    Current() = std::move(resolver);
}

void Resolve(const std::string& name, Done done)
{
    if (!done) return;
    if (!Current()) {
        done(nullptr);
        return;
    }
    Guard("sprite resolver", [&] { Current()(name, done); });
}

}  // namespace engine::SpriteSource
