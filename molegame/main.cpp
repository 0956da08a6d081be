// Kestrafel: a whack-a-mole game on a lawn.
#include "molegame/mole_game.h"
#include "runtime/program.h"

int main(int, char** argv) {
    return rt::RunProgram<molegame::MoleGame>(argv[0]);
}
