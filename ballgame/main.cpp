// Bindolay: a paddle-and-ball game.
#include "ballgame/ball_game.h"
#include "runtime/qt/qt_host.h"

int main(int, char** argv) {
    return rt::qt::RunProgram<ballgame::BallGame>(argv[0]);
}
