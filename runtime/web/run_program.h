// The program's entry in a browser page: the game is opened in the web host and stays
// for the life of the page, served by the page's events after main() has returned.
#pragma once

#include "entry_points.h"
#include "runtime/core/random.h"
#include "web_host.h"

namespace rt {

template <typename G>
int RunProgram(char* /*program_path*/) {
    // Both outlive main(): the page keeps calling the program until it goes away.
    static TimeSeededRandom random;
    static web::WebHost host(random);
    web::ServeEntryPoints(host);
    host.Open<G>();
    return host.stopped() ? 1 : 0;
}

}  // namespace rt
