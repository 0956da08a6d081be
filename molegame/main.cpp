// Kestrafel: a whack-a-mole game on a lawn.
#include "molegame/mole_game.h"
#include "runtime/qt/qt_host.h"

int main(int, char** argv) {
    return rt::qt::RunProgram<molegame::MoleGame>(argv[0]);
}
