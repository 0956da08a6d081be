// Bindolay: a paddle-and-ball game.
#include "ballgame/ball_game.h"
#include "runtime/program.h"

int main(int, char** argv) {
    return rt::RunProgram<ballgame::BallGame>(argv[0]);
}
